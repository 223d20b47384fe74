// Project XML files of earlier versions: improvement measures, the tests
// and improvement texts, and the end of the read.

#include <gtest/gtest.h>

#include "antiguos_prueba.h"

namespace {

TEST(LectorXmlAntiguoMedidas, MedidasPruebasYMejorasDeUnaVersion510) {
  EnAmbosModos(RutaFixture("antiguo_v510.xml"), [](EntornoAntiguo& en, Edificio& e) {
    // The price kept as a whole number is said of the measure's price.
    bool dicho = false;
    for (const std::string& c : en.anotados)
      dicho = dicho || (c.find("'1250.8' no es un número entero") != std::string::npos &&
                        c.find("Medida de mejora 3, precio") != std::string::npos);
    EXPECT_TRUE(dicho) << ::testing::PrintToString(en.anotados);
    const EstudioModificaciones m = e.GetEstudioModificaciones();
    ComprobarNumeros({
        {"seleccion 3", m.Seleccionada()[3], 1},
        {"precio 3", m.precio()[3], 1250},  // 1250.8 truncated
        {"amortizacion 3", m.amortizacion()[3], 7.5},
        {"seleccion 4", m.Seleccionada()[4], 0},  // not a measure that can be chosen
        {"seleccion 5", m.Seleccionada()[5], 1},  // "5.9"
        {"precio 5", m.precio()[5], 300},
        {"amortizacion 5", m.amortizacion()[5], 2},
        {"seleccion 101", m.Seleccionada()[101], 0},
    });
    const DatosGenerales d = e.GetDatosGenerales();
    EXPECT_FLOAT_EQ(d.NumeroVisitas, 2);
    ComprobarTextos({
        {"FechaVisita1", d.FechaVisita1, "01/02/2012"},
        {"FechaVisita2", d.FechaVisita2, "08/02/2012"},
        {"FechaVisita3", d.FechaVisita3, "15/02/2012"},
        {"prueba 1 linea 1", m.TextosEstudio2[0][0], "Inspección visual de fachadas"},
        {"prueba 1 linea 2", m.TextosEstudio2[0][1], ""},
        {"prueba 1 linea 10", m.TextosEstudio2[0][9], "Fin de la primera visita"},
        {"prueba 2 linea 11", m.TextosEstudio2[1][0], "Termografía"},
        {"prueba 3 linea 21", m.TextosEstudio2[2][0], "Ensayo de estanqueidad"},
        {"prueba 3 linea 30", m.TextosEstudio2[2][9], "Fin"},
        {"mejora 1 linea 1", m.TextosEstudio1[0][0], "Aislar la cubierta"},
        {"mejora 1 linea 2", m.TextosEstudio1[0][1], "con 8 cm de EPS"},
        {"mejora 2 linea 1", m.TextosEstudio1[1][0], ""},
        {"mejora 3 linea 10", m.TextosEstudio1[2][9], "Cambiar la caldera"},
    });
  });
}

TEST(LectorXmlAntiguoMedidas, ElCompaneroTraeLasMedidasDeSuVariante) {
  EntornoAntiguo en;
  ASSERT_TRUE(en.Abrir(RutaFixture("antiguo_v61.xml")));
  EXPECT_FLOAT_EQ(en.Edif("Viejo").GetEstudioModificaciones().Seleccionada()[51], 0);
  const EstudioModificaciones m = en.Edif("Mejora_1").GetEstudioModificaciones();
  EXPECT_FLOAT_EQ(m.Seleccionada()[51], 1);
  EXPECT_FLOAT_EQ(m.precio()[51], 4000);
  EXPECT_FLOAT_EQ(m.amortizacion()[51], 12);
}

// The tests texts and dates the building held before, to see which ones a
// read replaces.
void Marcar(EntornoAntiguo& en) {
  EstudioModificaciones m = en.Activo().GetEstudioModificaciones();
  for (auto* tabla : {&m.TextosEstudio1, &m.TextosEstudio2})
    for (auto& fila : *tabla)
      for (auto& t : fila) t = "antes";
  m.Seleccionada()[3] = 1;
  m.precio()[3] = 99;
  m.amortizacion()[90] = 4;
  en.Activo().SetEstudioModificaciones(m);
  DatosGenerales d = en.Activo().GetDatosGenerales();
  d.FechaVisita1 = d.FechaVisita2 = d.FechaVisita3 = "antes";
  en.Activo().SetDatosGenerales(d);
}

TEST(LectorXmlAntiguoMedidas, PruebasConCeroUnaTresYCincoEntradas) {
  struct Caso {
    int pruebas;  // -1: no Pruebas element
    float visitas;
    int leidas;  // tests read (dates and lines replaced)
  };
  for (const Caso c : {Caso{-1, 0, 1}, Caso{0, 0, 1}, Caso{1, 0, 1}, Caso{3, 2, 3}, Caso{5, 4, 3}}) {
    SCOPED_TRACE(c.pruebas);
    std::string pruebas;
    if (c.pruebas >= 0) {
      pruebas = "<Pruebas>";
      for (int k = 0; k < c.pruebas; ++k) {
        const std::string n = std::to_string(k + 1);
        pruebas += "<P>" + Hoja("Fecha", "0" + n + "/01/2013") + "<Datos>" + Hoja("Linea" + std::to_string(10 * k + 1), "L" + n) +
                   "</Datos></P>";
      }
      pruebas += "</Pruebas>";
    }
    EntornoAntiguo en;
    Marcar(en);
    LeerAntiguoEnElActivo(en, DocumentoAntiguo("VORDAPLUS v5.10", pruebas));
    const DatosGenerales d = en.Activo().GetDatosGenerales();
    const EstudioModificaciones m = en.Activo().GetEstudioModificaciones();
    EXPECT_FLOAT_EQ(d.NumeroVisitas, c.visitas);
    const std::string fechas[3] = {d.FechaVisita1, d.FechaVisita2, d.FechaVisita3};
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      const auto& fila = m.TextosEstudio2[static_cast<std::size_t>(k)];
      if (k < c.leidas) {
        const bool enFichero = k < c.pruebas;
        const std::string n = std::to_string(k + 1);
        EXPECT_EQ(fechas[k], enFichero ? "0" + n + "/01/2013" : "");
        EXPECT_EQ(fila[0], enFichero ? "L" + n : "");
        EXPECT_EQ(fila[9], "");
      } else {
        EXPECT_EQ(fechas[k], "antes");
        EXPECT_EQ(fila[0], "antes");
      }
      EXPECT_EQ(fila[10], "antes");  // the eleventh text of a row is not touched
    }
    // Without Mejoras the ten lines of the three improvements are emptied.
    for (const auto& fila : m.TextosEstudio1) {
      EXPECT_EQ(fila[0], "");
      EXPECT_EQ(fila[9], "");
      EXPECT_EQ(fila[10], "antes");
    }
    // Without MedidasMejora the selection stays.
    EXPECT_FLOAT_EQ(m.Seleccionada()[3], 1);
    EXPECT_FLOAT_EQ(m.precio()[3], 99);
  }
}

TEST(LectorXmlAntiguoMedidas, LasMedidasDelFicheroSustituyenALaSeleccion) {
  EntornoAntiguo en;
  Marcar(en);
  LeerAntiguoEnElActivo(en, DocumentoAntiguo("VORDAPLUS v5.10",
                                             "<MedidasMejora><M name=\"6\" precio=\"10,9\" amortizacion=\"3,25\"/>"
                                             "<M name=\"6\" precio=\"20\" amortizacion=\"4\"/></MedidasMejora>"));
  const EstudioModificaciones m = en.Activo().GetEstudioModificaciones();
  EXPECT_FLOAT_EQ(m.Seleccionada()[3], 0);
  EXPECT_FLOAT_EQ(m.precio()[3], 0);
  EXPECT_FLOAT_EQ(m.amortizacion()[90], 0);
  EXPECT_FLOAT_EQ(m.Seleccionada()[6], 1);  // the later entry wins
  EXPECT_FLOAT_EQ(m.precio()[6], 20);
  EXPECT_FLOAT_EQ(m.amortizacion()[6], 4);
}

// The use profile is applied last, to a building whose records are stored.
class OperacionesQueMiran : public OperacionesVentanaPrincipal {
 public:
  void AplicarPerfilUso(Edificio& e, const std::string& perfil) override {
    OperacionesVentanaPrincipal::AplicarPerfilUso(e, perfil);
    tituloAlAplicar = e.GetDatosGenerales().Edificio_Titulo;
    zonaAlAplicar = e.GetLocalizacion().ZonaClimatica;
  }
  std::string tituloAlAplicar, zonaAlAplicar;
};

TEST(LectorXmlAntiguoMedidas, ElPerfilResidencialSeAplicaConLosRegistrosGuardados) {
  EntornoAntiguo en;
  OperacionesQueMiran operaciones;
  CarpetaTemporal carpeta;
  TAbrir abrir(&operaciones);
  abrir.AbrirProyecto(carpeta.Escribir("r.xml", DocumentoAntiguo("VORDAPLUS v5.10",
                                                                 "<Datos_Generales>" + Hoja("Edificio_Titulo", "Casa") +
                                                                     "</Datos_Generales><Datos_Geograficos>" +
                                                                     Hoja("asnm", "5") + Hoja("zona_temperatura", "A3") +
                                                                     "</Datos_Geograficos>")),
                      "Nuevo");
  ASSERT_TRUE(abrir.Abierto());
  ASSERT_EQ(operaciones.LlamadasA("AplicarPerfilUso").size(), 1u);
  EXPECT_EQ(operaciones.tituloAlAplicar, "Casa");
  EXPECT_EQ(operaciones.zonaAlAplicar, "A3");
}

}  // namespace
