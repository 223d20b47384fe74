// The floors page: its rules as tables (fill, stores, selectors, perimeter
// insulation) and the page in the editor as a user works it.

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>

#include "app/entry/funbas.h"
#include "app/ui/building/suelos_reglas.h"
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

class PaginaSuelosReglas : public PruebaEditor {
 protected:
  void SetUp() override {
    PruebaEditor::SetUp();
    Preparar(e);
  }
  VistaPagina Vista() { return suelos::Rellenar(e, suelos::LeerLimites(e)); }
  void Tipos(int terreno, int otros) {
    Construccion k = e.GetConstruccion();
    k.SuelosTerreno = terreno;
    k.SuelosOtros = otros;
    e.SetConstruccion(k);
  }
  Edificio e;
};

// A file without a family reads it as -1; the page still shows its first
// type, so the count shows "1", and showing stores nothing.
TEST_F(PaginaSuelosReglas, AFamilyReadWithoutTypesShowsOneType) {
  Construccion k = e.GetConstruccion();
  k.SuelosTerreno = -1;
  struct Caso {
    int ultimo;
    int mostrado;
  };
  for (Caso c : {Caso{-1, 0}, Caso{0, 0}, Caso{1, 1}}) {
    k.SuelosOtros = c.ultimo;
    e.SetConstruccion(k);
    const VistaPagina v = Vista();
    EXPECT_EQ(v.indices.at("CBSuelosTipo"), 0);
    EXPECT_EQ(v.indices.at("CBSuelosOtrosTipo"), c.mostrado) << c.ultimo;
    EXPECT_EQ(e.GetConstruccion().SuelosOtros, c.ultimo);
    EXPECT_EQ(e.GetConstruccion().SuelosTerreno, -1);
  }
}

struct CasoAislamiento {
  float profundidad;
  const char* tipo;
  bool caja;
  std::optional<bool> ancho, resistencia;
};

TEST_F(PaginaSuelosReglas, DepthAndInsulationKindDecideWhatTheGroundFloorShows) {
  const CasoAislamiento casos[] = {
      {0.5f, "Periferico", true, true, true},
      {0.6f, "Periferico", false, true, true},
      {0.0f, "Continuo", true, false, true},
      {0.0f, "SinAislamiento", true, false, false},
      {0.54f, "Otro", false, std::nullopt, std::nullopt},
  };
  for (const CasoAislamiento& c : casos) {
    Construccion k = e.GetConstruccion();
    k.Profundidad_suelo_enterrado_m[0] = c.profundidad;
    k.Tipo_aislamiento_suelo[0] = c.tipo;
    e.SetConstruccion(k);
    const VistaPagina v = Vista();
    EXPECT_EQ(v.Visible("GBAislamiento"), c.caja && std::string(c.tipo) != "Otro") << c.profundidad << c.tipo;
    EXPECT_EQ(v.Visible("D1"), c.ancho) << c.tipo;
    EXPECT_EQ(v.Visible("LD1"), c.ancho) << c.tipo;
    EXPECT_EQ(v.Visible("Ra1"), c.resistencia) << c.tipo;
    EXPECT_EQ(v.Visible("LRa1"), c.resistencia) << c.tipo;
    EXPECT_EQ(v.marcas.at("RBPeriferico"), std::string(c.tipo) == "Periferico");
    EXPECT_EQ(v.marcas.at("RBContinuo"), std::string(c.tipo) == "Continuo");
    EXPECT_EQ(v.marcas.at("RBSinAislamiento"), std::string(c.tipo) == "SinAislamiento");
  }
}

TEST_F(PaginaSuelosReglas, CodeMethodUValuesComeFromTheModelAsShown) {
  Tipos(0, 0);  // types 2 and 3 and other floors of type 2 not in use: computed too
  Construccion k = e.GetConstruccion();
  for (std::size_t n = 0; n < 3; ++n) {
    k.Profundidad_suelo_enterrado_m[n] = 0.34f + static_cast<float>(n);
    k.D_Longitud_aislamiento_m[n] = 1.04f;
    k.Ra_Resitencia_aislante_m2K_W[n] = 1.254f;
    e.GetRecinto(0)->Suelo_al_terreno_m2[n] = 120.04f;
    e.GetRecinto(0)->Perimetro_Ext_Suelo_Terreno_m[n] = 45.06f;
  }
  k.Tipo_aislamiento_suelo = {"Periferico", "Continuo", "SinAislamiento"};
  k.Renovacion_Otro_Local_suelo = {1, 4};
  k.TextoAuxiliarConstruccion = "Si";
  e.SetConstruccion(k);
  for (const char* c : {"SueloTerr1", "SueloTerr2", "SueloTerr3"}) Slot(e, c).U = 0.456f;
  Recinto& z = *e.GetRecinto(0);
  for (std::size_t g = 0; g < 2; ++g) {
    z.Suelo_otro_local_m2[g] = 30.04f;
    z.Suelo_otro_local_ext_m2[g] = 70;
    z.Suelo_vacio_sanitario_m2[g] = 90.06f;
    z.Perimetro_Ext_Vacio_Sanitario_m[g] = 38;
  }
  for (const char* c : {"SueloVent1", "SueloVent3"}) Slot(e, c).U = 1.234f;
  for (const char* c : {"MuroExt8", "MuroExt9"}) Slot(e, c).U = 2.5f;
  for (const char* c : {"SueloOtro1", "SueloOtro3"}) Slot(e, c).U = 0.876f;
  const VistaPagina v = Vista();
  const char* tipos[] = {"Periferico", "Continuo", "SinAislamiento"};
  const char* edits[] = {"EUCTESueloTerreno", "EUCTESueloTerreno2", "EUCTESueloTerreno3"};
  for (int n = 0; n < 3; ++n) {
    const float u = FunBas->CalcularUSolera(0.46f, 120, 45.1f, ComoSeMuestra(0.34 + n, 1), tipos[n], 1, 1.25f);
    EXPECT_EQ(v.Texto(edits[n]), TextoNumero(u, 2)) << edits[n];
  }
  // The floors to the unconditioned space as the engine uses them: U' = 1,234
  // ("U real"), "+ Aislado" (1,481 < 2,5), ratio 30,04 / 70 = 0,4291 between
  // 0,25 and 0,5 (0,7166 of the way); level 1: b = 0,99 - 0,02 x 0,7166 =
  // 0,9757, 1,234 x 0,9757 = 1,204; level 4: b = 1 - 0,01 x 0,7166 = 0,9928,
  // 1,234 x 0,9928 = 1,225.
  EXPECT_EQ(v.Texto("EUCTESueloOLocal"), "1,20");
  EXPECT_EQ(v.Texto("EUCTESueloOLocal2"), "1,23");
  EXPECT_EQ(v.Texto("EUCTESueloVacio1"), TextoNumero(FunBas->CalcularUSueloVentilado(0.88f, 90.1f, 38), 2));
  EXPECT_EQ(v.Texto("EUCTESueloVacio2"), v.Texto("EUCTESueloVacio1"));
  EXPECT_EQ(v.Visible("GBSuelosTipo2"), false);
  EXPECT_EQ(v.Visible("GBSuelosOtrosTipo2"), false);
}

TEST_F(PaginaSuelosReglas, ObjectiveModeAndMarksDecideWhatIsColoured) {
  using enum ColorEdit;
  // D3: SueloExtMax 0,41.
  Slot(e, "SueloExt1").U = 0.42f;
  Slot(e, "SueloExt2").U = 0.41f;
  struct Caso {
    const char* objetivo;
    const char* modo;
    int marca;
    std::optional<ColorEdit> ex1, ex2;
  };
  const Caso casos[] = {
      {"Certificacion", "Nuevo", 0, Rojo, Blanco},       {"No_Existe", "Nuevo", 0, Rojo, Blanco},
      {"Simulacion", "Nuevo", 1, Blanco, Blanco},         {"Certificacion", "Existente", 0, Blanco, Blanco},
      {"Certificacion", "Existente", 1, Rojo, Blanco},
  };
  for (const Caso& c : casos) {
    Preparar(e, c.objetivo, c.modo);
    e.GetRecinto(0)->RSueloExterior1Reh = c.marca;
    e.GetRecinto(0)->RSueloExterior2Reh = c.marca;
    const VistaPagina v = Vista();
    EXPECT_EQ(v.Color("USUELOEX1"), c.ex1) << c.objetivo << " " << c.modo;
    EXPECT_EQ(v.Color("USUELOEX12"), c.ex2) << c.objetivo << " " << c.modo;
    EXPECT_EQ(v.marcas.at("CBSueloExterior1"), c.marca == 1);
    EXPECT_EQ(v.Texto("EUmaxCTESueloExterior"), "0,41");
    EXPECT_EQ(v.Visible("PUDefectoSuelosExistentes"), std::string(c.modo) != "Nuevo");
  }
}

struct CasoSuelo {
  const char* edit;
  const char* tecleado;
  const char* mostrado;
  std::function<float(const Edificio&)> campo;
  float guardado;
  std::vector<std::string> titulos;
};

TEST_F(PaginaSuelosReglas, StoresValidateByKeyAndKeepTheValueAsShown) {
  auto U = [](const char* clave) {
    return [clave](const Edificio& e) { return e.GetComposicion(ElementoDeClave(clave)->slot)->U; };
  };
  auto C = [](auto campo) { return [campo](const Edificio& e) { return (e.GetConstruccion().*campo)[0]; }; };
  auto Z = [](auto campo) { return [campo](const Edificio& e) { return (e.GetRecinto(0)->*campo)[0]; }; };
  const std::string letra = "Se espera un nº real y no una letra";
  const std::string minimo = "Se espera un mayor o igual al mínimo";
  const std::string maximo = "Se espera un menor o igual al máximo";
  const CasoSuelo casos[] = {
      {"USUELOTE1", "0,357", "0,36", U("SueloTerr1"), 0.36f, {}},
      {"USUELOEX1", "12", "1,00", U("SueloExt1"), 1, {maximo}},
      {"USUELOOL3", "0,5", "0,50", U("MuroExt8"), 0.5f, {}},
      // Refused entries keep what the building had (0 here).
      {"Profundidad1", "-2", "0,0", C(&Construccion::Profundidad_suelo_enterrado_m), 0, {minimo}},
      {"Ra1", "abc", "0,00", C(&Construccion::Ra_Resitencia_aislante_m2K_W), 0, {letra}},
      {"Ra1", "", "0,00", C(&Construccion::Ra_Resitencia_aislante_m2K_W), 0, {letra}},
      {"Ra1", "0", "0,00", C(&Construccion::Ra_Resitencia_aislante_m2K_W), 0, {}},
      {"D1", "1,26", "1,3", C(&Construccion::D_Longitud_aislamiento_m), 1.3f, {}},
      {"EPerimetroSueloTerreno", "-5", "0,0", Z(&Recinto::Perimetro_Ext_Suelo_Terreno_m), 0, {minimo}},
      {"ASUELOTE1", "12345,67", "12345,7", Z(&Recinto::Suelo_al_terreno_m2), 12345.7f, {}},
      {"ASUELOOL2", "123456", "123456,0", Z(&Recinto::Suelo_vacio_sanitario_m2), 123456, {}},
      {"EPerimetroVacioSani", "", "0,0", Z(&Recinto::Perimetro_Ext_Vacio_Sanitario_m), 0, {letra}},
      {"ASUELOADI", "-1", "0,0", Z(&Recinto::Suelo_adiabatico_m2), 0, {minimo}},
  };
  for (const CasoSuelo& c : casos) {
    Edificio e2;
    Preparar(e2);
    // A floor the largest floors on the ground typed fit under.
    e2.GetRecinto(0)->Suelo_habitable_m2 = 200000;
    e2.GetRecinto(0)->Volumen_total_m3 = 600000;
    FormularioDePrueba f(suelos::Rellenar(e2, suelos::LeerLimites(e2)));
    f.Teclear(c.edit, c.tecleado);
    host.Limpiar();
    suelos::GuardarU(f, e2);
    suelos::GuardarAreas(f, e2);
    EXPECT_EQ(f.Texto(c.edit), c.mostrado) << c.edit << " " << c.tecleado;
    EXPECT_EQ(c.campo(e2), c.guardado) << c.edit << " " << c.tecleado;
    std::vector<std::string> titulos;
    for (const auto& m : host.mensajes) titulos.push_back(m.titulo);
    EXPECT_EQ(titulos, c.titulos) << c.edit << " " << c.tecleado;
  }
}

// A one-storey building of 90 m² measured to its walls' outer faces: a slab
// of 1,1 or 1,9 times the floor (99, 171 m²) is taken with one warning in
// the words of the check at open; past twice it (180,9 m²) it is refused
// and the slab kept. A slab the floor already passes says nothing again.
TEST_F(PaginaSuelosReglas, ASlabLargerThanTheFloorIsTakenWithAWordAndRefusedPastTwiceIt) {
  struct Caso {
    float antes;
    const char* tecleado;
    float guardado;
    const char* titulo;  // of the one box; none when empty
    const char* dice;
  };
  const Caso casos[] = {
      {90, "99", 99, "AVISO",
       "Los suelos en contacto con el terreno suman 99 m², más que la superficie útil habitable del edificio (90 m²), "
       "como en un edificio de una planta medido por las caras exteriores de sus muros; se toma tal cual"},
      {90, "171", 171, "AVISO", "suman 171 m², más que"},
      {99, "171", 171, "", ""},
      {90, "180", 180, "AVISO", "suman 180 m², más que"},
      {90, "180,9", 90, "Se espera un menor o igual al máximo",
       "Los suelos en contacto con el terreno suman 180,9 m², más del doble (180 m²) de la superficie útil "
       "habitable del edificio (90 m²): ningún edificio tiene tanto, aun medido por las caras exteriores de sus "
       "muros; se toma un valor de: 90,0 m²"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.antes) + " " + c.tecleado);
    Edificio e2;
    Preparar(e2);
    Recinto& z = *e2.GetRecinto(0);
    z.Suelo_habitable_m2 = 90;
    z.Volumen_total_m3 = 243;
    z.Suelo_al_terreno_m2[0] = c.antes;
    FormularioDePrueba f(suelos::Rellenar(e2, suelos::LeerLimites(e2)));
    f.Teclear("ASUELOTE1", c.tecleado);
    host.Limpiar();
    suelos::GuardarAreas(f, e2);
    EXPECT_FLOAT_EQ(z.Suelo_al_terreno_m2[0], c.guardado);
    if (*c.titulo == '\0') {
      EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
      continue;
    }
    ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
    EXPECT_EQ(host.mensajes[0].titulo, c.titulo);
    EXPECT_NE(host.mensajes[0].texto.find(c.dice), std::string::npos) << host.mensajes[0].texto;
  }
}

TEST_F(PaginaSuelosReglas, ALayeredConstructionAndTypesNotInUseKeepTheirValues) {
  AnadirCapa(e, &Slot(e, "SueloTerr1"), "Solera", "SO", 0.15f);
  Slot(e, "SueloTerr1").U = 0.4567f;
  Slot(e, "SueloTerr2").U = 0.7f;
  Slot(e, "SueloExt2").U = 0.8f;
  for (int i = 0; i < 3; ++i) {
    FormularioDePrueba f(Vista());
    f.Teclear("USUELOTE1", "0,9");
    f.Teclear("USUELOTE12", "12");
    f.Teclear("USUELOEX12", "xx");
    f.Teclear("ASUELOTE12", "-3");
    f.marcas["CBSueloTerreno3"] = true;  // marks are stored whatever the types
    host.Limpiar();
    suelos::GuardarU(f, e);
    suelos::GuardarAreas(f, e);
    EXPECT_TRUE(host.mensajes.empty());
  }
  EXPECT_EQ(Slot(e, "SueloTerr1").U, 0.4567f);
  EXPECT_EQ(Slot(e, "SueloTerr2").U, 0.7f);
  EXPECT_EQ(Slot(e, "SueloExt2").U, 0.8f);
  EXPECT_EQ(e.GetRecinto(0)->RSueloTerreno3Reh, 1);
}

TEST_F(PaginaSuelosReglas, TheInsulationButtonsStoreTheThreeKindsAndNoneKeepsTheStoredOne) {
  Construccion k = e.GetConstruccion();
  k.Tipo_aislamiento_suelo = {"Periferico", "Continuo", "Continuo"};
  e.SetConstruccion(k);
  FormularioDePrueba f(Vista());
  f.marcas["RBPeriferico"] = false;
  f.marcas["RBSinAislamiento"] = true;
  f.marcas["RBContinuo2"] = false;
  f.marcas["RBPeriferico2"] = true;
  f.marcas["RBContinuo3"] = false;  // none ticked: kept
  e.MarcarConResultados();
  suelos::GuardarAislamientos(f, e);
  const std::array<std::string, 3> esperado = {"SinAislamiento", "Periferico", "Continuo"};
  EXPECT_EQ(e.GetConstruccion().Tipo_aislamiento_suelo, esperado);
  EXPECT_FALSE(e.TieneResultados());
}

TEST_F(PaginaSuelosReglas, SelectorsEmptyWhatIsGivenUp) {
  Tipos(2, 1);
  Construccion k = e.GetConstruccion();
  k.Tipo_aislamiento_suelo = {"Periferico", "Periferico", "Continuo"};
  k.Profundidad_suelo_enterrado_m = {1, 2, 3};
  k.Renovacion_Otro_Local_suelo = {2, 3};
  e.SetConstruccion(k);
  Recinto& z = *e.GetRecinto(0);
  z.Suelo_al_terreno_m2 = {10, 20, 30};
  z.Perimetro_Ext_Suelo_Terreno_m = {1, 2, 3};
  for (auto campo : {&Recinto::Suelo_ext_m2, &Recinto::Suelo_otro_local_m2, &Recinto::Suelo_otro_local_ext_m2,
                     &Recinto::Suelo_vacio_sanitario_m2, &Recinto::Perimetro_Ext_Vacio_Sanitario_m,
                     &Recinto::Suelo_adiabatico_m2})
    (z.*campo) = {5, 6};
  const char* otros2[] = {"SueloExt2", "SueloVent3", "MuroExt9", "SueloOtro3", "SueloOtro4", "SueloInt2", "SueloInt4"};
  for (const char* c : {"SueloTerr1", "SueloTerr2", "SueloTerr3"}) Slot(e, c).NombreComposicion = "Solera";
  for (const char* c : otros2) Slot(e, c).NombreComposicion = "Forjado";
  e.MarcarConResultados();
  suelos::CambiarTerreno(e, 0);
  EXPECT_FALSE(e.TieneResultados());
  EXPECT_EQ(e.GetConstruccion().SuelosTerreno, 0);
  EXPECT_EQ(Slot(e, "SueloTerr1").NombreComposicion, "Solera");
  for (std::size_t n : {1u, 2u}) {
    EXPECT_EQ(e.GetConstruccion().Tipo_aislamiento_suelo[n], "SinAislamiento");
    EXPECT_EQ(e.GetConstruccion().Profundidad_suelo_enterrado_m[n], 0);
    EXPECT_EQ(z.Suelo_al_terreno_m2[n], 0);
    EXPECT_EQ(z.Perimetro_Ext_Suelo_Terreno_m[n], 0);
  }
  EXPECT_EQ(Slot(e, "SueloTerr2").NombreComposicion, "No definido");
  EXPECT_EQ(Slot(e, "SueloTerr3").NombreComposicion, "No definido");
  EXPECT_EQ(z.Suelo_al_terreno_m2[0], 10);
  // Other floors: seven slots, six zone fields and the level.
  suelos::CambiarOtros(e, 0);
  for (const char* c : otros2) EXPECT_EQ(Slot(e, c).NombreComposicion, "No definido") << c;
  for (auto campo : {&Recinto::Suelo_ext_m2, &Recinto::Suelo_otro_local_m2, &Recinto::Suelo_otro_local_ext_m2,
                     &Recinto::Suelo_vacio_sanitario_m2, &Recinto::Perimetro_Ext_Vacio_Sanitario_m,
                     &Recinto::Suelo_adiabatico_m2}) {
    EXPECT_EQ((z.*campo)[1], 0);
    EXPECT_EQ((z.*campo)[0], 5);
  }
  EXPECT_EQ(e.GetConstruccion().Renovacion_Otro_Local_suelo[1], 0);
  EXPECT_EQ(e.GetConstruccion().Renovacion_Otro_Local_suelo[0], 2);
  // No item selected: nothing is stored.
  suelos::CambiarTerreno(e, -1);
  EXPECT_EQ(e.GetConstruccion().SuelosTerreno, 0);
}

// ===========================================================================
// The page in the editor
// ===========================================================================

class PaginaSuelos : public PruebaPaginaEnvolvente {
 protected:
  TDefEdificio& Suelos(int edificios = 1) { return Pagina("TSSuelos", edificios); }
};

struct CasoIdaVueltaSuelo {
  const char* control;
  const char* texto;
  const char* mostrado;
  std::function<float(const Edificio&)> campo;
  float esperado;
  int decimales;
};

TEST_F(PaginaSuelos, EveryEditableControlGoesToItsFieldAndFollowsItsBuilding) {
  TDefEdificio& ed = Suelos(2);
  for (int b : {1, 0}) {
    ASSERT_TRUE(ElegirItem(ed.CBSuelosOtrosTipo, 1));
    ASSERT_TRUE(ElegirItem(ed.CBSuelosTipo, 2));
    Cambiar(b);
  }
  // Perimeter insulation on type 3, so that its width and resistance show.
  ed.Buscar<ui::TRadioButton>("RBPeriferico3")->SetChecked(true);
  ASSERT_TRUE(ed.Buscar<ui::TEdit>("Ra13")->Visible());
  auto U = [](const char* clave) {
    return [clave](const Edificio& e) { return e.GetComposicion(ElementoDeClave(clave)->slot)->U; };
  };
  auto C = [](auto campo, std::size_t i) {
    return [campo, i](const Edificio& e) { return (e.GetConstruccion().*campo)[i]; };
  };
  auto Z = [](auto campo, std::size_t i) {
    return [campo, i](const Edificio& e) { return (e.GetRecinto(0)->*campo)[i]; };
  };
  const CasoIdaVueltaSuelo casos[] = {
      {"USUELOTE13", "0,357", "0,36", U("SueloTerr3"), 0.36f, 2},
      {"USUELOOL22", "1,5", "1,50", U("SueloOtro3"), 1.5f, 2},
      {"USUELOPID2", "0,8", "0,80", U("SueloInt4"), 0.8f, 2},
      {"Profundidad12", "0,44", "0,4", C(&Construccion::Profundidad_suelo_enterrado_m, 1), 0.4f, 1},
      {"Ra13", "2,345", "2,35", C(&Construccion::Ra_Resitencia_aislante_m2K_W, 2), 2.35f, 2},
      {"ASUELOTE12", "75,55", "75,6", Z(&Recinto::Suelo_al_terreno_m2, 1), 75.6f, 1},
      {"EPerimetroSueloTerreno3", "31", "31,0", Z(&Recinto::Perimetro_Ext_Suelo_Terreno_m, 2), 31, 1},
      {"ASUELOOL32", "44", "44,0", Z(&Recinto::Suelo_otro_local_ext_m2, 1), 44, 1},
      {"EPerimetroVacioSani2", "12,5", "12,5", Z(&Recinto::Perimetro_Ext_Vacio_Sanitario_m, 1), 12.5f, 1},
  };
  for (const CasoIdaVueltaSuelo& c : casos) {
    ui::TEdit* edit = E(c.control);
    ASSERT_NE(edit, nullptr) << c.control;
    const float otro = c.campo(Edif("Mejora_1"));
    ASSERT_TRUE(Escribir(edit, c.texto)) << c.control;
    Salir(edit);
    EXPECT_EQ(c.campo(Activo()), c.esperado) << c.control;
    EXPECT_EQ(edit->Text(), c.mostrado) << c.control;
    Cambiar(1);
    EXPECT_EQ(E(c.control)->Text(), TextoNumero(otro, c.decimales)) << c.control;
    EXPECT_EQ(c.campo(Activo()), otro) << c.control;
    Cambiar(0);
    EXPECT_EQ(E(c.control)->Text(), c.mostrado) << c.control;
  }
  // Boxes, insulation and levels.
  ASSERT_TRUE(Pulsar(ed.Buscar<ui::TCheckBox>("CBSueloVacio2")));
  EXPECT_EQ(Activo().GetRecinto(0)->RSueloVacio2Reh, 1);
  Activo().MarcarConResultados();
  ed.Buscar<ui::TRadioButton>("RBContinuo3")->SetChecked(true);
  EXPECT_EQ(Activo().GetConstruccion().Tipo_aislamiento_suelo[2], "Continuo");
  EXPECT_TRUE(ed.Buscar<ui::TEdit>("Ra13")->Visible());
  EXPECT_FALSE(ed.Buscar<ui::TEdit>("D13")->Visible());  // refilled
  EXPECT_FALSE(Activo().TieneResultados());
  Activo().MarcarConResultados();
  ASSERT_TRUE(ElegirItem(ed.RGLNASuelo2, 4));
  EXPECT_EQ(Activo().GetConstruccion().Renovacion_Otro_Local_suelo[1], 4);
  EXPECT_FALSE(Activo().TieneResultados());
  Cambiar(1);
  EXPECT_FALSE(ed.Buscar<ui::TCheckBox>("CBSueloVacio2")->Checked());
  EXPECT_FALSE(ed.Buscar<ui::TRadioButton>("RBContinuo3")->Checked());
  EXPECT_EQ(ed.RGLNASuelo2->ItemIndex(), 0);
  Cambiar(0);
  EXPECT_TRUE(ed.Buscar<ui::TCheckBox>("CBSueloVacio2")->Checked());
  EXPECT_TRUE(ed.Buscar<ui::TRadioButton>("RBContinuo3")->Checked());
  EXPECT_EQ(ed.RGLNASuelo2->ItemIndex(), 4);
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
}

TEST_F(PaginaSuelos, AFillAloneStoresNothingAndHiddenTypesHoldNoOtherBuildingsText) {
  AbrirBloque();
  Activo().GetComposicion(ElementoDeClave("SueloTerr1")->slot)->U = 0.357f;
  Edificios(2);
  // The improvement has three ground types; the base one type only.
  Construccion k = Edif("Mejora_1").GetConstruccion();
  k.SuelosTerreno = 2;
  Edif("Mejora_1").SetConstruccion(k);
  Edif("Mejora_1").GetRecinto(0)->Suelo_al_terreno_m2[2] = 77;
  Construccion b = Edif("Viejo").GetConstruccion();
  b.SuelosTerreno = 0;
  Edif("Viejo").SetConstruccion(b);
  Edif("Viejo").GetRecinto(0)->Suelo_al_terreno_m2[2] = 0;
  for (const char* n : {"Viejo", "Mejora_1"}) Edif(n).MarcarConResultados();
  const Construccion c0 = Edif("Viejo").GetConstruccion();
  const Construccion c1 = Edif("Mejora_1").GetConstruccion();
  TDefEdificio& ed = Editor("Global");
  ASSERT_TRUE(ElegirPagina(ed.TSEdificio));
  ASSERT_TRUE(ElegirPagina(ed.TSSuelos));
  Cambiar(1);
  EXPECT_EQ(E("ASUELOTE13")->Text(), "77,0");
  Cambiar(0);
  EXPECT_FALSE(ed.Buscar<ui::TGroupBox>("GBSuelosTipo3")->Visible());
  EXPECT_EQ(E("ASUELOTE13")->Text(), "0,0");  // not the improvement's 77
  ASSERT_TRUE(ElegirPagina(ed.TSCubiertas));
  ASSERT_TRUE(ElegirPagina(ed.TSSuelos));
  for (const char* n : {"Viejo", "Mejora_1"}) EXPECT_TRUE(Edif(n).TieneResultados()) << n;
  EXPECT_EQ(Edif("Viejo").GetConstruccion(), c0);
  EXPECT_EQ(Edif("Mejora_1").GetConstruccion(), c1);
  EXPECT_EQ(E("USUELOTE1")->Text(), "0,36");
  for (const char* limite : {"EUmaxCTESueloTerreno", "EUCTESueloTerreno2"}) {
    Enfocar(E(limite));
    Salir(E(limite));
  }
  ed.GuardarPaginasEdificio();
  EXPECT_EQ(Edif("Viejo").GetComposicion(ElementoDeClave("SueloTerr1")->slot)->U, 0.357f);
  EXPECT_EQ(Edif("Viejo").GetConstruccion(), c0);
  EXPECT_TRUE(Edif("Viejo").TieneResultados());
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
  // A click on the insulation frame clears, storing nothing.
  ASSERT_TRUE(Pulsar(ed.Buscar<ui::TGroupBox>("GBAislamiento")));
  EXPECT_FALSE(Edif("Viejo").TieneResultados());
  EXPECT_EQ(Edif("Viejo").GetConstruccion(), c0);
}

TEST_F(PaginaSuelos, SelectorsThroughTheWindow) {
  TDefEdificio& ed = Suelos();
  Activo().MarcarConResultados();
  ASSERT_TRUE(ElegirItem(ed.CBSuelosTipo, 2));
  EXPECT_TRUE(ed.Buscar<ui::TGroupBox>("GBSuelosTipo3")->Visible());
  EXPECT_EQ(E("NombreSueloTerr3")->Text(), "No definido");
  ASSERT_TRUE(ElegirItem(ed.CBSuelosTipo, 0));
  EXPECT_FALSE(ed.Buscar<ui::TGroupBox>("GBSuelosTipo2")->Visible());
  EXPECT_EQ(Activo().GetRecinto(0)->Suelo_al_terreno_m2[1], 0);
  EXPECT_FALSE(Activo().TieneResultados());
  ASSERT_TRUE(ElegirItem(ed.CBSuelosOtrosTipo, 1));
  EXPECT_TRUE(ed.Buscar<ui::TGroupBox>("GBSuelosOtrosTipo2")->Visible());
  EXPECT_TRUE(host.mensajes.empty());
}

class PaginaSuelosElegir : public ConElegir<PaginaSuelos> {};

TEST_F(PaginaSuelosElegir, EveryButtonOpensTheChooserAndEveryRowShowsItsPicture) {
  TDefEdificio& ed = Suelos();
  ASSERT_TRUE(ElegirItem(ed.CBSuelosTipo, 2));
  ASSERT_TRUE(ElegirItem(ed.CBSuelosOtrosTipo, 1));
  for (const FilaElemento& f : suelos::Filas()) {
    Activo().MarcarConResultados();
    ed.DatosSuelos->Hide();
    AlMostrarModal modal;
    Responder(modal, Respuesta::Aceptar);
    ASSERT_TRUE(Pulsar(ed.Buscar<ui::TSpeedButton>(f.boton))) << f.boton;
    EXPECT_EQ(modal.Mostrados(), std::vector<std::string>{"FMuros"}) << f.boton;
    EXPECT_EQ(abiertos.back().first, f.clave);
    EXPECT_EQ(abiertos.back().second, TipoDeElemento(f.clave));
    EXPECT_EQ(E(f.nombre)->Text(), "Elegida") << f.boton;
    EXPECT_TRUE(ed.DatosSuelos->Visible()) << f.boton;  // MuroExt8 and 9 too
    EXPECT_FALSE(Activo().TieneResultados()) << f.boton;
    // The row's picture: its group's file, the build-up, the clearing.
    Activo().MarcarConResultados();
    ed.ImageSuelo->Picture->Clear();
    ed.DatosSuelos->Hide();
    form->ElementoEditado.clear();
    ASSERT_TRUE(Pulsar(E(f.u))) << f.u;
    EXPECT_EQ(form->ElementoEditado, f.clave);
    EXPECT_FALSE(ed.ImageSuelo->Picture->Empty()) << f.u;
    EXPECT_TRUE(ed.DatosSuelos->Visible()) << f.u;
    EXPECT_FALSE(Activo().TieneResultados()) << f.u;
  }
  // The party floor of type 2 from its area and name as well.
  for (const char* c : {"ASUELOADI2", "NombreSueloMedianera2"}) {
    Activo().MarcarConResultados();
    form->ElementoEditado.clear();
    ASSERT_TRUE(Pulsar(E(c))) << c;
    EXPECT_EQ(form->ElementoEditado, "SueloOtro4") << c;
    EXPECT_FALSE(Activo().TieneResultados()) << c;
  }
  EXPECT_EQ(ImagenElemento(PaginaEnvolvente::Suelos, "SueloTerr"), "\\bmp\\SueloTerreno.bmp");
  EXPECT_EQ(ImagenElemento(PaginaEnvolvente::Suelos, "SueloExt"), "\\bmp\\suelo_al_exterior.bmp");
  EXPECT_EQ(ImagenElemento(PaginaEnvolvente::Suelos, "SueloOtro"), "\\bmp\\SueloOtro.bmp");
}

// ===========================================================================
// Pictures
// ===========================================================================

class CapturasPaginaSuelos : public PaginaSuelos {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    PaginaSuelos::SetUp();
  }
};

TEST_F(CapturasPaginaSuelos, TheFloorsPageOfTheResidentialBlock) {
  TDefEdificio& ed = Suelos();
  ed.SetWindowState(ui::wsNormal);
  ed.SetBounds(0, 0, 1280, 900);
  ASSERT_TRUE(ElegirItem(ed.CBSuelosOtrosTipo, 1));
  Edificio& e = Activo();
  Construccion k = e.GetConstruccion();
  k.Tipo_aislamiento_suelo[0] = "Periferico";
  e.SetConstruccion(k);
  AnadirCapa(e, e.GetComposicion(ElementoDeClave("SueloTerr1")->slot), "Solera de hormigón", "HO", 0.15f);
  AnadirCapa(e, e.GetComposicion(ElementoDeClave("SueloTerr1")->slot), "Grava", "GR", 0.2f);
  ed.RellenarPagina(ed.TSSuelos);
  ASSERT_TRUE(Pulsar(E("USUELOTE1")));
  QApplication::processEvents();
  EXPECT_FALSE(ui::prueba::Capturar(ed, "suelos_bloque").empty());
}

}  // namespace
}  // namespace editor::prueba
