// The walls page: its rules as tables (fill, stores, selectors, limits), the
// construction tools the envelope pages share (element keys, build-up list,
// chooser, "Reh." boxes) and the page in the editor as a user works it.

#include <gtest/gtest.h>

#include <QApplication>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/engine/termico/termico_particiones.h"
#include "app/entry/funbas.h"
#include "app/ui/building/controles_envolvente.h"
#include "app/ui/building/muros_reglas.h"
#include "app/ui/building/tests/editor_prueba.h"
#include "app/ui/building/tests/envolvente_prueba.h"
#include "app/ui/building/tests/formulario_prueba.h"
#include "app/ui/main/reglas.h"
#include "platform/rtl/rutas.h"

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
// Shared tools: keys, build-up lists, "Reh." boxes, pictures
// ===========================================================================

class PaginaMurosHerramientas : public PruebaEditor {};

TEST_F(PaginaMurosHerramientas, TheFiftyTwoKeysKeepTheirSlotAndKindAndNothingElseIsAKey) {
  const auto elementos = ElementosEnvolvente();
  ASSERT_EQ(elementos.size(), 52u);
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    const ElementoEnvolvente& e = elementos[i];
    EXPECT_EQ(e.slot, static_cast<int>(i)) << e.clave;
    EXPECT_EQ(FunBas->IndiceTipoElemento(e.clave), e.slot) << e.clave;
    EXPECT_FALSE(TipoDeElemento(e.clave).empty()) << e.clave;
    const std::string clave = e.clave;
    const PaginaEnvolvente esperada = clave.starts_with("Techo")                          ? PaginaEnvolvente::Cubiertas
                                      : clave.starts_with("Suelo") || clave == "MuroExt8" ||
                                                clave == "MuroExt9"                      ? PaginaEnvolvente::Suelos
                                                                                         : PaginaEnvolvente::Muros;
    EXPECT_EQ(e.pagina, esperada) << e.clave;
  }
  for (const char* otra : {"MuroOtro4", "muroext1", "SueloVent2", "", "TechoExt4"})
    EXPECT_EQ(ElementoDeClave(otra), nullptr) << otra;
}

struct CasoCapas {
  const char* clave;
  std::vector<std::pair<const char*, float>> capas;
  std::vector<std::string> lineas;
};

TEST_F(PaginaMurosHerramientas, TheBuildUpListShowsTheSurfacesAndOneLinePerLayer) {
  const CasoCapas casos[] = {
      {"MuroTerr1",
       {{"Hormigón armado", 0.25f}, {"Enlucido de yeso", 0.015f}},
       {"Terreno", "Hormigón armado (0,250m)", "Enlucido de yeso (0,015m)", "hi= 7,69 W/m2K"}},
      {"SueloTerr1", {{"Solera", 0.15f}}, {"he= 5,88 W/m2K", "Solera (0,150m)", "Terreno"}},
      {"SueloExt1", {{"Forjado", 0.3f}}, {"he= 5,88 W/m2K", "Forjado (0,300m)", "hi= 25,00 W/m2K"}},
      {"MuroOtro1", {{"Ladrillo", 0.115f}}, {"he= 7,69 W/m2K", "Ladrillo (0,115m)", "hi= 7,69 W/m2K"}},
      // A layer kind an older file stores as "Fabrica" reads with its accent.
      {"MuroOtro1", {{"Fabrica", 0.24f}}, {"he= 7,69 W/m2K", "Fábrica (0,240m)", "hi= 7,69 W/m2K"}},
      {"TechoExt1", {{"Teja", 0.02f}}, {"he= 25,00 W/m2K", "Teja (0,020m)", "hi= 10,00 W/m2K"}},
      {"TechoVent1", {{"Forjado", 0.3f}}, {"he= 10,00 W/m2K", "Forjado (0,300m)", "hi= 10,00 W/m2K"}},
      {"TechoVent2", {{"Teja", 0.02f}}, {"he= 25,00 W/m2K", "Teja (0,020m)", "hi= 10,00 W/m2K"}},
      {"MuroExt1",
       {{"Ladrillo", 0.115f}, {"Lana mineral", 0.05f}, {"Yeso", 0.015f}},
       {"he= 25,00 W/m2K", "Ladrillo (0,115m)", "Lana mineral (0,050m)", "Yeso (0,015m)", "hi= 7,69 W/m2K"}},
  };
  for (const CasoCapas& c : casos) {
    Edificio e;
    composicion& comp = Slot(e, c.clave);
    for (const auto& [nombre, espesor] : c.capas) AnadirCapa(e, &comp, nombre, "LM", espesor);
    EXPECT_EQ(LineasComposicion(comp, TipoDeElemento(c.clave)), c.lineas) << c.clave;
  }
  Edificio vacio;
  EXPECT_TRUE(LineasComposicion(Slot(vacio, "MuroExt1"), "Muros_exterior-interior").empty());
  Edificio e;
  AnadirCapa(e, &Slot(e, "MuroExt1"), "Capa", "LM", 0.3f);
  EXPECT_EQ(EspesoresCapas(Slot(e, "MuroExt1")), std::vector<std::string>{"0,300"});
  EXPECT_EQ(CodigosCapas(Slot(e, "MuroExt1")), std::vector<std::string>{"LM"});
}

struct CasoCasillas {
  const char* objetivo;
  const char* modo;
  const char* accion;
};

TEST_F(PaginaMurosHerramientas, TheRenovationBoxesFollowObjectiveAndWorkingMode) {
  const CasoCasillas casos[] = {
      {"Certificacion", "Existente", "Aparecer"}, {"No_Existe", "Existente", "Aparecer"},
      {"Certificacion", "Nuevo", "Ocultar"},     {"CertificacionSolo", "Existente", "Ocultar"},
      {"Simulacion", "Existente", "Ocultar"},    {"Certificacion", "", ""},
      {"Certificacion", "existente", ""},
  };
  for (const CasoCasillas& c : casos) {
    DatosGenerales d;
    d.Tiposimulacion = c.objetivo;
    d.ModoTrabajo = c.modo;
    EXPECT_EQ(AccionCasillas(d), c.accion) << c.objetivo << " " << c.modo;
  }
  EXPECT_EQ(CasillasRehabilitacion("Muros").size(), 15u);
  EXPECT_EQ(CasillasRehabilitacion("Cubiertas").size(), 16u);
  EXPECT_EQ(CasillasRehabilitacion("Suelos").size(), 15u);
  EXPECT_EQ(CasillasRehabilitacion("Huecos").size(), 1u);
  EXPECT_TRUE(CasillasRehabilitacion("muros").empty());
  EXPECT_TRUE(CasillasRehabilitacion("Entorno").empty());
}

TEST_F(PaginaMurosHerramientas, ActionByPageShowsOrHidesOnlyThatPagesBoxes) {
  Abrir(kBloque);
  TDefEdificio& ed = Editor("Muros");
  // The windows page's box comes with that page.
  const std::vector<const char*> paginas = {"Muros", "Cubiertas", "Suelos"};
  for (const char* pagina : paginas) {
    for (const char* accion : {"Ocultar", "Aparecer"}) {
      for (const char* p : paginas) ed.MostrarCasillasRehabilitacion("Aparecer", p);
      ed.MostrarCasillasRehabilitacion(accion, pagina);
      for (const char* p : paginas)
        for (const char* caja : CasillasRehabilitacion(p)) {
          auto* c = ed.Buscar<ui::TCheckBox>(caja);
          ASSERT_NE(c, nullptr) << caja;
          const bool esperado = std::string(p) != pagina || std::string(accion) == "Aparecer";
          EXPECT_EQ(c->Visible(), esperado) << accion << " " << pagina << " " << caja;
        }
    }
  }
  // A lower-case action, or an unknown page, changes nothing; nor the ticks.
  {
    Relleno relleno(*form);  // a tick set by code, not a user's click
    ed.Buscar<ui::TCheckBox>("CBMuroExt3")->SetChecked(true);
  }
  ed.MostrarCasillasRehabilitacion("ocultar", "Muros");
  ed.MostrarCasillasRehabilitacion("Ocultar", "Entorno");
  ed.MostrarCasillasRehabilitacion("Ocultar", "muros");
  for (const char* caja : CasillasRehabilitacion("Muros")) EXPECT_TRUE(ed.Buscar<ui::TCheckBox>(caja)->Visible());
  ed.MostrarCasillasRehabilitacion("Ocultar", "Muros");
  EXPECT_TRUE(ed.Buscar<ui::TCheckBox>("CBMuroExt3")->Checked());
}

// ===========================================================================
// Walls rules
// ===========================================================================

class PaginaMurosReglas : public PruebaEditor {
 protected:
  void SetUp() override {
    PruebaEditor::SetUp();
    Preparar(e);
  }
  VistaPagina Vista() { return muros::Rellenar(e, muros::LeerLimites(e)); }
  Edificio e;
};

struct CasoUEquivalente {
  float aLocal, uLocal, aExterior, uExterior;
  int nivel;
  const char* uReal;  // the construction's "U real" choice
  const char* esperado;
  float uTerreno, profundidad;
};

// The wall to the unconditioned space shows the U the engine uses, worked by
// hand: U' = U ("U real") or 1 / (1/U - 0,04 + 0,13) (U with a wall's outer
// surface); b of the reduction table for the area ratio (an exterior area of
// 0 counts as a tenth of the wall's: ratio 10), the case of U' against the
// exterior U ("+ Aislado" when 1,2 U' is below it, "- Aislado" when 1,2 times
// it is below U', so an exterior U of 0 is "- Aislado") and the level (above
// 2 "Muy Vent"); shown b x U'. The wall to the ground comes from the values
// as shown.
TEST_F(PaginaMurosReglas, TheWallToAnUnconditionedSpaceShowsTheUTheEngineUses) {
  const CasoUEquivalente casos[] = {
      // No U: nothing.
      {85, 0, 60, 2.2f, 2, "Si", "0,00", 1.1f, 2.8f},
      // Ratio 85/60 = 1,4167 between 1,25 and 2: "+ Aislado" (1,92 < 2,2), "Poco Vent":
      // b = 0,92 - 0,03 x 0,2222 = 0,9133; 1,6 x 0,9133 = 1,461.
      {85, 1.6f, 60, 2.2f, 2, "Si", "1,46", 1.1f, 0.5f},
      // "Muy Vent": b = 0,96 - 0,01 x 0,2222 = 0,9578; 1,6 x 0,9578 = 1,532.
      {85, 1.6f, 60, 2.2f, 3, "Si", "1,53", 0.456f, 1.0f},
      // No exterior area: ratio 10, beyond 3: b = 0,81; 1,6 x 0,81 = 1,296.
      {85, 1.6f, 0, 2.2f, 2, "Si", "1,30", 1.1f, 2.8f},
      // No exterior U: "- Aislado", "Muy Vent": b = 0,74 - 0,07 x 0,2222 = 0,7244; 1,6 x 0,7244 = 1,159.
      {85, 1.6f, 60, 0, 3, "Si", "1,16", 1.1f, 1},
      // U with a wall's outer surface: U' = 1 / (0,625 + 0,09) = 1,3986; "+ Aislado"
      // (1,678 < 2,2): 1,3986 x 0,9133 = 1,277.
      {85, 1.6f, 60, 2.2f, 2, "No", "1,28", 0, 2.8f},
  };
  for (const CasoUEquivalente& c : casos) {
    Recinto& z = *e.GetRecinto(0);
    z.Muro_otro_local_m2[0] = c.aLocal;
    z.Muro_otro_local_ext_m2[0] = c.aExterior;
    Slot(e, "MuroOtro3").U = c.uLocal;
    Slot(e, "MuroExt6").U = c.uExterior;
    Slot(e, "MuroTerr1").U = c.uTerreno;
    Construccion k = e.GetConstruccion();
    k.Renovacion_Otro_Local[0] = c.nivel;
    k.Profundidad_muro_enterrado_m[0] = c.profundidad;
    k.TextoAuxiliarConstruccion = c.uReal;
    e.SetConstruccion(k);
    const VistaPagina v = Vista();
    EXPECT_EQ(v.Texto("EUCTEMuroOLocal"), std::string(c.esperado)) << c.aLocal << " " << c.uLocal << " " << c.uReal;
    const float terreno = FunBas->CalcularUMuroTerreno(ComoSeMuestra(c.uTerreno, 2), ComoSeMuestra(c.profundidad, 1));
    EXPECT_EQ(v.Texto("EUCTEMuroTerreno"), TextoNumero(terreno, 2)) << c.uTerreno;
    if (c.uTerreno == 0) {
      EXPECT_EQ(v.Texto("EUCTEMuroTerreno"), "0,00");
    }
  }
}

// The road's block: its second wall to an unconditioned space (25 m2, U 2,30,
// "renovh=05", no exterior wall) shows what the engine computes and the
// checks, the certificate and the file read: ratio 10, "- Aislado", "Poco
// Vent", b = 0,28, 2,30 x 0,28 = 0,644.
TEST_F(PaginaMurosReglas, TheBlocksWallWithoutExteriorAreaShowsTheEnginesU) {
  Abrir(kBloque);
  Edificio& bloque = Activo();
  const VistaPagina v = muros::Rellenar(bloque, muros::LeerLimites(bloque));
  EXPECT_EQ(v.Texto("EUCTEMuroOLocal2"), "0,64");
  // The routine the run stores its figure from (the engine's tests check the
  // run stores it).
  EXPECT_EQ(v.Texto("EUCTEMuroOLocal2"),
            TextoNumero(termico::UNoHabitable(bloque, termico::ParticionNoHabitable::Muro2).equivalente, 2));
  EXPECT_EQ(v.Texto("EUCTEMuroOLocal"),
            TextoNumero(termico::UNoHabitable(bloque, termico::ParticionNoHabitable::Muro1).equivalente, 2));
}

TEST_F(PaginaMurosReglas, AirtightnessLevelsTwoAndThreeFallOnDifferentSides) {
  Recinto& z = *e.GetRecinto(0);
  z.Muro_otro_local_m2[0] = 85;
  z.Muro_otro_local_ext_m2[0] = 60;
  Slot(e, "MuroOtro3").U = 1.6f;
  Slot(e, "MuroExt6").U = 2.2f;
  std::string textos[5];
  for (int nivel = 0; nivel < 5; ++nivel) {
    Construccion k = e.GetConstruccion();
    k.Renovacion_Otro_Local[0] = nivel;
    e.SetConstruccion(k);
    textos[nivel] = *Vista().Texto("EUCTEMuroOLocal");
  }
  EXPECT_EQ(textos[0], textos[2]);  // slightly ventilated
  EXPECT_EQ(textos[3], textos[4]);  // very ventilated
  EXPECT_NE(textos[2], textos[3]);
}

TEST_F(PaginaMurosReglas, HiddenTypesAndGroupsAreFilledTooButTheirBoxesHide) {
  Construccion k = e.GetConstruccion();
  k.MurosExt = 2;
  k.MurosOtros = 0;
  e.SetConstruccion(k);
  e.GetRecinto(0)->Muro_ext_sur_m2[4] = 33;
  Slot(e, "MuroExt5").U = 0.5f;
  Slot(e, "MuroOtro7").NombreComposicion = "Tabique";
  const VistaPagina v = Vista();
  EXPECT_EQ(v.Visible("GBMurosTipo2"), true);
  EXPECT_EQ(v.Visible("GBMurosTipo3"), true);
  EXPECT_EQ(v.Visible("GBMurosTipo4"), false);
  EXPECT_EQ(v.Visible("GBMurosTipo5"), false);
  EXPECT_EQ(v.Visible("GBMurosOtrosTipo2"), false);
  EXPECT_EQ(v.Visible("GBMurosTipo1"), std::nullopt);  // type 1 always shows
  EXPECT_EQ(v.Texto("AMUROS5"), "33,0");
  EXPECT_EQ(v.Texto("UMURO5"), "0,50");
  EXPECT_EQ(v.Texto("NombreMuroLN2"), "Tabique");
  EXPECT_EQ(v.Texto("ProfundidadMuro12"), "1,0");
}

TEST_F(PaginaMurosReglas, ALayeredConstructionIsReadOnlyInTheButtonFace) {
  AnadirCapa(e, &Slot(e, "MuroExt1"), "Ladrillo", "LM", 0.115f);
  Slot(e, "MuroExt1").U = 0.456f;
  Preparar(e, "Simulacion");
  VistaPagina v = Vista();
  EXPECT_EQ(v.soloLectura["UMURO1"], true);
  EXPECT_EQ(v.Color("UMURO1"), ColorEdit::CaraBoton);
  EXPECT_EQ(v.soloLectura["UMURO2"], false);
  EXPECT_EQ(v.Color("UMURO2"), ColorEdit::Blanco);
  EXPECT_EQ(v.Texto("UMURO1"), "0,46");
  // Checked in a new building's certification: coloured, still read-only.
  Preparar(e, "Certificacion");
  v = Vista();
  EXPECT_EQ(v.soloLectura["UMURO1"], true);
  EXPECT_EQ(v.Color("UMURO1"), ColorEdit::Rojo);  // 0,46 > 0,41
}

struct CasoColor {
  const char* objetivo;
  const char* modo;
  int marca1, marca2;
  std::optional<ColorEdit> color1, color2;
  const char* accion;
};

TEST_F(PaginaMurosReglas, ObjectiveModeAndMarksDecideWhatIsColoured) {
  using enum ColorEdit;
  // UMURO1 above the limit (0,42 > 0,41), UMURO2 equal to it (0,41).
  const CasoColor casos[] = {
      {"Certificacion", "Nuevo", 0, 0, Rojo, Blanco, "Ocultar"},
      {"No_Existe", "Nuevo", 0, 0, Rojo, Blanco, "Ocultar"},
      {"CertificacionSolo", "Nuevo", 1, 1, Blanco, Blanco, "Ocultar"},
      {"Simulacion", "Existente", 1, 1, Blanco, Blanco, "Ocultar"},
      {"Certificacion", "Existente", 0, 0, Blanco, Blanco, "Aparecer"},
      {"Certificacion", "Existente", 1, 0, Rojo, Blanco, "Aparecer"},
      {"Certificacion", "Existente", 0, 1, Blanco, Blanco, "Aparecer"},
  };
  Slot(e, "MuroExt1").U = 0.42f;
  Slot(e, "MuroExt2").U = 0.41f;
  for (const CasoColor& c : casos) {
    Preparar(e, c.objetivo, c.modo);
    e.GetRecinto(0)->RMuroExt1Reh = c.marca1;
    e.GetRecinto(0)->RMuroExt2Reh = c.marca2;
    const VistaPagina v = Vista();
    EXPECT_EQ(v.Color("UMURO1"), c.color1) << c.objetivo << " " << c.modo << " " << c.marca1;
    EXPECT_EQ(v.Color("UMURO2"), c.color2) << c.objetivo << " " << c.modo << " " << c.marca2;
    EXPECT_EQ(v.accionCasillas, c.accion) << c.objetivo << " " << c.modo;
    EXPECT_EQ(v.Visible("PUDefectoMurosExistentes"), std::string(c.modo) != "Nuevo");
  }
  // 0,01 above: red; equal: white.
  Preparar(e);
  Slot(e, "MuroOtro1").U = 0.66f;
  Slot(e, "MuroOtro2").U = 1.2f;
  const VistaPagina v = Vista();
  EXPECT_EQ(v.Color("UMUROADI"), Rojo);
  EXPECT_EQ(v.Color("UMUROPI"), Blanco);
  EXPECT_EQ(v.Color("EUCTEMuroTerreno"), Blanco);  // 0,00
}

struct CasoArea {
  const char* nombre;
  int tipos;                         // MurosExt
  float totalModelo, parteModelo;    // south, type 2
  const char* total;                 // typed (nullptr: untouched)
  const char* parte;
  const char* totalMostrado;
  const char* parteMostrado;
  float totalGuardado, parteGuardado;
  int mensajes;
};

TEST_F(PaginaMurosReglas, AreasAreStoredAsShownAndAPartNeverExceedsItsTotal) {
  const CasoArea casos[] = {
      {"12,34", 1, 0, 0, "12,34", nullptr, "12,3", "0,0", 12.3f, 0, 0},
      {"10,04 under 10,0", 1, 10, 0, nullptr, "10,04", "10,0", "10,0", 10, 10, 0},
      {"from a file", 1, 10, 10.04f, nullptr, nullptr, "10,0", "10,0", 10, 10, 0},
      {"8 and 9", 1, 0, 0, "8", "9", "8,0", "8,0", 8, 8, 1},
      {"-5 and 3", 1, 0, 0, "-5", "3", "0,0", "0,0", 0, 0, 2},
      {"12345,6", 1, 0, 0, "12345,6", nullptr, "12345,6", "0,0", 12345.6f, 0, 0},
      {"123456", 1, 0, 0, "123456", nullptr, "123456,0", "0,0", 123456, 0, 0},
      {"empty", 1, 7, 0, "", nullptr, "7,0", "0,0", 7, 0, 1},  // refused: the 7 stays
      {"type not in use", 0, 5, 1, "7", "2", "7", "2", 5, 1, 0},
      // The building's 150 000 m³ hold at most 150 000 m² of facade to one
      // side, at 1 m deep: more wall is refused, the area kept.
      {"150000", 1, 0, 0, "150000", nullptr, "150000,0", "0,0", 150000, 0, 0},
      {"150000,5", 1, 10, 0, "150000,5", nullptr, "10,0", "0,0", 10, 0, 1},
  };
  for (const CasoArea& c : casos) {
    Edificio e2;
    Preparar(e2);
    Construccion k = e2.GetConstruccion();
    k.MurosExt = c.tipos;
    e2.SetConstruccion(k);
    Recinto& z = *e2.GetRecinto(0);
    z.Suelo_habitable_m2 = 100000;
    z.Volumen_total_m3 = 150000;
    // Party walls as large as the largest wall typed: no facade is larger
    // than all the rest (a box of its own).
    z.Muro_adiabatico_m2[0] = 150000;
    z.Muro_ext_sur_m2[1] = c.totalModelo;
    z.Muro_ext_Var_sur_m2[1] = c.parteModelo;
    FormularioDePrueba f(muros::Rellenar(e2, muros::LeerLimites(e2)));
    if (c.total) f.Teclear("AMUROS2", c.total);
    if (c.parte) f.Teclear("AMUROS2Var", c.parte);
    host.Limpiar();
    muros::GuardarAreas(f, e2);
    EXPECT_EQ(f.Texto("AMUROS2"), c.totalMostrado) << c.nombre;
    EXPECT_EQ(f.Texto("AMUROS2Var"), c.parteMostrado) << c.nombre;
    EXPECT_EQ(z.Muro_ext_sur_m2[1], c.totalGuardado) << c.nombre;
    EXPECT_EQ(z.Muro_ext_Var_sur_m2[1], c.parteGuardado) << c.nombre;
    EXPECT_EQ(static_cast<int>(host.mensajes.size()), c.mensajes) << c.nombre;
  }
}

TEST_F(PaginaMurosReglas, TheFirstPlaneMessageAndOnlyTheFirstZoneChanges) {
  e.AnadirRecinto(new Recinto());
  Construccion k = e.GetConstruccion();
  k.MurosExt = 1;
  e.SetConstruccion(k);
  // Party walls larger than the wall typed: its facade is not larger than
  // the rest.
  e.GetRecinto(0)->Muro_adiabatico_m2[0] = 100;
  FormularioDePrueba f(Vista());
  f.Teclear("AMUROS2", "8");
  f.Teclear("AMUROS2Var", "9");
  f.Teclear("AMUROOL1", "45,56");
  muros::GuardarAreas(f, e);
  ASSERT_EQ(host.mensajes.size(), 1u);
  // The table of the rules tests knows no captions: the text alone.
  EXPECT_EQ(host.mensajes[0].texto, "El área total es inferior al área fuera del 1º plano de fachada");
  EXPECT_EQ(host.mensajes[0].titulo, "Atención. Se pone como área 1º plano la nueva área total");
  EXPECT_EQ(e.GetRecinto(0)->Muro_otro_local_m2[0], 45.6f);
  EXPECT_EQ(e.GetRecinto(1)->Muro_ext_sur_m2[1], 0);
  EXPECT_EQ(e.GetRecinto(1)->Muro_otro_local_m2[0], 0);
}

struct CasoU {
  const char* nombre;
  const char* edit;
  const char* clave;
  float modelo;
  const char* tecleado;  // nullptr: untouched
  const char* mostrado;
  float guardado;
  int mensajes;
};

TEST_F(PaginaMurosReglas, UValuesAndDepthsAreValidatedAndStoredAsShown) {
  const CasoU casos[] = {
      {"0,456", "UMURO1", "MuroExt1", 0, "0,456", "0,46", 0.46f, 0},
      {"from a file", "UMURO1", "MuroExt1", 0.456f, nullptr, "0,46", 0.456f, 0},
      // A U of 0, letters or a negative U are refused: the 0,50 stays.
      {"0", "UMUROPI", "MuroOtro2", 0.5f, "0", "0,50", 0.5f, 1},
      {"12", "UMUROADI", "MuroOtro1", 0.5f, "12", "1,00", 1, 1},
      {"letters", "UMUROOL3", "MuroExt6", 0.5f, "abc", "0,50", 0.5f, 1},
      {"negative", "UMUROOL3", "MuroExt6", 0.5f, "-5", "0,50", 0.5f, 1},
  };
  for (const CasoU& c : casos) {
    Edificio e2;
    Preparar(e2);
    Slot(e2, c.clave).U = c.modelo;
    FormularioDePrueba f(muros::Rellenar(e2, muros::LeerLimites(e2)));
    if (c.tecleado) f.Teclear(c.edit, c.tecleado);
    host.Limpiar();
    muros::GuardarU(f, e2);
    muros::GuardarU(f, e2);  // a second store changes nothing more
    EXPECT_EQ(f.Texto(c.edit), c.mostrado) << c.nombre;
    EXPECT_EQ(Slot(e2, c.clave).U, c.guardado) << c.nombre;
    EXPECT_EQ(static_cast<int>(host.mensajes.size()), c.mensajes) << c.nombre;
  }
}

TEST_F(PaginaMurosReglas, ALayeredConstructionKeepsItsExactUThroughEveryStore) {
  AnadirCapa(e, &Slot(e, "MuroExt1"), "Ladrillo", "LM", 0.115f);
  Slot(e, "MuroExt1").U = 0.4567f;
  for (int i = 0; i < 3; ++i) {
    FormularioDePrueba f(Vista());
    f.Teclear("UMURO1", "0,9");  // a read-only edit; even so
    muros::GuardarU(f, e);
  }
  EXPECT_EQ(Slot(e, "MuroExt1").U, 0.4567f);
}

struct CasoProfundidad {
  const char* tecleado;
  const char* mostrado;
  float guardada;
  std::vector<std::string> titulos;
};

TEST_F(PaginaMurosReglas, TheBuriedDepthIsAtLeastAShownTenth) {
  const CasoProfundidad casos[] = {
      // What shows as 0 is refused: the 1 m it had stays, and the box
      // states the range the depth takes.
      {"0,04", "1,0", 1, {"Se espera un mayor o igual al mínimo"}},
      {"0", "1,0", 1, {"Se espera un mayor o igual al mínimo"}},
      // Refused: the 1 m it had stays.
      {"", "1,0", 1, {"Se espera un nº real y no una letra"}},
      {"-3", "1,0", 1, {"Se espera un mayor o igual al mínimo"}},
      {"2,84", "2,8", 2.8f, {}},
      // The range a file's depth is read against: up to 1 000 m.
      {"1000", "1000,0", 1000, {}},
      {"1500", "1,0", 1, {"Se espera un menor o igual al máximo"}},
  };
  for (const CasoProfundidad& c : casos) {
    FormularioDePrueba f(Vista());
    f.Teclear("ProfundidadMuro1", c.tecleado);
    host.Limpiar();
    muros::GuardarU(f, e);
    EXPECT_EQ(f.Texto("ProfundidadMuro1"), c.mostrado) << c.tecleado;
    EXPECT_EQ(e.GetConstruccion().Profundidad_muro_enterrado_m[0], c.guardada) << c.tecleado;
    std::vector<std::string> titulos;
    for (const auto& m : host.mensajes) titulos.push_back(m.titulo);
    EXPECT_EQ(titulos, c.titulos) << c.tecleado;
    if (!titulos.empty() && c.guardada == 1 && c.tecleado[0] == '0') {
      EXPECT_NE(host.mensajes[0].texto.find("debe ser mayor que 0 m y menor o igual que"), std::string::npos)
          << host.mensajes[0].texto;
    }
  }
}

TEST_F(PaginaMurosReglas, TypesAndGroupsNotInUseAreNeitherValidatedNorStored) {
  Slot(e, "MuroExt2").U = 0.7f;
  Slot(e, "MuroOtro7").U = 0.8f;
  FormularioDePrueba f(Vista());
  f.Teclear("UMURO2", "12");
  f.Teclear("UMUROOL12", "xx");
  f.Teclear("ProfundidadMuro12", "0");
  f.Teclear("AMURON2", "-4");
  f.marcas["CBMuroExt5"] = true;  // marks are stored whatever the types
  muros::GuardarU(f, e);
  muros::GuardarAreas(f, e);
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_EQ(Slot(e, "MuroExt2").U, 0.7f);
  EXPECT_EQ(Slot(e, "MuroOtro7").U, 0.8f);
  EXPECT_EQ(e.GetConstruccion().Profundidad_muro_enterrado_m[1], 1.0f);
  EXPECT_EQ(e.GetRecinto(0)->RMuroExt5Reh, 1);
}

TEST_F(PaginaMurosReglas, StoresClearTheResultsOnlyWhenSomethingChanged) {
  FormularioDePrueba f(Vista());
  e.MarcarConResultados();
  muros::GuardarU(f, e);
  muros::GuardarAreas(f, e);
  EXPECT_TRUE(e.TieneResultados());
  f.Teclear("AMURON1", "20");
  muros::GuardarAreas(f, e);
  EXPECT_FALSE(e.TieneResultados());
  e.MarcarConResultados();
  f.Teclear("UMURO1", "0,5");
  muros::GuardarU(f, e);
  EXPECT_FALSE(e.TieneResultados());
  e.MarcarConResultados();
  f.marcas["CBMuroOLocal2"] = true;
  muros::GuardarAreas(f, e);
  EXPECT_FALSE(e.TieneResultados());
}

TEST_F(PaginaMurosReglas, SelectorsEmptyWhatIsGivenUpAndClearTheResults) {
  Construccion k = e.GetConstruccion();
  k.MurosExt = 4;
  k.MurosOtros = 1;
  k.Profundidad_muro_enterrado_m[1] = 3;
  k.Renovacion_Otro_Local[1] = 4;
  k.Orientacion_Otro_Local[1] = 5;
  e.SetConstruccion(k);
  Recinto& z = *e.GetRecinto(0);
  for (int n = 0; n < 5; ++n) {
    for (const auto& o : muros::Orientaciones()) {
      (z.*o.total)[n] = 10;
      if (o.fuera) (z.*o.fuera)[n] = 1;
    }
    Slot(e, ("MuroExt" + std::to_string(n + 1)).c_str()).U = 0.5f;
  }
  z.Muro_otro_local_m2[1] = z.Muro_otro_local_ext_m2[1] = z.Muro_al_terreno_m2[1] = z.Muro_adiabatico_m2[1] = 9;
  z.RMuroOLocal2Reh = 1;
  AnadirCapa(e, &Slot(e, "MuroOtro5"), "Ladrillo", "LM", 0.1f);

  // 5 → 2 types: 33 areas of types 3 to 5 at 0, their constructions empty.
  e.MarcarConResultados();
  muros::CambiarTipos(e, 1, 2);
  EXPECT_FALSE(e.TieneResultados());
  EXPECT_EQ(e.GetConstruccion().MurosExt, 1);
  EXPECT_EQ(e.GetConstruccion().NColorMurosExt, 2);
  int ceros = 0;
  for (int n = 2; n < 5; ++n)
    for (const auto& o : muros::Orientaciones()) {
      ceros += (z.*o.total)[n] == 0;
      if (o.fuera) ceros += (z.*o.fuera)[n] == 0;
    }
  EXPECT_EQ(ceros, 33);
  EXPECT_EQ(z.Muro_ext_norte_m2[1], 10);
  for (const char* clave : {"MuroExt3", "MuroExt4", "MuroExt5"}) {
    EXPECT_EQ(Slot(e, clave).NombreComposicion, "No definido");
    EXPECT_EQ(Slot(e, clave).U, 0);
  }
  EXPECT_EQ(Slot(e, "MuroExt2").U, 0.5f);
  // Back to 5: "No definido", U 0,00.
  muros::CambiarTipos(e, 4, 2);
  const VistaPagina v = Vista();
  EXPECT_EQ(v.Texto("NombreMuroExt5"), "No definido");
  EXPECT_EQ(v.Texto("UMURO5"), "0,00");
  EXPECT_EQ(v.Visible("GBMurosTipo5"), true);
  // With one type, a colour change empties types 2 to 5 again.
  Slot(e, "MuroExt2").U = 0.7f;
  muros::CambiarTipos(e, 0, 2);
  Slot(e, "MuroExt2").U = 0.7f;
  z.Muro_ext_sur_m2[1] = 4;
  e.MarcarConResultados();
  muros::CambiarTipos(e, 0, 1);
  EXPECT_EQ(Slot(e, "MuroExt2").U, 0);
  EXPECT_EQ(z.Muro_ext_sur_m2[1], 0);
  EXPECT_FALSE(e.TieneResultados());

  // Group 2 dropped: depth 1, level 0, orientation 0, six slots and four areas emptied; marks stay.
  e.MarcarConResultados();
  muros::CambiarOtros(e, 0, 3, 4);
  const Construccion c = e.GetConstruccion();
  EXPECT_EQ(c.MurosOtros, 0);
  EXPECT_EQ(c.Orientacion_Otro_Local[0], 3);
  EXPECT_EQ(c.Profundidad_muro_enterrado_m[1], 1);
  EXPECT_EQ(c.Renovacion_Otro_Local[1], 0);
  EXPECT_EQ(c.Orientacion_Otro_Local[1], 0);
  EXPECT_EQ(z.Muro_otro_local_m2[1] + z.Muro_otro_local_ext_m2[1] + z.Muro_al_terreno_m2[1] + z.Muro_adiabatico_m2[1],
            0);
  EXPECT_EQ(Slot(e, "MuroOtro5").NumCapas(), 0);
  EXPECT_EQ(e.NumMateriales(), 0);
  EXPECT_EQ(z.RMuroOLocal2Reh, 1);
  EXPECT_FALSE(e.TieneResultados());
  // Taken up again: kept as it is; orientation 2 stored.
  muros::CambiarOtros(e, 1, 3, 2);
  EXPECT_EQ(e.GetConstruccion().Orientacion_Otro_Local[1], 2);
  // No item: nothing.
  const Construccion antes = e.GetConstruccion();
  muros::CambiarTipos(e, -1, 0);
  muros::CambiarOtros(e, -1, 0, 0);
  EXPECT_EQ(e.GetConstruccion(), antes);
}

// ===========================================================================
// Maximum U values
// ===========================================================================

class PaginaMurosLimites : public PruebaEditor {
 protected:
  // The program folder's table, moved aside (or replaced) for one test.
  struct TablaCambiada {
    fs::path tabla, copia;
    explicit TablaCambiada(const std::string& contenido, bool quitar = false) {
      tabla = CarpetaDePrueba() / "database" / "ValorMaximoU.xml";
      copia = tabla;
      copia += ".guardada";
      fs::rename(tabla, copia);
      if (!quitar) std::ofstream(tabla) << contenido;
    }
    ~TablaCambiada() {
      std::error_code ec;
      fs::remove(tabla, ec);
      fs::rename(copia, tabla, ec);
    }
  };
};

TEST_F(PaginaMurosLimites, AZoneInLowerCaseFindsItsRowAndTextsStayAsWritten) {
  TablaCambiada t(
      "<VALORMAXIMOU><L HE1=\"X9\" MuroMax=\"9\"/><L HE1=\"D3\" muromax=\"0.41\" ParticionMax=\"0,65\" "
      "CerraTerrMax=\"0,65\" ParticionMedianeraMax=\"0,65\" ParticionesIntMaxV=\"1,2\" ParticionesDUsoMax=\"0,85\"/>"
      "<L HE1=\"d3\" MuroMax=\"5\"/></VALORMAXIMOU>");
  Edificio e;
  Preparar(e, "Certificacion", "Nuevo", "d3");
  Slot(e, "MuroExt1").U = 0.42f;
  const LimitesPagina l = muros::LeerLimites(e);
  EXPECT_FALSE(l.error);
  EXPECT_EQ(l.Texto("MuroMax"), "0.41");
  EXPECT_EQ(l.Valor("MuroMax"), 0.41f);
  const VistaPagina v = muros::Rellenar(e, l);
  EXPECT_EQ(v.Texto("EUmaxCTEMuroExterior"), "0.41");
  EXPECT_EQ(v.Texto("EUmaxCTEMuroInteriorMUso"), "1,2");
  EXPECT_EQ(v.Color("UMURO1"), ColorEdit::Rojo);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(PaginaMurosLimites, AZoneWithoutRowOrValueShowsNothingAndColoursNothing) {
  TablaCambiada t("<VALORMAXIMOU><L HE1=\"D3\" MuroMax=\"0,41\" ParticionMax=\"nada\"/></VALORMAXIMOU>");
  Edificio e;
  Preparar(e, "Certificacion", "Nuevo", "C1");
  Slot(e, "MuroExt1").U = 3;
  VistaPagina v = muros::Rellenar(e, muros::LeerLimites(e));
  EXPECT_EQ(v.Texto("EUmaxCTEMuroExterior"), "");
  EXPECT_EQ(v.Color("UMURO1"), ColorEdit::Blanco);
  EXPECT_TRUE(host.mensajes.empty());
  // The row lacks CerraTerrMax; ParticionMax is no number: reported once, shown as written.
  Preparar(e, "Certificacion", "Nuevo", "D3");
  Slot(e, "MuroOtro3").U = 3;
  Slot(e, "MuroExt6").U = 3;
  e.GetRecinto(0)->Muro_otro_local_m2[0] = 10;
  e.GetRecinto(0)->Muro_otro_local_ext_m2[0] = 10;
  v = muros::Rellenar(e, muros::LeerLimites(e));
  EXPECT_EQ(v.Texto("EUmaxCTEMuroTerreno"), "");
  EXPECT_EQ(v.Texto("EUmaxCTEMuroOLocal"), "nada");
  EXPECT_EQ(v.Color("EUCTEMuroOLocal"), ColorEdit::Plata);
  EXPECT_EQ(v.Color("UMURO1"), ColorEdit::Rojo);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_EQ(host.mensajes[0].titulo, "Se espera un nº real y no una letra");
}

TEST_F(PaginaMurosLimites, AMissingOrBrokenTableIsReportedAndThePageStaysUsable) {
  Abrir(kBloque);
  host.Limpiar();
  for (int caso = 0; caso < 2; ++caso) {
    TablaCambiada t(caso == 0 ? "" : "<OTRA><L HE1=\"D3\" MuroMax=\"0,41\"/></OTRA>", caso == 0);
    TDefEdificio& ed = Editor("Muros");
    // Once per fill (the editor fills the page it opens on, then shows it).
    ASSERT_GE(host.mensajes.size(), 1u) << caso;
    for (const auto& m : host.mensajes) EXPECT_EQ(m.titulo, "XML Parsing error");
    EXPECT_NE(host.mensajes[0].texto.find("ValorMaximoU.xml"), std::string::npos) << host.mensajes[0].texto;
    if (caso == 1) {
      EXPECT_NE(host.mensajes[0].texto.find("VALORMAXIMOU"), std::string::npos);
    }
    EXPECT_EQ(ed.Buscar<ui::TEdit>("EUmaxCTEMuroExterior")->Text(), "");
    EXPECT_EQ(ed.Buscar<ui::TEdit>("UMURO2")->Color(), ui::clWhite);
    // Usable: an area typed is stored.
    host.Limpiar();
    ASSERT_TRUE(Escribir(ed.Buscar<ui::TEdit>("AMURON1"), "321"));
    Salir(ed.Buscar<ui::TEdit>("AMURON1"));
    EXPECT_EQ(Activo().GetRecinto(0)->Muro_ext_norte_m2[0], 321);
    editor.reset();
    host.Limpiar();
  }
}

// ===========================================================================
// The page in the editor
// ===========================================================================

class PaginaMuros : public PruebaPaginaEnvolvente {
 protected:
  TDefEdificio& Muros(int edificios = 1) { return Pagina("TSMuros", edificios); }
};

TEST_F(PaginaMuros, TheResidentialBlockOpensOnTheWallsPage) {
  TDefEdificio& ed = Muros();
  EXPECT_EQ(ed.PageControl4->ActivePage(), ed.TSMuros);
  EXPECT_EQ(Activo().GetDatosGenerales().ModoTrabajo, "Existente");
  EXPECT_EQ(ed.CBMurosTipo->ItemIndex(), 1);
  EXPECT_TRUE(ed.Buscar<ui::TGroupBox>("GBMurosTipo2")->Visible());
  EXPECT_FALSE(ed.Buscar<ui::TGroupBox>("GBMurosTipo3")->Visible());
  EXPECT_TRUE(ed.Buscar<ui::TGroupBox>("GBMurosOtrosTipo2")->Visible());
  EXPECT_EQ(E("NombreMuroExt1")->Text(), "Fachada de ladrillo con lana mineral");
  EXPECT_TRUE(E("UMURO1")->ReadOnly());
  EXPECT_EQ(E("UMURO2")->Text(), "1,69");
  EXPECT_EQ(E("AMUROS1")->Text(), "295,5");
  EXPECT_EQ(E("AMUROS1Var")->Text(), "24,0");
  EXPECT_EQ(E("ProfundidadMuro1")->Text(), "2,8");
  EXPECT_EQ(ed.RGLNAMuro->ItemIndex(), 2);
  EXPECT_EQ(ed.RGLNAMuro2->ItemIndex(), 1);
  EXPECT_EQ(ed.CBOriMuroL_N2->ItemIndex(), 5);
  EXPECT_EQ(E("EUmaxCTEMuroExterior")->Text(), "0,41");
  // Existing building, marks on type 1 and the partition of group 1.
  EXPECT_TRUE(ed.Buscar<ui::TCheckBox>("CBMuroExt1")->Visible());
  EXPECT_TRUE(ed.Buscar<ui::TCheckBox>("CBMuroExt1")->Checked());
  EXPECT_FALSE(ed.Buscar<ui::TCheckBox>("CBMuroExt2")->Checked());
  EXPECT_TRUE(ed.PUDefectoMurosExistentes->Visible());
  EXPECT_EQ(E("UMURO2")->Color(), ui::clWhite);  // not marked: not tested
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
}

struct CasoIdaVuelta {
  const char* control;
  const char* texto;
  const char* mostrado;
  std::function<float(const Edificio&)> campo;
  float esperado;
};

TEST_F(PaginaMuros, EveryEditableControlGoesToItsFieldAndFollowsItsBuilding) {
  TDefEdificio& ed = Muros(2);
  auto U = [](const char* clave) {
    return [clave](const Edificio& e) { return e.GetComposicion(ElementoDeClave(clave)->slot)->U; };
  };
  const CasoIdaVuelta casos[] = {
      {"UMURO2", "0,456", "0,46", U("MuroExt2"), 0.46f},
      {"UMUROOL1", "1,234", "1,23", U("MuroOtro3"), 1.23f},
      {"UMUROOL32", "2,5", "2,50", U("MuroExt7"), 2.5f},
      {"UMUROTE12", "0,8", "0,80", U("MuroTerr2"), 0.8f},
      {"UMUROPID2", "0,95", "0,95", U("MuroOtro9"), 0.95f},
      {"AMURON2", "41,25", "41,3", [](const Edificio& e) { return e.GetRecinto(0)->Muro_ext_norte_m2[1]; }, 41.3f},
      {"AMUROS1Var", "3", "3,0", [](const Edificio& e) { return e.GetRecinto(0)->Muro_ext_Var_sur_m2[0]; }, 3},
      {"AMUROTE12", "12", "12,0", [](const Edificio& e) { return e.GetRecinto(0)->Muro_al_terreno_m2[1]; }, 12},
      {"AMUROADI", "400", "400,0", [](const Edificio& e) { return e.GetRecinto(0)->Muro_adiabatico_m2[0]; }, 400},
      {"ProfundidadMuro12", "1,75", "1,8",
       [](const Edificio& e) { return e.GetConstruccion().Profundidad_muro_enterrado_m[1]; }, 1.8f},
  };
  for (const CasoIdaVuelta& c : casos) {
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
  // Boxes, selectors and levels.
  ASSERT_TRUE(Pulsar(ed.Buscar<ui::TCheckBox>("CBMuroInteriorDUso2")));
  EXPECT_EQ(Activo().GetRecinto(0)->RMuroInteriorDUso2Reh, 1);
  ASSERT_TRUE(ElegirItem(ed.RGLNAMuro2, 3));
  EXPECT_EQ(Activo().GetConstruccion().Renovacion_Otro_Local[1], 3);
  ASSERT_TRUE(ElegirItem(ed.CBColorMuro, 0));
  EXPECT_EQ(Activo().GetConstruccion().NColorMurosExt, 0);
  Cambiar(1);
  EXPECT_FALSE(ed.Buscar<ui::TCheckBox>("CBMuroInteriorDUso2")->Checked());
  EXPECT_EQ(ed.RGLNAMuro2->ItemIndex(), 1);
  EXPECT_EQ(ed.CBColorMuro->ItemIndex(), 2);
  Cambiar(0);
  EXPECT_TRUE(ed.Buscar<ui::TCheckBox>("CBMuroInteriorDUso2")->Checked());
  EXPECT_EQ(ed.RGLNAMuro2->ItemIndex(), 3);
  EXPECT_EQ(ed.CBColorMuro->ItemIndex(), 0);
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
}

// The block, given 1860,75 m³, holds at most 1860,75 m² of facade to one
// side, at 1 m deep; its south facade has 40,5 m² of windows and 40 m² of
// the second wall type besides the first's 295,5 m².
TEST_F(PaginaMuros, AWallTheVolumeCannotHoldIsRefusedWhereItIsTyped) {
  TDefEdificio& ed = Muros();
  Activo().GetRecinto(0)->Volumen_total_m3 = 1860.75f;
  Activo().MarcarConResultados();
  ASSERT_TRUE(ui::prueba::Escribir(E("AMUROS1"), "1780,3"));
  ui::prueba::Salir(E("AMUROS1"));
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].titulo, "Se espera un menor o igual al máximo");
  EXPECT_EQ(host.mensajes[0].texto,
            "«Ext. Tipo 1 · Total · S»: los huecos al sur (15 de «Ventana salón» de 2,7 m²) suman 40,5 m², que con "
            "los 1820,3 m² de muro "
            "exterior al sur hacen una fachada de 1860,8 m², más que toda la fachada que puede tener un edificio de "
            "1860,75 m³ (1860,75 m² con 1 m de fondo); se toma un valor de: 295,5 m²");
  EXPECT_EQ(Activo().GetRecinto(0)->Muro_ext_sur_m2[0], 295.5f);
  EXPECT_EQ(E("AMUROS1")->Text(), "295,5");
  EXPECT_EQ(E("AMUROS1Var")->Text(), "24,0");
  EXPECT_TRUE(Activo().TieneResultados());
  // 1780,2 m² make 1860,7 m², taken; larger than all the rest together,
  // which is said (no refusal).
  host.Limpiar();
  ASSERT_TRUE(ui::prueba::Escribir(E("AMUROS1"), "1780,2"));
  ui::prueba::Salir(E("AMUROS1"));
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  EXPECT_EQ(Activo().GetRecinto(0)->Muro_ext_sur_m2[0], 1780.2f);
  (void)ed;
}

// The block's south facade, 295,5 + 40 m² of wall and 15 windows of 2,7 m²
// (376 m²), against the rest of its vertical envelope: north 350 + 27,
// west and east 120 + 14,4 each, walls to other spaces 110 and 60, to the
// ground 70, party walls 470: 1355,8 m². 1275,3 m² of the first wall type
// make the south 1355,8 m², as much: no word. 1275,4 make it 1355,9 m²,
// larger: one box says so and the value is taken; a larger one after it
// says nothing more, the facade already is.
TEST_F(PaginaMuros, AFacadeLargerThanAllTheRestIsSaidOnceAndTaken) {
  Muros();
  Activo().MarcarConResultados();
  ASSERT_TRUE(ui::prueba::Escribir(E("AMUROS1"), "1275,3"));
  ui::prueba::Salir(E("AMUROS1"));
  EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(Activo().GetRecinto(0)->Muro_ext_sur_m2[0], 1275.3f);
  Activo().MarcarConResultados();
  ASSERT_TRUE(ui::prueba::Escribir(E("AMUROS1"), "1275,4"));
  ui::prueba::Salir(E("AMUROS1"));
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  EXPECT_EQ(host.mensajes[0].texto,
            "«Ext. Tipo 1 · Total · S»: la fachada al sur (1315,4 m² de muro exterior y 40,5 m² de huecos, "
            "1355,9 m²) es mayor que todos los demás cerramientos verticales del edificio juntos (1355,8 m²: las "
            "demás fachadas y los muros a otros locales, al terreno y adiabáticos), lo que una planta cerrada no "
            "tiene; se toma tal cual y se calculará así: compruébelo");
  EXPECT_EQ(Activo().GetRecinto(0)->Muro_ext_sur_m2[0], 1275.4f);
  EXPECT_EQ(E("AMUROS1")->Text(), "1275,4");
  EXPECT_FALSE(Activo().TieneResultados());
  host.Limpiar();
  ASSERT_TRUE(ui::prueba::Escribir(E("AMUROS1"), "1300"));
  ui::prueba::Salir(E("AMUROS1"));
  EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(Activo().GetRecinto(0)->Muro_ext_sur_m2[0], 1300.0f);
  // Smaller party walls make it larger than the rest too: 470 - 0,1 m²
  // less of them leave the rest at 1355,7 m² beside a south of 1355,8.
  ASSERT_TRUE(ui::prueba::Escribir(E("AMUROS1"), "1275,3"));
  ui::prueba::Salir(E("AMUROS1"));
  host.Limpiar();
  ASSERT_TRUE(ui::prueba::Escribir(E("AMUROADI"), "409,9"));
  ui::prueba::Salir(E("AMUROADI"));
  ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(host.mensajes[0].texto.rfind("«", 0), 0u) << host.mensajes[0].texto;
  EXPECT_NE(host.mensajes[0].texto.find("la fachada al sur (1315,3 m² de muro exterior y 40,5 m² de huecos, 1355,8 m²) "
                                         "es mayor que todos los demás cerramientos verticales del edificio juntos "
                                         "(1355,7 m²"),
            std::string::npos)
      << host.mensajes[0].texto;
  EXPECT_EQ(Activo().GetRecinto(0)->Muro_adiabatico_m2[0], 409.9f);
}

// A building being entered: its first wall, with no other vertical element
// yet, has nothing to be weighed against and says nothing; the rest of the
// block's walls typed after it weigh it as before.
TEST_F(PaginaMuros, TheFirstFacadeTypedSaysNothing) {
  AbrirBloque();
  Edificio& e = Activo();
  Recinto& z = *e.GetRecinto(0);
  for (std::array<float, 5> Recinto::*m : {&Recinto::Muro_ext_norte_m2, &Recinto::Muro_ext_oeste_m2, &Recinto::Muro_ext_sur_oeste_m2,
                  &Recinto::Muro_ext_sur_m2, &Recinto::Muro_ext_sur_este_m2, &Recinto::Muro_ext_este_m2,
        &Recinto::Muro_ext_Var_oeste_m2, &Recinto::Muro_ext_Var_sur_oeste_m2,
        &Recinto::Muro_ext_Var_sur_m2, &Recinto::Muro_ext_Var_sur_este_m2, &Recinto::Muro_ext_Var_este_m2})
    (z.*m).fill(0.0f);
  for (std::array<float, 2> Recinto::*m : {&Recinto::Muro_otro_local_m2, &Recinto::Muro_otro_local_ext_m2, &Recinto::Muro_al_terreno_m2,
                  &Recinto::Muro_adiabatico_m2})
    (z.*m).fill(0.0f);
  while (e.NumHuecos() > 0) e.BorrarHuecos(0);
  for (int k = 0; k < rangos::kOrientacionesFachada; ++k) ASSERT_EQ(rangos::VerticalesSalvo(e, k), 0.0) << k;
  Editor("Muros");
  host.Limpiar();
  ASSERT_TRUE(ui::prueba::Escribir(E("AMUROS1"), "100"));
  ui::prueba::Salir(E("AMUROS1"));
  EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(z.Muro_ext_sur_m2[0], 100.0f);
}

TEST_F(PaginaMuros, AFillAloneStoresNothingAndKeepsTheResults) {
  // The base building has two exterior types and a U of 0.456 from "the file".
  AbrirBloque();
  Activo().GetComposicion(1)->U = 0.456f;
  Edificios(2);
  for (const char* n : {"Viejo", "Mejora_1"}) Edif(n).MarcarConResultados();
  const Construccion c0 = Edif("Viejo").GetConstruccion();
  const Construccion c1 = Edif("Mejora_1").GetConstruccion();
  TDefEdificio& ed = Editor("Global");
  ASSERT_TRUE(ElegirPagina(ed.TSEdificio));
  ASSERT_TRUE(ElegirPagina(ed.TSMuros));
  Cambiar(1);
  Cambiar(0);
  ASSERT_TRUE(ElegirPagina(ed.TSLocalidad));
  ASSERT_TRUE(ElegirPagina(ed.TSMuros));
  for (const char* n : {"Viejo", "Mejora_1"}) EXPECT_TRUE(Edif(n).TieneResultados()) << n;
  EXPECT_EQ(Edif("Viejo").GetConstruccion(), c0);
  EXPECT_EQ(Edif("Mejora_1").GetConstruccion(), c1);
  EXPECT_EQ(Edif("Viejo").GetComposicion(1)->U, 0.456f);
  EXPECT_EQ(E("UMURO2")->Text(), "0,46");
  // The page's commit with nothing edited changes nothing.
  ed.GuardarPaginasEdificio();
  EXPECT_EQ(Edif("Viejo").GetComposicion(1)->U, 0.456f);
  EXPECT_EQ(Edif("Viejo").GetConstruccion(), c0);
  EXPECT_TRUE(Edif("Viejo").TieneResultados());
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
}

TEST_F(PaginaMuros, APartAboveItsTotalFromAFileIsCorrectedAtTheNextStoreWithoutABox) {
  AbrirBloque();
  Activo().GetRecinto(0)->Muro_ext_Var_sur_m2[0] = 295.54f;  // shown as its total, 295,5
  TDefEdificio& ed = Editor("Muros");
  host.Limpiar();
  EXPECT_EQ(E("AMUROS1Var")->Text(), "295,5");
  EXPECT_EQ(Activo().GetRecinto(0)->Muro_ext_Var_sur_m2[0], 295.54f);
  ed.GuardarPaginasEdificio();
  EXPECT_EQ(Activo().GetRecinto(0)->Muro_ext_Var_sur_m2[0], 295.5f);
  EXPECT_TRUE(host.mensajes.empty());
  // One shown above its total is reported at the next store.
  Activo().GetRecinto(0)->Muro_ext_Var_oeste_m2[0] = 130;
  ed.RellenarPagina(ed.TSMuros);
  Enfocar(E("AMURON1"));
  ASSERT_EQ(host.mensajes.size(), 1u);
  // The box names both fields as the page labels them, with the wall type
  // that tells them apart from the other type's shown below.
  EXPECT_EQ(host.mensajes[0].texto,
            "«Ext. Tipo 1 · Total · O» y «Ext. Tipo 1 · Fuera 1º plano · O»: El área total es inferior al área fuera "
            "del 1º plano de fachada");
  EXPECT_EQ(E("AMUROO1Var")->Text(), "120,0");
  EXPECT_EQ(Activo().GetRecinto(0)->Muro_ext_Var_oeste_m2[0], 120);
}

TEST_F(PaginaMuros, SelectorsThroughTheWindow) {
  TDefEdificio& ed = Muros();
  Activo().MarcarConResultados();
  ASSERT_TRUE(ElegirItem(ed.CBMurosTipo, 4));
  EXPECT_EQ(Activo().GetConstruccion().MurosExt, 4);
  for (const char* g : {"GBMurosTipo3", "GBMurosTipo4", "GBMurosTipo5"})
    EXPECT_TRUE(ed.Buscar<ui::TGroupBox>(g)->Visible()) << g;
  EXPECT_EQ(E("NombreMuroExt5")->Text(), "No definido");
  EXPECT_EQ(E("UMURO5")->Text(), "0,00");
  ASSERT_TRUE(ElegirItem(ed.CBMurosTipo, 0));
  EXPECT_EQ(Activo().GetComposicion(1)->NombreComposicion, "No definido");
  EXPECT_FALSE(ed.Buscar<ui::TGroupBox>("GBMurosTipo2")->Visible());
  EXPECT_FALSE(Activo().TieneResultados());
  Activo().MarcarConResultados();
  ASSERT_TRUE(ElegirItem(ed.CBMurosOtrosTipo, 0));
  EXPECT_FALSE(ed.Buscar<ui::TGroupBox>("GBMurosOtrosTipo2")->Visible());
  EXPECT_EQ(Activo().GetRecinto(0)->Muro_adiabatico_m2[1], 0);
  EXPECT_FALSE(Activo().TieneResultados());
  ASSERT_TRUE(ElegirItem(ed.CBMurosOtrosTipo, 1));
  EXPECT_EQ(E("ProfundidadMuro12")->Text(), "1,0");
  EXPECT_EQ(ed.RGLNAMuro2->ItemIndex(), 0);
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(PaginaMuros, TheAirtightnessLevelIsStoredAtOnceAndClearsTheResults) {
  TDefEdificio& ed = Muros();
  Activo().MarcarConResultados();
  const std::string antes = E("EUCTEMuroOLocal")->Text();
  ASSERT_TRUE(ElegirItem(ed.RGLNAMuro, 3));
  EXPECT_EQ(Activo().GetConstruccion().Renovacion_Otro_Local[0], 3);
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_EQ(E("EUCTEMuroOLocal")->Text(), antes);  // until the next refill
  ed.RellenarPagina(ed.TSMuros);
  EXPECT_NE(E("EUCTEMuroOLocal")->Text(), antes);
}

TEST_F(PaginaMuros, TheUPanelOpensFromTheWallsPageAndHidesWithOcultar) {
  TDefEdificio& ed = Muros();
  const Construccion antes = Activo().GetConstruccion();
  ASSERT_TRUE(Pulsar(ed.BBU));
  EXPECT_TRUE(ed.PanelU->Visible());
  ASSERT_TRUE(Pulsar(ed.BBPanelu));
  EXPECT_FALSE(ed.PanelU->Visible());
  EXPECT_EQ(Activo().GetConstruccion(), antes);
  EXPECT_FALSE(ed.RBUreal->Visible());
  EXPECT_TRUE(ed.RBUreal->Checked());
  // The hidden mode buttons store the mode.
  ed.RBULider->SetChecked(true);
  EXPECT_EQ(Activo().GetConstruccion().TextoAuxiliarConstruccion, "No");
  ed.RBUreal->SetChecked(true);
  EXPECT_EQ(Activo().GetConstruccion().TextoAuxiliarConstruccion, "Si");
}

class PaginaMurosElegir : public ConElegir<PaginaMuros> {};

TEST_F(PaginaMurosElegir, EveryButtonOpensTheChooserThenRefillsDrawsAndClears) {
  TDefEdificio& ed = Muros();
  ASSERT_TRUE(ElegirItem(ed.CBMurosTipo, 4));
  for (const FilaElemento& f : muros::Filas()) {
    Activo().MarcarConResultados();
    ed.DatosMuros->Hide();
    AlMostrarModal modal;
    Responder(modal, Respuesta::Aceptar);
    ASSERT_TRUE(Pulsar(ed.Buscar<ui::TSpeedButton>(f.boton))) << f.boton;
    EXPECT_EQ(modal.Mostrados(), std::vector<std::string>{"FMuros"}) << f.boton;
    EXPECT_EQ(abiertos.back().first, f.clave);
    EXPECT_EQ(abiertos.back().second, TipoDeElemento(f.clave));
    EXPECT_EQ(E(f.nombre)->Text(), "Elegida") << f.boton;
    EXPECT_EQ(E(f.u)->Text(), "1,25") << f.boton;
    EXPECT_TRUE(E(f.u)->ReadOnly()) << f.boton;
    EXPECT_TRUE(ed.DatosMuros->Visible()) << f.boton;  // type 2 included
    EXPECT_EQ(ed.DatosMuros->Lines->Count(), 4) << f.boton;
    EXPECT_TRUE(ed.ImageBaseDatosMuros->Visible()) << f.boton;
    EXPECT_FALSE(Activo().TieneResultados()) << f.boton;
  }
  EXPECT_EQ(FMuros, nullptr);
}

TEST_F(PaginaMurosElegir, CancelAndAnularAlsoRefillAndClear) {
  TDefEdificio& ed = Muros();
  const float u = Activo().GetComposicion(0)->U;
  {
    Activo().MarcarConResultados();
    AlMostrarModal modal;
    Responder(modal, Respuesta::Cancelar);
    ASSERT_TRUE(Pulsar(ed.Buscar<ui::TSpeedButton>("SBMuroExt1")));
    EXPECT_EQ(Activo().GetComposicion(0)->U, u);
    EXPECT_FALSE(Activo().TieneResultados());
    EXPECT_TRUE(ed.DatosMuros->Visible());  // the layered MuroExt1 drawn
    EXPECT_EQ(ed.DatosMuros->Lines->Get(0), "he= 25,00 W/m2K");
  }
  {
    Activo().MarcarConResultados();
    AlMostrarModal modal;
    Responder(modal, Respuesta::Anular);
    ASSERT_TRUE(Pulsar(ed.Buscar<ui::TSpeedButton>("SBMuroExt1")));
    EXPECT_EQ(E("NombreMuroExt1")->Text(), "No definido");
    EXPECT_EQ(E("UMURO1")->Text(), "0,00");
    EXPECT_FALSE(E("UMURO1")->ReadOnly());
    EXPECT_FALSE(ed.DatosMuros->Visible());
    EXPECT_FALSE(ed.ImageBaseDatosMuros->Visible());
    EXPECT_FALSE(Activo().TieneResultados());
  }
}

TEST_F(PaginaMurosElegir, ValuesTypedAndNotLeftAreStoredBeforeTheChooserOpens) {
  TDefEdificio& ed = Muros();
  ASSERT_TRUE(Escribir(E("AMUROO2"), "17,25"));
  ASSERT_TRUE(Escribir(E("UMURO2"), "0,333"));
  float area = -1, u = -1;
  AlMostrarModal modal;
  modal.Luego("FMuros", [&](ui::TForm&) {
    area = Activo().GetRecinto(0)->Muro_ext_oeste_m2[1];
    u = Activo().GetComposicion(1)->U;
  });
  ed.SBMuroExt3Click(nullptr);
  EXPECT_EQ(area, 17.3f);
  EXPECT_EQ(u, 0.33f);
}

TEST_F(PaginaMuros, WithoutAChooserTheUserIsToldAndNothingChanges) {
  TDefEdificio& ed = Muros();
  const auto anterior = RegistrarElegirComposicion(nullptr);
  ed.ElegirComposicionElemento("MuroExt1");
  RegistrarElegirComposicion(anterior);
  ASSERT_EQ(host.mensajes.size(), 1u);
  EXPECT_NE(host.mensajes[0].texto.find("no está disponible"), std::string::npos);
  EXPECT_EQ(form->ElementoEditado, "MuroExt1");
}

TEST_F(PaginaMuros, ClickingAnElementShowsItsPictureAndBuildUpAndClears) {
  TDefEdificio& ed = Muros();
  struct Caso {
    const char* control;
    const char* imagen;
    const char* clave;
  };
  const Caso casos[] = {
      {"AMUROS1", "\\bmp\\1Planofachada.bmp", "MuroExt1"},
      {"NombreMuroMedianera2", "\\bmp\\Blancolimpio.bmp", "MuroOtro5"},
      {"ProfundidadMuro1", "\\bmp\\MuroTerreno.bmp", "MuroTerr1"},
      {"UMUROOL3", "\\bmp\\MuroOtro.bmp", "MuroExt6"},
      {"UMUROPID2", "\\bmp\\Blancolimpio.bmp", "MuroOtro9"},
  };
  for (const Caso& c : casos) {
    Activo().MarcarConResultados();
    ui::TPicture esperada;
    ASSERT_TRUE(esperada.LoadFromFile(rtl::RutaLectura(c.imagen))) << c.imagen;
    ASSERT_TRUE(Pulsar(E(c.control))) << c.control;
    EXPECT_EQ(ed.ImageMuro->Picture->Imagen(), esperada.Imagen()) << c.control;
    EXPECT_EQ(form->ElementoEditado, c.clave) << c.control;
    EXPECT_FALSE(Activo().TieneResultados()) << c.control;
  }
  // MuroExt1 has layers: drawn; a construction without layers hides the pairs.
  ASSERT_TRUE(Pulsar(E("UMURO1")));
  EXPECT_TRUE(ed.DatosMuros->Visible());
  EXPECT_EQ(ed.DatosMuros->Lines->Count(), 2 + Activo().GetComposicion(0)->NumCapas());
  EXPECT_FALSE(ed.ImageBaseDatosMuros->Picture->Empty());
  ASSERT_TRUE(Pulsar(E("UMURO2")));
  EXPECT_FALSE(ed.DatosMuros->Visible());
  EXPECT_EQ(form->TipoCerramiento, "Muros_exterior-interior");
  // The read-only limit and computed edits: the click clears, nothing else.
  const std::string imagen = form->ElementoEditado;
  Activo().MarcarConResultados();
  ASSERT_TRUE(Pulsar(E("EUCTEMuroTerreno")));
  EXPECT_FALSE(Activo().TieneResultados());
  EXPECT_EQ(form->ElementoEditado, imagen);
}

TEST_F(PaginaMuros, AMissingPictureLeavesThePictureBlankAndTheHandlerGoesOn) {
  TDefEdificio& ed = Muros();
  const fs::path fichero = rtl::RutaLectura("\\bmp\\MuroTerreno.bmp");
  const fs::path aparte = fichero.string() + ".aparte";
  fs::rename(fichero, aparte);
  Activo().MarcarConResultados();
  const bool pulsado = Pulsar(E("UMUROTE1"));
  fs::rename(aparte, fichero);
  ASSERT_TRUE(pulsado);
  EXPECT_TRUE(ed.ImageMuro->Picture->Empty());
  EXPECT_EQ(form->ElementoEditado, "MuroTerr1");
  EXPECT_FALSE(Activo().TieneResultados());
}

TEST_F(PaginaMuros, TheBuildUpOfAnElementGoesToThePairOfItsPage) {
  TDefEdificio& ed = Muros();
  Edificio& e = Activo();
  for (const char* clave : {"TechoExt1", "SueloTerr1", "MuroExt8"}) {
    composicion* c = e.GetComposicion(ElementoDeClave(clave)->slot);
    AnadirCapa(e, c, "Capa", "LM", 0.3f);
  }
  ASSERT_TRUE(Pulsar(E("UMURO1")));
  ed.DibujarComposicion("TechoExt1");
  EXPECT_TRUE(ed.Buscar<ui::TMemo>("DatosCubiertas")->Visible());
  EXPECT_TRUE(ed.DatosMuros->Visible());  // the walls pair keeps its build-up
  ed.DibujarComposicion("MuroExt8");
  auto* suelos = ed.Buscar<ui::TMemo>("DatosSuelos");
  EXPECT_TRUE(suelos->Visible());
  EXPECT_EQ(suelos->Lines->Get(0), "he= 25,00 W/m2K");
  EXPECT_EQ(suelos->Lines->Get(1), "Capa (0,300m)");
  // The same key twice: one copy of the lines.
  ed.DibujarComposicion("MuroExt8");
  EXPECT_EQ(suelos->Lines->Count(), 3);
  // Not a key: nothing.
  form->ElementoEditado = "antes";
  ed.DibujarComposicion("MuroOtro4");
  EXPECT_EQ(form->ElementoEditado, "antes");
  EXPECT_TRUE(suelos->Visible());
}

// ===========================================================================
// Pictures
// ===========================================================================

class CapturasPaginaMuros : public PaginaMuros {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con xvfb-run.";
    PaginaMuros::SetUp();
  }
};

TEST_F(CapturasPaginaMuros, TheWallsPageOfTheResidentialBlockAndTheUPanel) {
  TDefEdificio& ed = Muros();
  ed.SetWindowState(ui::wsNormal);
  ed.SetBounds(0, 0, 1280, 900);
  ASSERT_TRUE(Pulsar(E("UMURO1")));  // picture and build-up of the layered type 1
  QApplication::processEvents();
  EXPECT_EQ(E("UMURO1")->Color(), ui::clRed);
  EXPECT_FALSE(ui::prueba::Capturar(ed, "muros_bloque").empty());
  ASSERT_TRUE(Pulsar(ed.BBU));
  QApplication::processEvents();
  EXPECT_FALSE(ui::prueba::Capturar(ed, "muros_panel_u").empty());
}

}  // namespace
}  // namespace editor::prueba
