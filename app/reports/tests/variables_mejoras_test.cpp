// The improvement pages of the certificate, the improvement indicator and
// the rating arrows, on study figures set by hand and stamped current.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/entry/funbas.h"
#include "app/reports/certificado/variables_interno.h"
#include "app/reports/medidas/medidas_mejora.h"
#include "app/reports/tests/impresion_prueba.h"
#include "platform/rtl/numeros.h"

namespace impresion::prueba {
namespace {

using Nombres_ = std::vector<std::string>;

class VariablesMejoras : public Impresion {
 protected:
  template <class F>
  void Estudio(F cambio) {
    EstudioModificaciones e = E().GetEstudioModificaciones();
    cambio(e);
    E().SetEstudioModificaciones(e);
  }
  // Ticks the measures (value 1) and stamps case 1 and theirs as computed
  // from the present data.
  void Seleccionar(std::initializer_list<int> medidas) {
    Estudio([&](EstudioModificaciones& e) {
      for (int n : medidas) e.Seleccionada()[static_cast<std::size_t>(n)] = 1.0f;
    });
    E().SellarCasoEstudio(1);
    for (int n : medidas) E().SellarCasoEstudio(n);
  }
  // Heating demand limits 10, 20, 30, 45, 60, 80: 40 rates "D".
  void Limites() {
    const float filas[6] = {10, 20, 30, 45, 60, 80};
    for (int r = 0; r < 6; ++r)
      for (std::size_t c = 0; c < 12; ++c) Bloque().LimitesEscala(r)[c] = filas[r];
  }

  const std::vector<VBLE>& Entrada(std::size_t i) const { return modelo->ListaMejoras.at(i).Variables; }
  // The value of the first variable of that name in entry i.
  std::string VM(std::size_t i, const std::string& nombre) const {
    for (const VBLE& v : Entrada(i))
      if (v.Nombre == nombre) return v.Valor;
    return "<no existe>";
  }
  bool Tiene(std::size_t i, const std::string& nombre) const { return VM(i, nombre) != "<no existe>"; }
  // What a picture of the program's bmp folder is named in the document.
  static std::string Imagen(const std::string& nombre) { return "Casa_imagenes/" + nombre; }
};

// ---- Improvement indicator --------------------------------------------------------------------

TEST_F(VariablesMejoras, IndicadorMejoraPorModo) {
  ResidencialExistente();
  Estudio([](EstudioModificaciones& e) {
    e.DemandaCale()[1] = 40.0f;
    e.EnergiaPrimariaTotal()[7] = 120.0f;
    e.EnergiaFinalRefEsp()[7] = 12.5f;
    e.precio()[7] = 4520.0f;
    e.amortizacion()[7] = 7.5f;
    e.EmisionesTotal()[101] = 3.0f;
    e.EmisionesTotal()[0] = 9.0f;
  });
  struct Caso {
    int caso;
    const char* nombre;
    const char* modo;
    float base;
    float esperado;
  };
  const Caso casos[] = {
      {1, "DemandaCale", "Relativo", 50, -20},        {1, "DemandaCale", "Diferencia", 50, 10},
      {1, "DemandaCale", "Absoluto", 50, 40},         {1, "DemandaCale", "Absoluto", 0, 40},
      {7, "EnergiaPrimariaTotal", "Absoluto", 150, 120}, {7, "EnergiaPrimariaTotal", "Relativo", 150, -20},
      {7, "EnergiaPrimariaTotal", "Diferencia", 150, 30}, {7, "EnergiaFinalRefEsp", "Diferencia", 20, 7.5f},
      {7, "PrecioMejora", "Absoluto", 0, 4520},       {7, "PrecioMejora", "Relativo", 100, 0},
      {7, "PrecioMejora", "Diferencia", 100, 0},      {7, "AmortMejora", "Absoluto", 0, 7.5f},
      {7, "AmortMejora", "Diferencia", 10, 0},        {1, "demandacale", "Absoluto", 0, 0},
      {1, "DemandaCalefaccion", "Absoluto", 0, 0},    {1, "DemandaCale", "absoluto", 0, 0},
      {1, "DemandaCale", "Otro", 50, 0},              {1, "DemandaCale", "Relativo", 0, 0},
      {101, "EmisionesTotal", "Absoluto", 0, 3},      {0, "EmisionesTotal", "Absoluto", 0, 9},
      {102, "EmisionesTotal", "Absoluto", 0, 0},      {-1, "EmisionesTotal", "Absoluto", 0, 0},
  };
  for (const Caso& c : casos)
    EXPECT_FLOAT_EQ(impresor.IndicadorMejora(c.caso, c.nombre, c.modo, c.base), c.esperado)
        << c.caso << " " << c.nombre << " " << c.modo << " " << c.base;

  // Every call reads the study as it is now.
  Estudio([](EstudioModificaciones& e) { e.DemandaCale()[1] = 45.0f; });
  EXPECT_FLOAT_EQ(impresor.IndicadorMejora(1, "DemandaCale", "Absoluto", 0), 45.0f);
}

TEST_F(VariablesMejoras, IndicadorMejoraLeeCadaTablaPorSuNombre) {
  ResidencialExistente();
  struct Par {
    const char* nombre;
    int bloque;
  };
  const Par pares[] = {{"DemandaCale", 1},           {"DemandaRef", 3},
                       {"EnergiaPrimariaCal", 32},   {"EnergiaPrimariaRef", 34},
                       {"EnergiaPrimariaACS", 36},   {"EnergiaPrimariaIluminacion", 38},
                       {"EnergiaPrimariaTotal", 30}, {"EnergiaFinalCal", 17},
                       {"EnergiaFinalRef", 18},      {"EnergiaFinalACS", 15},
                       {"EnergiaFinalIluminacion", 16}, {"EnergiaFinalTotal", 5},
                       {"EnergiaFinalCalEsp", 13},   {"EnergiaFinalRefEsp", 14},
                       {"EnergiaFinalACSEsp", 12},   {"EnergiaFinalTotalEsp", 11},
                       {"EmisionesCal", 46},         {"EmisionesRef", 48},
                       {"EmisionesACS", 50},         {"EmisionesIluminacion", 52},
                       {"EmisionesTotal", 44},       {"PrecioMejora", 42},
                       {"AmortMejora", 43},          {"EnergiaFinalVen", 19},
                       {"EnergiaPrimariaVen", 40},   {"EmisionesVen", 54}};
  // Each table holds its own block number at case 5.
  Estudio([&](EstudioModificaciones& e) {
    for (const Par& p : pares) e.Reales(p.bloque)[5] = static_cast<float>(p.bloque);
  });
  for (const Par& p : pares)
    EXPECT_FLOAT_EQ(impresor.IndicadorMejora(5, p.nombre, "Absoluto", 0), static_cast<float>(p.bloque)) << p.nombre;
}

// ---- Improvement pages ------------------------------------------------------------------------

TEST_F(VariablesMejoras, SinMedidaSeleccionadaNoHayPaginas) {
  ResidencialExistente();
  ConResultados();
  E().SellarCasoEstudio(1);
  Rellenar();
  EXPECT_TRUE(modelo->ListaMejoras.empty());
  // The building's set follows the visits straight away.
  const Nombres_ todos = Tramo("COMPLETO.BMP", "<fin>");
  ASSERT_GE(todos.size(), 8u);
  EXPECT_EQ(Nombres_(todos.begin(), todos.begin() + 8),
            (Nombres_{"COMPLETO.BMP", "PRUEBAS", "AÑO", "REFCAT", "IMG_GLOBAL_CO2.bmp", "IMG_DEM_GL_CAL.bmp",
                      "IMG_DEM_GL_REF.bmp", "IMG_PRIM_GL.bmp"}));
}

TEST_F(VariablesMejoras, UnaPaginaPorMedidaEnOrdenAscendente) {
  ResidencialExistente();
  ConResultados();
  Estudio([](EstudioModificaciones& e) {
    for (int f = 0; f < 3; ++f)
      for (int t = 0; t < 11; ++t) e.TextosEstudio1[f][t] = "f" + std::to_string(f + 1) + "t" + std::to_string(t);
    e.TextosEstudio1[0][3] = "Coste <estimado> & IVA";
  });
  // Ticked 31 first, then 12: the pages go by measure number.
  Seleccionar({31});
  Seleccionar({12});
  Rellenar();
  ASSERT_EQ(modelo->ListaMejoras.size(), 2u);
  for (const MEJORA& m : modelo->ListaMejoras) EXPECT_EQ(m.Nombre, "TITULO_DE_LA_MEJORA");
  EXPECT_EQ(VM(0, "DENOMINACION"), TextoHTML(TextoMedidaMejora(12)));
  EXPECT_FALSE(TextoMedidaMejora(12).empty());
  EXPECT_EQ(VM(0, "MEJORAS"), VM(0, "DENOMINACION"));
  EXPECT_EQ(VM(1, "DENOMINACION"), TextoHTML(TextoMedidaMejora(31)));
  EXPECT_EQ(VM(0, "MEJORASDATOS"), "f1t0 f1t1 f1t2 Coste &lt;estimado&gt; &amp; IVA f1t4 f1t5 f1t6 f1t7 f1t8 f1t9 ");
  EXPECT_EQ(VM(1, "MEJORASDATOS"), "f2t0 f2t1 f2t2 f2t3 f2t4 f2t5 f2t6 f2t7 f2t8 f2t9 ");

  // 63 variables (every service the total counts has its row, fans
  // too, without a letter), six arrows and pictures, four scales of seven.
  const Nombres_ propias = {
      "DENOMINACION", "PRICF",      "PRICWF",  "DIFPRICF",  "PRIRF",     "PRIRWF",   "DIFPRIRF",  "PRIACSF",
      "PRIACSWF",     "DIFPRIACSF", "PRIILUF", "PRIILUWF",  "DIFPRIILUF", "PRIVENF", "DIFPRIVENF", "PRITF",
      "PRITWF",       "DIFPRITF",   "MEJORASCOSTE", "MEJORASDATOS", "CO2GL", "DEMGLCAL",  "DEMGLREF",  "DEMC",
      "DEMCW",        "DIFDEMC",    "DEMR",    "DEMRW",     "DIFDEMR",   "PRIC",     "PRICW",     "DIFPRIC",
      "PRIR",         "PRIRW",      "DIFPRIR", "PRIACS",    "PRIACSW",   "DIFPRIACS", "PRIILU",   "PRIILUW",
      "DIFPRIILU",    "PRIVEN",     "DIFPRIVEN", "PRIT",    "PRITW",     "DIFPRIT",  "CO2C",      "CO2CW",
      "DIFCO2C",      "CO2R",       "CO2RW",   "DIFCO2R",   "CO2ACS",    "CO2ACSW",  "DIFCO2ACS", "CO2ILU",
      "CO2ILUW",      "DIFCO2ILU",  "CO2VEN",  "DIFCO2VEN", "CO2T",      "CO2TW",    "DIFCO2T"};
  ASSERT_EQ(propias.size(), 63u);
  Nombres_ esperado = propias;
  for (const char* n : {"MEJORAS", "ESCALA.BMP", "IMG_PRIM_GL.bmp", "IMG_CO2.BMP", "IMG_CAL.BMP", "IMG_REF.BMP"})
    esperado.push_back(n);
  for (int m = 1; m <= 4; ++m)
    for (char l : std::string("ABCDEFG"))
      esperado.push_back((l == 'A' ? "LIM_" : "MIN_") + std::string(1, l) + "_M" + std::to_string(m));
  for (std::size_t i = 0; i < 2; ++i) {
    Nombres_ nombres;
    for (const VBLE& v : Entrada(i)) nombres.push_back(v.Nombre);
    EXPECT_EQ(nombres, esperado) << i;
  }
  // Nothing of a page reaches the document's own list.
  EXPECT_EQ(V("DENOMINACION"), "<no existe>");
  EXPECT_EQ(V("ESCALA.BMP"), Imagen("escala.bmp"));
}

TEST_F(VariablesMejoras, SoloElValorUnoSeleccionaDesdeLaMedidaDos) {
  ResidencialExistente();
  ConResultados();
  Estudio([](EstudioModificaciones& e) {
    e.Seleccionada()[0] = 1.0f;
    e.Seleccionada()[1] = 1.0f;
    e.Seleccionada()[5] = 0.5f;
    e.Seleccionada()[6] = 2.0f;
    e.Seleccionada()[9] = 0.999f;
  });
  for (int n : {0, 1, 5, 6, 9}) E().SellarCasoEstudio(n);
  Rellenar();
  EXPECT_TRUE(modelo->ListaMejoras.empty());
  EXPECT_EQ(variables::MedidasSeleccionadas(E().GetEstudioModificaciones()), std::vector<int>{});

  Seleccionar({101, 2});
  Rellenar();
  ASSERT_EQ(modelo->ListaMejoras.size(), 2u);
  EXPECT_EQ(VM(0, "DENOMINACION"), "");  // measure 2 has no standard text
  EXPECT_EQ(VM(1, "DENOMINACION"), TextoHTML(TextoMedidaMejora(101)));
}

TEST_F(VariablesMejoras, CifrasLetrasYAhorros) {
  ResidencialExistente();
  ConResultados();
  Limites();
  Estudio([](EstudioModificaciones& e) {
    e.DemandaCale()[1] = 50.0f;
    e.DemandaCale()[12] = 40.0f;
    e.EnergiaPrimariaIluminacion()[1] = 20.0f;
    e.EnergiaPrimariaIluminacion()[12] = 15.0f;
    e.EmisionesTotal()[1] = 80.0f;
    e.EmisionesTotal()[12] = 83.2f;  // the measure raises it
    e.EnergiaFinalCalEsp()[1] = 0.0f;
    e.EnergiaFinalCalEsp()[12] = 33.0f;
    e.DemandaRef()[1] = 12.0f;
    e.DemandaRef()[12] = 9.0f;
  });
  Seleccionar({12});
  Rellenar();
  ASSERT_EQ(modelo->ListaMejoras.size(), 1u);
  EXPECT_EQ(VM(0, "DEMC"), "40,00");
  EXPECT_EQ(VM(0, "DEMCW"), "D");
  EXPECT_EQ(VM(0, "DIFDEMC"), "10,00<BR>(20,00%)");
  EXPECT_EQ(VM(0, "DEMGLCAL"), "40,00");
  EXPECT_EQ(VM(0, "DIFPRIILU"), "5,00<BR>(25,0%)");  // lighting: one decimal
  EXPECT_EQ(VM(0, "CO2T"), "83,20");
  EXPECT_EQ(VM(0, "CO2GL"), "83,20");
  EXPECT_EQ(VM(0, "CO2TW"), "G");
  EXPECT_EQ(VM(0, "DIFCO2T"), "-3,20<BR>(-4,00%)");
  // A base of 0: no saving, the value and its blank all the same.
  EXPECT_EQ(VM(0, "PRICF"), "33,00");
  EXPECT_EQ(VM(0, "PRICWF"), " ");
  EXPECT_EQ(VM(0, "DIFPRICF"), "");
  EXPECT_EQ(VM(0, "DEMR"), "9,00");
  EXPECT_EQ(VM(0, "DEMGLREF"), "9,00");
  EXPECT_EQ(VM(0, "DEMRW"), "A");
  EXPECT_EQ(VM(0, "DIFDEMR"), "3,00<BR>(25,00%)");
  // The main list keeps the building's own figures.
  EXPECT_EQ(V("DEMGLCAL"), "40,00");
  EXPECT_EQ(V("CO2GL"), "23,46");

  // Base heating demand 0: empty saving, value and letter written.
  Estudio([](EstudioModificaciones& e) { e.DemandaCale()[1] = 0.0f; });
  Rellenar();
  EXPECT_EQ(VM(0, "DEMC"), "40,00");
  EXPECT_EQ(VM(0, "DEMCW"), "D");
  EXPECT_EQ(VM(0, "DIFDEMC"), "");
}

TEST_F(VariablesMejoras, CosteYAmortizacion) {
  ResidencialExistente();
  ConResultados();
  struct Caso {
    float precio, amortizacion;
    const char* texto;
  };
  for (const Caso& c :
       {Caso{4520, 7.5f, "4520 euros. Se estima un periodo de amortización de 7,50 años   "},
        Caso{123456, 7.5f, "123456 euros. Se estima un periodo de amortización de 7,50 años   "},
        Caso{99999, 0, "99999 euros. Se estima un periodo de amortización de 0,00 años   "}}) {
    Estudio([&](EstudioModificaciones& e) {
      e.precio()[40] = c.precio;
      e.amortizacion()[40] = c.amortizacion;
    });
    Seleccionar({40});
    Rellenar();
    ASSERT_EQ(modelo->ListaMejoras.size(), 1u);
    EXPECT_EQ(VM(0, "MEJORASCOSTE"), c.texto);
  }
}

TEST_F(VariablesMejoras, MasDeTresMedidasSinFilaDeDatos) {
  ResidencialExistente();
  ConResultados();
  Estudio([](EstudioModificaciones& e) {
    for (int f = 0; f < 3; ++f) e.TextosEstudio1[f][0] = "fila" + std::to_string(f + 1);
  });
  Seleccionar({3, 5, 6, 9, 11});
  Rellenar();
  ASSERT_EQ(modelo->ListaMejoras.size(), 5u);
  EXPECT_EQ(VM(0, "MEJORASDATOS"), "fila1          ");
  EXPECT_EQ(VM(1, "MEJORASDATOS"), "fila2          ");
  EXPECT_EQ(VM(2, "MEJORASDATOS"), "fila3          ");
  EXPECT_EQ(VM(3, "MEJORASDATOS"), "");
  EXPECT_EQ(VM(4, "MEJORASDATOS"), "");
  EXPECT_EQ(VM(4, "DENOMINACION"), TextoHTML(TextoMedidaMejora(11)));
}

TEST_F(VariablesMejoras, ExencionDeRefrigeracionEIluminacionDeViviendas) {
  // The exemption is the one rule's: no band for the cooling indicators
  // (2, 4, 7), whatever the zone's code, or the codes "C1", "D1", "E1" that
  // leave cooling out of the dwellings and "8hB" whatever their scale.
  struct Caso {
    const char* zona;
    int perfil;
    bool sinEscalaDeFrio;
    bool exento;
  };
  for (const Caso& c : {Caso{"D1", 1, true, true}, Caso{"C1", 0, true, true}, Caso{"C1c", 1, true, true},
                        Caso{"D1", 4, false, false}, Caso{"D2", 1, false, false}, Caso{"D1", 1, false, true},
                        Caso{"D1", 3, false, true}, Caso{"D1c", 3, false, false}}) {
    SCOPED_TRACE(std::string(c.zona) + " " + std::to_string(c.perfil));
    ResidencialExistente();
    Datos([&](DatosGenerales& d) { d.PerfilUso = c.perfil; });
    Zona(c.zona);
    ConResultados();
    Limites();
    if (c.sinEscalaDeFrio)
      for (int r = 0; r < 6; ++r)
        for (std::size_t i : {2u, 4u, 7u}) Bloque().LimitesEscala(r)[i] = 0.0f;
    Estudio([](EstudioModificaciones& e) {
      e.DemandaRef()[12] = 5.0f;
      e.EnergiaPrimariaRef()[12] = 15.0f;
      e.EmisionesRef()[12] = 25.0f;
      e.EnergiaPrimariaIluminacion()[12] = 35.0f;
      e.EmisionesIluminacion()[12] = 50.0f;
      e.LetraDemandaRefrigeracion()[12] = "B";
    });
    Seleccionar({12});
    Rellenar();
    ASSERT_EQ(modelo->ListaMejoras.size(), 1u);
    EXPECT_EQ(VM(0, "DEMR"), "5,00");
    EXPECT_EQ(VM(0, "DEMRW"), c.exento ? "-" : "A");
    EXPECT_EQ(VM(0, "PRIRW"), c.exento ? "-" : "B");
    EXPECT_EQ(VM(0, "CO2RW"), c.exento ? "-" : "C");
    EXPECT_EQ(VM(0, "PRIRWF"), " ");
    EXPECT_EQ(VM(0, "DEMCW"), "A");
    // No cooling arrow under the exemption: the blank picture.
    EXPECT_EQ(VM(0, "IMG_REF.BMP"), Imagen(c.exento ? "vacio.bmp" : "flechaB.bmp"));
    // Dwellings have no lighting rating; tertiary buildings do.
    const bool terciario = c.perfil >= 3;
    EXPECT_EQ(VM(0, "PRIILUW"), terciario ? "D" : "-");
    EXPECT_EQ(VM(0, "CO2ILUW"), terciario ? "E" : "-");
    EXPECT_EQ(VM(0, "PRIILU"), "35,00");
  }
}

// A measure page shows a row for every service its total counts, the fans
// too (without a letter), so that its rows add up to its total in each
// column: a tertiary building of heating 10, cooling 2, hot water 3,
// lighting 4 and fans 0,5 (final energy, non-renewable primary energy and
// emissions alike) before the measure, heating 8 after it: totals 19,5 and
// 17,5, the fans' saving 0,00 (0,00 %).
TEST_F(VariablesMejoras, LasFilasSumanElTotalConLosVentiladores) {
  TerciarioNuevo();
  ConResultados();
  Limites();
  Estudio([](EstudioModificaciones& e) {
    for (std::size_t caso : {1u, 12u}) {
      const float calefaccion = caso == 1 ? 10.0f : 8.0f;
      e.EnergiaFinalCalEsp()[caso] = e.EnergiaPrimariaCal()[caso] = e.EmisionesCal()[caso] = calefaccion;
      e.EnergiaFinalRefEsp()[caso] = e.EnergiaPrimariaRef()[caso] = e.EmisionesRef()[caso] = 2.0f;
      e.EnergiaFinalACSEsp()[caso] = e.EnergiaPrimariaACS()[caso] = e.EmisionesACS()[caso] = 3.0f;
      e.EnergiaFinalIluminacion()[caso] = e.EnergiaPrimariaIluminacion()[caso] = e.EmisionesIluminacion()[caso] = 4.0f;
      e.EnergiaFinalVen()[caso] = e.EnergiaPrimariaVen()[caso] = e.EmisionesVen()[caso] = 0.5f;
      const float total = calefaccion + 2.0f + 3.0f + 4.0f + 0.5f;
      e.EnergiaFinalTotalEsp()[caso] = e.EnergiaPrimariaTotal()[caso] = e.EmisionesTotal()[caso] = total;
    }
  });
  Seleccionar({12});
  Rellenar();
  ASSERT_EQ(modelo->ListaMejoras.size(), 1u);
  struct Columna {
    std::array<const char*, 5> filas;
    const char* total;
    const char* ventiladores;
  };
  for (const Columna& c : {Columna{{"PRICF", "PRIRF", "PRIACSF", "PRIILUF", "PRIVENF"}, "PRITF", "DIFPRIVENF"},
                           Columna{{"PRIC", "PRIR", "PRIACS", "PRIILU", "PRIVEN"}, "PRIT", "DIFPRIVEN"},
                           Columna{{"CO2C", "CO2R", "CO2ACS", "CO2ILU", "CO2VEN"}, "CO2T", "DIFCO2VEN"}}) {
    SCOPED_TRACE(c.total);
    EXPECT_EQ(VM(0, c.filas[4]), "0,50");
    EXPECT_EQ(VM(0, c.ventiladores), "0,00<BR>(0,00%)");
    double filas = 0;
    for (const char* f : c.filas) filas += rtl::ParseNumber(VM(0, f)).value_or(-100.0);
    EXPECT_EQ(VM(0, c.total), "17,50");
    EXPECT_DOUBLE_EQ(filas, 17.5);
  }
}

// Figures of another state of the building are never printed.
TEST_F(VariablesMejoras, SoloCasosVigentes) {
  ResidencialExistente();
  ConResultados();
  Estudio([](EstudioModificaciones& e) {
    e.Seleccionada()[12] = e.Seleccionada()[31] = 1.0f;
    e.DemandaCale()[12] = 40.0f;
  });
  // Never studied (a project just opened).
  Rellenar();
  EXPECT_TRUE(modelo->ListaMejoras.empty());
  // Only measure 31 and the base case studied.
  E().SellarCasoEstudio(1);
  E().SellarCasoEstudio(31);
  Rellenar();
  ASSERT_EQ(modelo->ListaMejoras.size(), 1u);
  EXPECT_EQ(VM(0, "DENOMINACION"), TextoHTML(TextoMedidaMejora(31)));
  // The base case not current: no page at all.
  E().SellarCasoEstudio(12);
  Datos([](DatosGenerales& d) { d.DemandaDiariaAcs += 10; });
  E().SellarCasoEstudio(12);
  E().SellarCasoEstudio(31);
  Rellenar();
  EXPECT_TRUE(modelo->ListaMejoras.empty());
  // Studied, then the building edited.
  Seleccionar({12, 31});
  Rellenar();
  EXPECT_EQ(modelo->ListaMejoras.size(), 2u);
  Datos([](DatosGenerales& d) { d.DemandaDiariaAcs += 10; });
  Rellenar();
  EXPECT_TRUE(modelo->ListaMejoras.empty());
  // Descriptive changes (cost, texts) keep the cases current.
  Seleccionar({12, 31});
  Estudio([](EstudioModificaciones& e) { e.precio()[12] = 999.0f; });
  Datos([](DatosGenerales& d) { d.Direccion = "Otra calle"; });
  Rellenar();
  EXPECT_EQ(modelo->ListaMejoras.size(), 2u);
}

// ---- Rating arrows ----------------------------------------------------------------------------

TEST_F(VariablesMejoras, FlechasDeLaPagina) {
  ResidencialExistente();
  ConResultados();
  Estudio([](EstudioModificaciones& e) {
    e.LetraEPriNoRTotales()[12] = "B";
    e.LetraEmisionesTotales()[12] = "C";
    e.LetraDemandaCalefaccion()[12] = "C";
    e.LetraDemandaRefrigeracion()[12] = "E";
  });
  Seleccionar({12});
  Rellenar();
  ASSERT_EQ(modelo->ListaMejoras.size(), 1u);
  EXPECT_EQ(VM(0, "ESCALA.BMP"), Imagen("escala.bmp"));
  EXPECT_EQ(VM(0, "IMG_PRIM_GL.bmp"), Imagen("flechaB.bmp"));
  EXPECT_EQ(VM(0, "IMG_CO2.BMP"), Imagen("flechaC.bmp"));
  EXPECT_EQ(VM(0, "IMG_CAL.BMP"), Imagen("flechaC.bmp"));
  EXPECT_EQ(VM(0, "IMG_REF.BMP"), Imagen("flechaE.bmp"));

  // Open sets give G's arrow to what they do not know; the closed set the
  // blank picture. A total without a rating («( - )»: the building has no
  // scale) points nowhere.
  struct Caso {
    const char* letra;
    const char* abierto;
    const char* cerrado;
    const char* total;
  };
  for (const Caso& c : {Caso{"G", "flechaG.bmp", "flechaG.bmp", "flechaG.bmp"},
                        Caso{"A", "flechaA.bmp", "flechaA.bmp", "flechaA.bmp"},
                        Caso{"F", "flechaF.bmp", "flechaF.bmp", "flechaF.bmp"},
                        Caso{"( - )", "flechaG.bmp", "vacio.bmp", "vacio.bmp"},
                        Caso{"", "flechaG.bmp", "vacio.bmp", "flechaG.bmp"},
                        Caso{"c", "flechaG.bmp", "vacio.bmp", "flechaG.bmp"},
                        Caso{"B ", "flechaG.bmp", "vacio.bmp", "flechaG.bmp"}}) {
    SCOPED_TRACE(std::string("'") + c.letra + "'");
    Estudio([&](EstudioModificaciones& e) {
      e.LetraEPriNoRTotales()[12] = e.LetraEmisionesTotales()[12] = e.LetraDemandaCalefaccion()[12] =
          e.LetraDemandaRefrigeracion()[12] = c.letra;
    });
    Rellenar();
    for (const char* n : {"IMG_PRIM_GL.bmp", "IMG_CO2.BMP"}) EXPECT_EQ(VM(0, n), Imagen(c.total)) << n;
    EXPECT_EQ(VM(0, "IMG_CAL.BMP"), Imagen(c.abierto));
    EXPECT_EQ(VM(0, "IMG_REF.BMP"), Imagen(c.cerrado));

    Bloque().LetraEmisionesTotales = Bloque().LetraDemandaCalefaccion = Bloque().LetraEPriNoRTotales =
        Bloque().LetraDemandaRefrigeracion = c.letra;
    Rellenar();
    for (const char* n : {"IMG_GLOBAL_CO2.bmp", "IMG_PRIM_GL.bmp"}) EXPECT_EQ(V(n), Imagen(c.total)) << n;
    EXPECT_EQ(V("IMG_DEM_GL_CAL.bmp"), Imagen(c.abierto));
    EXPECT_EQ(V("IMG_DEM_GL_REF.bmp"), Imagen(c.cerrado));
  }
}

TEST_F(VariablesMejoras, FlechasFechaYReferenciaDelEdificio) {
  ResidencialExistente();
  ConResultados();
  Bloque().LetraEmisionesTotales = "D";
  Bloque().LetraDemandaCalefaccion = "E";
  Bloque().LetraDemandaRefrigeracion = "A";
  Bloque().LetraEPriNoRTotales = "F";
  Datos([](DatosGenerales& d) { d.Fecha = "05/03/2026"; });
  ventana.PonerTexto("DateTimePicker1", "05/03/2026");
  Rellenar();
  EXPECT_EQ(V("PRUEBAS"), "");
  EXPECT_EQ(V("AÑO"), "05/03/2026");
  std::vector<std::string> refcat;
  for (const VBLE& v : modelo->ListaVariables)
    if (v.Nombre == "REFCAT") refcat.push_back(v.Valor);
  EXPECT_EQ(refcat, (std::vector<std::string>{"1234567VK4713S0001AB", "1234567VK4713S0001AB"}));
  EXPECT_EQ(V("IMG_GLOBAL_CO2.bmp"), Imagen("flechaD.bmp"));
  EXPECT_EQ(V("IMG_DEM_GL_CAL.bmp"), Imagen("flechaE.bmp"));
  EXPECT_EQ(V("IMG_DEM_GL_REF.bmp"), Imagen("flechaA.bmp"));
  EXPECT_EQ(V("IMG_PRIM_GL.bmp"), Imagen("flechaF.bmp"));

  // A building rated "( - )" for cooling demand: the blank picture.
  Zona("D1");
  ConResultados();
  Bloque().LetraDemandaRefrigeracion = "( - )";
  Rellenar();
  EXPECT_EQ(V("IMG_DEM_GL_REF.bmp"), Imagen("vacio.bmp"));

  // The certificate date of the general data (the one the footer prints
  // too), in two-digit form also when stored shorter; whatever the date
  // field holds.
  Datos([](DatosGenerales& d) { d.Fecha = "5/3/2026"; });
  Rellenar();
  EXPECT_EQ(V("AÑO"), "05/03/2026");
  ventana.PonerTexto("DateTimePicker1", "");
  Datos([](DatosGenerales& d) { d.Fecha = "7/11/2025"; });
  Rellenar();
  EXPECT_EQ(V("AÑO"), "07/11/2025");
  ventana.PonerTexto("DateTimePicker1", "01/01/2030");
  Rellenar();
  EXPECT_EQ(V("AÑO"), "07/11/2025");
  EXPECT_EQ(FechaDocumento(E().GetDatosGenerales()), "07/11/2025");
}

}  // namespace
}  // namespace impresion::prueba
