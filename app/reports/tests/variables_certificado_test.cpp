// The certificate's named variables: names in order and values, for a
// residential existing building in "D3" and a tertiary new one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/entry/funbas.h"
#include "app/reports/certificado/variables_interno.h"
#include "app/reports/tests/impresion_prueba.h"

namespace impresion::prueba {
namespace {

using Nombres_ = std::vector<std::string>;

class VariablesCertificado : public Impresion {};

TEST_F(VariablesCertificado, IdentificacionDelEdificioYDelCertificador) {
  ResidencialExistente();
  ConResultados();
  Rellenar();
  const Nombres_ todos = Nombres();
  ASSERT_GE(todos.size(), 25u);
  const Nombres_ primeros(todos.begin(), todos.begin() + 25);
  EXPECT_EQ(primeros, (Nombres_{"NOMBRE", "DIRECCION", "MUNICIPIO", "CP", "PROVINCIA", "CA", "ZC",
                                "ANOCONSTRUCCION", "NORM", "REFCAT", "NOMBRECERT", "NIF", "RAZON", "CIF",
                                "DOMICILIO", "MUNI", "CPCERT", "PROV", "CACERT", "MAIL", "TITULO", "PROC", "SUP",
                                "AUTIL", "CEPNREN"}));
  EXPECT_EQ(V("NOMBRE"), "Casa &lt;Norte&gt; &amp; Sur");  // project texts are escaped for HTML
  EXPECT_EQ(V("CA"), "Comunidad de Madrid");
  EXPECT_EQ(V("ZC"), "D3");
  EXPECT_EQ(V("REFCAT"), "1234567VK4713S0001AB");
  EXPECT_EQ(V("NOMBRECERT"), "Ana ");    // empty surnames leave the blank
  EXPECT_EQ(V("PROV"), "Ourense");
  EXPECT_EQ(V("CACERT"), "");            // a province the table lacks
  // The program's version as the main window's "Título" shows it.
  EXPECT_EQ(V("PROC"), "VORDA 2026.09.30");
  EXPECT_TRUE(host.mensajes.empty()) << host.Textos().front();

  struct Caso {
    float area;
    const char* texto;
  };
  for (const Caso& c : {Caso{92.5f, "92,5"}, Caso{1234.567f, "1234,6"}, Caso{120.0f, "120"}}) {
    Zona().Suelo_habitable_m2 = c.area;
    Rellenar();
    EXPECT_EQ(V("SUP"), c.texto);
    EXPECT_EQ(V("AUTIL"), c.texto);
  }
}

// The reference text when there is one, else the main window's reference
// rows as the reader fills them (parcel, property, part): parcel and
// property make the 20-character reference, the part is left out.
TEST_F(VariablesCertificado, ReferenciaCatastralYNormativa) {
  ResidencialExistente();
  ConResultados();
  ventana.PonerFilas("SGCatastro", 4);
  ventana.PonerCelda("SGCatastro", 0, 1, "9872023VK4797A");
  ventana.PonerCelda("SGCatastro", 1, 1, "0001WX");
  ventana.PonerCelda("SGCatastro", 2, 1, "Completo");
  ventana.PonerCelda("SGCatastro", 0, 2, "9872024VK4797A");
  ventana.PonerCelda("SGCatastro", 1, 2, "0002YZ");
  ventana.PonerCelda("SGCatastro", 2, 2, "V2-B");
  // A row with only the part names no reference.
  ventana.PonerCelda("SGCatastro", 2, 3, "Completo");
  struct Caso {
    const char* texto;      // the general data's reference
    const char* normativa;  // NormativaVigente
    const char* refcat;
    const char* norm;
  };
  for (const Caso& c : {Caso{"1234567VK4713S0001AB", "NBE-CT-79", "1234567VK4713S0001AB", "NBE-CT-79"},
                        Caso{"", "", "9872023VK4797A0001WX, 9872024VK4797A0002YZ",
                             "Edificación: Anterior a NBE-CT-79. Instalaciones térmicas: RD 1490/1975"},
                        Caso{"", "Ninguna", "9872023VK4797A0001WX, 9872024VK4797A0002YZ",
                             "Edificación: Anterior a NBE-CT-79. Instalaciones térmicas: RD 1490/1975"}}) {
    SCOPED_TRACE(c.refcat);
    Datos([&](DatosGenerales& d) {
      d.ReferenciaCatastral = c.texto;
      d.NormativaVigente = c.normativa;
      d.NormativaEdificacion = "ANTE_NBE_CT_79";
      d.NormativaInstalaciones = "RD_1490_1975";
    });
    Rellenar();
    EXPECT_EQ(V("REFCAT"), c.refcat);
    EXPECT_EQ(V("NORM"), TextoHTML(c.norm));
    EXPECT_EQ(ReferenciaCatastralDocumento(E().GetDatosGenerales()), c.refcat);
  }
  // Nothing to say: empty.
  ventana.PonerFilas("SGCatastro", 2);
  ventana.PonerCelda("SGCatastro", 0, 1, "");
  ventana.PonerCelda("SGCatastro", 1, 1, "");
  ventana.PonerCelda("SGCatastro", 2, 1, "");
  Datos([](DatosGenerales& d) { d.NormativaEdificacion = d.NormativaInstalaciones = d.NormativaVigente = ""; });
  Rellenar();
  EXPECT_EQ(V("REFCAT"), "");
  EXPECT_EQ(V("NORM"), "");
}

// The kind of document follows the building's state, whatever was asked.
TEST(TipoDocumento, SigueAlEstadoDelEdificio) {
  struct Caso {
    bool informeHE;
    const char* pedido;
    const char* modo;
    const char* tipo;
  };
  for (const Caso& c : {Caso{true, "NUEVO", "Existente", "EXISTENTE"}, Caso{true, "NUEVO", "Nuevo", "NUEVO"},
                        Caso{true, "EXISTENTE", "Nuevo", "NUEVO"}, Caso{false, "EXISTENTES", "Existente", "EXISTENTES"},
                        Caso{false, "NUEVOS. PROYECTO", "Existente", "EXISTENTES"},
                        Caso{false, "NUEVOS. TERMINADO", "Nuevo", "NUEVOS. TERMINADO"},
                        Caso{false, "NUEVOS. PROYECTO", "Nuevo", "NUEVOS. PROYECTO"},
                        Caso{false, "EXISTENTES", "Nuevo", "NUEVOS. PROYECTO"}})
    EXPECT_EQ(TipoDocumento(c.informeHE, c.pedido, c.modo), c.tipo) << c.pedido << " " << c.modo;
}

// A figure printed with two decimals is that figure to two decimals: every
// integer digit, never "1,2346E5" nor a fifth digit padded with zeros.
TEST_F(VariablesCertificado, NumerosFijosConComaSinFormaExponencial) {
  ResidencialExistente();
  ConResultados();
  struct Caso {
    float valor;
    const char* texto;
  };
  // 1234.5678f is 1234,56774...; 99999.4f is 99999,3984...
  for (const Caso& c : {Caso{3.14159f, "3,14"}, Caso{1234.5678f, "1234,57"}, Caso{99999.4f, "99999,40"},
                        Caso{123456.0f, "123456,00"}, Caso{120000.0f, "120000,00"}, Caso{100000.0f, "100000,00"},
                        Caso{250000.0f, "250000,00"}, Caso{99999.5f, "99999,50"}, Caso{0.0f, "0,00"}}) {
    Bloque().EmisionesCalefaccion[0] = c.valor;
    Rellenar();
    EXPECT_EQ(V("EMI_CAL_CO2"), c.texto) << c.valor;
  }
}

TEST_F(VariablesCertificado, EnergiaPrimariaFrenteAlLimiteHE0) {
  ResidencialExistente();
  ConResultados();
  Bloque().EPriNoRCalefaccion[0] = 50.0f;
  Bloque().EPriNoRRefrigeracion[0] = 10.0f;
  Bloque().EPriNoRACS[0] = 15.0f;
  Bloque().EPriNoRVentilacion[0] = 5.0f;
  Bloque().EPriNoRIlu[0] = 30.0f;  // not counted for dwellings
  Bloque().EPTotalCalefaccion[0] = 100.0f;
  Bloque().CEPNRENLIM = 80.0f;
  Bloque().CEPTOTLIM = 90.0f;
  Rellenar();
  EXPECT_EQ(V("CEPNREN"), "80,00");
  EXPECT_EQ(V("CEPNRENLIM"), "80,00");
  EXPECT_EQ(V("CEPNRENCUMPLE"), "Sí cumple");
  EXPECT_EQ(V("CEPTOT"), "100,00");
  EXPECT_EQ(V("CEPTOTCUMPLE"), "No cumple");

  Bloque().CEPNRENLIM = 79.99f;
  Rellenar();
  EXPECT_EQ(V("CEPNRENCUMPLE"), "No cumple");

  // HE0 does not apply to a small renovation: the value stays, no limit.
  Datos([](DatosGenerales& d) { d.Reforma = "Reforma <25% envolvente"; });
  ConResultados();
  Rellenar();
  EXPECT_EQ(V("CEPNREN"), "80,00");
  EXPECT_EQ(V("CEPNRENLIM"), "-");
  EXPECT_EQ(V("CEPNRENCUMPLE"), "No aplicable");
  EXPECT_EQ(V("CEPTOTCUMPLE"), "No aplicable");
}

TEST_F(VariablesCertificado, HorasFueraDeConsigna) {
  ResidencialExistente();
  ConResultados();
  Bloque().HorasFueraConsigna1 = 30.0f;
  Bloque().HorasFueraConsigna2 = 10.0f;
  Rellenar();  // 40 of 1000 occupied hours
  EXPECT_EQ(V("HORASFUERACONSIGNA"), "4,0");
  EXPECT_EQ(V("HORASFUERACONSIGNACUMPLE"), "Sí cumple");
  EXPECT_EQ(V("HORASFUERACONSIGNALIM"), "4");
  Bloque().HorasFueraConsigna2 = 11.0f;
  Rellenar();
  EXPECT_EQ(V("HORASFUERACONSIGNACUMPLE"), "No cumple");

  Zona().HorasOcupadas = 0.0f;
  Rellenar();
  EXPECT_EQ(V("HORASFUERACONSIGNA"), "0");
  EXPECT_EQ(V("HORASFUERACONSIGNACUMPLE"), "No aplicable");
  EXPECT_EQ(V("HORASFUERACONSIGNALIM"), "-");
}

TEST_F(VariablesCertificado, EnvolventeK_qsol_n50) {
  ResidencialExistente();
  ConResultados();
  Bloque().K = 0.8f;
  Bloque().KLIM = 0.7f;
  Bloque().QSOLJUL = 1.5f;
  Bloque().QSOLJULLIM = 2.0f;
  Rellenar();
  EXPECT_EQ(V("CFI"), "4,812");
  EXPECT_EQ(V("K"), "0,800");
  EXPECT_EQ(V("KCUMPLE"), "No cumple");
  EXPECT_EQ(V("KLIM"), "0,700");
  EXPECT_EQ(V("QSOLJUL"), "1,500");
  EXPECT_EQ(V("QSOLJULCUMPLE"), "Sí cumple");
  EXPECT_EQ(V("QSOLJULLIM"), "2,000");
  EXPECT_EQ(V("N50"), "No aplicable");
  EXPECT_EQ(V("N50LIM"), "No aplicable");
  EXPECT_EQ(V("N50CUMPLE"), "No aplicable");

  // Both demands below 15: no verdict, and the limit still gets a value.
  Bloque().DemandaCalefaccion[0] = 14.9f;
  Bloque().DemandaRefrigeracion[0] = 3.0f;
  Rellenar();
  EXPECT_EQ(V("KCUMPLE"), "No aplicable por demanda");
  EXPECT_EQ(V("KLIM"), "-");
  Bloque().DemandaCalefaccion[0] = 15.0f;
  Rellenar();
  EXPECT_EQ(V("KCUMPLE"), "No cumple");
  EXPECT_EQ(V("KLIM"), "0,700");

  Bloque().N50LIM = 6.0f;
  Rellenar();
  EXPECT_EQ(V("N50"), "0,00");
  EXPECT_EQ(V("N50LIM"), "6,00");
  EXPECT_EQ(V("N50CUMPLE"), "Sí cumple");

  // A K the check could not compute fails; so does a missing q_sol,jul.
  impresor.FigurasComprobacion = FigurasHE1{std::nullopt, 0.7f, std::nullopt};
  Rellenar();
  EXPECT_EQ(V("K"), "-");
  EXPECT_EQ(V("KCUMPLE"), "No cumple");
  EXPECT_EQ(V("QSOLJUL"), "-");
  EXPECT_EQ(V("QSOLJULCUMPLE"), "No cumple");
  impresor.FigurasComprobacion = FigurasHE1{0.5f, 0.7f, 1.0f};
  Rellenar();
  EXPECT_EQ(V("K"), "0,500");
  EXPECT_EQ(V("KCUMPLE"), "Sí cumple");

  // Where HE1 does not apply.
  impresor.FigurasComprobacion.reset();
  Datos([](DatosGenerales& d) { d.Reforma = "Reforma <25% envolvente"; });
  ConResultados();
  Rellenar();
  EXPECT_EQ(V("KCUMPLE"), "No aplicable");
  EXPECT_EQ(V("KLIM"), "-");
  EXPECT_EQ(V("QSOLJULCUMPLE"), "No aplicable");
  EXPECT_EQ(V("QSOLJULLIM"), "-");
}

TEST_F(VariablesCertificado, VentilacionRecuperadorYFotovoltaica) {
  TerciarioNuevo();
  Ventilacion v = E().GetVentilacion();
  v.nrenovventilacion = 0.5f;
  E().SetVentilacion(v);
  ConResultados();
  Bloque().VA = 2.345f;
  Rellenar("NUEVOS. PROYECTO");
  EXPECT_EQ(V("VA"), "2,3");
  EXPECT_EQ(V("VOL"), "3500,0");
  EXPECT_EQ(V("VOLINF"), "3500,0");
  EXPECT_EQ(V("CAUDALVENT"), "1750,0");
  EXPECT_EQ(V("RECCALOR"), "Recuperador entalpico con by-pass, sensible 0,70 humedad 0,55");
  EXPECT_EQ(V("POTENCIARENOVABLE"), "-");
  EXPECT_TRUE(modelo->ListaProducciones.empty());

  Datos([](DatosGenerales& d) {
    d.PotPico_FV = 2.5f;
    d.PotPico_FV3 = 1.0f;
  });
  ConResultados();
  for (std::size_t m = 1; m <= 12; ++m) {
    Bloque().FVCompensadaACS[m] = 10.0f;
    Bloque().FVCompensadaCalefaccion[m] = 20.0f;
  }
  Rellenar("NUEVOS. PROYECTO");
  EXPECT_EQ(V("POTENCIARENOVABLE"), "3,50");
  ASSERT_EQ(modelo->ListaProducciones.size(), 3u);
  const PRODUCCION& acs = modelo->ListaProducciones[0];
  EXPECT_EQ(std::vector<std::string>({acs.Origen, acs.Vector, acs.Servicio, acs.Energia}),
            (std::vector<std::string>{"Fotovoltaica insitu", "ELECTRICIDAD", "ACS", "120"}));
  EXPECT_EQ(modelo->ListaProducciones[1].Servicio, "CAL");
  EXPECT_EQ(modelo->ListaProducciones[1].Energia, "240");
  EXPECT_EQ(modelo->ListaProducciones[2].Servicio, "REF");
  EXPECT_EQ(modelo->ListaProducciones[2].Energia, "0");
}

TEST_F(VariablesCertificado, ContribucionRenovableDelACS) {
  // 2500 m2 of offices at 1 m2 a person, 2 litres each: 5000 litres a day,
  // no final figure set.
  TerciarioNuevo();
  Datos([](DatosGenerales& d) { d.DemandaDiariaAcs = 0; });
  ConResultados();
  Zona().Suelo_habitable_m2 = 2500.0f;
  for (std::size_t m = 1; m <= 12; ++m) {
    Bloque().DemandaACS[m] = 0.01f;     // 25 kWh a month
    Bloque().MedioAmbienteACS[m] = 40;  // above the demand
  }
  Rellenar("NUEVOS. PROYECTO");
  EXPECT_EQ(V("DEMACS"), "5000");
  EXPECT_EQ(V("RERACSNRB"), "100,0");
  EXPECT_EQ(V("RERACSCUMPLE"), "Sí cumple");
  EXPECT_EQ(V("RERACSNRBMIN"), "70,0");
  // The final figure set decides the minimum: 300 litres ask 60 %.
  Datos([](DatosGenerales& d) { d.DemandaDiariaAcs = 300; });
  ConResultados();
  Rellenar("NUEVOS. PROYECTO");
  EXPECT_EQ(V("DEMACS"), "300");
  EXPECT_EQ(V("RERACSNRBMIN"), "60,0");
  Datos([](DatosGenerales& d) { d.DemandaDiariaAcs = 0; });

  Datos([](DatosGenerales& d) { d.Nm2_p = 2; });  // 2500 litres
  ConResultados();
  for (std::size_t m = 1; m <= 12; ++m) {
    Bloque().DemandaACS[m] = 0.01f;
    Bloque().MedioAmbienteACS[m] = 12.5f;  // half the demand
  }
  Rellenar("NUEVOS. PROYECTO");
  EXPECT_EQ(V("RERACSNRB"), "50,0");
  EXPECT_EQ(V("RERACSCUMPLE"), "No cumple");
  EXPECT_EQ(V("RERACSNRBMIN"), "60,0");

  Datos([](DatosGenerales& d) { d.DemandaDiariaAcs = 99; });
  ConResultados();
  Rellenar("NUEVOS. PROYECTO");
  EXPECT_EQ(V("RERACSCUMPLE"), "No aplicable");
  EXPECT_EQ(V("RERACSNRBMIN"), "-");

  // 99 m2 at 2 m2 a person: the run's 99 litres a day, no stored figure.
  Datos([](DatosGenerales& d) { d.DemandaDiariaAcs = 0; });
  ConResultados();
  Zona().Suelo_habitable_m2 = 99.0f;
  Rellenar("NUEVOS. PROYECTO");
  EXPECT_EQ(V("DEMACS"), "99");
  EXPECT_EQ(V("RERACSCUMPLE"), "No aplicable");
  EXPECT_EQ(V("RERACSNRBMIN"), "-");
  // A stored figure is the one checked: 300 litres apply (no renewable
  // contribution: the check fails).
  Datos([](DatosGenerales& d) { d.DemandaDiariaAcs = 300; });
  ConResultados();
  Zona().Suelo_habitable_m2 = 99.0f;
  for (std::size_t m = 1; m <= 12; ++m) {
    Bloque().DemandaACS[m] = 0.01f;
    Bloque().MedioAmbienteACS[m] = 0.0f;
  }
  Rellenar("NUEVOS. PROYECTO");
  EXPECT_EQ(V("DEMACS"), "300");
  EXPECT_EQ(V("RERACSCUMPLE"), "No cumple");
  EXPECT_EQ(V("RERACSNRBMIN"), "60,0");

  // No demand: no share.
  for (std::size_t m = 1; m <= 12; ++m) Bloque().DemandaACS[m] = 0.0f;
  Rellenar("NUEVOS. PROYECTO");
  EXPECT_EQ(V("RERACSNRB"), "0,0");
}

TEST_F(VariablesCertificado, CalificacionPorServicio) {
  ResidencialExistente();
  ConResultados();
  BaseCalculo& b = Bloque();
  b.EmisionesCalefaccion[0] = 12.5f;
  b.RefZonaEmisionesCalefaccion = 25.0f;
  b.LetraEmisionesCalefaccion = "D";
  b.EmisionesRefrigeracion[0] = 3.0f;
  b.LetraEmisionesRefrigeracion = "B";
  b.EPriNoRACS[0] = 7.0f;
  b.LetraEPriNoRACS = "C";
  b.RefZonaCEPACS = 0.0f;
  Rellenar();
  EXPECT_EQ(V("I_EMI_CAL_CO2"), "0,50");
  EXPECT_EQ(V("W_EMI_CAL_CO2"), "D");
  EXPECT_EQ(V("EMI_CAL_CO2"), "12,50");
  EXPECT_EQ(V("I_PRIM_ACS"), "");
  EXPECT_EQ(V("W__PRIM_ACS"), "C");
  EXPECT_EQ(V("PRIM_ACS"), "7,00");
  // No cooling reference: no ratio, but the letter the window shows.
  EXPECT_EQ(V("I__EMI_REF_CO2"), "( - )");
  EXPECT_EQ(V("W__EMI_REF_CO2"), "B");
  EXPECT_EQ(V("EMI_REF_CO2"), "3,00");
  EXPECT_EQ(V("EMI_GL_CO2"), "23,46");
  b.RefZonaEmisionesCalefaccion = 10.0f;
  b.RefZonaEmisionesRefrigeracion = 6.0f;
  Rellenar();
  EXPECT_EQ(V("I_EMI_CAL_CO2"), "1,25");
  EXPECT_EQ(V("I__EMI_REF_CO2"), "0,50");
  EXPECT_EQ(V("W__EMI_REF_CO2"), "B");

  // 22 variables for dwellings, in the order that keeps every contained
  // placeholder behind the one containing it.
  const Nombres_ residencial = {"I_EMI_CAL_CO2", "W_EMI_CAL_CO2", "I__EMI_ACS_CO2", "W__EMI_ACS_CO2",
                                "EMI_CAL_CO2",   "EMI_ACS_CO2",   "I__EMI_REF_CO2", "W__EMI_REF_CO2",
                                "EMI_GL_CO2",    "DEM_GL_CAL",    "I_PRIM_CAL",     "W_PRIM_CAL",
                                "I_PRIM_ACS",    "W__PRIM_ACS",   "PRIM_CAL",       "PRIM_ACS",
                                "I_PRIM_REF",    "W_PRIM_REF",    "PRIM_GL",        "EMI_REF_CO2",
                                "DEM_GL_REF",    "PRIM_REF"};
  EXPECT_EQ(Tramo("I_EMI_CAL_CO2", "LIMAEPNR"), residencial);

  // Other uses: the object-versus-reference table's figure, letter and
  // index, as "Objeto y referencia" and the scales show them; without a
  // reference figure the window's "-".
  TerciarioNuevo();
  ConResultados();
  Bloque().EmisionesIlu[0] = 4.0f;
  Rellenar("NUEVOS. PROYECTO");
  Nombres_ terciario = residencial;
  for (const char* n : {"W__EMI_ILU_CO2", "EMI_ILU_CO2", "W_ILU_REF", "PRIM_ILU"}) terciario.push_back(n);
  EXPECT_EQ(Tramo("I_EMI_CAL_CO2", "LIMAEPNR"), terciario);
  EXPECT_EQ(V("EMI_ILU_CO2"), "4,00");
  EXPECT_EQ(V("W__EMI_ILU_CO2"), "-");
  Bloque().RefEdificioEmisionesIluminacion = 5.0f;
  Bloque().RefEdificioEmisionesRefrigeracion = 6.0f;
  E().GetCalculo()->LeerEscalaCalificacion();
  Rellenar("NUEVOS. PROYECTO");
  EXPECT_EQ(V("W__EMI_ILU_CO2"), FunBas->ClaseEnergetica("EmisionesIlu", 4.0f));
  // 3 kg of cooling over the reference's 6.
  EXPECT_EQ(V("I__EMI_REF_CO2"), "0,50");
  EXPECT_EQ(V("W__EMI_REF_CO2"), FunBas->ClaseEnergetica("EmisionesRefrigeracion", 3.0f));
  EXPECT_EQ(V("USO_CALIF"), "Residencial");
}

// A building whose scale has no band for a service (the zone's table:
// cooling in a summer zone 1, heating in an alfa zone; a tertiary building's
// reference figures of 0) prints "( - )" for it, whatever the use and the
// zone's code; so does "8hB" for cooling in D1, which the zone's code leaves
// out. A tertiary building rated on its reference prints its figures.
TEST_F(VariablesCertificado, ServicioSinEscalaSinCifra) {
  enum Vacia { Ninguna, Frio, Calor };
  struct Caso {
    const char* zona;
    int perfil;
    Vacia vacia;
  };
  for (const Caso& c : {Caso{"D1", 1, Frio}, Caso{"E1c", 0, Frio}, Caso{"D1", 3, Frio}, Caso{"D1", 1, Ninguna},
                        Caso{"alfa3c", 1, Calor}, Caso{"alfa3c", 3, Calor}}) {
    SCOPED_TRACE(std::string(c.zona) + " " + std::to_string(c.perfil) + " " + std::to_string(c.vacia));
    ResidencialExistente();
    Datos([&](DatosGenerales& d) { d.PerfilUso = c.perfil; });
    Zona(c.zona);
    ConResultados();
    // The scale the run read: limits 10, 20 .. 60, but for the empty service.
    for (int k = 0; k < 6; ++k) Bloque().LimitesEscala(k).fill(10.0f * static_cast<float>(k + 1));
    for (int k = 0; k < 6; ++k)
      for (std::size_t i : c.vacia == Frio ? std::vector<std::size_t>{2, 4, 7}
                           : c.vacia == Calor ? std::vector<std::size_t>{1, 3, 6}
                                              : std::vector<std::size_t>{})
        Bloque().LimitesEscala(k)[i] = 0.0f;
    Bloque().EmisionesCalefaccion[0] = 3.0f;
    Bloque().EPriNoRCalefaccion[0] = 12.0f;
    Bloque().EmisionesRefrigeracion[0] = 2.0f;
    Bloque().EPriNoRRefrigeracion[0] = 8.0f;
    Bloque().RefZonaCEPrefrigeracion = 16.0f;
    // Other uses compare with the reference building (8 over 16), whose
    // figures make their scales: a reference that heats, cools and makes hot
    // water, so that the building has a total scale.
    const bool terciario = c.perfil >= 3;
    if (terciario) {
      Bloque().RefEdificioEPriNoRRefrigeracion = 16.0f;
      Bloque().RefEdificioEmisionesRefrigeracion = 4.0f;
      Bloque().RefEdificioEmisionesCalefaccion = 6.0f;
      Bloque().RefEdificioEPriNoRCalefaccion = 24.0f;
      Bloque().RefEdificioEmisionesACS = 1.0f;
      Bloque().RefEdificioEPriNoRACS = 4.0f;
      Bloque().RefEdificioEPriNoRTotales = 44.0f;
      Bloque().RefEdificioDemandaCalefaccion = 30.0f;
      Bloque().RefEdificioDemandaRefrigeracion = 12.0f;
      E().GetCalculo()->LeerEscalaCalificacion();
    }
    // Unrated: every scale of the service empty (each limit below 0,005), or
    // the total's (no scale at all), or cooling in D1 of the dwellings and
    // "8hB", which the zone's code leaves out.
    auto vacias = [&](std::initializer_list<std::size_t> indicadores) {
      for (std::size_t i : indicadores)
        for (int k = 0; k < 6; ++k)
          if (!(std::fabs(Bloque().LimitesEscala(k)[i]) < 0.005f)) return false;
      return true;
    };
    const bool escala = !vacias({0});
    EXPECT_TRUE(escala);
    const bool frio = !escala || vacias({2, 4, 7}) || (c.perfil <= 3 && std::string(c.zona) == "D1");
    const bool calor = !escala || vacias({1, 3, 6});
    EXPECT_EQ(calor, c.vacia == Calor && c.perfil < 3);
    Bloque().LetraEPriNoRRefrigeracion = frio ? "( - )" : "A";  // as the rating stored it
    Rellenar();
    EXPECT_EQ(V("EMI_REF_CO2"), frio ? "( - )" : "2,00");
    EXPECT_EQ(V("DEM_GL_REF"), frio ? "( - )" : "10,00");
    EXPECT_EQ(V("PRIM_REF"), frio ? "( - )" : "8,00");
    // Where the window draws no cooling scale there is no ratio either.
    EXPECT_EQ(V("I_PRIM_REF"), frio ? "( - )" : "0,50");
    EXPECT_EQ(V("W_PRIM_REF"), frio        ? "( - )"
                               : terciario ? FunBas->ClaseEnergetica("EPriNoRRefrigeracion", 8.0f)
                                           : std::string("A"));
    EXPECT_EQ(V("EMI_CAL_CO2"), calor ? "( - )" : "3,00");
    EXPECT_EQ(V("DEM_GL_CAL"), calor ? "( - )" : "40,00");
    EXPECT_EQ(V("PRIM_CAL"), calor ? "( - )" : "12,00");
  }
}

// A scale whose every limit prints 0,00 (a tertiary reference that heats
// next to nothing: 0,0006 to 0,0029) rates nothing; a building without any
// scale (a tertiary free simulation builds no reference) has no letter and
// no rated figure at all, its total's bands printed blank and its arrows
// pointing nowhere.
TEST_F(VariablesCertificado, EscalaDiminutaOAusenteSinCalificacion) {
  TerciarioNuevo();
  ConResultados();
  Bloque().EmisionesCalefaccion[0] = 0.0017f;
  Bloque().EPriNoRCalefaccion[0] = 0.0068f;
  Bloque().DemandaCalefaccion[0] = 0.0017f;
  Bloque().EmisionesACS[0] = 3.0f;
  Bloque().LetraEmisionesTotales = "B";
  for (int k = 0; k < 6; ++k)
    for (std::size_t i : {1u, 3u, 6u}) Bloque().LimitesEscala(k)[i] = 0.00058f * static_cast<float>(k + 1);
  Rellenar("NUEVOS. PROYECTO");
  EXPECT_EQ(V("EMI_CAL_CO2"), "( - )");
  EXPECT_EQ(V("PRIM_CAL"), "( - )");
  EXPECT_EQ(V("DEM_GL_CAL"), "( - )");
  EXPECT_EQ(V("EMI_ACS_CO2"), "3,00");
  EXPECT_NE(V("EMI_GL_CO2"), "( - )");
  EXPECT_NE(V("IMG_GLOBAL_CO2.bmp").find("flechaB"), std::string::npos) << V("IMG_GLOBAL_CO2.bmp");

  // No scale at all: the letters the rating stores are «( - )» then.
  for (int k = 0; k < 6; ++k) Bloque().LimitesEscala(k).fill(0.0f);
  for (std::string* l : {&Bloque().LetraEmisionesTotales, &Bloque().LetraEPriNoRTotales,
                         &Bloque().LetraEmisionesCalefaccion, &Bloque().LetraEmisionesACS,
                         &Bloque().LetraEPriNoRCalefaccion, &Bloque().LetraEPriNoRACS})
    *l = "( - )";
  Rellenar("NUEVOS. PROYECTO");
  for (const char* n : {"EMI_CAL_CO2", "W_EMI_CAL_CO2", "EMI_ACS_CO2", "W__EMI_ACS_CO2", "EMI_REF_CO2", "W__EMI_REF_CO2",
                        "EMI_ILU_CO2", "W__EMI_ILU_CO2", "PRIM_CAL", "W_PRIM_CAL", "PRIM_ACS", "W__PRIM_ACS",
                        "DEM_GL_CAL", "DEM_GL_REF", "EMI_GL_CO2", "PRIM_GL"})
    EXPECT_EQ(V(n), "( - )") << n;
  for (const char* n : {"LIMACO2", "MINBCO2", "MINGCO2", "LIMAEPNR", "MINEEPNR", "LIM_A_P3", "LIM_A_P4"})
    EXPECT_EQ(V(n), " ") << n;
  for (const char* n : {"IMG_GLOBAL_CO2.bmp", "IMG_PRIM_GL.bmp", "IMG_DEM_GL_CAL.bmp", "IMG_DEM_GL_REF.bmp"})
    EXPECT_NE(V(n).find("vacio.bmp"), std::string::npos) << n << ": " << V(n);
}

TEST_F(VariablesCertificado, EscalasDeCalificacion) {
  ResidencialExistente();
  ConResultados();
  const float filas[6] = {10.5f, 20.25f, 30.0f, 40.0f, 1234.567f, 0.0f};
  for (int r = 0; r < 6; ++r) Bloque().LimitesEscala(r)[9] = filas[r];
  Rellenar();
  EXPECT_EQ(Tramo("LIMAEPNR", "LIMACO2"), (Nombres_{"LIMAEPNR", "MINBEPNR", "MINCEPNR", "MINDEPNR", "MINEEPNR",
                                                     "MINFEPNR", "MINGEPNR"}));
  // The band numbers as the window's scale writes them: one decimal (20,25
  // is exact in binary: the tie goes away from zero).
  EXPECT_EQ(V("LIMAEPNR"), "     A < 10,5");
  EXPECT_EQ(V("MINBEPNR"), "10,5 <= B <20,3");
  EXPECT_EQ(V("MINEEPNR"), "40,0 <= E <1234,6");
  EXPECT_EQ(V("MINFEPNR"), "1234,6 <= F <0,0");
  EXPECT_EQ(V("MINGEPNR"), "     G >= 0,0");
  EXPECT_EQ(V("MIM_A_M1"), "     A < 10,5");
  // Eleven scales of seven.
  EXPECT_EQ(Tramo("LIMAEPNR", "CO2GL").size(), 77u);

  // A new building's scale ends at E.
  Datos([](DatosGenerales& d) { d.ModoTrabajo = "Nuevo"; });
  ConResultados();
  for (int r = 0; r < 6; ++r) Bloque().LimitesEscala(r)[9] = filas[r];
  Rellenar();
  EXPECT_EQ(V("MINDEPNR"), "30,0 <= D <40,0");
  EXPECT_EQ(V("MINEEPNR"), "     E >= 40,0");
  EXPECT_EQ(V("MINFEPNR"), " ");
  EXPECT_EQ(V("MINGEPNR"), " ");
  EXPECT_EQ(Tramo("LIMAEPNR", "CO2GL").size(), 77u);

  // Tertiary boundaries, as the rating scale makes them from the reference
  // building's emissions (50 kg CO2 in all).
  TerciarioNuevo();
  Datos([](DatosGenerales& d) { d.ModoTrabajo = "Existente"; });
  ConResultados();
  Bloque().RefEdificioEmisionesCalefaccion = 20.0f;
  Bloque().RefEdificioEmisionesRefrigeracion = 10.0f;
  Bloque().RefEdificioEmisionesACS = 15.0f;
  Bloque().RefEdificioEmisionesIluminacion = 5.0f;
  E().GetCalculo()->LeerEscalaCalificacion();
  Rellenar();
  EXPECT_EQ(V("LIMACO2"), "     A < 20,0");
  EXPECT_EQ(V("MINBCO2"), "20,0 <= B <32,5");
  EXPECT_EQ(V("MINCCO2"), "32,5 <= C <50,0");
  EXPECT_EQ(V("MINDCO2"), "50,0 <= D <65,0");
  EXPECT_EQ(V("MINECO2"), "65,0 <= E <80,0");
  EXPECT_EQ(V("MINFCO2"), "80,0 <= F <100,0");
  EXPECT_EQ(V("MINGCO2"), "     G >= 100,0");
  EXPECT_EQ(V("LIM_G_M2"), "     G >= 100,0");
}

// The four scales of an improvement page: the same bands as the
// certificate's own four, in the page's list.
TEST_F(VariablesCertificado, EscalasDeLaPaginaDeMejora) {
  ResidencialExistente();
  ConResultados();
  for (int r = 0; r < 6; ++r)
    for (std::size_t c : {0u, 1u, 2u, 9u}) Bloque().LimitesEscala(r)[c] = 10.0f * static_cast<float>(r + 1) + c;
  Rellenar();
  const variables::Entradas in{E(), Zona(), *E().GetCalculo(), E().GetDatosGenerales(), E().GetVentilacion(),
                               E().GetLocalizacion(), Bloque(), E().GetEstudioModificaciones(), std::nullopt};
  MEJORA mejora("Medida 3");
  variables::DecimalesPorIndicador decimales;
  decimales.fill(1);
  variables::EscalasMejora(in, decimales, mejora.Variables);
  ASSERT_EQ(mejora.Variables.size(), 28u);
  const char* letras = "ABCDEFG";
  for (int m = 1; m <= 4; ++m)
    for (int k = 0; k < 7; ++k) {
      const VBLE& v = mejora.Variables[static_cast<std::size_t>(7 * (m - 1) + k)];
      const std::string sufijo = std::string(1, letras[k]) + "_M" + std::to_string(m);
      EXPECT_EQ(v.Nombre, (k == 0 ? "LIM_" : "MIN_") + sufijo);
      EXPECT_EQ(v.Valor, V("MIM_" + sufijo)) << v.Nombre;
    }
}

TEST_F(VariablesCertificado, VisitasPruebasYCasillas) {
  ResidencialExistente();
  Datos([](DatosGenerales& d) {
    d.FechaVisita1 = "02/03/2024";
    d.FechaVisita2 = "09/03/2024";
    d.FechaVisita3 = "16/03/2024";
  });
  ConResultados();
  struct Caso {
    float visitas;
    const char* segunda;
    const char* tercera;
  };
  for (const Caso& c : {Caso{0, "", ""}, Caso{1, "", ""}, Caso{2, "Visita2. Fecha: 09/03/2024", ""},
                        Caso{3, "Visita2. Fecha: 09/03/2024", "Visita3. Fecha: 16/03/2024"}}) {
    SCOPED_TRACE(c.visitas);
    Datos([&](DatosGenerales& d) { d.NumeroVisitas = c.visitas; });
    ConResultados();
    Rellenar();
    EXPECT_EQ(V("FECHAVISITA1"), "Visita1. Fecha: 02/03/2024");
    EXPECT_EQ(V("FECHAVISITA2"), c.segunda);
    EXPECT_EQ(V("FECHAVISITA3"), c.tercera);
  }
  // A visit nobody dated was never entered: no line, whatever the count (a
  // new building's count of one, nobody's choice, included); the dated ones
  // within the count still print.
  for (const float visitas : {0.0f, 1.0f, 2.0f}) {
    SCOPED_TRACE(visitas);
    Datos([&](DatosGenerales& d) {
      d.NumeroVisitas = visitas;
      d.FechaVisita1 = "";
    });
    ConResultados();
    Rellenar();
    EXPECT_EQ(V("FECHAVISITA1"), "");
    EXPECT_EQ(V("FECHAVISITA2"), visitas >= 2 ? "Visita2. Fecha: 09/03/2024" : "");
  }
  Datos([&](DatosGenerales& d) {
    d.NumeroVisitas = 3;
    d.FechaVisita1 = "02/03/2024";
    d.FechaVisita2 = "";
  });
  ConResultados();
  Rellenar();
  EXPECT_EQ(V("FECHAVISITA1"), "Visita1. Fecha: 02/03/2024");
  EXPECT_EQ(V("FECHAVISITA2"), "");
  EXPECT_EQ(V("FECHAVISITA3"), "Visita3. Fecha: 16/03/2024");
  EXPECT_EQ(V("CO2GL"), "23,46");
  EXPECT_EQ(V("CO2GL"), V("EMI_GL_CO2"));
  EXPECT_EQ(V("DEMGLCAL"), "40,00");
  EXPECT_EQ(V("DEMGLREF"), "10,00");

  // A project of the current format: thirty empty test lines, in order.
  Nombres_ esperado = {"CO2GL", "DEMGLCAL", "DEMGLREF"};
  for (int v = 0; v < 3; ++v) {
    esperado.push_back("FECHAVISITA" + std::to_string(v + 1));
    for (int k = 0; k < 10; ++k) esperado.push_back("PRUEBA" + std::to_string(10 * v + k));
  }
  for (const char* n : {"MARCADO.BMP", "BLANCO.BMP", "ESCALA.BMP", "LOCAL.BMP", "COMPLETO.BMP"}) esperado.push_back(n);
  EXPECT_EQ(Tramo("CO2GL", "PRUEBAS"), esperado);
  for (int k = 0; k < 30; ++k) EXPECT_EQ(V("PRUEBA" + std::to_string(k)), "");

  // Lines read from an earlier format.
  EstudioModificaciones est = E().GetEstudioModificaciones();
  est.TextosEstudio2[0][0] = "Prueba de estanqueidad";
  est.TextosEstudio2[1][4] = "Termografía <fachada>";
  E().SetEstudioModificaciones(est);
  Rellenar();
  EXPECT_EQ(V("PRUEBA0"), "Prueba de estanqueidad");
  EXPECT_EQ(V("PRUEBA14"), "Termografía &lt;fachada&gt;");
  EXPECT_EQ(V("PRUEBA1"), "");

  // The box pictures of the program, copied beside the document.
  EXPECT_EQ(V("ESCALA.BMP"), "Casa_imagenes/escala.bmp");
  EXPECT_EQ(V("MARCADO.BMP"), "Casa_imagenes/marcado.bmp");
  EXPECT_EQ(V("COMPLETO.BMP"), "Casa_imagenes/marcado.bmp");
  EXPECT_EQ(V("LOCAL.BMP"), "Casa_imagenes/blanco.bmp");
}

TEST_F(VariablesCertificado, MismaListaParaTodosLosTiposDeDocumento) {
  ResidencialExistente();
  ConResultados();
  Rellenar("EXISTENTES");
  const std::vector<VBLE> certificado = modelo->ListaVariables;
  for (const char* tipo : {"NUEVOS. PROYECTO", "NUEVO", "EXISTENTE"}) {
    Rellenar(tipo);
    ASSERT_EQ(modelo->ListaVariables.size(), certificado.size()) << tipo;
    for (std::size_t i = 0; i < certificado.size(); ++i) {
      EXPECT_EQ(modelo->ListaVariables[i].Nombre, certificado[i].Nombre);
      // Only the kind of document differs.
      if (certificado[i].Nombre == "TIPOCERTI")
        EXPECT_EQ(modelo->ListaVariables[i].Valor, tipo);
      else
        EXPECT_EQ(modelo->ListaVariables[i].Valor, certificado[i].Valor) << certificado[i].Nombre;
    }
  }
}

}  // namespace
}  // namespace impresion::prueba
