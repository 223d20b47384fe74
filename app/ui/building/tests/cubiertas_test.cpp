// The roofs page: its rules as tables (fill, stores, selectors) and the page
// in the editor as a user works it.

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>

#include "app/entry/funbas.h"
#include "app/ui/building/cubiertas_reglas.h"
#include "app/ui/building/tests/editor_prueba.h"
#include "app/ui/building/tests/envolvente_prueba.h"
#include "app/ui/building/tests/formulario_prueba.h"

namespace editor::prueba {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Enfocar;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;

// ===========================================================================
// Rules
// ===========================================================================

class PaginaCubiertasReglas : public PruebaEditor {
 protected:
  void SetUp() override {
    PruebaEditor::SetUp();
    Preparar(e);
  }
  VistaPagina Vista() { return cubiertas::Rellenar(e, cubiertas::LeerLimites(e)); }
  Edificio e;
};

// A file without a family reads it as -1; the page still shows its first
// type, so the count shows "1", and showing stores nothing.
TEST_F(PaginaCubiertasReglas, AFamilyReadWithoutTypesShowsOneType) {
  Construccion k = e.GetConstruccion();
  k.CubiertasHz = k.CubiertasIncl = k.CubiertasOtras = -1;
  e.SetConstruccion(k);
  struct Caso {
    int ultimo;
    int mostrado;
  };
  for (Caso c : {Caso{-1, 0}, Caso{0, 0}, Caso{1, 1}}) {
    k.CubiertasOtras = c.ultimo;
    e.SetConstruccion(k);
    const VistaPagina v = Vista();
    EXPECT_EQ(v.indices.at("CBTechosHzTipo"), 0);
    EXPECT_EQ(v.indices.at("CBTechosInclTipo"), 0);
    EXPECT_EQ(v.indices.at("CBTechosOtrosTipo"), c.mostrado) << c.ultimo;
    EXPECT_EQ(e.GetConstruccion().CubiertasOtras, c.ultimo);
    EXPECT_EQ(e.GetConstruccion().CubiertasHz, -1);
  }
}

struct CasoColorCubierta {
  const char* objetivo;
  const char* modo;
  int marca;  // on the first horizontal type and the first inclined type
  std::optional<ColorEdit> h1, h2, h3, n1;
  const char* accion;
};

TEST_F(PaginaCubiertasReglas, RoofsAboveTheLimitTurnRedInTheChecksTheObjectiveAsks) {
  using enum ColorEdit;
  // D3: TechoExtMax 0,35. Horizontal 0,36, 0,35 and 0,20; inclined 0,36.
  Construccion k = e.GetConstruccion();
  k.CubiertasHz = 2;
  e.SetConstruccion(k);
  Slot(e, "TechoExt1").U = 0.36f;
  Slot(e, "TechoExt2").U = 0.35f;
  Slot(e, "TechoExt3").U = 0.2f;
  Slot(e, "TechoInc1").U = 0.36f;
  const CasoColorCubierta casos[] = {
      {"Certificacion", "Nuevo", 0, Rojo, Blanco, Blanco, Rojo, "Ocultar"},
      {"No_Existe", "Nuevo", 0, Rojo, Blanco, Blanco, Rojo, "Ocultar"},
      {"CertificacionSolo", "Nuevo", 1, Blanco, Blanco, Blanco, Blanco, "Ocultar"},
      {"Simulacion", "Existente", 1, Blanco, Blanco, Blanco, Blanco, "Ocultar"},
      {"Certificacion", "Existente", 0, Blanco, Blanco, Blanco, Blanco, "Aparecer"},
      {"Certificacion", "Existente", 1, Rojo, Blanco, Blanco, Rojo, "Aparecer"},
  };
  for (const CasoColorCubierta& c : casos) {
    Preparar(e, c.objetivo, c.modo);
    e.GetRecinto(0)->RCubiertaExt1Reh = c.marca;
    e.GetRecinto(0)->RCubiertaExtInc1Reh = c.marca;
    const VistaPagina v = Vista();
    const std::string caso = std::string(c.objetivo) + " " + c.modo;
    EXPECT_EQ(v.Color("UCUBIERTAH1"), c.h1) << caso;
    EXPECT_EQ(v.Color("UCUBIERTAH12"), c.h2) << caso;
    EXPECT_EQ(v.Color("UCUBIERTAH13"), c.h3) << caso;
    EXPECT_EQ(v.Color("UCUBIERTAN"), c.n1) << caso;
    EXPECT_EQ(v.accionCasillas, c.accion) << caso;
    EXPECT_EQ(v.paginaCasillas, "Cubiertas");
    EXPECT_EQ(v.Visible("PUDefectoCubiertasExistentes"), std::string(c.modo) != "Nuevo") << caso;
    EXPECT_EQ(v.Texto("EUmaxCTECubiertaExt"), "0,35");
    EXPECT_EQ(v.Texto("EUmaxCTECubiertaExtInc"), "0,35");
    EXPECT_EQ(v.Texto("EUmaxCTECubiertaInteriorMUso"), "1,20");  // horizontal partitions
  }
}

// The ceiling under a loft shows the U the engine uses, worked by hand from
// the model's values: U' = 1,604 ("U real"), "+ Aislado" (1,2 x 1,604 =
// 1,925 < 2,5), ratio 80,04 / 95 = 0,8425 between 0,75 and 1 (0,3701 of the
// way); level 2 "Poco Vent": b = 0,96 - 0,02 x 0,3701 = 0,9526, 1,604 x
// 0,9526 = 1,528; level 3 "Muy Vent": b = 0,98 - 0,01 x 0,3701 = 0,9763,
// 1,604 x 0,9763 = 1,566.
TEST_F(PaginaCubiertasReglas, TheLoftCeilingsEquivalentUIsTheOneTheEngineUses) {
  Recinto& z = *e.GetRecinto(0);
  for (std::size_t g = 0; g < 2; ++g) {
    z.Cubierta_techo_ventilado_m2[g] = 80.04f;
    z.Cubierta_buhardilla_ext_m2[g] = 95;
  }
  for (const char* k : {"TechoVent1", "TechoVent3"}) Slot(e, k).U = 1.604f;
  for (const char* k : {"TechoVent2", "TechoVent4"}) Slot(e, k).U = 2.5f;
  Construccion c = e.GetConstruccion();
  c.Renovacion_Buhardilla = {2, 3};
  c.TextoAuxiliarConstruccion = "Si";
  e.SetConstruccion(c);
  VistaPagina v = Vista();
  EXPECT_EQ(v.Texto("EUCTECubiertaOLocal"), "1,53");
  EXPECT_EQ(v.Texto("EUCTECubiertaOLocal2"), "1,57");  // group 2 not in use: computed too
  EXPECT_EQ(v.Visible("GBTechosOtrosTipo2"), false);
  // A loft with neither ceiling nor roof area: no ratio, nothing.
  z.Cubierta_techo_ventilado_m2[0] = 0;
  z.Cubierta_buhardilla_ext_m2[0] = 0;
  v = Vista();
  EXPECT_EQ(v.Texto("EUCTECubiertaOLocal"), "0,00");
  EXPECT_EQ(v.Color("EUCTECubiertaOLocal"), ColorEdit::Blanco);  // passes any limit
}

TEST_F(PaginaCubiertasReglas, ALimitTextThatIsNotANumberIsReportedOnceAndColoursNothing) {
  // The roofs read TechoExtMax for two edits; a broken row names it once.
  LimitesPagina l;
  l.limites.push_back({"TechoExtMax", std::string("x"), std::nullopt});
  Slot(e, "TechoExt1").U = 0.9f;
  const VistaPagina v = cubiertas::Rellenar(e, l);
  EXPECT_EQ(v.Texto("EUmaxCTECubiertaExt"), "x");
  EXPECT_EQ(v.Color("UCUBIERTAH1"), ColorEdit::Blanco);  // from the row, not the check
  const std::vector<const char*> nombres = {"TechoExtMax", "TechoExtMax", "ParticionMax"};
  host.Limpiar();
  const LimitesPagina leidos = LeerLimitesPagina("D3", nombres);
  EXPECT_EQ(leidos.limites.size(), 2u);
  EXPECT_TRUE(host.mensajes.empty());
}

struct CasoAreaCubierta {
  const char* nombre;
  float totalModelo, sombraModelo;
  const char* total;  // typed (nullptr: untouched)
  const char* sombra;
  const char* totalMostrado;
  const char* sombraMostrado;
  float totalGuardado, sombraGuardado;
  int mensajes;
};

// A one-storey building of 90 m² measured to its walls' outer faces: a flat
// roof of 1,1 or 1,9 times the floor (99, 171 m²) is taken with one warning
// in the words of the check at open; past twice it (180,9 m²) it is refused
// and the roof kept.
TEST_F(PaginaCubiertasReglas, AFlatRoofLargerThanTheFloorIsTakenWithAWordAndRefusedPastTwiceIt) {
  struct Caso {
    const char* tecleado;
    float guardado;
    const char* titulo;
    const char* dice;
  };
  const Caso casos[] = {
      {"99", 99, "AVISO",
       "Las cubiertas horizontales suman 99 m², más que la superficie útil habitable del edificio (90 m²), como en "
       "un edificio de una planta medido por las caras exteriores de sus muros; se toma tal cual"},
      {"171", 171, "AVISO", "suman 171 m², más que"},
      {"180,9", 90, "Se espera un menor o igual al máximo",
       "Las cubiertas horizontales suman 180,9 m², más del doble (180 m²) de la superficie útil habitable del "
       "edificio (90 m²)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    Edificio e2;
    Preparar(e2);
    Recinto& z = *e2.GetRecinto(0);
    z.Suelo_habitable_m2 = 90;
    z.Volumen_total_m3 = 243;
    z.Cubierta_horiz_sol_m2[0] = 90;
    FormularioDePrueba f(cubiertas::Rellenar(e2, cubiertas::LeerLimites(e2)));
    f.Teclear("ACUBIERTAH1", c.tecleado);
    host.Limpiar();
    cubiertas::GuardarAreas(f, e2);
    EXPECT_FLOAT_EQ(z.Cubierta_horiz_sol_m2[0], c.guardado);
    ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
    EXPECT_EQ(host.mensajes[0].titulo, c.titulo);
    EXPECT_NE(host.mensajes[0].texto.find(c.dice), std::string::npos) << host.mensajes[0].texto;
  }
}

TEST_F(PaginaCubiertasReglas, AreasAreStoredAsShownAndTheShadeNeverExceedsItsTotal) {
  const CasoAreaCubierta casos[] = {
      {"10 and 10", 0, 0, "10", "10", "10,0", "10,0", 10, 10, 0},
      {"10,04 under 10", 10, 0, nullptr, "10,04", "10,0", "10,0", 10, 10, 0},
      {"10,06 under 10", 10, 0, nullptr, "10,06", "10,0", "10,0", 10, 10, 1},
      {"from a file", 10, 10.04f, nullptr, nullptr, "10,0", "10,0", 10, 10, 0},
      // An empty total is refused: it keeps 7, the shade takes its 5.
      {"empty and 5", 7, 0, "", "5", "7,0", "5,0", 7, 5, 1},
      {"12345,67", 0, 0, "12345,67", nullptr, "12345,7", "0,0", 12345.7f, 0, 0},
      // Past five digits the whole number shows and is stored.
      {"123456", 0, 0, "123456", nullptr, "123456,0", "0,0", 123456, 0, 0},
  };
  for (const CasoAreaCubierta& c : casos) {
    // The south area of inclined type 2, and the first horizontal type.
    for (auto [total, sombra] : {std::pair{"ACUBIERTAS12", "ACUBIERTAS12Sombra"},
                                 std::pair{"ACUBIERTAH1", "ACUBIERTAH2"}}) {
      Edificio e2;
      Preparar(e2);
      Construccion k = e2.GetConstruccion();
      k.CubiertasIncl = 1;
      e2.SetConstruccion(k);
      Recinto& z = *e2.GetRecinto(0);
      // A floor the largest roofs typed fit on.
      z.Suelo_habitable_m2 = 200000;
      z.Volumen_total_m3 = 600000;
      const bool inclinada = std::string(total) == "ACUBIERTAS12";
      float& t = inclinada ? z.Cubierta_incl_sur_m2[1] : z.Cubierta_horiz_sol_m2[0];
      float& s = inclinada ? z.Cubierta_incl_sur_Sombra_m2[1] : z.Cubierta_horiz_sombra_m2[0];
      t = c.totalModelo;
      s = c.sombraModelo;
      FormularioDePrueba f(cubiertas::Rellenar(e2, cubiertas::LeerLimites(e2)));
      if (c.total) f.Teclear(total, c.total);
      if (c.sombra) f.Teclear(sombra, c.sombra);
      host.Limpiar();
      cubiertas::GuardarAreas(f, e2);
      const std::string caso = std::string(c.nombre) + " " + total;
      EXPECT_EQ(f.Texto(total), c.totalMostrado) << caso;
      EXPECT_EQ(f.Texto(sombra), c.sombraMostrado) << caso;
      EXPECT_EQ(t, c.totalGuardado) << caso;
      EXPECT_EQ(s, c.sombraGuardado) << caso;
      ASSERT_EQ(static_cast<int>(host.mensajes.size()), c.mensajes) << caso;
      if (c.mensajes == 1 && c.total != nullptr && *c.total == '\0') {
        EXPECT_EQ(host.mensajes[0].titulo, "Se espera un nº real y no una letra");
      } else if (c.mensajes == 1) {
        EXPECT_EQ(host.mensajes[0].texto, "El área total es inferior al área a la sombra");
        EXPECT_EQ(host.mensajes[0].titulo, "Atención. Se pone como área a la sombra el área total");
      }
    }
  }
}

struct CasoUCubierta {
  const char* tecleado;
  const char* mostrado;
  float guardado;
  int mensajes;
};

TEST_F(PaginaCubiertasReglas, UValuesAreValidatedAndStoredAsShown) {
  const CasoUCubierta casos[] = {
      // A U of 0 and an empty text are refused: the 0,50 it had stays.
      {"0", "0,50", 0.5f, 1}, {"10", "10,00", 10, 0}, {"10,01", "1,00", 1, 1},
      {"0,347", "0,35", 0.35f, 0}, {"", "0,50", 0.5f, 1}, {"-5", "0,50", 0.5f, 1},
  };
  for (const CasoUCubierta& c : casos) {
    for (const auto& fila : cubiertas::Filas()) {
      Edificio e2;
      Preparar(e2);
      Construccion k = e2.GetConstruccion();
      k.CubiertasHz = k.CubiertasIncl = 2;
      k.CubiertasOtras = 1;
      e2.SetConstruccion(k);
      Slot(e2, fila.clave).U = 0.5f;
      FormularioDePrueba f(cubiertas::Rellenar(e2, cubiertas::LeerLimites(e2)));
      f.Teclear(fila.u, c.tecleado);
      host.Limpiar();
      cubiertas::GuardarU(f, e2);
      EXPECT_EQ(f.Texto(fila.u), c.mostrado) << fila.u << " " << c.tecleado;
      EXPECT_EQ(Slot(e2, fila.clave).U, c.guardado) << fila.u << " " << c.tecleado;
      EXPECT_EQ(static_cast<int>(host.mensajes.size()), c.mensajes) << fila.u << " " << c.tecleado;
    }
  }
  // A layered construction keeps its exact U; types not in use are not read.
  AnadirCapa(e, &Slot(e, "TechoExt1"), "Teja", "TJ", 0.02f);
  Slot(e, "TechoExt1").U = 0.3456f;
  Slot(e, "TechoInc2").U = 0.7f;
  for (int i = 0; i < 3; ++i) {
    FormularioDePrueba f(Vista());
    f.Teclear("UCUBIERTAH1", "0,9");
    f.Teclear("UCUBIERTAN2", "12");
    host.Limpiar();
    cubiertas::GuardarU(f, e);
    EXPECT_TRUE(host.mensajes.empty());
  }
  EXPECT_EQ(Slot(e, "TechoExt1").U, 0.3456f);
  EXPECT_EQ(Slot(e, "TechoInc2").U, 0.7f);
}

TEST_F(PaginaCubiertasReglas, SelectorsEmptyWhatIsGivenUpAndClearTheResults) {
  Construccion k = e.GetConstruccion();
  k.CubiertasHz = k.CubiertasIncl = 2;
  k.CubiertasOtras = 1;
  k.Renovacion_Buhardilla = {1, 4};
  e.SetConstruccion(k);
  Recinto& z = *e.GetRecinto(0);
  for (std::size_t n = 0; n < 3; ++n)
    for (const auto& o : cubiertas::Orientaciones()) {
      (z.*o.total)[n] = 10;
      (z.*o.sombra)[n] = 1;
    }
  z.Cubierta_adiabatico_m2 = {5, 6};
  z.RCubiertaDUsoMedianera2Reh = 1;
  for (const char* c : {"TechoInc1", "TechoInc2", "TechoInc3", "TechoOtro2"}) Slot(e, c).NombreComposicion = "Losa";
  e.MarcarConResultados();
  // 3 → 1 inclined types: two slots and 24 areas.
  cubiertas::CambiarInclinados(e, 0);
  EXPECT_FALSE(e.TieneResultados());
  EXPECT_EQ(e.GetConstruccion().CubiertasIncl, 0);
  EXPECT_EQ(Slot(e, "TechoInc1").NombreComposicion, "Losa");
  EXPECT_EQ(Slot(e, "TechoInc2").NombreComposicion, "No definido");
  EXPECT_EQ(Slot(e, "TechoInc3").NombreComposicion, "No definido");
  int ceros = 0;
  for (std::size_t n = 0; n < 3; ++n)
    for (const auto& o : cubiertas::Orientaciones()) ceros += ((z.*o.total)[n] == 0) + ((z.*o.sombra)[n] == 0);
  EXPECT_EQ(ceros, 24);
  // Back to 3: "No definido", U 0,00, zero areas.
  cubiertas::CambiarInclinados(e, 2);
  const VistaPagina v = Vista();
  EXPECT_EQ(v.Texto("NombreTechoIncExt3"), "No definido");
  EXPECT_EQ(v.Texto("UCUBIERTAN3"), "0,00");
  EXPECT_EQ(v.Texto("ACUBIERTAS13"), "0,0");
  EXPECT_EQ(v.Visible("GBTechosInclTipo3"), true);
  // The second group of other roofs dropped keeps its level and marks.
  e.MarcarConResultados();
  cubiertas::CambiarOtras(e, 0);
  EXPECT_FALSE(e.TieneResultados());
  EXPECT_EQ(Slot(e, "TechoOtro2").NombreComposicion, "No definido");
  EXPECT_EQ(z.Cubierta_adiabatico_m2[1], 0);
  EXPECT_EQ(z.Cubierta_adiabatico_m2[0], 5);
  EXPECT_EQ(e.GetConstruccion().Renovacion_Buhardilla[1], 4);
  EXPECT_EQ(z.RCubiertaDUsoMedianera2Reh, 1);
  // The colour applies the horizontal count again.
  Slot(e, "TechoExt2").NombreComposicion = "Losa";
  cubiertas::CambiarHorizontales(e, 0, 2);
  EXPECT_EQ(e.GetConstruccion().NColorCubiertasExt, 2);
  EXPECT_EQ(Slot(e, "TechoExt2").NombreComposicion, "No definido");
  // No item: nothing changes.
  cubiertas::CambiarInclinados(e, -1);
  EXPECT_EQ(e.GetConstruccion().CubiertasIncl, 2);
}

// ===========================================================================
// The page in the editor
// ===========================================================================

// Every roof area and mark of a zone.
std::vector<float> AreasDeCubiertas(const Recinto& z) {
  std::vector<float> v(z.Cubierta_horiz_sol_m2.begin(), z.Cubierta_horiz_sol_m2.end());
  v.insert(v.end(), z.Cubierta_horiz_sombra_m2.begin(), z.Cubierta_horiz_sombra_m2.end());
  for (const auto& o : cubiertas::Orientaciones()) {
    v.insert(v.end(), (z.*o.total).begin(), (z.*o.total).end());
    v.insert(v.end(), (z.*o.sombra).begin(), (z.*o.sombra).end());
  }
  for (const auto& o : cubiertas::FilasOtrasCubiertas())
    if (o.campoArea != nullptr) v.insert(v.end(), (z.*o.campoArea).begin(), (z.*o.campoArea).end());
  for (const auto& f : cubiertas::Filas())
    if (f.marca != nullptr) v.push_back(static_cast<float>(z.*f.marca));
  return v;
}

class PaginaCubiertas : public PruebaPaginaEnvolvente {
 protected:
  TDefEdificio& Cubiertas(int edificios = 1) { return Pagina("TSCubiertas", edificios); }
};

struct CasoIdaVueltaCubierta {
  const char* control;
  const char* texto;
  const char* mostrado;
  std::function<float(const Edificio&)> campo;
  float esperado;
};

TEST_F(PaginaCubiertas, EveryEditableControlGoesToItsFieldAndFollowsItsBuilding) {
  TDefEdificio& ed = Cubiertas(2);
  ASSERT_TRUE(ElegirItem(ed.CBTechosOtrosTipo, 1));
  ASSERT_TRUE(ElegirItem(ed.CBTechosInclTipo, 1));
  Cambiar(1);
  ASSERT_TRUE(ElegirItem(ed.CBTechosOtrosTipo, 1));
  ASSERT_TRUE(ElegirItem(ed.CBTechosInclTipo, 1));
  Cambiar(0);
  auto U = [](const char* clave) {
    return [clave](const Edificio& e) { return e.GetComposicion(ElementoDeClave(clave)->slot)->U; };
  };
  auto Z = [](auto campo, std::size_t i) {
    return [campo, i](const Edificio& e) { return (e.GetRecinto(0)->*campo)[i]; };
  };
  const CasoIdaVueltaCubierta casos[] = {
      {"UCUBIERTAN2", "0,347", "0,35", U("TechoInc2"), 0.35f},
      {"UCUBIERTAOL12", "1,5", "1,50", U("TechoVent3"), 1.5f},
      {"UCUBIERTATER2", "0,6", "0,60", U("TechoTerr2"), 0.6f},
      {"ACUBIERTAH1", "250", "250,0", Z(&Recinto::Cubierta_horiz_sol_m2, 0), 250},
      {"ACUBIERTAO12", "12,34", "12,3", Z(&Recinto::Cubierta_incl_oeste_m2, 1), 12.3f},
      {"ACUBIERTAOL32", "44", "44,0", Z(&Recinto::Cubierta_buhardilla_ext_m2, 1), 44},
      {"ACUBIERTATER", "9,99", "10,0", Z(&Recinto::Cubierta_terreno_m2, 0), 10},
  };
  for (const CasoIdaVueltaCubierta& c : casos) {
    ui::TEdit* edit = E(c.control);
    ASSERT_NE(edit, nullptr) << c.control;
    const float otro = c.campo(Edif("Mejora_1"));
    ASSERT_TRUE(Escribir(edit, c.texto)) << c.control;
    Salir(edit);
    EXPECT_EQ(c.campo(Activo()), c.esperado) << c.control;
    EXPECT_EQ(edit->Text(), c.mostrado) << c.control;
    Cambiar(1);
    EXPECT_EQ(E(c.control)->Text(), TextoNumero(otro, std::string(c.control).starts_with("U") ? 2 : 1)) << c.control;
    EXPECT_EQ(c.campo(Activo()), otro) << c.control;
    Cambiar(0);
    EXPECT_EQ(E(c.control)->Text(), c.mostrado) << c.control;
  }
  // Boxes, levels and the colour.
  ASSERT_TRUE(Pulsar(ed.Buscar<ui::TCheckBox>("CBCubiertaInteriorDUso2")));
  EXPECT_EQ(Activo().GetRecinto(0)->RCubiertaInteriorDUso2Reh, 1);
  Activo().MarcarConResultados();
  ASSERT_TRUE(ElegirItem(ed.RGLNATecho2, 3));
  EXPECT_EQ(Activo().GetConstruccion().Renovacion_Buhardilla[1], 3);
  EXPECT_FALSE(Activo().TieneResultados());
  ASSERT_TRUE(ElegirItem(ed.CBColorCubiertas, 2));
  EXPECT_EQ(Activo().GetConstruccion().NColorCubiertasExt, 2);
  Cambiar(1);
  EXPECT_FALSE(ed.Buscar<ui::TCheckBox>("CBCubiertaInteriorDUso2")->Checked());
  EXPECT_EQ(ed.RGLNATecho2->ItemIndex(), 0);
  EXPECT_EQ(ed.CBColorCubiertas->ItemIndex(), 1);
  Cambiar(0);
  EXPECT_TRUE(ed.Buscar<ui::TCheckBox>("CBCubiertaInteriorDUso2")->Checked());
  EXPECT_EQ(ed.RGLNATecho2->ItemIndex(), 3);
  EXPECT_EQ(ed.CBColorCubiertas->ItemIndex(), 2);
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
}

TEST_F(PaginaCubiertas, AFillAloneStoresNothingAndKeepsTheResults) {
  AbrirBloque();
  Activo().GetComposicion(ElementoDeClave("TechoExt1")->slot)->U = 0.347f;
  Edificios(2);
  for (const char* n : {"Viejo", "Mejora_1"}) Edif(n).MarcarConResultados();
  const Construccion c0 = Edif("Viejo").GetConstruccion();
  const Recinto z0 = *Edif("Viejo").GetRecinto(0);
  TDefEdificio& ed = Editor("Global");
  ASSERT_TRUE(ElegirPagina(ed.TSEdificio));
  ASSERT_TRUE(ElegirPagina(ed.TSCubiertas));
  Cambiar(1);
  Cambiar(0);
  ASSERT_TRUE(ElegirPagina(ed.TSSuelos));
  ASSERT_TRUE(ElegirPagina(ed.TSCubiertas));
  for (const char* n : {"Viejo", "Mejora_1"}) EXPECT_TRUE(Edif(n).TieneResultados()) << n;
  EXPECT_EQ(Edif("Viejo").GetConstruccion(), c0);
  EXPECT_EQ(AreasDeCubiertas(*Edif("Viejo").GetRecinto(0)), AreasDeCubiertas(z0));
  EXPECT_EQ(E("UCUBIERTAH1")->Text(), "0,35");
  // Entering and leaving a limit edit stores nothing (of any page).
  Enfocar(E("EUmaxCTECubiertaExt"));
  Salir(E("EUmaxCTECubiertaExt"));
  EXPECT_EQ(Edif("Viejo").GetConstruccion(), c0);
  EXPECT_EQ(Edif("Viejo").GetComposicion(ElementoDeClave("TechoExt1")->slot)->U, 0.347f);
  EXPECT_TRUE(Edif("Viejo").TieneResultados());
  // The page's commit with nothing edited keeps every value.
  ed.GuardarPaginasEdificio();
  EXPECT_EQ(Edif("Viejo").GetComposicion(ElementoDeClave("TechoExt1")->slot)->U, 0.347f);
  EXPECT_EQ(AreasDeCubiertas(*Edif("Viejo").GetRecinto(0)), AreasDeCubiertas(z0));
  EXPECT_TRUE(Edif("Viejo").TieneResultados());
  // A shade from a file that shows as its total takes the total's value
  // at the next store, without a box.
  Edif("Viejo").GetRecinto(0)->Cubierta_horiz_sombra_m2[0] = 220.04f;
  ed.RellenarPagina(ed.TSCubiertas);
  EXPECT_EQ(E("ACUBIERTAH2")->Text(), "220,0");
  ed.GuardarPaginasEdificio();
  EXPECT_EQ(Edif("Viejo").GetRecinto(0)->Cubierta_horiz_sombra_m2[0], 220.0f);
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
  Edif("Viejo").MarcarConResultados();
  // A click on a limit edit clears the results, and only that.
  ASSERT_TRUE(Pulsar(E("EUmaxCTECubiertaExt")));
  EXPECT_FALSE(Edif("Viejo").TieneResultados());
  EXPECT_EQ(Edif("Viejo").GetConstruccion(), c0);
}

TEST_F(PaginaCubiertas, SelectorsThroughTheWindow) {
  TDefEdificio& ed = Cubiertas();
  Activo().MarcarConResultados();
  ASSERT_TRUE(ElegirItem(ed.CBTechosHzTipo, 2));
  EXPECT_EQ(Activo().GetConstruccion().CubiertasHz, 2);
  EXPECT_TRUE(ed.Buscar<ui::TGroupBox>("GBTechosHzTipo3")->Visible());
  EXPECT_EQ(E("NombreTechoExt3")->Text(), "No definido");
  ASSERT_TRUE(ElegirItem(ed.CBTechosOtrosTipo, 1));
  EXPECT_TRUE(ed.Buscar<ui::TGroupBox>("GBTechosOtrosTipo2")->Visible());
  ASSERT_TRUE(ElegirItem(ed.CBTechosHzTipo, 0));
  EXPECT_FALSE(ed.Buscar<ui::TGroupBox>("GBTechosHzTipo2")->Visible());
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_TRUE(host.mensajes.empty());
}

class PaginaCubiertasElegir : public ConElegir<PaginaCubiertas> {};

TEST_F(PaginaCubiertasElegir, EveryButtonOpensTheChooserAndEveryRowShowsItsPicture) {
  TDefEdificio& ed = Cubiertas();
  ASSERT_TRUE(ElegirItem(ed.CBTechosHzTipo, 2));
  ASSERT_TRUE(ElegirItem(ed.CBTechosInclTipo, 2));
  ASSERT_TRUE(ElegirItem(ed.CBTechosOtrosTipo, 1));
  for (const FilaElemento& f : cubiertas::Filas()) {
    Activo().MarcarConResultados();
    ed.DatosCubiertas->Hide();
    AlMostrarModal modal;
    Responder(modal, Respuesta::Aceptar);
    ASSERT_TRUE(Pulsar(ed.Buscar<ui::TSpeedButton>(f.boton))) << f.boton;
    EXPECT_EQ(modal.Mostrados(), std::vector<std::string>{"FMuros"}) << f.boton;
    EXPECT_EQ(abiertos.back().first, f.clave);
    EXPECT_EQ(abiertos.back().second, TipoDeElemento(f.clave));
    EXPECT_EQ(E(f.nombre)->Text(), "Elegida") << f.boton;
    EXPECT_TRUE(ed.DatosCubiertas->Visible()) << f.boton;
    EXPECT_EQ(ed.DatosCubiertas->Lines->Get(1), "Bloque (0,200m)") << f.boton;
    EXPECT_FALSE(Activo().TieneResultados()) << f.boton;
    // The row's picture: its group's file, the build-up, the clearing.
    Activo().MarcarConResultados();
    ed.ImageTecho->Picture->Clear();
    ed.DatosCubiertas->Hide();
    form->ElementoEditado.clear();
    ASSERT_TRUE(Pulsar(E(f.nombre))) << f.nombre;
    EXPECT_EQ(form->ElementoEditado, f.clave);
    EXPECT_FALSE(ed.ImageTecho->Picture->Empty()) << f.nombre;
    EXPECT_TRUE(ed.DatosCubiertas->Visible()) << f.nombre;
    EXPECT_FALSE(Activo().TieneResultados()) << f.nombre;
  }
  EXPECT_EQ(FMuros, nullptr);
  EXPECT_EQ(ImagenElemento(PaginaEnvolvente::Cubiertas, "TechoHz"), "\\bmp\\CubiertaHz.bmp");
  EXPECT_EQ(ImagenElemento(PaginaEnvolvente::Cubiertas, "TechoInc"), "\\bmp\\Techo_Inclinado.bmp");
  EXPECT_EQ(ImagenElemento(PaginaEnvolvente::Cubiertas, "TechoOtro"), "\\bmp\\CubiertaOtro.bmp");
  EXPECT_EQ(ImagenElemento(PaginaEnvolvente::Cubiertas, "techohz"), "");
}

TEST_F(PaginaCubiertas, EveryInclinedAreaEditShowsItsRow) {
  TDefEdificio& ed = Cubiertas();
  for (const auto& o : cubiertas::Orientaciones())
    for (const std::string& edit : {cubiertas::EditArea(o, 1), cubiertas::EditSombra(o, 1)}) {
      Activo().MarcarConResultados();
      form->ElementoEditado.clear();
      ASSERT_TRUE(Pulsar(E(edit.c_str()))) << edit;
      EXPECT_EQ(form->ElementoEditado, "TechoInc1") << edit;
      EXPECT_FALSE(Activo().TieneResultados()) << edit;
    }
  (void)ed;
}

// ===========================================================================
// Pictures
// ===========================================================================

class CapturasPaginaCubiertas : public PaginaCubiertas {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    PaginaCubiertas::SetUp();
  }
};

TEST_F(CapturasPaginaCubiertas, TheRoofsPageOfTheResidentialBlock) {
  TDefEdificio& ed = Cubiertas();
  ed.SetWindowState(ui::wsNormal);
  ed.SetBounds(0, 0, 1280, 900);
  ASSERT_TRUE(ElegirItem(ed.CBTechosInclTipo, 1));
  ASSERT_TRUE(ElegirItem(ed.CBTechosOtrosTipo, 1));
  AnadirCapa(Activo(), Activo().GetComposicion(ElementoDeClave("TechoExt1")->slot), "Teja cerámica", "TJ", 0.02f);
  AnadirCapa(Activo(), Activo().GetComposicion(ElementoDeClave("TechoExt1")->slot), "Forjado", "FU", 0.3f);
  ed.RellenarPagina(ed.TSCubiertas);
  ASSERT_TRUE(Pulsar(E("UCUBIERTAH1")));
  QApplication::processEvents();
  EXPECT_FALSE(ui::prueba::Capturar(ed, "cubiertas_bloque").empty());
}

}  // namespace
}  // namespace editor::prueba
