// Tables of a run: conversion factors, default installations, capital-city
// climate and the residential internal-load table.

#include <gtest/gtest.h>

#include "app/engine/nucleo/nucleo_comun.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"

namespace {

class Tablas : public prueba::Motor {
 protected:
  void PerfilUso(int perfil) {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.PerfilUso = perfil;
    Activo().SetDatosGenerales(d);
  }
  void Provincia(const std::string& provincia, int asnm) {
    Localizacion l = Activo().GetLocalizacion();
    l.Provincia = provincia;
    l.asnm = asnm;
    Activo().SetLocalizacion(l);
  }
};

// --- Conversion factors -------------------------------------------------------------

TEST_F(Tablas, FactoresPorFila) {
  EscribirFactores(14);  // the fourteenth row changes nothing
  Calculo().LeerFactoresConversion();
  const calculo& c = Calculo();
  EXPECT_FLOAT_EQ(c.FactorCO2[0], 0.0f);
  EXPECT_FLOAT_EQ(c.FactorEPR[1], 1.1f);
  EXPECT_FLOAT_EQ(c.FactorEPNoR[8], 2.8f);
  EXPECT_FLOAT_EQ(c.FactorEPTotal[12], 3.12f);
  EXPECT_FLOAT_EQ(c.FactorCO2[12], 0.12f);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(Tablas, FactorConComaDecimal) {
  std::string t = "<FACTORES_CONVERSION>";
  for (int i = 0; i < 13; ++i) t += "<F CO2=\"0,331\" EPR=\"0.414\" EPNoR=\"1,954\" EPTotal=\"2,368\"/>";
  prueba::Escribir(Database("FactoresConversion.xml"), t + "</FACTORES_CONVERSION>");
  Calculo().LeerFactoresConversion();
  EXPECT_FLOAT_EQ(Calculo().FactorCO2[5], 0.331f);
  EXPECT_FLOAT_EQ(Calculo().FactorEPNoR[5], 1.954f);
}

TEST_F(Tablas, FactoresIncompletosDetienenElCalculoSinTocarLosAnteriores) {
  EscribirFactores();
  Calculo().LeerFactoresConversion();
  // Twelve rows: row 12 would keep an earlier run's factor.
  EscribirFactores(12);
  EXPECT_THROW(Calculo().LeerFactoresConversion(), CalculoInterrumpido);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("tiene 12 filas"), std::string::npos);
  // A row without "EPR".
  host.Limpiar();
  std::string t = "<FACTORES_CONVERSION>";
  for (int i = 0; i < 13; ++i)
    t += i == 4 ? "<F CO2=\"9\" EPNoR=\"9\" EPTotal=\"9\"/>" : "<F CO2=\"9\" EPR=\"9\" EPNoR=\"9\" EPTotal=\"9\"/>";
  prueba::Escribir(Database("FactoresConversion.xml"), t + "</FACTORES_CONVERSION>");
  EXPECT_THROW(Calculo().LeerFactoresConversion(), CalculoInterrumpido);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("\"EPR\" de la fila 5"), std::string::npos);
  EXPECT_FLOAT_EQ(Calculo().FactorCO2[0], 0.0f);  // the earlier values stay
  // Missing file: the XML library's message.
  host.Limpiar();
  std::filesystem::remove(Database("FactoresConversion.xml"));
  EXPECT_THROW(Calculo().LeerFactoresConversion(), CalculoInterrumpido);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "XML Parsing error");
  EXPECT_NE(host.mensajes[0].texto.find("FactoresConversion.xml"), std::string::npos);
}

TEST_F(Tablas, OtraRaizEsUnErrorDeLectura) {
  prueba::Escribir(Database("FactoresConversion.xml"), "<FACTORES><F/></FACTORES>");
  EXPECT_THROW(Calculo().LeerFactoresConversion(), CalculoInterrumpido);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("First Tag should be 'FACTORES_CONVERSION'"), std::string::npos);
}

// --- Default installations -------------------------------------------------------------

TEST_F(Tablas, DefectoResidencialYTerciario) {
  EscribirDefecto();
  PerfilUso(2);
  Calculo().LeerDefecto();
  EXPECT_FLOAT_EQ(Calculo().RendACS, 0.92f);
  EXPECT_EQ(Calculo().CombACS, "GasNatural");
  EXPECT_FLOAT_EQ(Calculo().RendCale, 0.9f);
  EXPECT_FLOAT_EQ(Calculo().RendRefri, 1.75f);  // 0.7 x 2.5
  EXPECT_EQ(Calculo().CombRefri, "Electricidad");
  PerfilUso(3);
  Calculo().LeerDefecto();
  EXPECT_FLOAT_EQ(Calculo().RendACS, 1.0f);  // "RENDACST" with a decimal comma
  EXPECT_EQ(Calculo().CombCale, "Gasoleo_C");
  EXPECT_FLOAT_EQ(Calculo().RendRefri, 1.4f);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(Tablas, DefectoEnMinusculas) {
  prueba::Escribir(Database("Defecto.xml"),
                   "<defecto><defecto rendacsr=\"0.8\" combacsr=\"GLP\" rendcaler=\"0.8\" combcaler=\"GLP\" "
                   "rendrefrir=\"3\" combrefrir=\"Electricidad\"/></defecto>");
  Calculo().LeerDefecto();
  EXPECT_FLOAT_EQ(Calculo().RendACS, 0.8f);
  EXPECT_EQ(Calculo().CombACS, "GLP");
}

TEST_F(Tablas, DefectoSinLosValoresDelUsoDetieneElCalculo) {
  // Only the tertiary keys, for a residential building: no efficiencies of 0.
  Calculo().RendCale = 0.5f;
  EscribirDefecto(
      "RENDACST=\"1\" COMBACST=\"Electricidad\" RENDCALET=\"0.7\" COMBCALET=\"Gasoleo_C\" RENDREFRIT=\"2\" "
      "COMBREFRIT=\"Electricidad\"");
  PerfilUso(2);
  EXPECT_THROW(Calculo().LeerDefecto(), CalculoInterrumpido);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("\"RENDACSR\""), std::string::npos);
  EXPECT_FLOAT_EQ(Calculo().RendCale, 0.5f);
  // No inner element.
  host.Limpiar();
  prueba::Escribir(Database("Defecto.xml"), "<DEFECTO></DEFECTO>");
  EXPECT_THROW(Calculo().LeerDefecto(), CalculoInterrumpido);
  EXPECT_EQ(host.mensajes.size(), 1u);
}

// --- Capital-city climate ----------------------------------------------------------------

TEST_F(Tablas, CapitalPorDebajoDelEdificio) {
  EscribirCapitales(FilaCapital("Guadalajara", "600", "8", "20", "5", "95"));
  Provincia("Guadalajara", 700);
  Calculo().LeerCapitales();
  const CondicionesLocalidad c = Activo().GetCondicionesLocalidad();
  EXPECT_NEAR(c.TempAguaRed[0], 7.34f, 1e-4f);   // 8 - 100 x 0.0066
  EXPECT_NEAR(c.TempAguaRed[6], 19.67f, 1e-4f);  // 20 - 100 x 0.0033
  EXPECT_FLOAT_EQ(c.Cota, 600.0f);
  EXPECT_FLOAT_EQ(c.TMEDENE, 5.0f);
  EXPECT_FLOAT_EQ(c.HUMENE, 95.0f);
  EXPECT_NEAR(c.TempEneroEdificio, 4.0f, 1e-5f);  // 1 ºC colder per 100 m
  EXPECT_GT(c.HumedadEneroEdificio, 95.0f);
  EXPECT_LE(c.HumedadEneroEdificio, 100.0f);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(Tablas, CapitalPorEncimaDelEdificio) {
  EscribirCapitales(FilaCapital("Soria", "600", "8"));
  Provincia("Soria", 500);
  Calculo().LeerCapitales();
  const CondicionesLocalidad c = Activo().GetCondicionesLocalidad();
  EXPECT_NEAR(c.TempAguaRed[0], 8.66f, 1e-4f);
  EXPECT_FLOAT_EQ(c.TempEneroEdificio, 5.0f);
  EXPECT_FLOAT_EQ(c.HumedadEneroEdificio, 80.0f);
}

TEST_F(Tablas, CotaDecimalYHumedadLimitada) {
  // 600.9 counts as 600 m; 1000 m above with 5 ºC and 95 %: -5 ºC and 100 %.
  EscribirCapitales(FilaCapital("Teruel", "600.9", "8", "20", "5", "95"));
  Provincia("Teruel", 1600);
  Calculo().LeerCapitales();
  const CondicionesLocalidad c = Activo().GetCondicionesLocalidad();
  EXPECT_FLOAT_EQ(c.Cota, 600.0f);
  EXPECT_NEAR(c.TempEneroEdificio, -5.0f, 1e-5f);
  EXPECT_FLOAT_EQ(c.HumedadEneroEdificio, 100.0f);
}

TEST_F(Tablas, AguaDeRedMediaPonderadaPorLosDias) {
  std::string fila = "<C P=\"Lugo\" Cota=\"465\"";
  for (const char* m : {"TRENE", "TRFEB", "TRMAR", "TRABR", "TRMAY", "TRJUN", "TRJUL", "TRAGO", "TRSEP", "TROCT",
                        "TRNOV", "TRDIC"})
    fila += std::string(" ") + m + "=\"10\"";
  EscribirCapitales(fila + " TMEDENE=\"6\" HUMENE=\"85\"/>");
  Provincia("Lugo", 465);
  Calculo().LeerCapitales();
  EXPECT_NEAR(Activo().GetCondicionesLocalidad().TempAguaRedAnual, 10.0f, 1e-5f);
  // Mains water of a building 100 m above: every month corrected, the year weighted by days.
  Provincia("Lugo", 565);
  Calculo().LeerCapitales();
  const double esperado = (10 - 0.66) * (31 + 28 + 31 + 31 + 30 + 31) / 365.0 + (10 - 0.33) * (30 + 31 + 30 + 31 + 31 + 30) / 365.0;
  EXPECT_NEAR(Activo().GetCondicionesLocalidad().TempAguaRedAnual, esperado, 1e-4);
}

TEST_F(Tablas, LaUltimaFilaDeLaProvinciaCuentaYLasDemasNo) {
  EscribirCapitales(FilaCapital("Cádiz", "11", "12") + FilaCapital("Cadiz", "11", "99") + FilaCapital("Cádiz", "11", "14"));
  Provincia("Cádiz", 11);
  Calculo().LeerCapitales();
  EXPECT_FLOAT_EQ(Activo().GetCondicionesLocalidad().TempAguaRed[0], 14.0f);
}

TEST_F(Tablas, ProvinciaSinFilaDetieneElCalculo) {
  // Written without its accent in the building: no row matches.
  EscribirCapitales(FilaCapital("Cádiz", "11"));
  Provincia("Cadiz", 11);
  CondicionesLocalidad antes = Activo().GetCondicionesLocalidad();
  antes.TempAguaRed[0] = 33.0f;
  Activo().SetCondicionesLocalidad(antes);
  EXPECT_THROW(Calculo().LeerCapitales(), CalculoInterrumpido);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("no tiene la provincia \"Cadiz\""), std::string::npos);
  EXPECT_EQ(Activo().GetCondicionesLocalidad(), antes);
  host.Limpiar();
  Provincia("", 11);
  EXPECT_THROW(Calculo().LeerCapitales(), CalculoInterrumpido);
  EXPECT_TRUE(host.Mostrado("El edificio no tiene provincia"));
}

TEST_F(Tablas, CapitalesConservaLasPosicionesDelFicheroDeTrabajo) {
  EscribirCapitales();
  Provincia("Madrid", 667);
  CondicionesLocalidad c = Activo().GetCondicionesLocalidad();
  c.TempExteriorMediaAnual = 14.5f;
  c.AmplitudTempExterior = 9.5f;
  Activo().SetCondicionesLocalidad(c);
  Calculo().LeerCapitales();
  EXPECT_FLOAT_EQ(Activo().GetCondicionesLocalidad().TempExteriorMediaAnual, 14.5f);
  EXPECT_FLOAT_EQ(Activo().GetCondicionesLocalidad().AmplitudTempExterior, 9.5f);
}

// --- Residential internal loads ---------------------------------------------------------------

TEST_F(Tablas, CargasInternasResidenciales) {
  std::string t = "<CargaInternaVORDA4.0>";
  for (int h = 1; h <= 8761; ++h) {
    std::string trr = h == 8761 ? "99" : "27";
    std::string tcr = h == 5 ? "20,5" : h == 6 ? "20.5" : "17";
    if (h == 7) trr = "";
    t += "<Hora QOCUPSR=\"2.15\" QILUR=\"0.44\" QEQR=\"0.5\" NRR=\"100\" TCR=\"" + tcr + "\" TRR=\"" + trr + "\"/>";
  }
  prueba::Escribir(Database("NuevoUsoControl.xml"), t + "</CargaInternaVORDA4.0>");
  Calculo().LeerCargasInternas();
  const calculo& c = Calculo();
  EXPECT_FLOAT_EQ(c.TCR[5], 20.5f);
  EXPECT_FLOAT_EQ(c.TCR[6], 20.5f);
  EXPECT_FLOAT_EQ(c.TRR[7], 0.0f);  // empty: no cooling that hour
  EXPECT_FLOAT_EQ(c.TRR[8760], 27.0f);  // the 8761st element is not read
  EXPECT_FLOAT_EQ(c.QOCUPSh[100], 2.15f);
  EXPECT_FLOAT_EQ(c.QEQh[100], 0.5f);
  EXPECT_FLOAT_EQ(c.NRR[100], 100.0f);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(Tablas, CargasInternasIncompletasDetienenElCalculo) {
  EscribirUsoControl(100);
  EXPECT_THROW(Calculo().LeerCargasInternas(), CalculoInterrumpido);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("tiene 100 horas"), std::string::npos);
  host.Limpiar();
  std::string t = "<CargaInternaVORDA4.0>";
  for (int h = 1; h <= 8760; ++h)
    t += h == 300 ? "<Hora QOCUPSR=\"1\" QILUR=\"1\" QEQR=\"1\" NRR=\"1\" TCR=\"1\"/>"
                  : "<Hora QOCUPSR=\"1\" QILUR=\"1\" QEQR=\"1\" NRR=\"1\" TCR=\"1\" TRR=\"1\"/>";
  prueba::Escribir(Database("NuevoUsoControl.xml"), t + "</CargaInternaVORDA4.0>");
  EXPECT_THROW(Calculo().LeerCargasInternas(), CalculoInterrumpido);
  EXPECT_TRUE(host.Mostrado("a la hora 300 le falta el valor TRR"));
  EXPECT_EQ(Calculo().NRR[1], 0.0f);  // nothing stored
}

// --- The tables the build ships --------------------------------------------------------------

TEST_F(Tablas, TablasDelPrograma) {
  for (const char* t : {"database/FactoresConversion.xml", "database/Defecto.xml", "database/Capitales.xml",
                        "database/NuevoUsoControl.xml"})
    ASSERT_TRUE(CopiarDeLaConstruccion(t)) << "La construcción debe generar " << t << " en " << PV_BIN_DIR;
  // Madrid at its capital's altitude (655 m): no altitude correction.
  Provincia("Madrid", 655);
  PerfilUso(0);
  Calculo().LeerCargasInternas();
  Calculo().LeerFactoresConversion();
  Calculo().LeerDefecto();
  Calculo().LeerCapitales();
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();
  const calculo& c = Calculo();
  // Peninsular electricity, recognised document of conversion factors (2014/2016).
  EXPECT_FLOAT_EQ(c.FactorCO2[1], 0.331f);
  EXPECT_FLOAT_EQ(c.FactorEPR[1], 0.414f);
  EXPECT_FLOAT_EQ(c.FactorEPNoR[1], 1.954f);
  EXPECT_FLOAT_EQ(c.FactorEPTotal[1], 2.368f);
  EXPECT_GT(c.RendACS, 0.0f);
  EXPECT_FALSE(c.CombCale.empty());
  // Madrid's mains water: 8 ºC in January, 20 ºC in July.
  const CondicionesLocalidad cl = Activo().GetCondicionesLocalidad();
  EXPECT_FLOAT_EQ(cl.TempAguaRed[0], 8.0f);
  EXPECT_FLOAT_EQ(cl.TempAguaRed[6], 20.0f);
  EXPECT_GT(c.TCR[8], 0.0f);
}

}  // namespace
