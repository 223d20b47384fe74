// The help panel: page help, help pictures, notes, procedures and the
// thermal-bridge guide.

#include <gtest/gtest.h>

#include "app/ui/building/tests/editor_prueba.h"

namespace editor::prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::ElegirPagina;
using ui::prueba::Pulsar;
using V = std::vector<std::string>;

class EditorEdificioAyuda : public PruebaEditor {
 protected:
  void EsperarTexto(TDefEdificio& ed, const V& lineas) {
    EXPECT_TRUE(ed.PanelUFSMax->Visible());
    EXPECT_TRUE(ed.Memo1->Visible());
    EXPECT_FALSE(ed.ImageUFSMax->Visible());
    EXPECT_EQ(ed.Memo1->Parrafos(), lineas);
  }
  void EsperarImagen(TDefEdificio& ed) {
    EXPECT_TRUE(ed.PanelUFSMax->Visible());
    EXPECT_TRUE(ed.ImageUFSMax->Visible());
    EXPECT_FALSE(ed.Memo1->Visible());
  }
  // The picture a file of the program's bmp folder holds.
  QImage Dibujo(const std::string& relativa) {
    ui::TPicture p;
    EXPECT_TRUE(p.LoadFromFile(form->RutaPrograma(relativa))) << relativa;
    return p.Imagen();
  }
};

struct CasoTemas {
  const char* pestana;
  const char* subpagina;
  PaginaAyuda pagina;
  const char* primerTitulo;  // empty: no topics; "-": no heading lines
  friend void PrintTo(const CasoTemas& c, std::ostream* os) { *os << c.subpagina; }
};

class EditorEdificioTemas : public EditorEdificioAyuda, public ::testing::WithParamInterface<CasoTemas> {};

TEST_P(EditorEdificioTemas, PageHelpShowsTheTopicsOfThePageOnViewOnce) {
  const CasoTemas& c = GetParam();
  // "Completo": "Entorno" shows; "Iluminación" is offered for a tertiary building only.
  Abrir(c.subpagina == std::string("TabSheetIlu") ? kLocal : kBloque);
  TDefEdificio& ed = Editor("Global");
  auto* pestana = ed.Buscar<ui::TTabSheet>(c.pestana);
  auto* sub = ed.Buscar<ui::TTabSheet>(c.subpagina);
  ASSERT_TRUE(ed.PageControl1->ActivePage() == pestana || ElegirPagina(pestana));
  ASSERT_TRUE(sub->PageControl()->ActivePage() == sub || ElegirPagina(sub));
  const V lineas = LineasAyudaPagina(c.pagina);
  ASSERT_TRUE(Pulsar(ed.SBAcerca));
  EsperarTexto(ed, lineas);
  ASSERT_TRUE(Pulsar(ed.SBAcerca));  // twice: once
  EsperarTexto(ed, lineas);
  if (std::string(c.primerTitulo).empty()) {
    EXPECT_TRUE(lineas.empty());
    EXPECT_EQ(ed.Memo1->Text(), "");
  } else if (std::string(c.primerTitulo) != "-") {
    EXPECT_EQ(lineas.at(0), std::string("\t- ") + c.primerTitulo);
  }
  ASSERT_TRUE(Pulsar(ed.BBZonaClimatica));
  EXPECT_FALSE(ed.PanelUFSMax->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Paginas, EditorEdificioTemas,
    ::testing::Values(
        CasoTemas{"TSGlobales", "TabSheet1", PaginaAyuda::Global, "Local habitable acondicionado/Local no habitable"},
        CasoTemas{"TSGlobales", "TabSheetIlu", PaginaAyuda::Global, "Local habitable acondicionado/Local no habitable"},
        CasoTemas{"TSGlobales", "TabSheet3", PaginaAyuda::Global, "Local habitable acondicionado/Local no habitable"},
        CasoTemas{"TSGlobales", "TabSheet2", PaginaAyuda::Global, "Local habitable acondicionado/Local no habitable"},
        CasoTemas{"TSEdificio", "TSLocalidad", PaginaAyuda::Entorno, "Ciudad:"},
        CasoTemas{"TSEdificio", "TSMuros", PaginaAyuda::Muros, "Clasificación"},
        CasoTemas{"TSEdificio", "TSCubiertas", PaginaAyuda::Cubiertas, "Clasificación"},
        CasoTemas{"TSEdificio", "TSSuelos", PaginaAyuda::Suelos, "Clasificación"},
        CasoTemas{"TSEdificio", "TSPT", PaginaAyuda::PuentesTermicos, ""},
        CasoTemas{"TSEdificio", "TSHuecos", PaginaAyuda::Huecos, "-"}));

TEST_F(EditorEdificioAyuda, TheHelpKeyPicturesAreThePrograms) {
  TDefEdificio& ed = Editor("Muros");
  const struct {
    void (TDefEdificio::*manejador)(ui::TObject*);
    const char* imagen;
  } casos[] = {
      {&TDefEdificio::BitBtn60Click, "\\bmp\\Renovaciones_hora.bmp"},
      {&TDefEdificio::BitBtn10Click, "\\bmp\\1Planofachada.bmp"},
      {&TDefEdificio::BitBtn21Click, "\\bmp\\MuroTerreno.bmp"},
      {&TDefEdificio::BitBtn28Click, "\\bmp\\Nivel_estanqueidad.bmp"},
      {&TDefEdificio::BitBtn23Click, "\\bmp\\CubiertaHz.bmp"},
      {&TDefEdificio::BitBtn22Click, "\\bmp\\CubiertaOtro.bmp"},
      {&TDefEdificio::BitBtn58Click, "\\bmp\\Techo_Inclinado.bmp"},
      {&TDefEdificio::BitBtn19Click, "\\bmp\\SueloTerreno.bmp"},
      {&TDefEdificio::BitBtn27Click, "\\bmp\\SueloOtro.bmp"},
      {&TDefEdificio::BitBtn18Click, "\\bmp\\suelo_al_exterior.bmp"},
      {&TDefEdificio::BitBtn40Click, "\\bmp\\Vacio sanitario.bmp"},
      {&TDefEdificio::BitBtn49Click, "\\bmp\\envolvente termica.bmp"},
      {&TDefEdificio::BitBtn24Click, "\\bmp\\Factor_Solar1.bmp"},
      {&TDefEdificio::BitBtn29Click, "\\bmp\\Factor_Solar2.bmp"},
      {&TDefEdificio::BitBtn2Click, "\\bmp\\Toldos.bmp"},
      {&TDefEdificio::BitBtn38Click, "\\bmp\\Persianas.bmp"},
      {&TDefEdificio::BitBtn4Click, "\\bmp\\Concepto de grupo.bmp"},
      {&TDefEdificio::BitBtn15Click, "\\bmp\\UCTE.bmp"},
      {&TDefEdificio::BitBtn14Click, "\\bmp\\UCTE.bmp"},
      {&TDefEdificio::BitBtn50Click, "\\bmp\\Construccion_2013.bmp"},
      {&TDefEdificio::BitBtn51Click, "\\bmp\\Construccion_Antigua.bmp"},
      {&TDefEdificio::BitBtn57Click, "\\bmp\\NBECT79.bmp"},
      {&TDefEdificio::BitBtn45Click, "\\bmp\\UCTEAconsejado.bmp"},
      {&TDefEdificio::BitBtn44Click, "\\bmp\\Kqlim.bmp"},
      {&TDefEdificio::BitBtn20Click, "\\bmp\\JuntaMarco.bmp"},
  };
  for (const auto& c : casos) {
    ed.PanelUFSMax->Hide();
    (ed.*c.manejador)(&ed);
    EsperarImagen(ed);
    EXPECT_FALSE(ed.LAvisoAyuda->Visible()) << c.imagen;
    EXPECT_EQ(ed.ImageUFSMax->Picture->Imagen(), Dibujo(c.imagen)) << c.imagen;
  }
  EXPECT_TRUE(host.mensajes.empty());
}

// Every field help button: made on its page, in its group, visible where
// its page shows it, and a click shows its picture, note or guide.
enum class Muestra { Imagen, Nota, Procedimiento, Guia, Clase };
enum class Antes {
  Nada,
  UnaViviendaEnBloque,  // the use that shows "Tipo de edificio"'s note
  DosOtrosMuros,        // the second group of other walls in use
  Obstaculos,           // the obstacle box of group 1, south, opened
};

struct CasoBoton {
  const char* boton;
  const char* proyecto;
  const char* hoja;   // the sub-page it stands on (empty: a floating box of the window)
  const char* grupo;  // the group or panel that holds it
  bool visible;       // when its sub-page is on view
  Muestra muestra;
  const char* que;  // picture, note caption, or (Clase) the picture of the class radio group's first item
  const char* opciones = nullptr;  // Clase: that radio group
  Antes antes = Antes::Nada;
  friend void PrintTo(const CasoBoton& c, std::ostream* os) { *os << c.boton; }
};

class BotonesDeAyuda : public EditorEdificioAyuda, public ::testing::WithParamInterface<CasoBoton> {
 protected:
  static bool Dentro(const ui::TControl* c, const std::string& nombre) {
    for (const ui::TControl* p = c->Parent(); p != nullptr; p = p->Parent())
      if (p->Name() == nombre) return true;
    return false;
  }
  // The tab and sub-page of `hoja` on view.
  static void Ver(TDefEdificio& ed, ui::TTabSheet* hoja) {
    ui::TTabSheet* pestana = nullptr;
    for (ui::TControl* p = hoja->Parent(); p != nullptr && pestana == nullptr; p = p->Parent())
      pestana = dynamic_cast<ui::TTabSheet*>(p);
    ASSERT_NE(pestana, nullptr);
    ASSERT_TRUE(ed.PageControl1->ActivePage() == pestana || ElegirPagina(pestana));
    ASSERT_TRUE(hoja->PageControl()->ActivePage() == hoja || ElegirPagina(hoja));
  }
};

TEST_P(BotonesDeAyuda, StandsOnItsPageAndShowsItsHelp) {
  const CasoBoton& c = GetParam();
  Abrir(c.proyecto);
  if (c.antes == Antes::UnaViviendaEnBloque) {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.PerfilUso = 2;
    Activo().SetDatosGenerales(d);
  }
  TDefEdificio& ed = Editor("Global");
  const bool flotante = std::string(c.hoja).empty();
  ui::TTabSheet* hoja = ed.Buscar<ui::TTabSheet>(flotante ? "TSHuecos" : c.hoja);
  ASSERT_NE(hoja, nullptr);
  Ver(ed, hoja);
  if (c.antes == Antes::DosOtrosMuros) {
    ASSERT_TRUE(ElegirItem(ed.CBMurosOtrosTipo, 1));
  }
  if (c.antes == Antes::Obstaculos) {
    ASSERT_TRUE(ui::prueba::ClicItem(ed.LVHuecos, 0));
    ASSERT_TRUE(Pulsar(ed.BB_S));
    ASSERT_TRUE(ed.GBObstaculos->Visible());
  }
  host.Limpiar();

  auto* b = ed.Buscar<ui::TBitBtn>(c.boton);
  ASSERT_NE(b, nullptr) << c.boton;
  EXPECT_TRUE(Dentro(b, c.grupo)) << c.boton << " en " << c.grupo;
  if (!flotante) {
    EXPECT_TRUE(Dentro(b, c.hoja)) << c.boton << " en " << c.hoja;
  }
  EXPECT_EQ(b->Showing(), c.visible) << c.boton;
  // The wall-area button alone goes without a hint.
  EXPECT_EQ(b->Hint(), std::string(c.boton) == "BitBtn10" ? "" : "Ayuda");
  if (c.muestra == Muestra::Clase) {
    auto* g = ed.Buscar<ui::TRadioGroup>(c.opciones);
    ASSERT_NE(g, nullptr);
    g->SetItemIndex(0);
  }

  ed.PanelUFSMax->Hide();
  if (c.visible) {
    ASSERT_TRUE(Pulsar(b)) << c.boton;
  } else {
    // The user cannot reach it; its handler is bound all the same.
    ASSERT_TRUE(static_cast<bool>(b->OnClick)) << c.boton;
    b->OnClick(b);
  }
  switch (c.muestra) {
    case Muestra::Imagen:
    case Muestra::Clase:
      EsperarImagen(ed);
      EXPECT_EQ(ed.ImageUFSMax->Picture->Imagen(), Dibujo(c.que)) << c.boton;
      EXPECT_TRUE(host.mensajes.empty()) << c.boton;
      break;
    case Muestra::Nota:
      ASSERT_EQ(host.mensajes.size(), 1u) << c.boton;
      EXPECT_EQ(host.mensajes[0].titulo, c.que);
      EXPECT_EQ(host.mensajes[0].texto, NotaDeBoton(c.boton)->texto);
      EXPECT_FALSE(ed.PanelUFSMax->Visible());
      break;
    case Muestra::Procedimiento:
      ASSERT_EQ(host.mensajes.size(), 1u) << c.boton;
      EXPECT_EQ(host.mensajes[0].titulo, "Procedimiento");
      EXPECT_EQ(host.mensajes[0].texto, ProcedimientoObstaculos(std::string(c.boton) == "BitBtn33"));
      break;
    case Muestra::Guia:
      EsperarTexto(ed, LineasGuiaPuentes());
      break;
  }
}

constexpr bool kSi = true, kNo = false;
using M = Muestra;

INSTANTIATE_TEST_SUITE_P(
    TodosLosBotones, BotonesDeAyuda,
    ::testing::Values(
        // "Global/Ventilación/ACS"
        CasoBoton{"BitBtn60", kBloque, "TabSheet1", "PanelHS3", kSi, M::Imagen, "\\bmp\\Renovaciones_hora.bmp"},
        CasoBoton{"BitBtn5", kBloque, "TabSheet1", "TabSheet1", kSi, M::Nota, "Aclaración"},
        CasoBoton{"BitBtn48", kBloque, "TabSheet1", "GBTipoEdificio", kSi, M::Nota, "Aclaración", nullptr,
                  Antes::UnaViviendaEnBloque},
        CasoBoton{"BitBtn59", kBloque, "TabSheet1", "BDGeneralesVA", kSi, M::Nota, "Aclaración"},
        CasoBoton{"BitBtn1", kBloque, "TabSheet1", "BDGeneralesVA", kSi, M::Nota, "Aclaración"},
        CasoBoton{"BitBtn67", kLocal, "TabSheet1", "PanelTerciario", kSi, M::Nota, "Aclaración"},
        CasoBoton{"BitBtn7", kBloque, "TabSheet1", "Panel12", kSi, M::Nota, "Clase de higrometría"},
        // "Entorno"
        CasoBoton{"BitBtn34", kBloque, "TSLocalidad", "Panel15", kSi, M::Procedimiento, ""},
        // "Muros"
        CasoBoton{"BitBtn10", kBloque, "TSMuros", "PMuros", kSi, M::Imagen, "\\bmp\\1Planofachada.bmp"},
        CasoBoton{"BitBtn8", kBloque, "TSMuros", "GBMurosOtrosTipo1", kSi, M::Nota, "Muros adiabáticos"},
        CasoBoton{"BitBtn21", kBloque, "TSMuros", "GBMurosOtrosTipo1", kSi, M::Imagen, "\\bmp\\MuroTerreno.bmp"},
        CasoBoton{"BitBtn28", kBloque, "TSMuros", "GBMurosOtrosTipo1", kSi, M::Imagen,
                  "\\bmp\\Nivel_estanqueidad.bmp"},
        CasoBoton{"BitBtn41", kBloque, "TSMuros", "GBMurosOtrosTipo2", kSi, M::Imagen,
                  "\\bmp\\Nivel_estanqueidad.bmp", nullptr, Antes::DosOtrosMuros},
        CasoBoton{"BitBtn15", kBloque, "TSMuros", "GBValoresMaximosMuros", kSi, M::Imagen, "\\bmp\\UCTE.bmp"},
        CasoBoton{"BitBtn45", kBloque, "TSMuros", "GBValoresMaximosMuros", kSi, M::Imagen,
                  "\\bmp\\UCTEAconsejado.bmp"},
        CasoBoton{"BitBtn50", kBloque, "TSMuros", "GBValoresMaximosMuros", kSi, M::Imagen,
                  "\\bmp\\Construccion_2013.bmp"},
        CasoBoton{"BitBtn55", kBloque, "TSMuros", "GBValoresMaximosMuros", kSi, M::Imagen,
                  "\\bmp\\Construccion_Antigua.bmp"},
        CasoBoton{"BitBtn57", kBloque, "TSMuros", "GBValoresMaximosMuros", kSi, M::Imagen, "\\bmp\\NBECT79.bmp"},
        CasoBoton{"BitBtn49", kBloque, "TSMuros", "GBValoresMaximosMuros", kSi, M::Imagen,
                  "\\bmp\\envolvente termica.bmp"},
        CasoBoton{"BitBtn25", kBloque, "TSMuros", "PUDefectoMurosExistentes", kSi, M::Clase,
                  "\\bmp\\MURO_EXTERIOR.bmp", "RadioGroup5"},
        // "Cubiertas"
        CasoBoton{"BitBtn23", kBloque, "TSCubiertas", "GBTechosHzTipo1", kSi, M::Imagen, "\\bmp\\CubiertaHz.bmp"},
        CasoBoton{"BitBtn58", kBloque, "TSCubiertas", "PTechos", kSi, M::Imagen, "\\bmp\\Techo_Inclinado.bmp"},
        CasoBoton{"BitBtn22", kBloque, "TSCubiertas", "GBTechosOtrosTipo1", kSi, M::Imagen,
                  "\\bmp\\CubiertaOtro.bmp"},
        CasoBoton{"BitBtn16", kBloque, "TSCubiertas", "GBTechosOtrosTipo1", kSi, M::Nota, "Cubiertas adiabáticas"},
        CasoBoton{"BitBtn42", kBloque, "TSCubiertas", "GBTechosOtrosTipo1", kSi, M::Imagen,
                  "\\bmp\\Nivel_estanqueidad.bmp"},
        CasoBoton{"BitBtn52", kBloque, "TSCubiertas", "GBValoresMaximosCubiertas", kSi, M::Imagen,
                  "\\bmp\\UCTE.bmp"},
        CasoBoton{"BitBtn46", kBloque, "TSCubiertas", "GBValoresMaximosCubiertas", kSi, M::Imagen,
                  "\\bmp\\UCTEAconsejado.bmp"},
        CasoBoton{"BitBtn9", kBloque, "TSCubiertas", "GBValoresMaximosCubiertas", kSi, M::Imagen,
                  "\\bmp\\Construccion_2013.bmp"},
        CasoBoton{"BitBtn54", kBloque, "TSCubiertas", "GBValoresMaximosCubiertas", kSi, M::Imagen,
                  "\\bmp\\Construccion_Antigua.bmp"},
        CasoBoton{"BitBtn61", kBloque, "TSCubiertas", "GBValoresMaximosCubiertas", kSi, M::Imagen,
                  "\\bmp\\NBECT79.bmp"},
        CasoBoton{"BitBtn69", kBloque, "TSCubiertas", "GBValoresMaximosCubiertas", kSi, M::Imagen,
                  "\\bmp\\envolvente termica.bmp"},
        CasoBoton{"BitBtn26", kBloque, "TSCubiertas", "PUDefectoCubiertasExistentes", kSi, M::Clase,
                  "\\bmp\\CUBIERTA_EXTERIOR.bmp", "RadioGroup3"},
        // "Suelos"
        CasoBoton{"BitBtn19", kBloque, "TSSuelos", "GBSuelosTipo1", kSi, M::Imagen, "\\bmp\\SueloTerreno.bmp"},
        CasoBoton{"BitBtn18", kBloque, "TSSuelos", "GBSuelosOtrosTipo1", kSi, M::Imagen,
                  "\\bmp\\suelo_al_exterior.bmp"},
        CasoBoton{"BitBtn27", kBloque, "TSSuelos", "GBSuelosOtrosTipo1", kSi, M::Imagen, "\\bmp\\SueloOtro.bmp"},
        CasoBoton{"BitBtn40", kBloque, "TSSuelos", "GBSuelosOtrosTipo1", kSi, M::Imagen,
                  "\\bmp\\Vacio sanitario.bmp"},
        CasoBoton{"BitBtn17", kBloque, "TSSuelos", "GBSuelosOtrosTipo1", kSi, M::Nota, "Suelos adiabáticos"},
        CasoBoton{"BitBtn43", kBloque, "TSSuelos", "GBSuelosOtrosTipo1", kSi, M::Imagen,
                  "\\bmp\\Nivel_estanqueidad.bmp"},
        CasoBoton{"BitBtn12", kBloque, "TSSuelos", "GBValoresMaximosSuelos", kSi, M::Imagen, "\\bmp\\UCTE.bmp"},
        CasoBoton{"BitBtn47", kBloque, "TSSuelos", "GBValoresMaximosSuelos", kSi, M::Imagen,
                  "\\bmp\\UCTEAconsejado.bmp"},
        CasoBoton{"BitBtn53", kBloque, "TSSuelos", "GBValoresMaximosSuelos", kSi, M::Imagen,
                  "\\bmp\\Construccion_2013.bmp"},
        CasoBoton{"BitBtn51", kBloque, "TSSuelos", "GBValoresMaximosSuelos", kSi, M::Imagen,
                  "\\bmp\\Construccion_Antigua.bmp"},
        CasoBoton{"BitBtn62", kBloque, "TSSuelos", "GBValoresMaximosSuelos", kSi, M::Imagen, "\\bmp\\NBECT79.bmp"},
        CasoBoton{"BitBtn70", kBloque, "TSSuelos", "GBValoresMaximosSuelos", kSi, M::Imagen,
                  "\\bmp\\envolvente termica.bmp"},
        CasoBoton{"BitBtn30", kBloque, "TSSuelos", "PUDefectoSuelosExistentes", kSi, M::Clase,
                  "\\bmp\\SUELO_EXTERIOR.bmp", "RadioGroup6"},
        // "Puentes Térmicos"
        CasoBoton{"BitBtn20", kBloque, "TSPT", "GBPuentesTermicos", kSi, M::Imagen, "\\bmp\\JuntaMarco.bmp"},
        CasoBoton{"BitBtn6", kBloque, "TSPT", "GroupBox3", kSi, M::Nota, "Longitud de pilares"},
        CasoBoton{"BitBtn36", kBloque, "TSPT", "GroupBox3", kSi, M::Guia, ""},
        // "Huecos": the multiplying factors are never shown, so neither are their three buttons.
        CasoBoton{"BitBtn4", kBloque, "TSHuecos", "GBVentanasSombra", kSi, M::Imagen,
                  "\\bmp\\Concepto de grupo.bmp"},
        CasoBoton{"BitBtn35", kBloque, "TSHuecos", "GBVentanasFMulti", kNo, M::Nota, "ATENCION"},
        CasoBoton{"BitBtn24", kBloque, "TSHuecos", "GBVentanasFMulti", kNo, M::Imagen, "\\bmp\\Factor_Solar1.bmp"},
        CasoBoton{"BitBtn29", kBloque, "TSHuecos", "GBVentanasFMulti", kNo, M::Imagen, "\\bmp\\Factor_Solar2.bmp"},
        CasoBoton{"BitBtn68", kBloque, "TSHuecos", "GBPropiedadesHueco", kSi, M::Nota,
                  "El valor de U hueco se estima mediante UNE EN ISO 10077"},
        CasoBoton{"BitBtn14", kBloque, "TSHuecos", "GBGlobalHueco", kSi, M::Imagen, "\\bmp\\UCTE.bmp"},
        CasoBoton{"BitBtn2", kBloque, "TSHuecos", "GBSombrasHueco", kSi, M::Imagen, "\\bmp\\Toldos.bmp"},
        CasoBoton{"BitBtn38", kBloque, "TSHuecos", "GBSombrasHueco", kSi, M::Imagen, "\\bmp\\Persianas.bmp"},
        CasoBoton{"BitBtn44", kBloque, "TSHuecos", "Panel10", kSi, M::Imagen, "\\bmp\\Kqlim.bmp"},
        CasoBoton{"BitBtn37", kBloque, "TSHuecos", "GBValoresMaximosHuecos", kSi, M::Imagen, "\\bmp\\UCTE.bmp"},
        CasoBoton{"BitBtn56", kBloque, "TSHuecos", "GBValoresMaximosHuecos", kSi, M::Imagen,
                  "\\bmp\\Construccion_2013.bmp"},
        CasoBoton{"BitBtn33", kBloque, "", "GBObstaculos", kSi, M::Procedimiento, "", nullptr, Antes::Obstaculos}),
    [](const ::testing::TestParamInfo<CasoBoton>& i) { return std::string(i.param.boton); });

TEST_F(EditorEdificioAyuda, MostrarAyudaStoresThePageOnViewFirst) {
  Abrir(kBloque);
  TDefEdificio& ed = Editor("Muros");
  PaginaDePrueba(ed, ed.TSMuros);
  ed.RellenarPagina(ed.TSMuros);
  llamadas.clear();
  ed.MostrarAyuda("Tipologias");
  EXPECT_EQ(llamadas, (std::vector<Llamada>{{"G", "TSMuros", "Viejo"}}));
  EsperarImagen(ed);
  // The year, class and limit pictures store nothing.
  llamadas.clear();
  ed.MostrarAyudaValoresU(2013);
  ed.MostrarAyudaKqlim();
  ed.BitBtn20Click(&ed);
  EXPECT_TRUE(llamadas.empty());
}

TEST_F(EditorEdificioAyuda, AKeyOrYearNotInTheTablesKeepsThePreviousPicture) {
  TDefEdificio& ed = Editor("Muros");
  ed.MostrarAyuda("Toldos");
  const QImage toldos = ed.ImageUFSMax->Picture->Imagen();
  ed.SBAcercaClick(&ed);  // text mode
  ed.MostrarAyuda("toldos");  // keys are compared exactly
  EsperarImagen(ed);
  EXPECT_EQ(ed.ImageUFSMax->Picture->Imagen(), toldos);
  ed.MostrarAyudaValoresU(2007);
  EXPECT_EQ(ed.ImageUFSMax->Picture->Imagen(), toldos);
}

TEST_F(EditorEdificioAyuda, ClassPicturesFollowTheItemAndNoItemKeepsThePicture) {
  TDefEdificio& ed = Editor("Muros");
  const struct {
    ui::TRadioGroup** grupo;
    const char* nombre;
    void (TDefEdificio::*manejador)(ui::TObject*);
    ClaseElemento clase;
  } casos[] = {{&ed.RadioGroup5, "RadioGroup5", &TDefEdificio::BitBtn25Click, ClaseElemento::Muro},
               {&ed.RadioGroup3, "RadioGroup3", &TDefEdificio::BitBtn26Click, ClaseElemento::Cubierta},
               {&ed.RadioGroup6, "RadioGroup6", &TDefEdificio::BitBtn30Click, ClaseElemento::Suelo}};
  for (const auto& c : casos) {
    // Until its page makes it the handler has no group: no item.
    ed.MostrarAyuda("Persianas");
    const QImage antes = ed.ImageUFSMax->Picture->Imagen();
    (ed.*c.manejador)(&ed);
    EXPECT_EQ(ed.ImageUFSMax->Picture->Imagen(), antes);
    *c.grupo = ui::Crear<ui::TRadioGroup>(ed.TSMuros, c.nombre, 10, 10, 150, 80);
    (*c.grupo)->Items->Assign(V{"a", "b", "c"});
    (ed.*c.manejador)(&ed);
    EXPECT_EQ(ed.ImageUFSMax->Picture->Imagen(), antes) << c.nombre;
    for (int i = 0; i < 3; ++i) {
      (*c.grupo)->SetItemIndex(i);
      ed.PanelUFSMax->Hide();
      (ed.*c.manejador)(&ed);
      EsperarImagen(ed);
      EXPECT_EQ(ed.ImageUFSMax->Picture->Imagen(), Dibujo(ImagenDeClase(c.clase, i))) << c.nombre << " " << i;
    }
  }
}

TEST_F(EditorEdificioAyuda, AMissingPictureLeavesTheAreaEmptyWithANotice) {
  const fs::path vacia = fs::temp_directory_path() / ("pv_editor_ayuda_" + std::to_string(::getpid()));
  fs::create_directories(vacia);
  TDefEdificio& ed = Editor("Muros");
  ed.MostrarAyuda("Toldos");
  ASSERT_FALSE(ed.ImageUFSMax->Picture->Empty());
  form->CarpetaPrograma = vacia.string();
  EXPECT_NO_THROW(ed.MostrarAyuda("Persianas"));
  EsperarImagen(ed);
  EXPECT_TRUE(ed.ImageUFSMax->Picture->Empty());
  EXPECT_TRUE(ed.LAvisoAyuda->Visible());
  EXPECT_EQ(ed.LAvisoAyuda->Caption(), "No se encuentra la imagen de ayuda \"Persianas.bmp\".");
  EXPECT_TRUE(host.mensajes.empty());
  // The notice goes with the next picture found, and in text mode.
  form->CarpetaPrograma = CarpetaDePrueba().string();
  ed.MostrarAyudaKqlim();
  EXPECT_FALSE(ed.LAvisoAyuda->Visible());
  fs::remove_all(vacia);
}

TEST_F(EditorEdificioAyuda, APictureAfterThePageHelpGoesBackToPictureMode) {
  TDefEdificio& ed = Editor("Muros");
  ASSERT_TRUE(Pulsar(ed.SBAcerca));
  EsperarTexto(ed, LineasAyudaPagina(PaginaAyuda::Muros));
  ed.BitBtn15Click(&ed);
  EsperarImagen(ed);
  ASSERT_TRUE(Pulsar(ed.BBZonaClimatica));
  ed.BitBtn49Click(&ed);
  EsperarImagen(ed);
  EXPECT_EQ(ed.ImageUFSMax->Picture->Imagen(), Dibujo("\\bmp\\envolvente termica.bmp"));
}

TEST_F(EditorEdificioAyuda, EachNoteShowsItsCaptionAndText) {
  TDefEdificio& ed = Editor("Global");
  const struct {
    void (TDefEdificio::*manejador)(ui::TObject*);
    const char* boton;
    const char* titulo;
  } casos[] = {{&TDefEdificio::BitBtn5Click, "BitBtn5", "Aclaración"},
               {&TDefEdificio::BitBtn48Click, "BitBtn48", "Aclaración"},
               {&TDefEdificio::BitBtn59Click, "BitBtn59", "Aclaración"},
               {&TDefEdificio::BitBtn1Click, "BitBtn1", "Aclaración"},
               {&TDefEdificio::BitBtn67Click, "BitBtn67", "Aclaración"},
               {&TDefEdificio::BitBtn7Click, "BitBtn7", "Clase de higrometría"},
               {&TDefEdificio::BitBtn8Click, "BitBtn8", "Muros adiabáticos"},
               {&TDefEdificio::BitBtn16Click, "BitBtn16", "Cubiertas adiabáticas"},
               {&TDefEdificio::BitBtn17Click, "BitBtn17", "Suelos adiabáticos"},
               {&TDefEdificio::BitBtn6Click, "BitBtn6", "Longitud de pilares"},
               {&TDefEdificio::BitBtn35Click, "BitBtn35", "ATENCION"},
               {&TDefEdificio::BitBtn68Click, "BitBtn68", "El valor de U hueco se estima mediante UNE EN ISO 10077"}};
  std::vector<std::string> textos;
  for (const auto& c : casos) {
    host.Limpiar();
    (ed.*c.manejador)(&ed);
    ASSERT_EQ(host.mensajes.size(), 1u) << c.boton;
    EXPECT_EQ(host.mensajes[0].titulo, c.titulo);
    EXPECT_EQ(host.mensajes[0].botones, rtl::Botones::Ok);
    EXPECT_EQ(host.mensajes[0].texto, NotaDeBoton(c.boton)->texto);
    textos.push_back(host.mensajes[0].texto);
  }
  // Every "Aclaración" has its own message.
  for (std::size_t i = 0; i < 5; ++i)
    for (std::size_t j = i + 1; j < 5; ++j) EXPECT_NE(textos[i], textos[j]);
  EXPECT_EQ(textos[0],
            "El nº de renovaciones a introducir es directamente el caudal de aire en una hora (m3/h) dividido por el "
            "volumen total (m3)");
  EXPECT_NE(textos[5].find("EN ISO 13788:2016"), std::string::npos);
  EXPECT_EQ(textos[7], "Las cubiertas adiabáticas son aquellas que separan espacios entre los que no hay intercambio "
                       "de calor.");
  EXPECT_NE(textos[11].find("0,06"), std::string::npos);
  EXPECT_FALSE(ed.PanelUFSMax->Visible());
}

TEST_F(EditorEdificioAyuda, TheTwoProceduresDifferInStepsACAndDOnly) {
  TDefEdificio& ed = Editor("Muros");
  ed.BitBtn34Click(&ed);
  ed.BitBtn33Click(&ed);
  ASSERT_EQ(host.mensajes.size(), 2u);
  for (const auto& m : host.mensajes) EXPECT_EQ(m.titulo, "Procedimiento");
  auto pasos = [](const std::string& t) {
    V v;
    std::size_t i = 0;
    for (std::size_t j; (j = t.find('\n', i)) != std::string::npos; i = j + 1) v.push_back(t.substr(i, j - i));
    v.push_back(t.substr(i));
    return v;
  };
  const V edificio = pasos(host.mensajes[0].texto), grupo = pasos(host.mensajes[1].texto);
  ASSERT_EQ(edificio.size(), 6u);
  ASSERT_EQ(grupo.size(), 7u);
  EXPECT_EQ(edificio[0].substr(0, 2), "A-");
  EXPECT_NE(edificio[0], grupo[0]);
  for (std::size_t i = 1; i <= 3; ++i) EXPECT_EQ(edificio[i], grupo[i]);  // B and its two priorities
  EXPECT_EQ(edificio[3], "2-\ta igualdad de alturas el más cercano a la bisectriz");
  EXPECT_EQ(edificio[4].substr(0, 2), "C-");
  EXPECT_EQ(grupo[4].substr(0, 2), "C-");
  EXPECT_NE(edificio[4], grupo[4]);
  EXPECT_EQ(grupo[5].substr(0, 2), "D-");
  EXPECT_EQ(edificio[5], grupo[6]);  // the note
}

TEST_F(EditorEdificioAyuda, TheBridgeGuideShownTwiceListsItsLinesOnce) {
  TDefEdificio& ed = Editor("Muros");
  ed.MostrarAyuda("Toldos");
  ed.BitBtn36Click(&ed);
  ed.BitBtn36Click(&ed);
  const V lineas = LineasGuiaPuentes();
  EsperarTexto(ed, lineas);
  EXPECT_EQ(lineas.at(0), "\t- Clasificación:");
  int encabezados = 0;
  for (const std::string& l : lineas) encabezados += l.rfind("\t- ", 0) == 0;
  EXPECT_EQ(encabezados, 3);
  EXPECT_NE(std::find(lineas.begin(), lineas.end(), "Proceso de 'estimación' de dimensiones representativas del edificio"),
            lineas.end());
}

}  // namespace
}  // namespace editor::prueba
