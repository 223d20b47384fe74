// The page framework: the fill guard, typed numbers, the change helper, the
// building switch with a page of each kind on view, and the commit of the
// page on view (stub pages record their fills and stores).

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/entry/rutinas/envolvente/indicadores_he1.h"
#include "app/project/escritor/escritor.h"
#include "app/ui/building/tests/editor_prueba.h"

namespace editor::prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Escribir;
using ui::prueba::Pulsar;
using ui::prueba::Salir;

// --- Fill guard -------------------------------------------------------------------

using EditorEdificioAyudantes = PruebaEditor;

TEST_F(EditorEdificioAyudantes, FillGuardPutsBackThePreviousValueOnEveryPath) {
  form->EdicionActiva = "Si";
  {
    Relleno fuera(*form);
    EXPECT_EQ(form->EdicionActiva, "No");
    {
      Relleno dentro(*form);
      EXPECT_EQ(form->EdicionActiva, "No");
    }
    EXPECT_EQ(form->EdicionActiva, "No");  // nested fills keep "No"
  }
  EXPECT_EQ(form->EdicionActiva, "Si");
  try {
    Relleno r(*form);
    throw std::runtime_error("fallo");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(form->EdicionActiva, "Si");
  form->EdicionActiva.clear();  // before the first fill
  { Relleno r(*form); }
  EXPECT_EQ(form->EdicionActiva, "");
}

TEST_F(EditorEdificioAyudantes, AFillThatThrowsLeavesThePageUnfilledAndTheGuardDown) {
  TDefEdificio& ed = Editor("Global");
  form->EdicionActiva = "Si";
  bool lanzar = false;
  std::string durante;
  ed.RegistrarPagina(ed.TSSuelos, {[&] {
                                     durante = form->EdicionActiva;
                                     if (lanzar) throw std::runtime_error("tabla rota");
                                   },
                                   nullptr});
  ed.RellenarPagina(ed.TSSuelos);
  EXPECT_EQ(durante, "No");
  EXPECT_TRUE(ed.PaginaAlDia(ed.TSSuelos));
  EXPECT_TRUE(ed.PuedeGuardar(ed.TSSuelos));
  lanzar = true;
  EXPECT_THROW(ed.RellenarPagina(ed.TSSuelos), std::runtime_error);
  EXPECT_EQ(form->EdicionActiva, "Si");
  EXPECT_FALSE(ed.PaginaAlDia(ed.TSSuelos));
}

// --- Typed numbers -----------------------------------------------------------------

struct CasoNumero {
  const char* tecleado;
  int decimales;
  GuardaNumero guarda;
  const char* mostrado;
  float guardado;
};

class EditorEdificioNumeros : public PruebaEditor, public ::testing::WithParamInterface<CasoNumero> {};

TEST_P(EditorEdificioNumeros, TypedTextIsValidatedWrittenBackAndStoredAsThePartSays) {
  const CasoNumero& c = GetParam();
  TDefEdificio& ed = Editor("Global");
  auto* edit = ui::Crear<ui::TEdit>(ed.TabSheet1, "ENumero", 300, 40, 100, 21);
  float campo = 7.5f;
  ed.MostrarNumero(edit, campo, c.decimales);
  ASSERT_TRUE(Escribir(edit, c.tecleado));
  EXPECT_TRUE(ed.GuardarNumero(edit, campo, "Cualquiera", c.decimales, c.guarda));
  EXPECT_EQ(edit->Text(), c.mostrado);
  EXPECT_FLOAT_EQ(campo, c.guardado);
  // Stored again without an edit: nothing moves.
  EXPECT_FALSE(ed.GuardarNumero(edit, campo, "Cualquiera", c.decimales, c.guarda));
  EXPECT_FLOAT_EQ(campo, c.guardado);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, EditorEdificioNumeros,
    ::testing::Values(CasoNumero{"0,456", 2, GuardaNumero::Mostrado, "0,46", 0.46f},
                      CasoNumero{"0,456", 2, GuardaNumero::Validado, "0,46", 0.456f},
                      CasoNumero{"123456,7", 1, GuardaNumero::Mostrado, "123456,7", 123456.7f},
                      CasoNumero{"123456,7", 1, GuardaNumero::Validado, "123456,7", 123456.7f},
                      CasoNumero{"12.5", 2, GuardaNumero::Validado, "12,50", 12.5f},
                      CasoNumero{"1.234,5", 1, GuardaNumero::Mostrado, "1234,5", 1234.5f}));

TEST_F(EditorEdificioAyudantes, AValueNobodyEditedKeepsItsPrecision) {
  TDefEdificio& ed = Editor("Global");
  auto* edit = ui::Crear<ui::TEdit>(ed.TabSheet1, "ENumero", 300, 40, 100, 21);
  float campo = 0.456f;  // from a file
  ed.MostrarNumero(edit, campo, 2);
  EXPECT_EQ(edit->Text(), "0,46");
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(ed.GuardarNumero(edit, campo, "Cualquiera", 2, GuardaNumero::Mostrado));
    EXPECT_EQ(campo, 0.456f);
  }
  // Typing the same text again is no edit either.
  ASSERT_TRUE(Escribir(edit, "0,46"));
  EXPECT_FALSE(ed.GuardarNumero(edit, campo, "Cualquiera", 2, GuardaNumero::Mostrado));
  EXPECT_EQ(campo, 0.456f);
  // A changed text is stored.
  ASSERT_TRUE(Escribir(edit, "0,47"));
  EXPECT_TRUE(ed.GuardarNumero(edit, campo, "Cualquiera", 2, GuardaNumero::Mostrado));
  EXPECT_FLOAT_EQ(campo, 0.47f);
}

TEST_F(EditorEdificioAyudantes, AWholeNumberFieldNeverShowsAnExponent) {
  TDefEdificio& ed = Editor("Global");
  auto* edit = ui::Crear<ui::TEdit>(ed.TabSheet1, "EEntero", 300, 40, 100, 21);
  int campo = 123456;
  ed.MostrarNumero(edit, campo, 0, true);
  EXPECT_EQ(edit->Text(), "123456");
  EXPECT_FALSE(ed.GuardarNumero(edit, campo, "Cualquiera"));
  ASSERT_TRUE(Escribir(edit, "1234567"));
  EXPECT_TRUE(ed.GuardarNumero(edit, campo, "Cualquiera"));
  EXPECT_EQ(campo, 1234567);
  EXPECT_EQ(edit->Text(), "1234567");
  // A value out of the key's range takes its substitute and says so.
  ASSERT_TRUE(Escribir(edit, "0"));
  EXPECT_TRUE(ed.GuardarNumero(edit, campo, "Entero1"));
  EXPECT_EQ(campo, 1);
  EXPECT_EQ(edit->Text(), "1");
  EXPECT_EQ(host.mensajes.size(), 1u);
}

TEST_F(EditorEdificioAyudantes, ARefusedEntryShowsTheOldValueAndStoresNothing) {
  TDefEdificio& ed = Editor("Global");
  auto* edit = ui::Crear<ui::TEdit>(ed.TabSheet1, "ENumero", 300, 40, 100, 21);
  float campo = 1.5f;
  ed.MostrarNumero(edit, campo, 2);
  for (const char* malo : {"abc", "", "-5", "1e30", "12abc"}) {
    host.Limpiar();
    ASSERT_TRUE(Escribir(edit, malo));
    EXPECT_FALSE(ed.GuardarNumero(edit, campo, "Long", 2, GuardaNumero::Mostrado)) << malo;
    EXPECT_EQ(campo, 1.5f) << malo;
    EXPECT_EQ(edit->Text(), "1,50") << malo;
    ASSERT_EQ(host.mensajes.size(), 1u) << malo;
    EXPECT_NE(host.mensajes[0].texto.find("se toma un valor de: 1,5 m"), std::string::npos) << host.mensajes[0].texto;
  }
  // The old text typed again is no edit; another one is stored.
  ASSERT_TRUE(Escribir(edit, "2"));
  EXPECT_TRUE(ed.GuardarNumero(edit, campo, "Long", 2, GuardaNumero::Mostrado));
  ASSERT_TRUE(Escribir(edit, "1,50"));
  EXPECT_TRUE(ed.GuardarNumero(edit, campo, "Long", 2, GuardaNumero::Mostrado));
  EXPECT_FLOAT_EQ(campo, 1.5f);
}

TEST_F(EditorEdificioAyudantes, WritingANumberBackFiresNoStore) {
  TDefEdificio& ed = Editor("Global");
  auto* edit = ui::Crear<ui::TEdit>(ed.TabSheet1, "ENumero", 300, 40, 100, 21);
  int guardados = 0;
  edit->OnChange = [&](ui::TObject*) {
    if (form->EdicionActiva != "No") ++guardados;
  };
  float campo = 1;
  ed.MostrarNumero(edit, campo, 2);
  EXPECT_EQ(guardados, 0);
  ASSERT_TRUE(Escribir(edit, "2,345"));
  const int tecleados = guardados;
  EXPECT_GT(tecleados, 0);
  ed.GuardarNumero(edit, campo, "Cualquiera", 2, GuardaNumero::Validado);
  EXPECT_EQ(edit->Text(), "2,35");
  EXPECT_EQ(guardados, tecleados);
}

// --- Change helper -------------------------------------------------------------------

TEST_F(EditorEdificioAyudantes, AnInPlaceChangeClearsTheResultsUnlessTheFieldIsDescriptive) {
  Abrir(kBloque);
  Edificio& e = Activo();
  Recinto& zona = *e.GetRecinto(0);
  e.MarcarConResultados();
  EXPECT_FALSE(CambiarEnSitio(e, zona, &Recinto::Suelo_habitable_m2, zona.Suelo_habitable_m2));
  EXPECT_TRUE(e.TieneResultados());
  EXPECT_TRUE(CambiarEnSitio(e, zona, &Recinto::Nombre, std::string("Zona A")));
  EXPECT_TRUE(CambiarEnSitio(e, *e.GetHuecos(0), &Huecos::Nombre_hueco, std::string("Salón")));
  EXPECT_TRUE(CambiarEnSitio(e, *e.GetComposicion(0), &composicion::NombreComposicion, std::string("Otra")));
  EXPECT_TRUE(e.TieneResultados());
  EXPECT_TRUE(CambiarEnSitio(e, zona, &Recinto::Suelo_habitable_m2, 999.5f));
  EXPECT_EQ(zona.Suelo_habitable_m2, 999.5f);
  EXPECT_FALSE(e.TieneResultados());
  e.MarcarConResultados();
  EXPECT_FALSE(CambiarEnSitio(e, zona, &Recinto::Muro_ext_sur_m2, 0, zona.Muro_ext_sur_m2[0]));
  EXPECT_TRUE(e.TieneResultados());
  EXPECT_TRUE(CambiarEnSitio(e, zona, &Recinto::Muro_ext_sur_m2, 1, 12.5f));
  EXPECT_EQ(zona.Muro_ext_sur_m2[1], 12.5f);
  EXPECT_FALSE(e.TieneResultados());
  e.MarcarConResultados();
  EXPECT_TRUE(CambiarEnSitio(e, *e.GetHuecos(1), &Huecos::U_cristal_W_m2K, 1.1f));
  EXPECT_FALSE(e.TieneResultados());
}

// --- Building switch ----------------------------------------------------------------------

struct CasoCambio {
  const char* pestana;   // main tab on view
  const char* subpagina; // its sub-page on view
  std::vector<const char*> guardadas;   // stores run into the old building
  std::vector<const char*> rellenadas;  // fills for the new one
  friend void PrintTo(const CasoCambio& c, std::ostream* os) { *os << c.pestana << "/" << c.subpagina; }
};

class EditorEdificioCambio : public PruebaEditor, public ::testing::WithParamInterface<CasoCambio> {
 protected:
  // Stub pages on every sheet but "Imagenes".
  void Stubs(TDefEdificio& ed) {
    for (ui::TTabSheet* h : {ed.TabSheet1, ed.TabSheetIlu, ed.TabSheet3, ed.TSLocalidad, ed.TSMuros, ed.TSCubiertas,
                             ed.TSSuelos, ed.TSPT, ed.TSHuecos})
      PaginaDePrueba(ed, h);
  }
};

TEST_P(EditorEdificioCambio, TheOldBuildingGetsTheCommitAndTheNewOneIsFilled) {
  const CasoCambio& c = GetParam();
  // "Iluminación" is offered for a tertiary building only.
  Abrir(c.subpagina == std::string("TabSheetIlu") ? kLocal : kBloque);
  Edificios(2);
  Edificio& nuevo = Edif("Mejora_1");
  nuevo.MarcarConResultados();
  alCrearEditor = [this](TDefEdificio& ed) { Stubs(ed); };
  TDefEdificio& ed = Editor(c.pestana == std::string("TSGlobales") ? "Global" : "Muros");
  auto* pestana = ed.Buscar<ui::TTabSheet>(c.pestana);
  auto* sub = ed.Buscar<ui::TTabSheet>(c.subpagina);
  ASSERT_TRUE(ed.PageControl1->ActivePage() == pestana || ElegirPagina(pestana));
  ASSERT_TRUE(sub->PageControl()->ActivePage() == sub || ElegirPagina(sub));
  ASSERT_TRUE(ed.PaginaAlDia(sub));
  llamadas.clear();
  form->PaginaSiguiente = "Global";
  const DatosGenerales datos = nuevo.GetDatosGenerales();
  const Construccion construccion = nuevo.GetConstruccion();
  const ObstaculosRemotos obstaculos = nuevo.GetObstaculosRemotos();
  const Ventilacion ventilacion = nuevo.GetVentilacion();
  const Localizacion localizacion = nuevo.GetLocalizacion();

  ASSERT_TRUE(ElegirItem(ed.RGEdificio, 1));

  std::vector<Llamada> esperadas;
  for (const char* h : c.guardadas) esperadas.push_back({"G", h, "Viejo"});
  for (const char* h : c.rellenadas) esperadas.push_back({"R", h, "Mejora_1"});
  EXPECT_EQ(llamadas, esperadas);
  EXPECT_TRUE(form->Gestor->EsActivo("Mejora_1"));
  EXPECT_EQ(form->RGEdificio->ItemIndex(), 1);
  EXPECT_TRUE(ed.PaginaAlDia(sub));
  EXPECT_TRUE(nuevo.TieneResultados());
  EXPECT_TRUE(nuevo.GetDatosGenerales() == datos);
  EXPECT_TRUE(nuevo.GetConstruccion() == construccion);
  EXPECT_TRUE(nuevo.GetObstaculosRemotos() == obstaculos);
  EXPECT_TRUE(nuevo.GetVentilacion() == ventilacion);
  EXPECT_TRUE(nuevo.GetLocalizacion() == localizacion);
  EXPECT_EQ(form->PaginaSiguiente, "Global");
  EXPECT_EQ(form->CerrarAplicacion, "Si");
  EXPECT_EQ(form->EdicionActiva, "Si");
  EXPECT_TRUE(ed.Visible());
}

INSTANTIATE_TEST_SUITE_P(
    PaginaEnVista, EditorEdificioCambio,
    ::testing::Values(
        CasoCambio{"TSGlobales", "TabSheet1", {"TabSheet1"}, {"TabSheet1", "TSLocalidad"}},
        CasoCambio{"TSGlobales", "TabSheetIlu", {"TabSheet1", "TabSheetIlu"}, {"TabSheet1", "TabSheetIlu", "TSLocalidad"}},
        CasoCambio{"TSGlobales", "TabSheet3", {"TabSheet1"}, {"TabSheet1", "TabSheet3", "TSLocalidad"}},
        CasoCambio{"TSGlobales", "TabSheet2", {"TabSheet1"}, {"TabSheet1", "TSLocalidad"}},
        CasoCambio{"TSEdificio", "TSLocalidad", {"TSLocalidad"}, {"TSLocalidad"}},
        CasoCambio{"TSEdificio", "TSMuros", {"TSMuros"}, {"TSMuros"}},
        CasoCambio{"TSEdificio", "TSCubiertas", {"TSCubiertas"}, {"TSCubiertas"}},
        CasoCambio{"TSEdificio", "TSSuelos", {"TSSuelos"}, {"TSSuelos"}},
        CasoCambio{"TSEdificio", "TSPT", {"TSPT"}, {"TSPT"}},
        CasoCambio{"TSEdificio", "TSHuecos", {"TSHuecos"}, {"TSHuecos"}}));

TEST_F(EditorEdificioAyudantes, WithIluminacionOnViewItsEditsShowTheNewBuilding) {
  Abrir(kBloque);
  Edificios(2);
  for (const char* nombre : {"Viejo", "Mejora_1"}) {
    DatosGenerales d = Edif(nombre).GetDatosGenerales();
    d.PerfilUso = 6;  // "Iluminación" is offered for a tertiary building only
    d.Lux = nombre == std::string("Viejo") ? 300 : 425;
    Edif(nombre).SetDatosGenerales(d);
  }
  TDefEdificio& ed = Editor("Global");
  ui::TEdit* lux = PaginaDePrueba(
      ed, ed.TabSheetIlu, [](const Edificio& e) { return e.GetDatosGenerales().Lux; },
      [](Edificio& e, float v) {
        DatosGenerales g = e.GetDatosGenerales();
        g.Lux = v;
        e.SetDatosGenerales(g);
      },
      "Lux", 0);
  ASSERT_TRUE(ElegirPagina(ed.TabSheetIlu));
  EXPECT_EQ(lux->Text(), "300");
  ASSERT_TRUE(ElegirItem(ed.RGEdificio, 1));
  EXPECT_EQ(lux->Text(), "425");
  ASSERT_TRUE(ElegirItem(ed.RGEdificio, 0));
  EXPECT_EQ(lux->Text(), "300");
  EXPECT_EQ(Edif("Viejo").GetDatosGenerales().Lux, 300);
  EXPECT_EQ(Edif("Mejora_1").GetDatosGenerales().Lux, 425);
}

TEST_F(EditorEdificioAyudantes, ATypedValueFollowsItsBuildingAcrossTheSwitch) {
  Abrir(kBloque);
  Edificios(2);
  TDefEdificio& ed = Editor("Muros");
  auto leer = [](const Edificio& e) { return e.GetObstaculosRemotos().Sur_Altura; };
  auto escribir = [](Edificio& e, float v) {
    ObstaculosRemotos o = e.GetObstaculosRemotos();
    o.Sur_Altura = v;
    e.SetObstaculosRemotos(o);
  };
  ui::TEdit* sur = PaginaDePrueba(ed, ed.TSLocalidad, leer, escribir, "Long", 2);
  ASSERT_TRUE(ElegirPagina(ed.TSLocalidad));
  EXPECT_EQ(sur->Text(), "12,00");
  ASSERT_TRUE(Escribir(sur, "7,25"));  // not left: the switch commits it
  ASSERT_TRUE(ElegirItem(ed.RGEdificio, 1));
  EXPECT_EQ(Edif("Viejo").GetObstaculosRemotos().Sur_Altura, 7.25f);
  EXPECT_EQ(Edif("Mejora_1").GetObstaculosRemotos().Sur_Altura, 12.0f);
  EXPECT_EQ(sur->Text(), "12,00");
  ASSERT_TRUE(ElegirItem(ed.RGEdificio, 0));
  EXPECT_EQ(sur->Text(), "7,25");
}

// --- Commit of the page on view ------------------------------------------------------------

using EditorEdificioGuardado = PruebaEditor;

TEST_F(EditorEdificioGuardado, APageNeverFilledStoresNothing) {
  Abrir(kBloque);
  form->PaginaSiguiente = "Global";
  TDefEdificio ed(form.get());  // never shown: no sheet is filled by showing
  PaginaDePrueba(ed, ed.TSLocalidad);
  ed.PageControl1->SetActivePage(ed.TSEdificio);
  ed.GuardarPaginasEdificio();
  EXPECT_TRUE(llamadas.empty());
  ed.RellenarPagina(ed.TSLocalidad);
  ed.GuardarPaginasEdificio();
  EXPECT_EQ(llamadas, (std::vector<Llamada>{{"R", "TSLocalidad", "Viejo"}, {"G", "TSLocalidad", "Viejo"}}));
}

TEST_F(EditorEdificioGuardado, SaveAfterASwitchOnGlobalKeepsTheObstaclesOfBothBuildings) {
  Abrir(kBloque);
  Edificios(2);
  ObstaculosRemotos o = Edif("Mejora_1").GetObstaculosRemotos();
  o.Sur_Altura = 30;
  Edif("Mejora_1").SetObstaculosRemotos(o);
  int guardados = 0;
  InstalarPasosProyecto({nullptr, [&](TForm1&) { return ++guardados > 0; }, nullptr});
  const ObstaculosRemotos viejo = Edif("Viejo").GetObstaculosRemotos(), mejora = Edif("Mejora_1").GetObstaculosRemotos();
  TDefEdificio& ed = Editor("Global");
  // The obstacle page as designed: an edit showing "0" until it is filled.
  ui::TEdit* sur = PaginaDePrueba(
      ed, ed.TSLocalidad, [](const Edificio& e) { return e.GetObstaculosRemotos().Sur_Altura; },
      [](Edificio& e, float v) {
        ObstaculosRemotos r = e.GetObstaculosRemotos();
        r.Sur_Altura = v;
        e.SetObstaculosRemotos(r);
      },
      "Long", 2);
  sur->SetText("0");
  ASSERT_TRUE(ElegirItem(ed.RGEdificio, 1));
  ASSERT_TRUE(ElegirPagina(ed.TSEdificio));
  ASSERT_EQ(ed.PageControl4->ActivePage(), ed.TSLocalidad);
  EXPECT_EQ(sur->Text(), "30,00");  // shown by its parent tab
  ASSERT_TRUE(Pulsar(ed.SBGuardar));
  EXPECT_EQ(guardados, 1);
  EXPECT_TRUE(Edif("Viejo").GetObstaculosRemotos() == viejo);
  EXPECT_TRUE(Edif("Mejora_1").GetObstaculosRemotos() == mejora);
  EXPECT_TRUE(ed.Visible());
}

TEST_F(EditorEdificioGuardado, AnAreaTypedAndNotLeftOnGlobalReachesTheModelOnSave) {
  Abrir(kBloque);
  InstalarPasosProyecto({nullptr, [](TForm1&) { return true; }, nullptr});
  TDefEdificio& ed = Editor("Global");
  ui::TEdit* area = nullptr;
  TDefEdificio* e = &ed;
  area = ui::Crear<ui::TEdit>(ed.TabSheet1, "ESAcond", 40, 60, 100, 21);
  // The general sub-page: its commit stores the area first and refills last.
  ed.RegistrarPagina(ed.TabSheet1,
                     {[this, e, &area] { e->MostrarNumero(area, Activo().GetRecinto(0)->Suelo_habitable_m2, 2); },
                      [this, e, &area] {
                        Recinto& zona = *Activo().GetRecinto(0);
                        float v = zona.Suelo_habitable_m2;
                        if (e->GuardarNumero(area, v, "Area", 2, GuardaNumero::Validado))
                          CambiarEnSitio(Activo(), zona, &Recinto::Suelo_habitable_m2, v);
                        e->RellenarPagina(e->TabSheet1);
                      }});
  ed.RellenarPagina(ed.TabSheet1);
  EXPECT_EQ(area->Text(), "1240,50");
  ASSERT_TRUE(Escribir(area, "1300,25"));
  ASSERT_TRUE(Pulsar(ed.SBGuardar));
  EXPECT_EQ(Activo().GetRecinto(0)->Suelo_habitable_m2, 1300.25f);
  EXPECT_EQ(area->Text(), "1300,25");  // as stored
}

TEST_F(EditorEdificioGuardado, OnGlobalTheGeneralSubPageIsStoredWhateverSubPageIsOnView) {
  Abrir(kLocal);  // tertiary: "Iluminación" is offered
  TDefEdificio& ed = Editor("Global");
  for (ui::TTabSheet* h : {ed.TabSheet1, ed.TabSheetIlu, ed.TabSheet3, ed.TSLocalidad}) PaginaDePrueba(ed, h);
  ed.RellenarPagina(ed.TabSheet1);
  for (ui::TTabSheet* h : {ed.TabSheet2, ed.TabSheet3, ed.TabSheetIlu}) {
    ASSERT_TRUE(ElegirPagina(h));
    llamadas.clear();
    ed.GuardarPaginasEdificio();
    std::vector<Llamada> esperadas = {{"G", "TabSheet1", "Viejo"}};
    if (h == ed.TabSheetIlu) esperadas.push_back({"G", "TabSheetIlu", "Viejo"});
    EXPECT_EQ(llamadas, esperadas) << h->Name();
  }
}

TEST_F(EditorEdificioGuardado, AFillAloneStoresNothingAndKeepsTheResults) {
  for (const char* fixture : {kBloque, kLocal}) {
    SCOPED_TRACE(fixture);
    editor.reset();
    host.Responder(rtl::Respuesta::No);  // the previous project is not saved
    Abrir(fixture);
    Activo().MarcarConResultados();
    const DatosGenerales datos = Activo().GetDatosGenerales();
    TDefEdificio& ed = Editor("Global");
    for (ui::TTabSheet* h : {ed.TabSheet1, ed.TabSheetIlu, ed.TabSheet3, ed.TabSheet2})
      if (h->TabVisible()) { ASSERT_TRUE(h == ed.PageControl2->ActivePage() || ElegirPagina(h)); }
    ASSERT_TRUE(ElegirPagina(ed.TSEdificio));
    for (ui::TTabSheet* h : {ed.TSMuros, ed.TSCubiertas, ed.TSSuelos, ed.TSPT, ed.TSHuecos, ed.TSLocalidad})
      ASSERT_TRUE(ElegirPagina(h));
    EXPECT_TRUE(Activo().TieneResultados());
    // The windows page stores the theoretical n50, a derived value.
    DatosGenerales esperados = datos;
    if (datos.Tipon50 == "Teorico") {
      Edificio copia(Activo());
      const std::optional<float> n50 = CalcularIndicadoresHE1(copia, 1).n50;
      ASSERT_TRUE(n50);
      esperados.Valorn50 = ComoEnFichero(&DatosGenerales::Valorn50, *n50);
    }
    EXPECT_TRUE(Activo().GetDatosGenerales() == esperados);
  }
}

}  // namespace
}  // namespace editor::prueba
