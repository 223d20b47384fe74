// The editor's frame as the user meets it: creation, the tab strip and its
// results guard, closing with the floating panels, layout and colours.

#include <gtest/gtest.h>

#include "app/ui/building/tests/editor_prueba.h"
#include "platform/ui/listas_mostradas.h"

namespace editor::prueba {
namespace {

using ui::prueba::AlMostrarModal;
using ui::prueba::ElegirPagina;
using V = std::vector<std::string>;

using EditorEdificioMarco = PruebaEditor;

TEST_F(EditorEdificioMarco, CreatedOnGlobalWithOneBuilding) {
  Abrir(kBloque);
  TDefEdificio& ed = Editor("Global");
  EXPECT_EQ(ed.RGEdificio->Items->Vector(), V{"Base"});
  EXPECT_EQ(ed.RGEdificio->Height(), 40);
  EXPECT_EQ(ed.RGEdificio->ItemIndex(), 0);
  EXPECT_FALSE(ed.RGEdificio->Visible());  // as the main window's selector
  EXPECT_EQ(ed.PageControl1->ActivePage(), ed.TSGlobales);
  EXPECT_EQ(ed.PageControl2->ActivePage(), ed.TabSheet1);
  EXPECT_EQ(ed.Enrenov->Text(), "0,63");
  EXPECT_TRUE(ed.TSLocalidad->TabVisible());
  EXPECT_EQ(form->CerrarAplicacion, "Si");
  EXPECT_TRUE(ed.PuentesMostrados);
  EXPECT_EQ(ed.CBn50->Text(), "Teorico");
  EXPECT_EQ(ui::TextoEnPantalla(ed.CBn50), "Teórico");
  EXPECT_EQ(ed.Caption(), form->Caption());
  EXPECT_EQ(ed.TSResultados->Caption(), form->TSResultados->Caption());
  EXPECT_FALSE(ed.TSComparacion->TabVisible());
  EXPECT_FALSE(ed.SBBorrar->Enabled());
  EXPECT_EQ(ed.WindowState(), ui::wsMaximized);
  // The four pictures of the pages.
  for (ui::TImage* i : {ed.Image25, ed.Image13, ed.Image14, ed.Image2}) EXPECT_FALSE(i->Picture->Empty()) << i->Name();
  EXPECT_TRUE(host.mensajes.empty());
}

TEST_F(EditorEdificioMarco, CreatedOnMurosWithSixBuildingsSelectsTheMainWindowsBuilding) {
  Abrir(kBloque);
  Edificios(6);
  form->RGEdificio->SetItemIndex(3);  // the main window's own switch
  ASSERT_TRUE(form->Gestor->EsActivo("Mejora_3"));
  TDefEdificio& ed = Editor("Muros");
  EXPECT_EQ(ed.RGEdificio->Items->Vector(), (V{"Base", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"}));
  // Two rows of three, on the tab rows.
  EXPECT_EQ(ed.RGEdificio->Columns(), 3);
  EXPECT_EQ(ed.RGEdificio->Height(), 55);
  EXPECT_EQ(ed.RGEdificio->ItemIndex(), 3);
  EXPECT_TRUE(ed.RGEdificio->Visible());
  EXPECT_TRUE(ed.TSComparacion->TabVisible());
  EXPECT_TRUE(ed.SBBorrar->Enabled());
  EXPECT_FALSE(ed.SBDuplicar->Enabled());
  EXPECT_EQ(ed.PageControl1->ActivePage(), ed.TSEdificio);
  EXPECT_EQ(ed.PageControl4->ActivePage(), ed.TSMuros);
  // Creation switches nothing.
  EXPECT_TRUE(form->Gestor->EsActivo("Mejora_3"));
}

TEST_F(EditorEdificioMarco, AnyOtherPageLeavesTheDesignAndSimplifiedModeHidesEntorno) {
  Abrir(kBloque);
  DatosGenerales d = Activo().GetDatosGenerales();
  d.Modo_Vision = "Simplificado";
  Activo().SetDatosGenerales(d);
  TDefEdificio& ed = Editor("TituloAutor");
  EXPECT_EQ(ed.PageControl1->ActivePage(), ed.TSEdificio);
  EXPECT_FALSE(ed.TSLocalidad->TabVisible());
  EXPECT_NE(ed.PageControl4->ActivePage(), ed.TSLocalidad);
}

TEST_F(EditorEdificioMarco, MissingPicturesLeaveTheirControlsEmpty) {
  const fs::path vacia = fs::temp_directory_path() / ("pv_editor_sin_bmp_" + std::to_string(::getpid()));
  fs::create_directories(vacia);
  form->CarpetaPrograma = vacia.string();
  TDefEdificio& ed = Editor("Global");
  for (ui::TImage* i : {ed.Image25, ed.Image13, ed.Image14, ed.Image2}) EXPECT_TRUE(i->Picture->Empty()) << i->Name();
  EXPECT_TRUE(host.mensajes.empty());
  fs::remove_all(vacia);
}

TEST_F(EditorEdificioMarco, DefEdificioNamesTheLastEditorAliveWhateverTheOrderOfFreeing) {
  EXPECT_EQ(DefEdificio, nullptr);
  auto a = std::make_unique<TDefEdificio>(form.get());
  EXPECT_EQ(DefEdificio, a.get());
  auto b = std::make_unique<TDefEdificio>(form.get());  // a hidden second editor
  EXPECT_EQ(DefEdificio, b.get());
  b.reset();
  EXPECT_EQ(DefEdificio, a.get());
  b = std::make_unique<TDefEdificio>(form.get());
  a.reset();
  EXPECT_EQ(DefEdificio, b.get());
  b.reset();
  EXPECT_EQ(DefEdificio, nullptr);
}

TEST_F(EditorEdificioMarco, LayoutFollowsTheWindowSize) {
  TDefEdificio& ed = Editor("Global");
  ui::TPanel* panel = ed.PMuros;  // the walls page's panel
  panel->SetBounds(4, 8, 100, 100);
  ed.SetWindowState(ui::wsNormal);
  ed.SetBounds(0, 0, 1000, 700);
  ed.FormResize(&ed);
  // The client area whole.
  EXPECT_EQ(ed.PageControl1->Width(), 1000);
  EXPECT_EQ(ed.PageControl1->Height(), 700);
  for (ui::TControl* p : std::initializer_list<ui::TControl*>{ed.PanelU, ed.PanelUFSMax, ed.GBObstaculos,
                                                              ed.AsignarPropiedades})
    EXPECT_EQ(p->BoundsRect(), ui::Bounds(0, 0, 1000, 700)) << p->Name();
  // The page's panel fills its page from where it lies (less a scroll
  // bar's width at most) and holds every control shown on it: a page lower
  // than them scrolls.
  const ui::TControl* pagina = panel->Parent();
  EXPECT_EQ(panel->Left(), 4);
  EXPECT_EQ(panel->Top(), 8);
  EXPECT_GE(panel->Left() + panel->Width() + 20, pagina->Width());
  EXPECT_GE(panel->Top() + panel->Height(), pagina->Height());
  for (int i = 0; i < panel->ControlCount(); ++i) {
    const ui::TControl* c = panel->Controls(i);
    if (!c->Visible() || c->Align() != ui::alNone) continue;
    EXPECT_LE(c->Left() + c->Width(), panel->Width()) << c->Name();
    EXPECT_LE(c->Top() + c->Height(), panel->Height()) << c->Name();
  }
  EXPECT_EQ(ed.ToolBarPrincipal->Left(), 580);
  EXPECT_EQ(ed.ToolBarPrincipal->Top(), 0);
  EXPECT_EQ(ed.RGEdificio->Left(), 723);
  EXPECT_EQ(ed.RGEdificio->Top(), 25);
}

TEST_F(EditorEdificioMarco, PagePanelsArePaintedInThePanelColourAfterAFill) {
  TDefEdificio& ed = Editor("Global");
  ui::TPanel* panel = ed.PMuros;  // the walls page's panel
  panel->SetColor(ui::clAqua);
  auto* forma = ui::Crear<ui::TShape>(ed.TSMuros, "Shape3", 0, 0, 10, 10);
  forma->Brush->SetColor(ui::clRed);
  auto* otro = ui::Crear<ui::TPanel>(ed.TSMuros, "PanelAjeno", 0, 0, 10, 10);
  otro->SetColor(ui::clAqua);
  PaginaDePrueba(ed, ed.TSMuros);
  ed.RellenarPagina(ed.TSMuros);
  EXPECT_EQ(panel->Color(), ui::clWhite);
  EXPECT_EQ(forma->Brush->Color(), ui::clWhite);
  EXPECT_EQ(otro->Color(), ui::clAqua);
  form->ColorPanel = "Gris";
  ed.AplicarColorPaneles();
  EXPECT_EQ(panel->Color(), ui::clSilver);
}

// --- Tab strip -----------------------------------------------------------------

struct CasoPestana {
  const char* pestana;
  const char* pagina;
  const char* cerrarAplicacion;
  bool cierra;
};

class EditorEdificioPestanas : public PruebaEditor, public ::testing::WithParamInterface<CasoPestana> {};

TEST_P(EditorEdificioPestanas, EachTabLeadsToItsPage) {
  const CasoPestana& c = GetParam();
  Abrir(kBloque);
  Edificios(2);  // "Comparación" shows with more than one building
  ASSERT_EQ(form->ComprobarDatosProyecto(), "");
  Activo().MarcarConResultados();
  const std::string salir = c.pestana == std::string("TSGlobales") ? "Muros" : "Global";
  TDefEdificio& ed = Editor(salir);
  auto* hoja = ed.Buscar<ui::TTabSheet>(c.pestana);
  ASSERT_NE(hoja, nullptr);
  ASSERT_TRUE(ElegirPagina(hoja));
  EXPECT_EQ(form->PaginaSiguiente, c.pagina);
  EXPECT_EQ(form->CerrarAplicacion, c.cerrarAplicacion);
  EXPECT_EQ(ed.Visible(), !c.cierra);
  EXPECT_EQ(Activo().GetRecinto(0)->Nombre, "ZonaUnica");
  EXPECT_TRUE(Activo().TieneResultados());  // a zone's name is descriptive
  EXPECT_TRUE(host.mensajes.empty()) << host.mensajes[0].texto;
}

INSTANTIATE_TEST_SUITE_P(Tabla, EditorEdificioPestanas,
                         ::testing::Values(CasoPestana{"TSTituloAutor", "TituloAutor", "No", true},
                                           CasoPestana{"TSGlobales", "Global", "Si", false},
                                           CasoPestana{"TSEdificio", "Muros", "Si", false},
                                           CasoPestana{"TSEquipos", "Equipos", "No", true},
                                           CasoPestana{"TSResultados", "Resultados", "No", true},
                                           CasoPestana{"TSComparacion", "Comparacion", "No", true},
                                           CasoPestana{"TSHE1", "HE1", "No", true},
                                           CasoPestana{"TSDefinicion", "Definicion", "No", true}));

TEST(EditorEdificioReglasPestanas, ResultsGuardBoxesInOrder) {
  using editor::Pestana;
  const std::vector<Aviso> tres = {
      {"Falta el volumen", "Valor incorrecto"},
      {"Se debe definir una instalación de ACS. No se calcula", "AVISO"},
      {"Existe un hueco definido como escaparate en un edificio residencial. No se calcula", "AVISO"}};
  // A failing check on a residential building without hot water and with a shop window.
  DestinoPestana d = DestinoDePestana(Pestana::Certificacion, "Falta el volumen", 1, false, true);
  EXPECT_EQ(d.avisos, tres);
  EXPECT_EQ(d.pagina, "TituloAutor");
  EXPECT_TRUE(d.aTitulo);
  EXPECT_TRUE(d.cierra);
  // Tertiary without hot water: allowed.
  d = DestinoDePestana(Pestana::HE, "", 6, false, true);
  EXPECT_TRUE(d.avisos.empty());
  EXPECT_EQ(d.pagina, "HE1");
  EXPECT_FALSE(d.aTitulo);
  // Hot water and a shop window: only the shop-window box.
  d = DestinoDePestana(Pestana::Certificacion, "", 2, true, true);
  EXPECT_EQ(d.avisos, std::vector<Aviso>{tres[2]});
  EXPECT_EQ(d.pagina, "TituloAutor");
  // The other tabs never ask.
  d = DestinoDePestana(Pestana::Instalaciones, "Falta el volumen", 0, false, true);
  EXPECT_TRUE(d.avisos.empty());
  EXPECT_EQ(d.pagina, "Equipos");
  EXPECT_FALSE(DestinoDePestana(Pestana::Edificio, "", 0, true, false).cierra);
}

TEST_F(EditorEdificioMarco, RefusedResultsShowOneBoxAndGoBackToTitulo) {
  Abrir(kBloque);
  Edificio& e = Activo();
  e.BorrarSistemaResidencial(0);       // no hot water
  e.GetHuecos(0)->Tipo_de_hueco = 3;    // a shop window
  e.GetRecinto(0)->Volumen_total_m3 = 0;  // the check fails
  const std::string comprobacion = form->ComprobarDatosProyecto();
  ASSERT_FALSE(comprobacion.empty());
  TDefEdificio& ed = Editor("Global");
  ASSERT_TRUE(ElegirPagina(ed.TSResultados));
  ASSERT_EQ(host.Textos().size(), 1u);
  const std::string caja = host.Textos()[0];
  std::size_t desde = 0;
  for (const std::string& parte : {std::string("Hay 3 datos que impiden el cálculo"), comprobacion,
                                  std::string("Se debe definir una instalación de ACS."),
                                  std::string("campo \"Servicio\""),
                                  std::string("Existe un hueco definido como escaparate en un edificio residencial."),
                                  std::string("pestaña \"Huecos\""), std::string("No se calcula")}) {
    const std::size_t i = caja.find(parte, desde);
    ASSERT_NE(i, std::string::npos) << parte << "\n" << caja;
    desde = i + parte.size();
  }
  EXPECT_EQ(host.mensajes[0].titulo, "AVISO");
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
  EXPECT_EQ(ed.PageControl1->ActivePage(), ed.TSTituloAutor);
  EXPECT_FALSE(ed.Visible());
}

TEST_F(EditorEdificioMarco, TertiaryShopWithoutHotWaterReachesTheResults) {
  Abrir(kLocal);
  ASSERT_EQ(form->ComprobarDatosProyecto(), "");
  TDefEdificio& ed = Editor("Muros");
  ASSERT_TRUE(ElegirPagina(ed.TSHE1));
  EXPECT_TRUE(host.mensajes.empty());
  EXPECT_EQ(form->PaginaSiguiente, "HE1");
}

TEST_F(EditorEdificioMarco, ResidentialWithHotWaterAndAShopWindowShowsOnlyThatBox) {
  Abrir(kBloque);
  Activo().GetHuecos(1)->Tipo_de_hueco = 3;
  TDefEdificio& ed = Editor("Global");
  ASSERT_TRUE(ElegirPagina(ed.TSResultados));
  ASSERT_EQ(host.Textos().size(), 1u);
  EXPECT_NE(host.Textos()[0].find("Existe un hueco definido como escaparate en un edificio residencial."),
            std::string::npos)
      << host.Textos()[0];
  EXPECT_EQ(host.Textos()[0].find("instalación de ACS"), std::string::npos) << host.Textos()[0];
  EXPECT_EQ(form->PaginaSiguiente, "TituloAutor");
}

// --- Closing ---------------------------------------------------------------------

class EditorEdificioCierre : public PruebaEditor, public ::testing::WithParamInterface<const char*> {};

TEST_P(EditorEdificioCierre, AVisibleFloatingPanelIsHiddenAndKeepsTheWindowOpen) {
  TDefEdificio& ed = Editor("Global");
  auto* panel = ed.Buscar<ui::TControl>(GetParam());
  ASSERT_NE(panel, nullptr);
  panel->Show();
  ed.Close();
  EXPECT_TRUE(ed.Visible());
  EXPECT_FALSE(panel->Visible());
  EXPECT_EQ(form->CerrarAplicacion, "Si");
  ed.Close();
  EXPECT_FALSE(ed.Visible());
}

INSTANTIATE_TEST_SUITE_P(Paneles, EditorEdificioCierre,
                         ::testing::Values("AsignarPropiedades", "PanelUFSMax", "GBObstaculos", "PanelU"));

TEST_F(EditorEdificioMarco, ATabRefusedByAPanelLeavesTheStripAndTheRouterAtRest) {
  TDefEdificio& ed = Editor("Global");
  ed.PanelU->Show();
  ASSERT_TRUE(ElegirPagina(ed.TSEquipos));
  EXPECT_TRUE(ed.Visible());
  EXPECT_FALSE(ed.PanelU->Visible());
  EXPECT_EQ(ed.PageControl1->ActivePage(), ed.TSGlobales);
  EXPECT_EQ(form->PaginaSiguiente, "Global");
  EXPECT_EQ(form->CerrarAplicacion, "Si");
  // On "Edificio" the strip rests on "Muros".
  ASSERT_TRUE(ElegirPagina(ed.TSEdificio));
  ed.GBObstaculos->Show();
  ASSERT_TRUE(ElegirPagina(ed.TSDefinicion));
  EXPECT_EQ(ed.PageControl1->ActivePage(), ed.TSEdificio);
  EXPECT_EQ(form->PaginaSiguiente, "Muros");
  EXPECT_EQ(form->CerrarAplicacion, "Si");
}

TEST_F(EditorEdificioMarco, AfterARefusedTabTheCloseBoxClosesTheProgram) {
  form->Show();
  form->Panel44->Hide();  // the cover
  AlMostrarModal modal;
  modal.Luego("DefEdificio", [](ui::TForm& f) {
    auto& ed = static_cast<TDefEdificio&>(f);
    ed.PanelUFSMax->Show();
    ElegirPagina(ed.TSEquipos);  // refused when the window closes; then the close box
  });
  form->IrAPagina("Global");
  EXPECT_EQ(modal.Mostrados(), V{"DefEdificio"});
  EXPECT_EQ(form->CerrarAplicacion, "Si");
  EXPECT_FALSE(form->Visible());
}

TEST_F(EditorEdificioMarco, TheRouterOpensTheEditorForGlobalAndMuros) {
  form->Show();
  for (const char* pagina : {"Global", "Muros"}) {
    std::string abierta;
    AlMostrarModal modal;
    modal.Luego("DefEdificio", [&abierta](ui::TForm& f) {
      auto& ed = static_cast<TDefEdificio&>(f);
      abierta = ed.PageControl1->ActivePage()->Name();
      EXPECT_EQ(DefEdificio, &ed);
      ElegirPagina(ed.TSTituloAutor);
    });
    form->IrAPagina(pagina);
    EXPECT_EQ(abierta, std::string(pagina) == "Global" ? "TSGlobales" : "TSEdificio");
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TSTituloAutor);
    EXPECT_TRUE(form->Visible());
  }
  EXPECT_EQ(DefEdificio, nullptr);
}

}  // namespace
}  // namespace editor::prueba
