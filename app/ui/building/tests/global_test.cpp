// The page "Global/Ventilación/ACS": its rules as tables, and the page as
// the user meets it with the two fixture buildings (display by use, number
// formats, typologies, air changes, hot water, activity, IDA categories,
// the commit, what clears results and what a fill leaves alone).

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>

#include "app/engine/motor.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/ui/building/reglas_global.h"
#include "app/ui/building/tests/editor_prueba.h"
#include "platform/rtl/numeros.h"

namespace editor::prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;

std::string Fijo(float v, int d) { return rtl::FormatFixed(v, 5, d); }

// ===========================================================================
// Rules
// ===========================================================================

struct CasoVivienda {
  int b, s, h;
  float ls;
};

TEST(PaginaGlobalReglas, DwellingFlowAfterHS3) {
  for (const CasoVivienda& c : {CasoVivienda{1, 1, 1, 14}, CasoVivienda{2, 1, 2, 24}, CasoVivienda{3, 1, 2, 33},
                                CasoVivienda{0, 0, 0, 12}, CasoVivienda{4, 2, 5, 40}, CasoVivienda{1, 0, 3, 18},
                                CasoVivienda{2, 2, 0, 28}})
    EXPECT_EQ(CaudalViviendaHS3(c.b, c.s, c.h), c.ls) << c.b << "," << c.s << "," << c.h;
}

Ventilacion Tipos(std::initializer_list<std::array<int, 4>> tipos) {
  Ventilacion v;
  std::size_t t = 0;
  for (const auto& x : tipos) {
    v.N_viviendas[t] = x[0];
    v.N_dormitorios_dobles[t] = x[1];
    v.N_salas_estar_comedor[t] = x[2];
    v.N_cuartos_de_banyo[t] = x[3];
    ++t;
  }
  v.UltimaTipologia = static_cast<int>(t) - 1;
  return v;
}

struct CasoHS3 {
  const char* nombre;
  Ventilacion v;
  int uso;
  float volumen;
  const char* texto;
};

TEST(PaginaGlobalReglas, AirChangesAfterHS3) {
  Ventilacion unTipo = Tipos({{10, 2, 1, 2}, {5, 3, 1, 2}});
  unTipo.UltimaTipologia = 0;  // typology B left out
  const CasoHS3 casos[] = {
      {"(1,1,1) 300 m3", Tipos({{1, 1, 1, 1}}), 1, 300, "0,17"},
      {"(2,1,2) 240 m3", Tipos({{1, 2, 1, 2}}), 0, 240, "0,36"},
      {"(3,1,2) 300 m3", Tipos({{1, 3, 1, 2}}), 2, 300, "0,40"},
      {"A 10 + B 5, two types", Tipos({{10, 2, 1, 2}, {5, 3, 1, 2}}), 1, 5000, "0,29"},
      {"A 10 + B 5, one type", unTipo, 1, 5000, "0,17"},
      {"no dwellings", Tipos({{0, 2, 1, 2}}), 1, 300, "0,00"},
      {"tertiary", Tipos({{1, 1, 1, 1}}), 6, 300, "0,00"},
      {"volume 0", Tipos({{1, 1, 1, 1}}), 1, 0, "0,00"},
  };
  for (const CasoHS3& c : casos) EXPECT_EQ(Fijo(RenovacionesHS3(c.v, c.uso, c.volumen), 2), c.texto) << c.nombre;
  EXPECT_FLOAT_EQ(RenovacionesHS3(Tipos({{10, 2, 1, 2}, {5, 3, 1, 2}}), 1, 5000), 405 * 3.6f / 5000);
}

TEST(PaginaGlobalReglas, ASingleDwellingKeepsOneTypologyAndTheOthersTheirResetValues) {
  const Ventilacion tres = Tipos({{4, 2, 1, 2}, {3, 3, 2, 1}, {2, 1, 1, 1}});
  for (int uso : {0, 2}) {
    const Ventilacion n = TipologiasSegunUso(tres, uso);
    EXPECT_EQ(n.UltimaTipologia, 0);
    EXPECT_EQ(n.N_viviendas, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(n.N_dormitorios_dobles, (std::array<int, 6>{2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(n.N_salas_estar_comedor, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));  // B too
    EXPECT_EQ(n.N_cuartos_de_banyo, (std::array<int, 6>{2, 2, 1, 2, 1, 1}));
  }
  const Ventilacion bloque = TipologiasSegunUso(tres, 1);
  EXPECT_EQ(bloque.UltimaTipologia, 2);
  EXPECT_EQ(bloque.N_viviendas, (std::array<int, 6>{4, 3, 2, 0, 0, 0}));
  EXPECT_EQ(bloque.N_cuartos_de_banyo, (std::array<int, 6>{2, 1, 1, 2, 1, 1}));
  EXPECT_TRUE(TipologiasSegunUso(tres, 6) == tres);
}

TEST(PaginaGlobalReglas, TheNumberOfTypologies) {
  Ventilacion v = Tipos({{7, 1, 0, 1}});
  v.N_viviendas[1] = 0;
  v.N_viviendas[2] = 4;  // a count held out of use
  v = CambiarNumeroTipologias(v, 2);  // "3" after "1"
  EXPECT_EQ(v.UltimaTipologia, 2);
  EXPECT_EQ(v.N_viviendas, (std::array<int, 6>{7, 1, 4, 0, 0, 0}));
  v = CambiarNumeroTipologias(v, 3);
  v.N_viviendas = {7, 5, 6, 8, 0, 0};
  v = CambiarNumeroTipologias(v, 0);  // "1" after "4"
  EXPECT_EQ(v.N_viviendas, (std::array<int, 6>{7, 0, 0, 0, 0, 0}));
  v = CambiarNumeroTipologias(v, 3);  // and back: one dwelling each, not the earlier counts
  EXPECT_EQ(v.N_viviendas, (std::array<int, 6>{7, 1, 1, 1, 0, 0}));
}

TEST(PaginaGlobalReglas, ATypologyComingIntoUseKeepsItsRooms) {
  Ventilacion v = Tipos({{7, 1, 0, 1}, {0, 3, 2, 2}, {0, 2, 1, 1}, {4, 1, 1, 2}});
  v.UltimaTipologia = 0;
  v = CambiarNumeroTipologias(v, 3);
  EXPECT_EQ(v.N_viviendas, (std::array<int, 6>{7, 1, 1, 4, 0, 0}));
  EXPECT_EQ(v.N_dormitorios_dobles, (std::array<int, 6>{1, 3, 2, 1, 0, 0}));
  EXPECT_EQ(v.N_salas_estar_comedor, (std::array<int, 6>{0, 2, 1, 1, 0, 0}));
  EXPECT_EQ(v.N_cuartos_de_banyo, (std::array<int, 6>{1, 2, 1, 2, 0, 0}));
  // Leaving them out again takes their dwellings only.
  v = CambiarNumeroTipologias(v, 0);
  EXPECT_EQ(v.N_viviendas, (std::array<int, 6>{7, 0, 0, 0, 0, 0}));
  EXPECT_EQ(v.N_dormitorios_dobles, (std::array<int, 6>{1, 3, 2, 1, 0, 0}));
}

TEST(PaginaGlobalReglas, OnlyTheRoomsOfTypologiesOutOfUseCountForNothing) {
  const Ventilacion a = Tipos({{4, 2, 1, 2}, {3, 3, 2, 1}});
  Ventilacion b = a;
  b.N_dormitorios_dobles[3] = 1;
  b.N_cuartos_de_banyo[4] = 1;
  EXPECT_FALSE(TipologiasDifierenEnCalculo(a, b));
  b.N_cuartos_de_banyo[1] = 2;  // typology B is in use
  EXPECT_TRUE(TipologiasDifierenEnCalculo(a, b));
  b = a;
  b.N_viviendas[3] = 1;
  EXPECT_TRUE(TipologiasDifierenEnCalculo(a, b));
  b = a;
  b.UltimaTipologia = 0;
  EXPECT_TRUE(TipologiasDifierenEnCalculo(a, b));
  b = a;
  b.nrenovventilacion = 2;
  EXPECT_TRUE(TipologiasDifierenEnCalculo(a, b));
}

TEST(PaginaGlobalReglas, HeatPerPersonByActivity) {
  struct Caso {
    const char* actividad;
    std::optional<float> sensible, latente;
  };
  const Caso casos[] = {
      {"Certificación", 60, 37.88f},
      {"Sentado reposo (teatro, cine,..)", 71, 31},
      {"De pie sin movimiento", 75, 49},
      {"De pie trabajo muy pesado (gimnasio)", 139, 383},
      {"Otro", std::nullopt, std::nullopt},
      {"otro", std::nullopt, std::nullopt},
      {"Certificacion", std::nullopt, std::nullopt},  // without its accent
      {"", std::nullopt, std::nullopt},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(CalorSensibleDeActividad(c.actividad), c.sensible) << c.actividad;
    EXPECT_EQ(CalorLatenteDeActividad(c.actividad), c.latente) << c.actividad;
  }
  EXPECT_EQ(Actividades().size(), 10u);
  EXPECT_EQ(Actividades()[0], "Otro");
  EXPECT_EQ(Actividades()[9], "De pie trabajo muy pesado (gimnasio)");
}

TEST(PaginaGlobalReglas, OccupancyLoadsPerSquareMetre) {
  struct Caso {
    float m2, sensible, latente, cargaS, cargaL;
  };
  for (const Caso& c : {Caso{10, 139, 383, 13.9f, 38.3f}, Caso{10, 60, 37.88f, 6, 3.788f},
                        Caso{20, 139, 383, 6.95f, 19.15f}, Caso{0, 139, 383, 0, 0}, Caso{-5, 139, 383, 0, 0}}) {
    DatosGenerales d;
    d.Nm2_p = c.m2;
    d.QOCUPSSimple = c.sensible;
    d.QOCUPLSimple = c.latente;
    DerivarCargasOcupacion(d);
    EXPECT_FLOAT_EQ(d.Sensibleocupantes, c.cargaS) << c.m2;
    EXPECT_FLOAT_EQ(d.Latenteocupantes, c.cargaL) << c.m2;
  }
}

TEST(PaginaGlobalReglas, OutdoorAirOfTheIDACategories) {
  struct Caso {
    const char* categoria;
    float suelo, m2, volumen;
    const char* fila;
  };
  const Caso casos[] = {
      {"IDA1", 100, 10, 300, "IDA1      Caudal = 720 m3/h      renovaciones/h = 2,40"},
      {"IDA2", 100, 10, 300, "IDA2      Caudal = 450 m3/h      renovaciones/h = 1,50"},
      {"IDA3", 100, 10, 300, "IDA3      Caudal = 288 m3/h      renovaciones/h = 0,96"},
      {"IDA1", 1000, 7, 9000, "IDA1      Caudal = 10286 m3/h      renovaciones/h = 1,14"},
      {"IDA1", 100, 1, 100, "IDA1      Caudal = 7200 m3/h      renovaciones/h = 72,00"},
      {"IDA2", 100, 0, 300, "IDA2      Caudal = 0 m3/h      renovaciones/h = 0,00"},
      {"IDA3", 100, 10, 0, "IDA3      Caudal = 288 m3/h      renovaciones/h = 0,00"},
      {"IDA1", 100, -10, 300, "IDA1      Caudal = -720 m3/h      renovaciones/h = -2,40"},
  };
  for (const Caso& c : casos) {
    const float caudal = CaudalVentilacionIDA(c.categoria, c.suelo, c.m2);
    EXPECT_EQ(TextoFilaIDA(c.categoria, caudal, RenovacionesDeCaudal(caudal, c.volumen)), c.fila);
  }
  EXPECT_EQ(CaudalPorPersonaIDA("IDA3"), 28.8f);
  EXPECT_EQ(CaudalPorPersonaIDA("IDA 1"), 0.0f);  // the keys carry no blank
}

TEST(PaginaGlobalReglas, ServedAreasThatFollowTheFloorArea) {
  struct Caso {
    const char* seleccion;
    const char* tipo;
    AreasServidas areas;
  };
  const Caso casos[] = {
      {"1 BC aire-agua dedicada", "Calefaccion+Refrigeracion", {false, true, true}},
      {"Rend. estacional", "ACS+Calefaccion", {false, false, false}},
      {"Rend. estacional (refrigerante)", "Refrigeracion", {false, false, false}},
      {"Rend. estacional", "ACS", {true, false, false}},
      {"Rend. estacional (agua)", "Calefaccion", {false, true, false}},
      {"Rend. estacional", "Refrigeracion", {false, false, true}},
      {"1 Caldera", "Calefaccion", {false, false, false}},
      {"Rend. estacional", "ACS+Calefaccion+Refrigeracion", {false, false, false}},
  };
  for (const Caso& c : casos) EXPECT_EQ(AreasQueSiguenAlSuelo(c.seleccion, c.tipo), c.areas) << c.seleccion;
}

TEST(PaginaGlobalReglas, TextsAndLists) {
  EXPECT_EQ(TextoCaudalDiseno(0.63f * 300.0f), "Lo que supone 189 m3/h");
  EXPECT_EQ(TextoCaudalDiseno(123456), "Lo que supone 123456 m3/h");
  EXPECT_EQ(NotaRenovaciones("Nuevo"), "(debe cumplir como mínimo CTE-HS3)");
  EXPECT_EQ(NotaRenovaciones("Existente"), "(si no se conocen, utilizar 0,63 renov./h)");
  EXPECT_EQ(NotaRenovaciones(""), "(si no se conocen, utilizar 0,63 renov./h)");
  EXPECT_EQ(PlantasSobreRasante().size(), 51u);
  EXPECT_EQ(PlantasBajoRasante().back(), "9");
  EXPECT_EQ(ItemDeTexto({"a", "b", "a"}, "a", 0), 2);  // the last equal one
  EXPECT_EQ(ItemDeTexto({"a", "b"}, "c", 0), 0);
  EXPECT_EQ(ItemDeIndice(50, 51), 50);
  EXPECT_EQ(ItemDeIndice(51, 51), -1);
  EXPECT_EQ(ItemDeIndice(-1, 51), -1);
}

// ===========================================================================
// The page
// ===========================================================================

class PaginaGlobal : public PruebaEditor {
 protected:
  // Every building opened gets its calculation object (the hot-water figures).
  MotorCalculoActual motor_;

  template <typename R>
  static void Cambiar(Edificio& e, R (Edificio::*leer)() const, void (Edificio::*escribir)(const R&),
                      const std::function<void(R&)>& f) {
    R r = (e.*leer)();
    f(r);
    (e.*escribir)(r);
  }
  static void Datos(Edificio& e, const std::function<void(DatosGenerales&)>& f) {
    Cambiar<DatosGenerales>(e, &Edificio::GetDatosGenerales, &Edificio::SetDatosGenerales, f);
  }
  static void Vent(Edificio& e, const std::function<void(Ventilacion&)>& f) {
    Cambiar<Ventilacion>(e, &Edificio::GetVentilacion, &Edificio::SetVentilacion, f);
  }
  static void Zona(Edificio& e, float volumen, float suelo) {
    e.GetRecinto(0)->Volumen_total_m3 = volumen;
    e.GetRecinto(0)->Suelo_habitable_m2 = suelo;
  }

  // The fixture opened, prepared, marked with results, and the editor on "Global".
  TDefEdificio& Pagina(const char* fixture, const std::function<void(Edificio&)>& preparar = {}) {
    Abrir(fixture);
    if (preparar) preparar(Activo());
    Activo().MarcarConResultados();
    TDefEdificio& ed = Editor("Global");
    host.Limpiar();
    return ed;
  }
  // A tertiary building with a first zone of `suelo` m2 and `volumen` m3 and `m2` m2 per person.
  TDefEdificio& Terciario(float suelo, float volumen, float m2) {
    return Pagina(kLocal, [&](Edificio& e) {
      Zona(e, volumen, suelo);
      Datos(e, [&](DatosGenerales& d) { d.Nm2_p = m2; });
    });
  }
  std::vector<std::string> Titulos() const {
    std::vector<std::string> t;
    for (const auto& m : host.mensajes) t.push_back(m.titulo);
    return t;
  }
  const DatosGenerales D() { return Activo().GetDatosGenerales(); }
  const Ventilacion V() { return Activo().GetVentilacion(); }
};

// --- Display by use ------------------------------------------------------------

struct CasoUso {
  int uso;
  bool terciario;
  bool bloque;       // the block's hot-water controls and the typology selector
  bool viviendasDelBloque;
  const char* boton;
};

class PaginaGlobalUso : public PaginaGlobal, public ::testing::WithParamInterface<CasoUso> {};

TEST_P(PaginaGlobalUso, PanelsAndControlsFollowTheUse) {
  const CasoUso& c = GetParam();
  TDefEdificio& ed = Pagina(kBloque, [&](Edificio& e) { Datos(e, [&](DatosGenerales& d) { d.PerfilUso = c.uso; }); });
  EXPECT_EQ(ed.PResidencial->Visible(), !c.terciario);
  EXPECT_EQ(ed.PanelTerciario->Visible(), c.terciario);
  EXPECT_EQ(ed.TabSheetIlu->TabVisible(), c.terciario);
  EXPECT_EQ(ed.PanelT35->Visible(), c.terciario);
  EXPECT_EQ(ed.EditNper2->Visible(), !c.terciario);
  EXPECT_EQ(ed.EditFcentra2->Visible(), !c.terciario);
  for (ui::TControl* x : std::initializer_list<ui::TControl*>{ed.BitBtn39, ed.Label203, ed.Edit1, ed.totales})
    EXPECT_EQ(x->Visible(), c.bloque) << x->Name();
  EXPECT_EQ(ed.BBConsumoACS->Caption(), c.boton);
  EXPECT_EQ(ed.ENVBloque->Visible(), c.viviendasDelBloque);
  EXPECT_EQ(ed.Label205->Visible(), c.viviendasDelBloque);
  if (!c.terciario) {
    for (ui::TControl* x : std::initializer_list<ui::TControl*>{ed.CBTipologia, ed.Label155, ed.Label108,
                                                                ed.ENViviendas, ed.ENPersonasA})
      EXPECT_EQ(x->Visible(), c.bloque) << x->Name();
    EXPECT_EQ(ed.GBTipoB->Visible(), c.bloque);  // the fixture's two typologies
  }
  // Filled for every use.
  EXPECT_EQ(ed.CBSobreRasante->Text(), "5");
  EXPECT_EQ(ed.CBBajoRasante->Text(), "1");
  EXPECT_EQ(ed.RGClaseHigro->ItemIndex(), 0);
  EXPECT_EQ(ed.EVAcond->Text(), "3721,5");
  EXPECT_EQ(ed.ESAcond->Text(), "1240,5");
  EXPECT_TRUE(host.mensajes.empty());
}

INSTANTIATE_TEST_SUITE_P(Usos, PaginaGlobalUso,
                         ::testing::Values(CasoUso{0, false, false, false, "Aceptar"},
                                           CasoUso{1, false, true, false, "Centralizada"},
                                           CasoUso{2, false, false, true, "Aceptar"},
                                           CasoUso{6, true, false, false, "Aceptar"},
                                           CasoUso{14, true, false, false, "Aceptar"}));

TEST_F(PaginaGlobal, ASingleDwellingWithThreeTypologiesEndsWithOneTypologyOfOneDwelling) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) {
    Datos(e, [](DatosGenerales& d) { d.PerfilUso = 0; });
    Vent(e, [](Ventilacion& v) {
      v.UltimaTipologia = 2;
      v.N_viviendas = {6, 2, 3, 0, 0, 0};
      v.N_dormitorios_dobles = {2, 3, 1, 0, 0, 0};
      v.N_salas_estar_comedor = {1, 2, 1, 0, 0, 0};
      v.N_cuartos_de_banyo = {2, 2, 2, 0, 0, 0};
    });
  });
  const Ventilacion v = V();
  EXPECT_EQ(v.UltimaTipologia, 0);
  EXPECT_EQ(v.N_viviendas, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(v.N_dormitorios_dobles, (std::array<int, 6>{2, 1, 1, 1, 1, 1}));
  EXPECT_EQ(v.N_salas_estar_comedor, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(v.N_cuartos_de_banyo, (std::array<int, 6>{2, 2, 1, 2, 1, 1}));
  for (ui::TGroupBox* g : {ed.GBTipoB, ed.GBTipoC, ed.GBTipoD, ed.GBTipoE, ed.GBTipoF}) EXPECT_FALSE(g->Visible());
  EXPECT_EQ(ed.EditDD->Text(), "2");
  EXPECT_FALSE(Activo().TieneResultados());  // the dwellings changed
}

TEST_F(PaginaGlobal, TheBlockShowsItsTypologiesAndTheNoteFollowsTheWorkMode) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) {
    Vent(e, [](Ventilacion& v) {
      v.UltimaTipologia = 2;
      v.N_viviendas = {6, 2, 3, 5, 0, 0};
      v.N_dormitorios_dobles = {2, 3, 1, 1, 1, 1};
      v.N_cuartos_de_banyo = {2, 2, 1, 2, 1, 1};
    });
    Datos(e, [](DatosGenerales& d) { d.ModoTrabajo = "Nuevo"; });
  });
  EXPECT_EQ(ed.CBTipologia->Text(), "3");
  EXPECT_TRUE(ed.GBTipoB->Visible());
  EXPECT_TRUE(ed.GBTipoC->Visible());
  EXPECT_FALSE(ed.GBTipoD->Visible());
  EXPECT_EQ(ed.ENViviendasC->Text(), "3");
  EXPECT_EQ(V().N_viviendas[3], 0);  // D is out of use
  EXPECT_EQ(ed.Label179->Caption(), "(debe cumplir como mínimo CTE-HS3)");
  Datos(Activo(), [](DatosGenerales& d) { d.ModoTrabajo = "Existente"; });
  ed.RellenarPagina(ed.TabSheet1);
  EXPECT_EQ(ed.Label179->Caption(), "(si no se conocen, utilizar 0,63 renov./h)");
}

TEST_F(PaginaGlobal, TheDesignFlowOfAResidentialBuilding) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) {
    Zona(e, 300, 100);
    Vent(e, [](Ventilacion& v) { v.nrenovventilacion = 0.63f; });
  });
  EXPECT_EQ(ed.EVAcond->Text(), "300,0");
  EXPECT_EQ(ed.ESAcond->Text(), "100,0");
  EXPECT_EQ(ed.Enrenov->Text(), "0,63");
  EXPECT_EQ(ed.Label201->Caption(), "Lo que supone 189 m3/h");
}

TEST_F(PaginaGlobal, StoreysOrClassOutsideTheListsShowNoItemAndStay) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) {
    Construccion c = e.GetConstruccion();
    c.NPlantasSobreRasante = 60;
    c.Clase_de_higrometria = 3;
    e.SetConstruccion(c);
  });
  EXPECT_EQ(ed.CBSobreRasante->ItemIndex(), -1);
  EXPECT_EQ(ed.RGClaseHigro->ItemIndex(), -1);
  ed.GuardarPaginasEdificio();
  EXPECT_EQ(Activo().GetConstruccion().NPlantasSobreRasante, 60);
  EXPECT_EQ(Activo().GetConstruccion().Clase_de_higrometria, 3);
  ASSERT_TRUE(ElegirItem(ed.CBSobreRasante, 50));
  ASSERT_TRUE(ElegirItem(ed.RGClaseHigro, 2));
  EXPECT_EQ(Activo().GetConstruccion().NPlantasSobreRasante, 50);
  EXPECT_EQ(Activo().GetConstruccion().Clase_de_higrometria, 2);
}

TEST_F(PaginaGlobal, ShowingGlobalBringsItsGeneralSubPageToTheFront) {
  TDefEdificio& ed = Pagina(kLocal);
  ASSERT_TRUE(ElegirPagina(ed.TabSheetIlu));
  ASSERT_TRUE(ElegirPagina(ed.TSEdificio));
  ASSERT_TRUE(ElegirPagina(ed.TSGlobales));
  EXPECT_EQ(ed.PageControl2->ActivePage(), ed.TabSheet1);
}

// --- Round trip, fills, results --------------------------------------------------

struct CasoIdaVuelta {
  const char* control;
  const char* fixture;
  const char* texto;
  std::function<float(const Edificio&)> campo;
  float valor;
  const char* mostrado;
  const char* vuelta = nullptr;  // shown after a switch away and back, when the fill writes other decimals
  int uso = -1;                   // the use set before the editor opens (-1: the fixture's)
};

class PaginaGlobalIdaVuelta : public PaginaGlobal, public ::testing::WithParamInterface<CasoIdaVuelta> {};

TEST_P(PaginaGlobalIdaVuelta, TypedLeftStoredAndShownAgainAfterASwitch) {
  const CasoIdaVuelta& c = GetParam();
  Abrir(c.fixture);
  if (c.uso >= 0) {  // with the typologies the fill keeps for that use
    Datos(Activo(), [&](DatosGenerales& d) { d.PerfilUso = c.uso; });
    Vent(Activo(), [&](Ventilacion& v) { v = TipologiasSegunUso(v, c.uso); });
  }
  Edificios(2);
  for (const char* n : {"Viejo", "Mejora_1"}) Edif(n).MarcarConResultados();
  TDefEdificio& ed = Editor("Global");
  host.Limpiar();
  auto* edit = ed.Buscar<ui::TEdit>(c.control);
  ASSERT_NE(edit, nullptr);
  const std::string antes = edit->Text();
  ASSERT_TRUE(Escribir(edit, c.texto));
  Salir(edit);
  EXPECT_FLOAT_EQ(c.campo(Edif("Viejo")), c.valor);
  EXPECT_EQ(edit->Text(), c.mostrado);
  EXPECT_FALSE(Edif("Viejo").TieneResultados());
  ASSERT_TRUE(ElegirItem(ed.RGEdificio, 1));
  EXPECT_EQ(edit->Text(), antes);
  EXPECT_TRUE(Edif("Mejora_1").TieneResultados());
  ASSERT_TRUE(ElegirItem(ed.RGEdificio, 0));
  EXPECT_EQ(edit->Text(), c.vuelta ? c.vuelta : c.mostrado);
  EXPECT_FLOAT_EQ(c.campo(Edif("Viejo")), c.valor);
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
}

float Volumen(const Edificio& e) { return e.GetRecinto(0)->Volumen_total_m3; }
float Suelo(const Edificio& e) { return e.GetRecinto(0)->Suelo_habitable_m2; }
float Renov(const Edificio& e) { return e.GetVentilacion().nrenovventilacion; }

INSTANTIATE_TEST_SUITE_P(
    Controles, PaginaGlobalIdaVuelta,
    ::testing::Values(
        // A volume the block's floor (1240,5 m2) can have.
        CasoIdaVuelta{"EVAcond", kBloque, "3234,56", Volumen, 3234.6f, "3234,6"},
        CasoIdaVuelta{"ESAcond", kBloque, "1512,25", Suelo, 1512.3f, "1512,3"},
        CasoIdaVuelta{"Enrenov", kBloque, "0,456", Renov, 0.46f, "0,46"},
        CasoIdaVuelta{"ENVBloque", kBloque, "12", [](const Edificio& e) { return e.GetDatosGenerales().NVBloqueF; },
                      12, "12", nullptr, 2},
        CasoIdaVuelta{"EditDD", kBloque, "2",
                      [](const Edificio& e) { return float(e.GetVentilacion().N_dormitorios_dobles[0]); }, 2, "2"},
        CasoIdaVuelta{"ENViviendasB", kBloque, "7",
                      [](const Edificio& e) { return float(e.GetVentilacion().N_viviendas[1]); }, 7, "7"},
        CasoIdaVuelta{"EditCBB", kBloque, "4",
                      [](const Edificio& e) { return float(e.GetVentilacion().N_cuartos_de_banyo[1]); }, 4, "4"},
        // Whole litres, as the edit shows them: 150,4 is 150 and 150,6 is 151.
        CasoIdaVuelta{"EditConsumoCTEACS3", kBloque, "150,4",
                      [](const Edificio& e) { return e.GetDatosGenerales().DemandaDiariaAcs; }, 150, "150"},
        CasoIdaVuelta{"EditConsumoCTEACS3", kBloque, "150,6",
                      [](const Edificio& e) { return e.GetDatosGenerales().DemandaDiariaAcs; }, 151, "151"},
        // Two decimals, written back as the page writes them.
        CasoIdaVuelta{"ENpT_m2", kLocal, "12,5", [](const Edificio& e) { return e.GetDatosGenerales().Nm2_p; },
                      12.5f, "12,50"},
        CasoIdaVuelta{"ENpT_m2", kLocal, "7,456", [](const Edificio& e) { return e.GetDatosGenerales().Nm2_p; },
                      7.46f, "7,46"},
        CasoIdaVuelta{"EQS_P", kLocal, "80", [](const Edificio& e) { return e.GetDatosGenerales().QOCUPSSimple; },
                      80, "80,00"},
        CasoIdaVuelta{"EQL_P", kLocal, "50,5", [](const Edificio& e) { return e.GetDatosGenerales().QOCUPLSimple; },
                      50.5f, "50,50"}));

class PaginaGlobalRelleno : public PaginaGlobal, public ::testing::WithParamInterface<const char*> {};

TEST_P(PaginaGlobalRelleno, AFillStoresNothingAndKeepsTheResults) {
  Abrir(GetParam());
  Edificios(2);
  const Ventilacion leido = Activo().GetVentilacion();
  for (const char* n : {"Viejo", "Mejora_1"}) Edif(n).MarcarConResultados();
  TDefEdificio& ed = Editor("Global");
  // The first fill may bring the typologies out of use to their reset
  // values, which no calculation reads.
  EXPECT_FALSE(TipologiasDifierenEnCalculo(leido, Activo().GetVentilacion()));
  const DatosGenerales d = Activo().GetDatosGenerales();
  const Ventilacion v = Activo().GetVentilacion();
  const Construccion c = Activo().GetConstruccion();
  const Recinto zona = *Activo().GetRecinto(0);
  ASSERT_TRUE(ElegirItem(ed.RGEdificio, 1));
  ASSERT_TRUE(ElegirItem(ed.RGEdificio, 0));
  ASSERT_TRUE(ElegirPagina(ed.TSEdificio));
  ASSERT_TRUE(ElegirPagina(ed.TSGlobales));
  ed.RellenarPagina(ed.TabSheet1);
  for (const char* n : {"Viejo", "Mejora_1"}) EXPECT_TRUE(Edif(n).TieneResultados()) << n;
  EXPECT_TRUE(Edif("Viejo").GetDatosGenerales() == d);
  EXPECT_TRUE(Edif("Viejo").GetVentilacion() == v);
  EXPECT_TRUE(Edif("Viejo").GetConstruccion() == c);
  EXPECT_EQ(Edif("Viejo").GetRecinto(0)->Volumen_total_m3, zona.Volumen_total_m3);
  EXPECT_EQ(Edif("Viejo").GetRecinto(0)->Suelo_habitable_m2, zona.Suelo_habitable_m2);
  EXPECT_EQ(form->EdicionActiva, "Si");
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PaginaGlobalRelleno, ::testing::Values(kBloque, kLocal));

struct CasoBorra {
  const char* nombre;
  const char* fixture;
  std::function<void(TDefEdificio&)> accion;
};

class PaginaGlobalBorra : public PaginaGlobal, public ::testing::WithParamInterface<CasoBorra> {};

TEST_P(PaginaGlobalBorra, EachStoreOfCalculationDataClearsTheResults) {
  const CasoBorra& c = GetParam();
  TDefEdificio& ed = Pagina(c.fixture);
  ASSERT_TRUE(Activo().TieneResultados());
  c.accion(ed);
  EXPECT_FALSE(Activo().TieneResultados()) << c.nombre;
}

void Teclear(ui::TEdit* e, const char* t) {
  ASSERT_TRUE(Escribir(e, t));
  Salir(e);
}

INSTANTIATE_TEST_SUITE_P(
    Almacenes, PaginaGlobalBorra,
    ::testing::Values(
        CasoBorra{"volumen", kBloque, [](TDefEdificio& ed) { Teclear(ed.EVAcond, "2000"); }},
        CasoBorra{"superficie", kBloque, [](TDefEdificio& ed) { Teclear(ed.ESAcond, "800"); }},
        CasoBorra{"plantas", kBloque, [](TDefEdificio& ed) { ASSERT_TRUE(ElegirItem(ed.CBSobreRasante, 3)); }},
        CasoBorra{"bajo rasante", kBloque, [](TDefEdificio& ed) { ASSERT_TRUE(ElegirItem(ed.CBBajoRasante, 0)); }},
        CasoBorra{"clase", kBloque, [](TDefEdificio& ed) { ASSERT_TRUE(ElegirItem(ed.RGClaseHigro, 2)); }},
        CasoBorra{"tipologias", kBloque, [](TDefEdificio& ed) { ASSERT_TRUE(ElegirItem(ed.CBTipologia, 3)); }},
        CasoBorra{"viviendas", kBloque, [](TDefEdificio& ed) { Teclear(ed.ENViviendas, "9"); }},
        CasoBorra{"renovaciones", kBloque, [](TDefEdificio& ed) { Teclear(ed.Enrenov, "0,8"); }},
        CasoBorra{"aceptar HS3", kBloque, [](TDefEdificio& ed) { ASSERT_TRUE(Pulsar(ed.BBAceptarRenov)); }},
        CasoBorra{"centralizada", kBloque, [](TDefEdificio& ed) { ASSERT_TRUE(Pulsar(ed.BBConsumoACS)); }},
        CasoBorra{"individual", kBloque, [](TDefEdificio& ed) { ASSERT_TRUE(Pulsar(ed.BitBtn39)); }},
        CasoBorra{"demanda final", kBloque, [](TDefEdificio& ed) { Teclear(ed.EditConsumoCTEACS3, "99"); }},
        CasoBorra{"criterio", kLocal, [](TDefEdificio& ed) { ASSERT_TRUE(ElegirItem(ed.CBCriterioACS, 17)); }},
        CasoBorra{"actividad", kLocal, [](TDefEdificio& ed) { ASSERT_TRUE(ElegirItem(ed.CBActividad, 3)); }},
        CasoBorra{"m2 por persona", kLocal, [](TDefEdificio& ed) { Teclear(ed.ENpT_m2, "8"); }},
        CasoBorra{"calor sensible", kLocal, [](TDefEdificio& ed) { Teclear(ed.EQS_P, "75"); }},
        CasoBorra{"IDA 2", kLocal, [](TDefEdificio& ed) { ASSERT_TRUE(Pulsar(ed.BitBtn65)); }}),
    [](const ::testing::TestParamInfo<CasoBorra>& i) {
      std::string n;
      for (char ch : std::string(i.param.nombre)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

// --- Number formats ----------------------------------------------------------------

struct CasoNumero {
  const char* control;
  const char* tecleado;
  const char* mostrado;
  float guardado;
  std::vector<std::string> cajas;
};

class PaginaGlobalNumeros : public PaginaGlobal, public ::testing::WithParamInterface<CasoNumero> {};

TEST_P(PaginaGlobalNumeros, TypedValuesAreValidatedShownAndStored) {
  const CasoNumero& c = GetParam();
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) { Datos(e, [](DatosGenerales& d) { d.PerfilUso = 2; }); });
  auto* edit = ed.Buscar<ui::TEdit>(c.control);
  Teclear(edit, c.tecleado);
  EXPECT_EQ(edit->Text(), c.mostrado);
  const std::string n = c.control;
  const float guardado = n == "EVAcond"   ? Volumen(Activo())
                         : n == "ESAcond" ? Suelo(Activo())
                                          : D().NVBloqueF;
  EXPECT_FLOAT_EQ(guardado, c.guardado);
  // A mean height outside the usual range is the pair's word: it waits for
  // the floor, the figure that may mend it, and is said once "Global" is
  // left with the floor as it was.
  if (std::find(c.cajas.begin(), c.cajas.end(), "AVISO") == c.cajas.end()) {
    EXPECT_EQ(Titulos(), c.cajas);
    return;
  }
  EXPECT_EQ(Titulos(), std::vector<std::string>{});
  ASSERT_TRUE(ElegirPagina(ed.TSEdificio));
  EXPECT_EQ(Titulos(), c.cajas);
  EXPECT_FLOAT_EQ(Volumen(Activo()), c.guardado);
}

// The block (1240,5 m², 3721,5 m³) resized volume first, as "Global" shows
// its two figures: 12 000 m³ alone would be a 9,67 m hall, but the floor
// typed next, 4 000 m², makes 3 m: no word at all, both stored. Typed to a
// 6 m hall instead (24 000 m³), one word, once the floor is typed.
TEST_F(PaginaGlobal, ElVolumenYLuegoElSueloDicenLaAlturaDelPar) {
  struct Caso {
    const char *volumen, *suelo;
    std::vector<std::string> cajas;
  };
  for (const Caso& c : {Caso{"12000", "4000", {}}, Caso{"24000", "4000", {"AVISO"}}}) {
    SCOPED_TRACE(c.volumen);
    TDefEdificio& ed = Pagina(kBloque);
    Teclear(ed.EVAcond, c.volumen);
    EXPECT_EQ(Titulos(), std::vector<std::string>{});
    Teclear(ed.ESAcond, c.suelo);
    EXPECT_EQ(Titulos(), c.cajas);
    if (!c.cajas.empty()) {
      EXPECT_NE(host.mensajes[0].texto.find("dan 6 m"), std::string::npos) << host.mensajes[0].texto;
    }
    EXPECT_FLOAT_EQ(Volumen(Activo()), std::stof(c.volumen));
    EXPECT_FLOAT_EQ(Suelo(Activo()), std::stof(c.suelo));
    ASSERT_TRUE(ElegirPagina(ed.TSEdificio));
    EXPECT_EQ(Titulos(), c.cajas);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formatos, PaginaGlobalNumeros,
    // Over the block's 1240,5 m2 each of these volumes is a mean height
    // outside 2 to 5 m (1,8 m to 99,5 m): taken, with one word.
    ::testing::Values(CasoNumero{"EVAcond", "2234,56", "2234,6", 2234.6f, {"AVISO"}},
                      CasoNumero{"EVAcond", "12345,67", "12345,7", 12345.7f, {"AVISO"}},
                      // Past five integer digits no exponent form: every digit, and the decimal.
                      CasoNumero{"EVAcond", "99999,9", "99999,9", 99999.9f, {"AVISO"}},
                      CasoNumero{"EVAcond", "123456,7", "123456,7", 123456.7f, {"AVISO"}},
                      // Refused: the volume it had stays.
                      CasoNumero{"EVAcond", "abc", "3721,5", 3721.5f, {"Se espera un nº real y no una letra"}},
                      CasoNumero{"EVAcond", "-5", "3721,5", 3721.5f, {"Se espera un mayor o igual al mínimo"}},
                      CasoNumero{"EVAcond", "2.234,5", "2234,5", 2234.5f, {"AVISO"}},
                      // Less than its floor (1240,5 m2) holds, as a volume typed
                      // before its floor: kept on view with no box and not stored
                      // (a floor from 12,4 to 1234,5 m2 makes a building of it).
                      CasoNumero{"EVAcond", "1234,5", "1234,5", 3721.5f, {}},
                      // Past the area key's maximum (900000 m2): its substitute, 0,
                      // is no floor area; the area it had stays.
                      CasoNumero{"ESAcond", "950000", "1240,5", 1240.5f, {"Se espera un menor o igual al máximo"}},
                      CasoNumero{"ENVBloque", "0", "1", 1, {"Se espera un mayor o igual al mínimo"}},
                      // A fraction is no count: refused, the count it had stays (one box).
                      CasoNumero{"ENVBloque", "2,5", "1", 1, {"Se espera un nº entero y no un real"}},
                      CasoNumero{"ENVBloque", "-2,5", "1", 1, {"Se espera un nº entero y no un real"}}));

TEST_F(PaginaGlobal, AVolumeFromTheFileKeepsItsPrecisionThroughCommits) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) { Zona(e, 123456.7f, 1240.55f); });
  EXPECT_EQ(ed.EVAcond->Text(), "123456,7");
  EXPECT_EQ(ed.ESAcond->Text(), "1240,6");
  ed.GuardarPaginasEdificio();
  ed.GuardarPaginasEdificio();
  EXPECT_FLOAT_EQ(Volumen(Activo()), 123456.7f);
  EXPECT_FLOAT_EQ(Suelo(Activo()), 1240.55f);
  EXPECT_TRUE(Activo().TieneResultados());
}

TEST_F(PaginaGlobal, TheAreaCarriesTheServedAreasOfSeasonalSystems) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) {
    while (e.NumSistemasResidenciales() > 0) e.BorrarSistemaResidencial(0);
    struct Sistema {
      const char* tipo;
      const char* seleccion;
    };
    for (const Sistema& s : {Sistema{"Calefaccion+Refrigeracion", "1 BC aire-agua dedicada"},
                             Sistema{"ACS+Calefaccion", "Rend. estacional"},
                             Sistema{"Refrigeracion", "Rend. estacional (refrigerante)"}}) {
      auto* sis = new SistemaResidencial("S", 50, 60, 70, s.tipo);
      Instalaciones i;
      i.Seleccion = s.seleccion;
      sis->AnadirInstalaciones(i);
      e.AnadirSistemaResidencial(sis);
    }
  });
  Teclear(ed.ESAcond, "800");
  auto areas = [&](int s) {
    const SistemaResidencial* x = Activo().GetSistemaResidencial(s);
    return std::array<float, 3>{x->GetSupACS(), x->GetSupCalefaccion(), x->GetSupRefrigeracion()};
  };
  EXPECT_EQ(areas(0), (std::array<float, 3>{50, 800, 800}));
  EXPECT_EQ(areas(1), (std::array<float, 3>{50, 60, 70}));
  EXPECT_EQ(areas(2), (std::array<float, 3>{50, 60, 70}));
}

// A served area that equalled the old floor follows a new floor typed on the
// page, for every kind and service; an area that served part of the floor
// stays, and so do all of them when the floor does not change.
TEST_F(PaginaGlobal, TheAreaCarriesTheServedAreasThatEqualledIt) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) {
    while (e.NumSistemasResidenciales() > 0) e.BorrarSistemaResidencial(0);
    ASSERT_EQ(e.GetRecinto(0)->Suelo_habitable_m2, 1240.5f);
    struct Sistema {
      const char* tipo;
      const char* seleccion;
      float acs, calefaccion, refrigeracion;
    };
    for (const Sistema& s : {Sistema{"ACS+Calefaccion", "1 Caldera", 1240.5f, 1240.5f, 0},
                             Sistema{"ACS", "1 Termo electrico", 200, 0, 0},
                             Sistema{"Refrigeracion", "Equipo Split", 0, 0, 1240.5f}}) {
      auto* sis = new SistemaResidencial("S", s.acs, s.calefaccion, s.refrigeracion, s.tipo);
      Instalaciones i;
      i.Seleccion = s.seleccion;
      sis->AnadirInstalaciones(i);
      e.AnadirSistemaResidencial(sis);
    }
  });
  auto areas = [&](int s) {
    const SistemaResidencial* x = Activo().GetSistemaResidencial(s);
    return std::array<float, 3>{x->GetSupACS(), x->GetSupCalefaccion(), x->GetSupRefrigeracion()};
  };
  Teclear(ed.EVAcond, "4000");
  EXPECT_EQ(areas(0), (std::array<float, 3>{1240.5f, 1240.5f, 0}));
  Teclear(ed.ESAcond, "1500");
  EXPECT_EQ(Activo().GetRecinto(0)->Suelo_habitable_m2, 1500.0f);
  EXPECT_EQ(areas(0), (std::array<float, 3>{1500, 1500, 0}));
  EXPECT_EQ(areas(1), (std::array<float, 3>{200, 0, 0}));
  EXPECT_EQ(areas(2), (std::array<float, 3>{0, 0, 1500}));
  // And back down.
  Teclear(ed.ESAcond, "900");
  EXPECT_EQ(areas(0), (std::array<float, 3>{900, 900, 0}));
  EXPECT_EQ(areas(1), (std::array<float, 3>{200, 0, 0}));
}

// The shop lights with its 10 W/m2 installed and 840 W of shop windows over
// its 420 m2: 12 W/m2. A floor typed on the page keeps the load at that
// power over the new floor, 10 + 840 / 800 = 11,05 and 10 + 840 / 480 =
// 11,75 (a floor its 420 m2 of flat roof fits on), and the check before a
// run names no lighting load.
TEST_F(PaginaGlobal, TheFloorKeepsTheLightingLoadAtThePowerInstalled) {
  TDefEdificio& ed = Pagina(kLocal);
  ASSERT_FLOAT_EQ(D().Iluminacion, 12.0f);
  for (const auto& [suelo, carga] : {std::pair{"800", 11.05f}, std::pair{"480", 11.75f}}) {
    SCOPED_TRACE(suelo);
    Teclear(ed.ESAcond, suelo);
    EXPECT_FLOAT_EQ(D().Iluminacion, carga);
    for (const rangos::FueraDeRango& v : rangos::ValoresFueraDeRango(Activo()))
      EXPECT_EQ(v.motivo.find("la carga de iluminación"), std::string::npos) << v.motivo;
  }
}

// The shop's 420 m² of slab and of flat roof over a floor typed smaller:
// 300 m² is taken, said once as a one-storey building measured to its
// walls' outer faces; 200 m², under half the slab, is refused and keeps
// 300 m².
TEST_F(PaginaGlobal, AFloorUnderItsSlabIsTakenWithAWordAndRefusedUnderHalfOfIt) {
  TDefEdificio& ed = Pagina(kLocal);
  host.Limpiar();
  Teclear(ed.ESAcond, "300");
  EXPECT_FLOAT_EQ(Activo().GetRecinto(0)->Suelo_habitable_m2, 300.0f);
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  EXPECT_NE(host.mensajes[0].texto.find("suman 420 m², más que la superficie útil habitable del edificio (300 m²), "
                                        "como en un edificio de una planta"),
            std::string::npos)
      << host.mensajes[0].texto;
  host.Limpiar();
  Teclear(ed.ESAcond, "200");
  EXPECT_FLOAT_EQ(Activo().GetRecinto(0)->Suelo_habitable_m2, 300.0f);
  EXPECT_EQ(ed.ESAcond->Text(), "300,0");
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].titulo, "Se espera un menor o igual al máximo");
  EXPECT_NE(host.mensajes[0].texto.find("suman 420 m², más del doble (400 m²) de la superficie útil habitable del "
                                        "edificio (200 m²)"),
            std::string::npos)
      << host.mensajes[0].texto;
}

TEST_F(PaginaGlobal, TheVolumeRefreshesHS3IdaAndStoresTheDesignFlow) {
  TDefEdificio& ed = Pagina(kLocal);
  Teclear(ed.EVAcond, "3000");
  EXPECT_FLOAT_EQ(D().Ventilacion, 1.2f * 3000);
  EXPECT_EQ(ed.Label374->Caption(), "Lo que supone 3600 m3/h");
  EXPECT_EQ(ed.Label201->Caption(), "Lo que supone 3600 m3/h");
  EXPECT_EQ(ed.LabelIDA2->Caption(), "IDA2      Caudal = 1890 m3/h      renovaciones/h = 0,63");
}

// --- Typologies --------------------------------------------------------------------

TEST_F(PaginaGlobal, ChoosingTheNumberOfTypologies) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) {
    Vent(e, [](Ventilacion& v) { v = TipologiasSegunUso(CambiarNumeroTipologias(v, 0), 1); });
  });
  ASSERT_TRUE(ElegirItem(ed.CBTipologia, 2));  // "3" after "1"
  EXPECT_EQ(V().UltimaTipologia, 2);
  EXPECT_EQ(V().N_viviendas, (std::array<int, 6>{V().N_viviendas[0], 1, 1, 0, 0, 0}));
  EXPECT_TRUE(ed.GBTipoC->Visible());
  EXPECT_FALSE(ed.GBTipoD->Visible());
  EXPECT_EQ(ed.ENViviendasC->Text(), "1");
  ASSERT_TRUE(ElegirItem(ed.CBTipologia, 0));
  EXPECT_EQ(V().N_viviendas, (std::array<int, 6>{V().N_viviendas[0], 0, 0, 0, 0, 0}));
  EXPECT_FALSE(ed.GBTipoB->Visible());
}

TEST_F(PaginaGlobal, ATypologyComingIntoUseShowsItsKeptRooms) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) {
    Vent(e, [](Ventilacion& v) {
      v = TipologiasSegunUso(CambiarNumeroTipologias(v, 0), 1);
      v.N_dormitorios_dobles[2] = 3;
      v.N_salas_estar_comedor[2] = 2;
      v.N_cuartos_de_banyo[2] = 2;
    });
  });
  ASSERT_TRUE(ElegirItem(ed.CBTipologia, 2));
  EXPECT_EQ(V().N_viviendas[2], 1);
  EXPECT_EQ(V().N_dormitorios_dobles[2], 3);
  EXPECT_EQ(V().N_salas_estar_comedor[2], 2);
  EXPECT_EQ(V().N_cuartos_de_banyo[2], 2);
  EXPECT_EQ(ed.EditDDC->Text(), "3");
  EXPECT_EQ(ed.EditECC->Text(), "2");
  EXPECT_EQ(ed.EditCBC->Text(), "2");
}

// A fraction is no count of bedrooms: refused when left, the count kept.
TEST_F(PaginaGlobal, AHalfBedroomIsRefusedWhenLeft) {
  TDefEdificio& ed = Pagina(kBloque);
  const int antes = V().N_dormitorios_dobles[0];
  ASSERT_NE(antes, 2);
  ASSERT_TRUE(Escribir(ed.EditDD, "2,5"));
  EXPECT_EQ(V().N_dormitorios_dobles[0], antes);  // nothing stored while typing
  EXPECT_TRUE(Titulos().empty());                 // no box while typing
  EXPECT_TRUE(Activo().TieneResultados());
  EXPECT_EQ(ed.EditDD->Text(), "2,5");
  Salir(ed.EditDD);
  EXPECT_EQ(ed.EditDD->Text(), std::to_string(antes));
  EXPECT_EQ(Titulos(), std::vector<std::string>{"Se espera un nº entero y no un real"});
  EXPECT_EQ(V().N_dormitorios_dobles[0], antes);
  EXPECT_TRUE(Activo().TieneResultados());
}

// A refused count keeps the stored one, with one box and the results.
TEST_F(PaginaGlobal, ARefusedCountKeepsTheOldOne) {
  TDefEdificio& ed = Pagina(kBloque);
  for (const char* tecleado : {"abc", "", "-5", "1e30"}) {
    for (ui::TEdit* edit : {ed.ENViviendas, ed.EditDD, ed.EditEC, ed.EditCB}) {
      const Ventilacion antes = V();
      const std::string texto = edit->Text();
      const std::string hs3 = ed.LabelRenov->Caption();
      host.mensajes.clear();
      ASSERT_TRUE(Escribir(edit, tecleado));
      Salir(edit);
      EXPECT_EQ(host.mensajes.size(), 1u) << edit->Name() << " ← " << tecleado;
      EXPECT_EQ(edit->Text(), texto) << edit->Name() << " ← " << tecleado;
      EXPECT_EQ(ed.LabelRenov->Caption(), hs3) << edit->Name() << " ← " << tecleado;
      EXPECT_TRUE(V() == antes) << edit->Name() << " ← " << tecleado;
      EXPECT_TRUE(Activo().TieneResultados()) << edit->Name() << " ← " << tecleado;
    }
  }
}

TEST_F(PaginaGlobal, EachKeystrokePreviewsHS3AndLeavingStoresAndRefreshesTheHotWater) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) {
    Zona(e, 300, 100);
    Vent(e, [](Ventilacion& v) {
      v = CambiarNumeroTipologias(v, 0);
      v.N_viviendas[0] = 1;
      v.N_dormitorios_dobles[0] = 1;
      v.N_salas_estar_comedor[0] = 1;
      v.N_cuartos_de_banyo[0] = 1;
    });
  });
  EXPECT_EQ(ed.LabelRenov->Caption(), "0,17");
  const std::string personas = ed.ENPersonasA->Text();
  ASSERT_TRUE(Escribir(ed.EditDD, "2"));
  EXPECT_EQ(ed.LabelRenov->Caption(), Fijo(24 * 3.6f / 300, 2));
  EXPECT_EQ(V().N_dormitorios_dobles[0], 1);
  EXPECT_TRUE(Activo().TieneResultados());
  EXPECT_EQ(ed.ENPersonasA->Text(), personas);
  Salir(ed.EditDD);
  EXPECT_EQ(V().N_dormitorios_dobles[0], 2);
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_EQ(ed.LabelRenov->Caption(), Fijo(24 * 3.6f / 300, 2));
  EXPECT_EQ(ed.ENPersonasA->Text(), "3,0");
  EXPECT_EQ(ed.Enrenov->Text(), "0,63");  // "Completo": the design value stays
}

TEST_F(PaginaGlobal, SimplifiedModeWritesTheHS3ValueIntoTheDesignAirChanges) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) {
    Datos(e, [](DatosGenerales& d) { d.Modo_Vision = "Simplificado"; });
    Zona(e, 300, 100);
  });
  ASSERT_TRUE(Escribir(ed.ENViviendas, "1"));
  EXPECT_EQ(ed.Enrenov->Text(), ed.LabelRenov->Caption());
  ASSERT_TRUE(Escribir(ed.ENViviendas, "3"));
  EXPECT_EQ(ed.Enrenov->Text(), ed.LabelRenov->Caption());
  ed.GuardarPaginasEdificio();
  EXPECT_EQ(Fijo(V().nrenovventilacion, 2), ed.LabelRenov->Caption());
}

// --- Air changes --------------------------------------------------------------------

TEST_F(PaginaGlobal, AcceptingTheHS3ValueStoresItRoundedToTwoDecimals) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) {
    Zona(e, 300, 100);
    Vent(e, [](Ventilacion& v) {
      v = CambiarNumeroTipologias(v, 0);
      v.N_viviendas[0] = 1;
      v.N_dormitorios_dobles[0] = 1;
      v.N_salas_estar_comedor[0] = 1;
      v.N_cuartos_de_banyo[0] = 1;
      v.Calcular_Renov_h_segun_HS3 = "No";
    });
  });
  ASSERT_TRUE(Pulsar(ed.BBAceptarRenov));
  EXPECT_EQ(ed.Enrenov->Text(), "0,17");
  EXPECT_FLOAT_EQ(V().nrenovventilacion, 0.17f);
  EXPECT_EQ(V().Calcular_Renov_h_segun_HS3, "Si");
  EXPECT_EQ(ed.Label201->Caption(), "Lo que supone 51 m3/h");
  EXPECT_FALSE(Activo().TieneResultados());
  // A click into the design value says it is the user's own.
  ASSERT_TRUE(Pulsar(ed.Enrenov));
  EXPECT_EQ(V().Calcular_Renov_h_segun_HS3, "No");
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(PaginaGlobal, AnHS3ValueAbove30IsReplacedByHalfAnAirChange) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) {
    Zona(e, 10, 5);
    Vent(e, [](Ventilacion& v) { v.N_viviendas[0] = 100; });
  });
  ASSERT_TRUE(Pulsar(ed.BBAceptarRenov));
  EXPECT_EQ(Titulos(), std::vector<std::string>{"Se espera un menor o igual al máximo"});
  EXPECT_EQ(ed.Enrenov->Text(), "0,50");
  EXPECT_FLOAT_EQ(V().nrenovventilacion, 0.5f);
}

TEST_F(PaginaGlobal, LeavingAnEmptyDesignValueKeepsTheOldOne) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) { Zona(e, 300, 100); });
  const std::string texto = ed.Enrenov->Text();
  const float antes = V().nrenovventilacion;
  ASSERT_TRUE(ui::prueba::Enfocar(ed.Enrenov));
  ed.Enrenov->SetText("");
  Salir(ed.Enrenov);
  EXPECT_EQ(Titulos(), std::vector<std::string>{"Se espera un nº real y no una letra"});
  EXPECT_EQ(ed.Enrenov->Text(), texto);
  EXPECT_FLOAT_EQ(V().nrenovventilacion, antes);
}

TEST_F(PaginaGlobal, TheDesignFlowFollowsEachKeystroke) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) { Zona(e, 300, 100); });
  ASSERT_TRUE(Escribir(ed.Enrenov, "0,9"));
  EXPECT_EQ(ed.Label201->Caption(), "Lo que supone 270 m3/h");
  EXPECT_TRUE(Activo().TieneResultados());  // a preview: nothing is stored before the edit is left
  EXPECT_TRUE(host.mensajes.empty());  // "0," passes silently
}

// --- Hot water ---------------------------------------------------------------------

TEST_F(PaginaGlobal, HotWaterOfABlockOfTenDwellings) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) {
    Vent(e, [](Ventilacion& v) {
      v = CambiarNumeroTipologias(v, 0);
      v.N_viviendas[0] = 10;
      v.N_dormitorios_dobles[0] = 2;
    });
  });
  EXPECT_EQ(ed.ENPersonasA->Text(), "3,0");
  EXPECT_EQ(ed.EditNper2->Text(), "30,0");
  EXPECT_EQ(ed.EditFcentra2->Text(), "0,95");
  EXPECT_EQ(ed.LabelConsumoACS->Caption(), "798");
  EXPECT_EQ(ed.Label203->Caption(), "840");
  ASSERT_TRUE(Pulsar(ed.BitBtn39));
  EXPECT_FLOAT_EQ(D().DemandaDiariaAcs, 840);
  EXPECT_EQ(ed.EditConsumoCTEACS3->Text(), "840");
  EXPECT_FALSE(Activo().TieneResultados());
  Activo().MarcarConResultados();
  ASSERT_TRUE(Pulsar(ed.BBConsumoACS));
  EXPECT_FLOAT_EQ(D().DemandaDiariaAcs, 798);
  EXPECT_EQ(ed.EditConsumoCTEACS3->Text(), "798");
  EXPECT_FALSE(Activo().TieneResultados());
}

TEST_F(PaginaGlobal, TheCentralisationFactorStepsWithTheDwellings) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) { Vent(e, [](Ventilacion& v) { v = CambiarNumeroTipologias(v, 0); }); });
  struct Paso {
    int viviendas;
    const char* factor;
  };
  for (const Paso& p : {Paso{0, "1,00"}, Paso{3, "1,00"}, Paso{4, "0,95"}, Paso{10, "0,95"}, Paso{11, "0,90"},
                        Paso{20, "0,90"}, Paso{21, "0,85"}, Paso{50, "0,85"}, Paso{51, "0,80"}, Paso{75, "0,80"},
                        Paso{76, "0,75"}, Paso{100, "0,75"}, Paso{101, "0,70"}}) {
    Teclear(ed.ENViviendas, std::to_string(p.viviendas).c_str());
    EXPECT_EQ(ed.EditFcentra2->Text(), p.factor) << p.viviendas;
  }
}

TEST_F(PaginaGlobal, ATertiaryBuildingTakesItsDemandFromTheCriterion) {
  TDefEdificio& ed = Terciario(420, 1680, 10);
  EXPECT_EQ(ed.CBCriterioACS->Text(), "Otros");  // the fixture's "Otro" is no item
  ASSERT_TRUE(ElegirItem(ed.CBCriterioACS, "Otros"));
  EXPECT_EQ(ed.LabelConsumoACS->Caption(), "0");
  ASSERT_TRUE(ElegirItem(ed.CBCriterioACS, "Oficinas"));
  EXPECT_EQ(D().CriterioACS, "Oficinas");
  EXPECT_EQ(ed.LabelConsumoACS->Caption(), "84");  // 42 people × 2 litres
  EXPECT_FLOAT_EQ(D().DemandaDiariaAcs, 0);
  ASSERT_TRUE(Pulsar(ed.BBConsumoACS));
  EXPECT_FLOAT_EQ(D().DemandaDiariaAcs, 84);
}

// A criterion typed that the rule book's list does not hold is not stored:
// leaving the list says so once and shows the stored criterion again; an
// item typed in full is stored as picked.
TEST_F(PaginaGlobal, ACriterionTypedOutsideTheListIsNotStored) {
  TDefEdificio& ed = Terciario(420, 1680, 10);
  ASSERT_TRUE(ElegirItem(ed.CBCriterioACS, "Oficinas"));
  host.Limpiar();
  ASSERT_TRUE(Escribir(ed.CBCriterioACS, "Foo"));
  EXPECT_EQ(D().CriterioACS, "Oficinas");
  Salir(ed.CBCriterioACS);
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_NE(host.mensajes[0].texto.find("«Criterio de demanda»: «Foo» no es ninguna de las opciones («Otros», "),
            std::string::npos)
      << host.mensajes[0].texto;
  EXPECT_NE(host.mensajes[0].texto.find("; se mantiene «Oficinas»."), std::string::npos) << host.mensajes[0].texto;
  EXPECT_EQ(ed.CBCriterioACS->Text(), "Oficinas");
  EXPECT_EQ(D().CriterioACS, "Oficinas");
  host.Limpiar();
  ASSERT_TRUE(Escribir(ed.CBCriterioACS, "Camping"));
  Salir(ed.CBCriterioACS);
  EXPECT_EQ(D().CriterioACS, "Camping");
  EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
}

TEST_F(PaginaGlobal, TheFinalFigureIsStoredAndShownWhole) {
  // A figure with a decimal from the file is shown whole and kept as it is
  // while nobody types another.
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) { Datos(e, [](DatosGenerales& d) { d.DemandaDiariaAcs = 150.4f; }); });
  EXPECT_EQ(ed.EditConsumoCTEACS3->Text(), "150");
  ASSERT_TRUE(ui::prueba::Enfocar(ed.EditConsumoCTEACS3));
  Salir(ed.EditConsumoCTEACS3);
  Teclear(ed.EditConsumoCTEACS3, "150");  // the shown figure typed again
  EXPECT_FLOAT_EQ(D().DemandaDiariaAcs, 150.4f);
  EXPECT_TRUE(Activo().TieneResultados());
  // Typed: stored as shown, 1,5 l/day is 2.
  Teclear(ed.EditConsumoCTEACS3, "1,5");
  EXPECT_FLOAT_EQ(D().DemandaDiariaAcs, 2);
  EXPECT_EQ(ed.EditConsumoCTEACS3->Text(), "2");
  EXPECT_FALSE(Activo().TieneResultados());
  ed.RellenarPagina(ed.TabSheet1);
  EXPECT_EQ(ed.EditConsumoCTEACS3->Text(), "2");
  EXPECT_TRUE(host.mensajes.empty());
}

// The final-figure edit shows the figure the program uses: the demand
// computed for the building as it stands until a figure is set, then that
// figure; 0 sets none. Showing stores nothing.
TEST_F(PaginaGlobal, TheFinalFigureEditShowsTheFigureUsed) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) {
    Vent(e, [](Ventilacion& v) {
      v = CambiarNumeroTipologias(v, 0);
      v.N_viviendas[0] = 10;
      v.N_dormitorios_dobles[0] = 2;
    });
  });
  // 10 dwellings × 3 persons × 28 litres × 0,95.
  EXPECT_EQ(ed.EditConsumoCTEACS3->Text(), "798");
  EXPECT_FLOAT_EQ(D().DemandaDiariaAcs, 0);
  EXPECT_TRUE(Activo().TieneResultados()) << "showing the figure stores nothing";
  ASSERT_TRUE(ui::prueba::Enfocar(ed.EditConsumoCTEACS3));
  Salir(ed.EditConsumoCTEACS3);
  EXPECT_FLOAT_EQ(D().DemandaDiariaAcs, 0) << "leaving it untouched sets no figure";
  EXPECT_TRUE(Activo().TieneResultados());
  // It follows the dwellings: 4 × 3 × 28 × 0,95 = 319,2.
  Teclear(ed.ENViviendas, "4");
  EXPECT_EQ(ed.LabelConsumoACS->Caption(), "319");
  EXPECT_EQ(ed.EditConsumoCTEACS3->Text(), "319");
  // A figure set is kept whatever the dwellings.
  Teclear(ed.EditConsumoCTEACS3, "1200");
  EXPECT_FLOAT_EQ(D().DemandaDiariaAcs, 1200);
  Teclear(ed.ENViviendas, "10");
  EXPECT_EQ(ed.LabelConsumoACS->Caption(), "798");
  EXPECT_EQ(ed.EditConsumoCTEACS3->Text(), "1200");
  ed.RellenarPagina(ed.TabSheet1);
  EXPECT_EQ(ed.EditConsumoCTEACS3->Text(), "1200");
  // 0 sets none: the computed demand is used and shown again.
  Activo().MarcarConResultados();
  Teclear(ed.EditConsumoCTEACS3, "0");
  EXPECT_FLOAT_EQ(D().DemandaDiariaAcs, 0);
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_EQ(ed.EditConsumoCTEACS3->Text(), "798");
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(PaginaGlobal, ATertiaryFinalFigureEditFollowsTheCriterionUntilSet) {
  TDefEdificio& ed = Terciario(420, 1680, 10);
  // The fixture's criterion is none of the list: 55 litres a person, 42 persons.
  EXPECT_EQ(ed.EditConsumoCTEACS3->Text(), "2310");
  ASSERT_TRUE(ElegirItem(ed.CBCriterioACS, "Oficinas"));
  EXPECT_EQ(ed.EditConsumoCTEACS3->Text(), "84");  // 42 × 2 litres
  Teclear(ed.ENpT_m2, "20");
  EXPECT_EQ(ed.EditConsumoCTEACS3->Text(), "42");  // 21 × 2 litres
  Teclear(ed.EditConsumoCTEACS3, "6000");
  ASSERT_TRUE(ElegirItem(ed.CBCriterioACS, "Hotel ****"));
  EXPECT_EQ(ed.LabelConsumoACS->Caption(), "1155");  // 21 × 55 litres
  EXPECT_EQ(ed.EditConsumoCTEACS3->Text(), "6000");
  EXPECT_FLOAT_EQ(D().DemandaDiariaAcs, 6000);
}

// --- Activity and occupancy loads -----------------------------------------------------

TEST_F(PaginaGlobal, ATableActivityGivesItsHeatAndLocksTheEdits) {
  TDefEdificio& ed = Terciario(420, 1680, 10);
  ASSERT_TRUE(ElegirItem(ed.CBActividad, "De pie trabajo muy pesado (gimnasio)"));
  EXPECT_FLOAT_EQ(D().QOCUPSSimple, 139);
  EXPECT_FLOAT_EQ(D().QOCUPLSimple, 383);
  EXPECT_FLOAT_EQ(D().Sensibleocupantes, 13.9f);
  EXPECT_FLOAT_EQ(D().Latenteocupantes, 38.3f);
  EXPECT_EQ(ed.EQS_P->Text(), "139,00");
  EXPECT_EQ(ed.EQL_P->Text(), "383,00");
  for (ui::TEdit* e : {ed.EQS_P, ed.EQL_P}) {
    EXPECT_TRUE(e->ReadOnly());
    EXPECT_EQ(e->Color(), ui::clSilver);
  }
  ASSERT_TRUE(ElegirItem(ed.CBActividad, "Certificación"));
  EXPECT_FLOAT_EQ(D().QOCUPSSimple, 60);
  EXPECT_FLOAT_EQ(D().QOCUPLSimple, 37.88f);
  EXPECT_FLOAT_EQ(D().Sensibleocupantes, 6);
  EXPECT_FLOAT_EQ(D().Latenteocupantes, 3.788f);
  EXPECT_EQ(ed.EQL_P->Text(), "37,88");
  // "Otro": the values shown become the user's own, and may be typed.
  ASSERT_TRUE(ElegirItem(ed.CBActividad, "Otro"));
  for (ui::TEdit* e : {ed.EQS_P, ed.EQL_P}) {
    EXPECT_FALSE(e->ReadOnly());
    EXPECT_EQ(e->Color(), ui::clWhite);
  }
  EXPECT_FLOAT_EQ(D().QOCUPLSimple, 37.88f);
  Teclear(ed.EQS_P, "45");
  EXPECT_FLOAT_EQ(D().QOCUPSSimple, 45);
  EXPECT_FLOAT_EQ(D().Sensibleocupantes, 4.5f);
  // Twenty square metres a person halve the loads.
  ASSERT_TRUE(ElegirItem(ed.CBActividad, "De pie trabajo muy pesado (gimnasio)"));
  Teclear(ed.ENpT_m2, "20");
  EXPECT_FLOAT_EQ(D().Sensibleocupantes, 6.95f);
  EXPECT_FLOAT_EQ(D().Latenteocupantes, 19.15f);
  EXPECT_FLOAT_EQ(D().QOCUPSSimple, 139);
  EXPECT_EQ(ed.LabelIDA1->Caption(), "IDA1      Caudal = 1512 m3/h      renovaciones/h = 0,90");
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(PaginaGlobal, AnAreaPerPersonOfZeroIsRefusedAndTheStoredValueKept) {
  TDefEdificio& ed = Terciario(420, 1680, 10);
  for (const char* texto : {"0", "-4", "abc"}) {
    host.Limpiar();
    Teclear(ed.ENpT_m2, texto);
    EXPECT_FLOAT_EQ(D().Nm2_p, 10) << texto;
    EXPECT_EQ(ed.ENpT_m2->Text(), "10,00") << texto;
    ASSERT_EQ(host.mensajes.size(), 1u) << texto;
    EXPECT_NE(host.mensajes[0].texto.find("mayor que 0"), std::string::npos);
    EXPECT_TRUE(std::isfinite(D().Sensibleocupantes));
  }
  // An emptied edit stores nothing and gets its value back, with the box.
  host.Limpiar();
  ASSERT_TRUE(ui::prueba::Enfocar(ed.ENpT_m2));
  ed.ENpT_m2->SetText("");
  Salir(ed.ENpT_m2);
  EXPECT_EQ(ed.ENpT_m2->Text(), "10,00");
  EXPECT_FLOAT_EQ(D().Nm2_p, 10);
  EXPECT_EQ(host.mensajes.size(), 1u);
}

// A refused entry changes nothing: one box naming the value kept (as the
// edit writes it, without float noise), the edit shows it again, the
// records and the results stay.
struct CasoRechazo {
  const char* control;
  const char* fixture;
  const char* tecleado;
  const char* caja;
  const char* final;  // the end of the box's text
};

class PaginaGlobalRechazo : public PaginaGlobal, public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(PaginaGlobalRechazo, ARefusedEntryChangesNothing) {
  const CasoRechazo& c = GetParam();
  TDefEdificio& ed = Pagina(c.fixture, [](Edificio& e) {
    Zona(e, 3721.5f, 1240.5f);
    Datos(e, [](DatosGenerales& d) {
      d.Actividad = "Otro";
      d.Nm2_p = 10;
      d.QOCUPSSimple = 70;
      d.QOCUPLSimple = 40.5f;
      d.DemandaDiariaAcs = 150;
    });
    Vent(e, [](Ventilacion& v) { v.nrenovventilacion = 0.63f; });
  });
  auto* edit = ed.Buscar<ui::TEdit>(c.control);
  ASSERT_NE(edit, nullptr);
  const std::string antes = edit->Text();
  const DatosGenerales d = D();
  const Ventilacion v = V();
  Activo().MarcarConResultados();
  Teclear(edit, c.tecleado);
  ASSERT_EQ(host.mensajes.size(), 1u) << c.control << " " << c.tecleado;
  EXPECT_EQ(host.mensajes[0].titulo, c.caja);
  const std::string& t = host.mensajes[0].texto;
  const std::string fin = c.final;
  EXPECT_EQ(t.substr(t.size() - std::min(t.size(), fin.size())), fin) << t;
  EXPECT_EQ(edit->Text(), antes);
  EXPECT_TRUE(D() == d);
  EXPECT_TRUE(V() == v);
  EXPECT_FLOAT_EQ(Volumen(Activo()), 3721.5f);
  EXPECT_FLOAT_EQ(Suelo(Activo()), 1240.5f);
  EXPECT_TRUE(Activo().TieneResultados()) << c.control << " " << c.tecleado;
}

INSTANTIATE_TEST_SUITE_P(
    Entradas, PaginaGlobalRechazo,
    ::testing::Values(
        // Stored on leaving, not at each key: "12abc" never stores 12.
        CasoRechazo{"ENpT_m2", kLocal, "12abc", "Se espera un nº real y no una letra", "se toma un valor de: 10 m2/persona"},
        CasoRechazo{"ENpT_m2", kLocal, "1e30", "Se espera un menor o igual al máximo", "se toma un valor de: 10 m2/persona"},
        CasoRechazo{"ENpT_m2", kLocal, "99999999999999999999", "Se espera un menor o igual al máximo",
                    "se toma un valor de: 10 m2/persona"},
        // 0,0001 m2 a person shows as 0,00: none.
        CasoRechazo{"ENpT_m2", kLocal, "0,0001", "Se espera un mayor o igual al mínimo",
                    "se toma un valor de: 10 m2/persona"},
        CasoRechazo{"EQS_P", kLocal, "12abc", "Se espera un nº real y no una letra", "se toma un valor de: 70 W/persona"},
        CasoRechazo{"EQL_P", kLocal, "-5", "Se espera un mayor o igual al mínimo", "se toma un valor de: 40,5 W/persona"},
        // A building has a floor and a volume: 0, or what shows as 0, is
        // refused; the box names the field by the caption beside it.
        CasoRechazo{"ESAcond", kBloque, "0", "Se espera un mayor o igual al mínimo",
                    "«Suelo habitable (m2)», debe ser mayor que 0 m2 y menor o igual que 900000 m2, se toma un "
                    "valor de: 1240,5 m2"},
        CasoRechazo{"ESAcond", kBloque, "0,0001", "Se espera un mayor o igual al mínimo",
                    "«Suelo habitable (m2)», debe ser mayor que 0 m2 y menor o igual que 900000 m2, se toma un "
                    "valor de: 1240,5 m2"},
        CasoRechazo{"EVAcond", kBloque, "0", "Se espera un mayor o igual al mínimo",
                    "«Volumen total (m3)», debe ser mayor que 0 m3 y menor o igual que 3000000 m3, se toma un "
                    "valor de: 3721,5 m3"},
        CasoRechazo{"Enrenov", kBloque, "abc", "Se espera un nº real y no una letra",
                    "se toma un valor de: 0,63 Renov/h"},
        // A load that cannot be negative names no "-INF y INF", and no bare
        // "El valor": the one range it takes, that of its field, in litres a day.
        CasoRechazo{"EditConsumoCTEACS3", kBloque, "12abc", "Se espera un nº real y no una letra",
                    "«Caudal litros/día finales», debe estar entre 0 l/día y 10000000 l/día, se toma un valor de: "
                    "150 l/día"},
        // A fraction the edit would write as the 0 of no figure.
        CasoRechazo{"EditConsumoCTEACS3", kBloque, "0,47", "Se espera un nº entero y no un real",
                    "«Caudal litros/día finales», debe estar entre 0 l/día y 10000000 l/día, se toma un valor de: "
                    "150 l/día"}));

TEST_F(PaginaGlobal, AirChangesTypedAgainKeepTheDesignFlowAndTheResults) {
  // A design flow that is not air changes x volume (as a file may hold it).
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) {
    Vent(e, [](Ventilacion& v) { v.nrenovventilacion = 1.2f; });
    Datos(e, [](DatosGenerales& d) { d.Ventilacion = 1000; });
  });
  EXPECT_EQ(ed.Enrenov->Text(), "1,20");
  for (const char* texto : {"1,20", "1,2", "abc"}) {
    Activo().MarcarConResultados();
    Teclear(ed.Enrenov, texto);
    EXPECT_EQ(ed.Enrenov->Text(), "1,20") << texto;
    EXPECT_FLOAT_EQ(V().nrenovventilacion, 1.2f) << texto;
    EXPECT_FLOAT_EQ(D().Ventilacion, 1000) << texto;
    EXPECT_TRUE(Activo().TieneResultados()) << texto;
  }
  EXPECT_EQ(host.mensajes.size(), 1u);  // "abc" only
}

TEST_F(PaginaGlobal, AStoredAreaPerPersonOfZeroGivesNoLoads) {
  Pagina(kLocal, [](Edificio& e) { Datos(e, [](DatosGenerales& d) { d.Nm2_p = 0; }); });
  EXPECT_EQ(D().Sensibleocupantes, 0);
  EXPECT_EQ(D().Latenteocupantes, 0);
}

TEST_F(PaginaGlobal, ATertiaryBuildingShownAfterAnotherTakesItsLoadsFromItsOwnRecord) {
  Abrir(kLocal);
  Edificios(2);
  Datos(Edif("Mejora_1"), [](DatosGenerales& d) {
    d.QOCUPSSimple = 90;
    d.QOCUPLSimple = 60;
    d.Nm2_p = 5;
    d.Sensibleocupantes = 18;
    d.Latenteocupantes = 12;
  });
  Edif("Mejora_1").MarcarConResultados();
  TDefEdificio& ed = Editor("Global");
  EXPECT_EQ(ed.EQS_P->Text(), "70,00");
  ASSERT_TRUE(ElegirItem(ed.RGEdificio, 1));
  const DatosGenerales d = Edif("Mejora_1").GetDatosGenerales();
  EXPECT_FLOAT_EQ(d.QOCUPSSimple, 90);
  EXPECT_FLOAT_EQ(d.QOCUPLSimple, 60);
  EXPECT_FLOAT_EQ(d.Sensibleocupantes, 18);
  EXPECT_EQ(ed.EQS_P->Text(), "90,00");
  EXPECT_TRUE(Edif("Mejora_1").TieneResultados());
  EXPECT_FLOAT_EQ(Edif("Viejo").GetDatosGenerales().QOCUPSSimple, 70);
}

// --- IDA categories -----------------------------------------------------------------

TEST_F(PaginaGlobal, TheIDARowsAndAdoptingACategory) {
  TDefEdificio& ed = Terciario(100, 300, 10);
  EXPECT_EQ(ed.LabelIDA1->Caption(), "IDA1      Caudal = 720 m3/h      renovaciones/h = 2,40");
  EXPECT_EQ(ed.LabelIDA2->Caption(), "IDA2      Caudal = 450 m3/h      renovaciones/h = 1,50");
  EXPECT_EQ(ed.LabelIDA3->Caption(), "IDA3      Caudal = 288 m3/h      renovaciones/h = 0,96");
  ASSERT_TRUE(Pulsar(ed.BitBtn65));
  EXPECT_EQ(ed.LabelRenov->Caption(), "1,50");
  EXPECT_EQ(ed.Enrenov->Text(), "1,50");
  EXPECT_FLOAT_EQ(V().nrenovventilacion, 1.5f);
  EXPECT_EQ(V().Calcular_Renov_h_segun_HS3, "Si");
  EXPECT_FLOAT_EQ(D().Ventilacion, 450);
  EXPECT_EQ(ed.Label374->Caption(), "Lo que supone 450 m3/h");
  EXPECT_EQ(ed.Label201->Caption(), "Lo que supone 450 m3/h");
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_TRUE(host.mensajes.empty());
}

// The label shows the flow the fans are rated on, the air changes times
// the volume: 1,20 x 1 680 = 2 016 m3/h, whatever flow the record keeps.
TEST_F(PaginaGlobal, TheLabelShowsTheFlowTheAirChangesGive) {
  TDefEdificio& ed = Pagina(kLocal, [](Edificio& e) { Datos(e, [](DatosGenerales& d) { d.Ventilacion = 900; }); });
  EXPECT_FLOAT_EQ(V().nrenovventilacion, 1.2f);
  EXPECT_FLOAT_EQ(Activo().GetRecinto(0)->Volumen_total_m3, 1680);
  EXPECT_EQ(ed.Label374->Caption(), "Lo que supone 2016 m3/h");
}

TEST_F(PaginaGlobal, TheStoredFlowComesFromTheRoundedAirChanges) {
  TDefEdificio& ed = Terciario(1000, 9000, 7);
  EXPECT_EQ(ed.LabelIDA1->Caption(), "IDA1      Caudal = 10286 m3/h      renovaciones/h = 1,14");
  ASSERT_TRUE(Pulsar(ed.BitBtn64));
  EXPECT_FLOAT_EQ(V().nrenovventilacion, 1.14f);
  EXPECT_FLOAT_EQ(D().Ventilacion, 1.14f * 9000);
  EXPECT_EQ(ed.Label374->Caption(), "Lo que supone 10260 m3/h");
}

TEST_F(PaginaGlobal, AirChangesAbove30AreRefusedByTheButton) {
  TDefEdificio& ed = Terciario(100, 100, 1);
  EXPECT_EQ(ed.LabelIDA1->Caption(), "IDA1      Caudal = 7200 m3/h      renovaciones/h = 72,00");
  ASSERT_TRUE(Pulsar(ed.BitBtn64));
  EXPECT_EQ(Titulos(), std::vector<std::string>{"Se espera un menor o igual al máximo"});
  EXPECT_FLOAT_EQ(V().nrenovventilacion, 0.5f);
  EXPECT_FLOAT_EQ(D().Ventilacion, 50);
  host.Limpiar();
  ASSERT_TRUE(Pulsar(ed.BitBtn66));  // 28,80 passes
  EXPECT_FLOAT_EQ(V().nrenovventilacion, 28.8f);
  EXPECT_TRUE(host.mensajes.empty());
}

// --- Use ----------------------------------------------------------------------------

TEST_F(PaginaGlobal, TheHiddenUseSelectorStoresOnlyAnItem) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) {
    Vent(e, [](Ventilacion& v) { v.UltimaTipologia = 1; });
  });
  EXPECT_EQ(ed.CBUso->Items->Count(), 16);
  ed.CBUso->SetItemIndex(-1);
  ed.CBUsoChange(ed.CBUso);
  EXPECT_EQ(D().PerfilUso, 1);
  ed.CBUso->SetItemIndex(2);
  ed.CBUsoChange(ed.CBUso);
  EXPECT_EQ(D().PerfilUso, 2);
  EXPECT_EQ(V().UltimaTipologia, 0);  // one typology of one dwelling
  EXPECT_EQ(V().N_viviendas[0], 1);
  EXPECT_TRUE(ed.ENVBloque->Visible());
  ed.CBUso->SetItemIndex(15);
  ed.CBUsoChange(ed.CBUso);
  EXPECT_EQ(D().PerfilUso, 15);
  EXPECT_TRUE(ed.PanelTerciario->Visible());
}

// --- Commit ---------------------------------------------------------------------------

TEST_F(PaginaGlobal, TypedValuesNotLeftReachTheModelOnSave) {
  TDefEdificio& ed = Pagina(kBloque, [](Edificio& e) {
    Datos(e, [](DatosGenerales& d) { d.EPotIluMax = 7.25f; });
  });
  ASSERT_TRUE(Escribir(ed.ESAcond, "888"));
  ed.EVAcond->SetText("2664");  // typed while the focus stays in the area
  ed.Enrenov->SetText("0,8");
  ed.EditDD->SetText("3");
  ed.GuardarPaginasEdificio();
  EXPECT_FLOAT_EQ(Suelo(Activo()), 888);
  EXPECT_FLOAT_EQ(Volumen(Activo()), 2664);
  EXPECT_FLOAT_EQ(V().nrenovventilacion, 0.8f);
  EXPECT_EQ(V().N_dormitorios_dobles[0], 3);
  EXPECT_EQ(ed.ESAcond->Text(), "888,0");
  EXPECT_FLOAT_EQ(D().EPotIluMax, 7.25f);  // the lighting page's alone
}


// --- Pictures (xvfb-run, label "capturas") ------------------------------------------

class CapturasPaginaGlobal : public PaginaGlobal {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    PaginaGlobal::SetUp();
  }
  void Foto(TDefEdificio& ed, const std::string& nombre) {
    ed.SetWindowState(ui::wsNormal);
    ed.SetBounds(0, 0, 1280, 900);
    QApplication::processEvents();
    EXPECT_FALSE(ui::prueba::Capturar(ed, nombre).empty()) << nombre;
  }
};

TEST_F(CapturasPaginaGlobal, ResidentialAndTertiaryPanels) {
  struct Caso {
    const char* nombre;
    const char* fixture;
    int uso;  // -1: the fixture's
  };
  for (const Caso& c : {Caso{"pagina_global_bloque", kBloque, -1}, Caso{"pagina_global_unifamiliar", kBloque, 0},
                        Caso{"pagina_global_vivienda_bloque", kBloque, 2},
                        Caso{"pagina_global_local", kLocal, -1}}) {
    editor.reset();
    host.Responder(rtl::Respuesta::No);  // the previous project is not saved
    TDefEdificio& ed = Pagina(c.fixture, [&](Edificio& e) {
      if (c.uso >= 0) Datos(e, [&](DatosGenerales& d) { d.PerfilUso = c.uso; });
    });
    Foto(ed, c.nombre);
  }
}

}  // namespace
}  // namespace editor::prueba
