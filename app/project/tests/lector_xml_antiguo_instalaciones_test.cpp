// Project XML files of earlier versions: the building-wide installation
// data and the systems.

#include <gtest/gtest.h>

#include "antiguos_prueba.h"

namespace {

const char* kAvisoRecuperador = "Revisar datos consumo recuperador. Se cambia definición a partir de la versión 5.09";

TEST(LectorXmlAntiguoInstalaciones, DatosDelEdificioYSistemasDeUnaVersion510) {
  EnAmbosModos(RutaFixture("antiguo_v510.xml"), [](EntornoAntiguo& en, Edificio& e) {
    const DatosGenerales d = e.GetDatosGenerales();
    ComprobarTextos({
        {"Existe_fotovoltaica", d.Existe_fotovoltaica, "Si"},
        {"Uso_fotovoltaico", d.Uso_fotovoltaico, "Autoconsumo"},
        {"Tipon50", d.Tipon50, "Medido"},  // "medido", as the 5.x versions wrote it
        {"TipoVentilacion2", d.TipoVentilacion2, "Mecanica"},
        {"ManejoVentanas2", d.ManejoVentanas2, "Cerradas"},
        {"Recuperador", d.Recuperador, "SensibleConBypass"},
    });
    ComprobarNumeros({
        {"Aporte_fotovoltaico_kwh_ano", d.Aporte_fotovoltaico_kwh_ano, 1200},
        {"PotPico_FV", d.PotPico_FV, 3},
        {"Incli_FV", d.Incli_FV, 30},
        {"N_colec_term", d.N_colec_term, 4},
        {"Sup_colec_term", d.Sup_colec_term, 8},
        {"Valorn50", d.Valorn50, 7.5},
        {"ERelaMasa", d.ERelaMasa, 1},  // "0"
        {"NVBloqueF", d.NVBloqueF, 1},
        {"WRecuperador", d.WRecuperador, 100},
        {"RendVentToma", d.RendVentToma, 0.6},
        {"PerdPresionToma", d.PerdPresionToma, 80},
        {"Eficiencia_recuperador", d.Eficiencia_recuperador, 70},
        {"DemandaDiariaAcs", d.DemandaDiariaAcs, 1500},
    });
    // 5.10 changed the recovery definition already: no warning. The one
    // message names the fixture's broken window count ("2.9", taken as 2).
    ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
    EXPECT_TRUE(en.host.Mostrado("Numero_ventanas_sur: '2.9' huecos del grupo «V1»: el número no es un número entero, "
                                 "se toma un valor de: 2"));
    EXPECT_FALSE(en.host.Mostrado(kAvisoRecuperador));

    ASSERT_EQ(e.NumSistemasResidenciales(), 2);
    const SistemaResidencial& s1 = *e.GetSistemaResidencial(0);
    const Instalaciones& i1 = *s1.GetInstalaciones(0);
    EXPECT_EQ(s1.GetTipoSistema(), "Calefaccion");
    EXPECT_EQ(s1.GetNombre(), "Caldera central");
    EXPECT_FLOAT_EQ(s1.GetSupCalefaccion(), 850);
    ComprobarTextos({
        {"Seleccion", i1.Seleccion, "1 Caldera"},
        {"TipoInstalacionesG", i1.TipoInstalacionesG, "Centralizada/Bloque"},
        {"TipoGenerador1", i1.TipoGenerador1, "Condensacion"},
        {"CombCalor1", i1.CombCalor1, "GasNatural"},  // "Gas Natural"
        {"Fabricante", i1.Fabricante, "Acme"},
        {"Modelo", i1.Modelo, "X100"},
    });
    ComprobarNumeros({
        {"QcalorCaldera1", i1.QcalorCaldera1, 60},
        {"RendCalor1", i1.RendCalor1, 0.95},
        {"aaQ0", i1.aaQ0, 1.1},
        {"cC0", i1.cC0, 0.9},
        {"gC0", i1.gC0, 1.0},  // missing: 1
        {"gC1", i1.gC1, 0},
    });
    const Instalaciones& i2 = *e.GetSistemaResidencial(1)->GetInstalaciones(0);
    EXPECT_EQ(i2.Seleccion, "Rend. estacional");
    EXPECT_EQ(i2.SeleccionLeida, "Rend. estacional (refrigerante)");
    EXPECT_FLOAT_EQ(i2.RendCalorEst, 2.5f);
    EXPECT_EQ(i2.Fabricante, "Defecto");  // no maker: the catalogue's defaults
    EXPECT_EQ(i2.Modelo, "");
  });
}

TEST(LectorXmlAntiguoInstalaciones, Version42ValoresFijosYSistemasLeidos) {
  EnAmbosModos(RutaFixture("antiguo_v42.xml"), [](EntornoAntiguo& en, Edificio& e) {
    const DatosGenerales d = e.GetDatosGenerales();
    ComprobarTextos({
        {"ManejoVentanas2", d.ManejoVentanas2, "Abiertas"},
        {"TipoVentilacion2", d.TipoVentilacion2, "Hibrida"},
        {"Recuperador", d.Recuperador, "No"},
        {"ManejoVentilacion", d.ManejoVentilacion, "TomaUT"},
    });
    ComprobarNumeros({
        {"PotPico_FV", d.PotPico_FV, 0},
        {"Super_FV", d.Super_FV, 0},
        {"Az_FV", d.Az_FV, 0},
        {"Incli_FV", d.Incli_FV, 40},
        {"Incli_FV3", d.Incli_FV3, 40},
        {"PSuciedad_FV", d.PSuciedad_FV, 6},
        {"PTcelula_FV", d.PTcelula_FV, 9},
        {"PConversor_FV", d.PConversor_FV, 4},
        {"ERelaMasa", d.ERelaMasa, 1},
        {"WRecuperador", d.WRecuperador, 25},
        {"WRecuperadorr", d.WRecuperadorr, 25},
        {"RendVentToma", d.RendVentToma, 0.6},
        {"PerdPresionToma", d.PerdPresionToma, 75},
        {"Eficiencia_recuperador", d.Eficiencia_recuperador, 75},
        {"Eficiencia_recuperador_Ental", d.Eficiencia_recuperador_Ental, 25},
        {"DemandaDiariaAcs", d.DemandaDiariaAcs, 880},
    });
    // The systems of every version are read; "SinFreecooling" before 5.09
    // warns; the old water heater kind, which is none of the generator kinds
    // the systems window offers, is named once.
    ASSERT_EQ(e.NumSistemasResidenciales(), 1);
    EXPECT_EQ(e.GetSistemaResidencial(0)->GetNombre(), "Termo");
    ASSERT_EQ(en.host.Textos().size(), 2u);
    EXPECT_EQ(en.host.Textos()[0], kAvisoRecuperador);
    EXPECT_NE(en.host.Textos()[1].find("Seleccion: sistema «Termo», Tipo de generador: «Efecto Joule» no es ninguna "
                                       "de las opciones («1 Caldera», "),
              std::string::npos)
        << en.host.Textos()[1];
    EXPECT_EQ(en.host.Textos()[1].find("no calienta el ACS"), std::string::npos) << en.host.Textos()[1];
  });
}

TEST(LectorXmlAntiguoInstalaciones, AvisoDelRecuperadorSegunLaVersion) {
  struct Caso {
    const char* version;
    const char* recuperador;
    const char* guardado;
    bool aviso;
  };
  for (const Caso c : {Caso{"VORDAPLUS v5.08", "ConFreecooling", "SensibleConBypass", true},
                       Caso{"VORDAPLUS v5.09", "ConFreecooling", "SensibleConBypass", false},
                       Caso{"VORDAPLUS v5.11", "SinFreecooling", "SensibleSinBypass", false},
                       Caso{"VORDAPLUS v6.1", "ConFreecooling", "SensibleConBypass", false},
                       Caso{"VORDAPLUS v5.08", "SinFreecooling", "SensibleSinBypass", true},
                       Caso{"", "ConFreecooling", "SensibleConBypass", true},
                       Caso{"VORDAPLUS v5.08", "No", "No", false}}) {
    SCOPED_TRACE(std::string(c.version) + " " + c.recuperador);
    EntornoAntiguo en;
    // With a floor and a volume, which a building without is named for.
    const Edificio& e = LeerAntiguo(
        en, DocumentoAntiguo(c.version, "<Datos_Globales>" + Hoja("Suelo_habitable_m2", "100") +
                                            Hoja("Volumen_total_m3", "270") + "</Datos_Globales><Instalaciones>" +
                                            Hoja("Recuperador", c.recuperador) + "</Instalaciones>"));
    EXPECT_EQ(e.GetDatosGenerales().Recuperador, c.guardado);
    EXPECT_EQ(en.host.Textos(), c.aviso ? std::vector<std::string>{kAvisoRecuperador} : std::vector<std::string>{});
    if (c.aviso) {
      EXPECT_EQ(en.host.mensajes[0].titulo, "AVISO");
    }
  }
  // A text no list holds, in capitals other than the earlier names: kept as
  // it is and named in the words of the rule book.
  EntornoAntiguo en;
  const Edificio& e = LeerAntiguo(
      en, DocumentoAntiguo("VORDAPLUS v5.08", "<Instalaciones>" + Hoja("Recuperador", "conFreecooling") + "</Instalaciones>"));
  EXPECT_EQ(e.GetDatosGenerales().Recuperador, "conFreecooling");
  ASSERT_EQ(en.host.mensajes.size(), 1u) << ::testing::PrintToString(en.host.Textos());
  EXPECT_NE(en.host.mensajes[0].texto.find("Recuperador: Recuperador de calor: «conFreecooling» no es ninguna de las "
                                           "opciones («No», «SensibleSinBypass»"),
            std::string::npos)
      << en.host.mensajes[0].texto;
}

TEST(LectorXmlAntiguoInstalaciones, ValoresConSuDefecto) {
  struct Caso {
    std::string hojas;
    const char* tipon50;
    float erelamasa, wrecuperador, nvbloque;
  };
  const std::vector<Caso> casos = {
      {"", "Teorico", 1, 100, 1},
      {Hoja("Tipon50", "Medido") + Hoja("ERelaMasa", "0,5") + Hoja("WRecuperador", "0") + Hoja("NVBloqueF", "3"),
       "Medido", 0.5f, 0, 3},
      {Hoja("Tipon50", "medido") + Hoja("ERelaMasa", "0") + Hoja("WRecuperador", "40") + Hoja("NVBloqueF", "0"),
       "Medido", 1, 40, 1},
      {Hoja("Tipon50", "Teorico"), "Teorico", 1, 100, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.hojas);
    EntornoAntiguo en;
    const DatosGenerales d =
        LeerAntiguo(en, DocumentoAntiguo("VORDAPLUS v6.1", "<Instalaciones>" + c.hojas + "</Instalaciones>"))
            .GetDatosGenerales();
    EXPECT_EQ(d.Tipon50, c.tipon50);
    EXPECT_FLOAT_EQ(d.ERelaMasa, c.erelamasa);
    EXPECT_FLOAT_EQ(d.WRecuperador, c.wrecuperador);
    EXPECT_FLOAT_EQ(d.NVBloqueF, c.nvbloque);
  }
}

// A child of Instalaciones is a system when it has two or more children,
// wherever it stands: a leaf is never taken for a system.
std::string ConInstalaciones(int hojas, int sistemas) {
  std::string s = "<Instalaciones>";
  for (int i = 0; i < hojas; ++i) s += Hoja("Hoja" + std::to_string(i), "1");
  for (int i = 0; i < sistemas; ++i)
    s += "<Sistema>" + Hoja("Tipo_sistema", "ACS") + Hoja("Nombre_sistema", "S" + std::to_string(i + 1)) +
         Hoja("Seleccion", "Efecto Joule") + "</Sistema>";
  return s + "</Instalaciones>";
}

TEST(LectorXmlAntiguoInstalaciones, LosSistemasSeReconocenPorSuForma) {
  struct Caso {
    const char* version;
    int hojas, sistemas;
  };
  // 56 children of a 6.1 file (the fixed start would take nine leaves as
  // systems); 60 of a 5.10 file (thirteen); 44 and 45 of an unknown version.
  for (const Caso c : {Caso{"VORDAPLUS v6.1", 54, 2}, Caso{"VORDAPLUS v6.1", 57, 3}, Caso{"VORDAPLUS v5.10", 57, 3},
                       Caso{"VORDAPLUS v4.2", 44, 0}, Caso{"", 44, 1}, Caso{"VORDAPLUS v5.10", 0, 2}}) {
    SCOPED_TRACE(std::string(c.version) + " " + std::to_string(c.hojas) + "+" + std::to_string(c.sistemas));
    EntornoAntiguo en;
    const Edificio& e = LeerAntiguo(en, DocumentoAntiguo(c.version, ConInstalaciones(c.hojas, c.sistemas)));
    ASSERT_EQ(e.NumSistemasResidenciales(), c.sistemas);
    for (int i = 0; i < c.sistemas; ++i)
      EXPECT_EQ(e.GetSistemaResidencial(i)->GetNombre(), "S" + std::to_string(i + 1));
  }
}

TEST(LectorXmlAntiguoInstalaciones, SeleccionFabricanteYSistemasQueYaHabia) {
  EntornoAntiguo en;
  en.Activo().AnadirSistemaResidencial(new SistemaResidencial("Previo", 0, 0, 0, "ACS"));
  LeerAntiguoEnElActivo(
      en, DocumentoAntiguo("VORDAPLUS v5.10",
                           "<Instalaciones><A>" + Hoja("Tipo_sistema", "ACS+Calefaccion") +
                               Hoja("Seleccion", "Rend. estacional (refrigerante)") +
                               Hoja("TipoInstalacionesG", "Individual/Vivienda") + Hoja("Fabricante", "") +
                               Hoja("aaQ0", "2") + "</A></Instalaciones>"));
  Edificio& e = en.Activo();
  ASSERT_EQ(e.NumSistemasResidenciales(), 2);
  EXPECT_EQ(e.GetSistemaResidencial(0)->GetNombre(), "Previo");
  const Instalaciones& i = *e.GetSistemaResidencial(1)->GetInstalaciones(0);
  EXPECT_EQ(i.Seleccion, "Rend. estacional (refrigerante)");  // not heating alone
  EXPECT_EQ(i.Fabricante, "");  // an empty maker stays, with the curves of the file
  EXPECT_FLOAT_EQ(i.aaQ0, 2);
}

TEST(LectorXmlAntiguoInstalaciones, SinEquiposDeCatalogoNoSeLeeElFabricante) {
  EntornoAntiguo en;
  en.ventana.EquiposDeCatalogo = false;
  const Edificio& e = LeerAntiguo(
      en, DocumentoAntiguo("VORDAPLUS v5.10", "<Instalaciones><A>" + Hoja("Seleccion", "1 Caldera") +
                                                  Hoja("Fabricante", "Acme") + Hoja("aaQ0", "2") +
                                                  "</A></Instalaciones>"));
  const Instalaciones& i = *e.GetSistemaResidencial(0)->GetInstalaciones(0);
  EXPECT_EQ(i.Fabricante, "");
  EXPECT_FLOAT_EQ(i.aaQ0, 0);
}

}  // namespace
