// The building editor's frame: creation, the tab strip, the building
// switch, the toolbar, closing, layout and panel colours.

#include "app/ui/building/uedificio.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "app/ui/main/form1.h"
#include "app/ui/main/reglas.h"
#include "platform/rtl/host.h"
#include "platform/ui/espacio.h"
#include "app/model/version.h"

using namespace ui;

namespace {

// The editors alive, oldest first: DefEdificio names the last one, so an
// editor made and freed while another is open leaves it in place.
std::vector<TDefEdificio*>& Editores() {
  static std::vector<TDefEdificio*> v;
  return v;
}

TForm1& PrincipalEnUso(TForm1* principal) {
  if (principal == nullptr) principal = dynamic_cast<TForm1*>(Form1);
  if (principal == nullptr) throw std::logic_error("El editor del edificio necesita la ventana principal");
  return *principal;
}

template <typename T>
T* Poner(TWinControl* padre, const char* nombre, int x, int y, int w, int h) {
  return Crear<T>(padre, nombre, x, y, w, h);
}

TTabSheet* Hoja(TPageControl* pc, const char* nombre, const char* titulo) {
  auto* h = new TTabSheet(pc, nombre);
  h->SetCaption(titulo);
  return h;
}

// Panels and group boxes of the pages painted by AplicarColorPaneles, and
// the shapes whose fill it paints.
constexpr const char* kPanelesColoreados[] = {
    // Roofs.
    "PTechos", "GBTechosHzTipo1", "GBTechosHzTipo2", "GBTechosHzTipo3", "GBTechosInclTipo1", "GBTechosInclTipo2",
    "GBTechosInclTipo3", "GBTechosOtrosTipo1", "GBTechosOtrosTipo2",
    // Floors.
    "PSuelos", "GBSuelosTipo1", "GBSuelosTipo2", "GBSuelosTipo3", "GBSuelosOtrosTipo1", "GBSuelosOtrosTipo2",
    // Walls.
    "PMuros", "GBMurosTipo1", "GBMurosTipo2", "GBMurosTipo3", "GBMurosTipo4", "GBMurosTipo5", "GBMurosOtrosTipo1",
    "GBMurosOtrosTipo2",
    // Windows.
    "PVentanas", "GBCajaPersianas", "GBVentanasFMulti", "GBVentanasSombra", "GBHUecos",
    // Surroundings.
    "Panel15", "GBEntorno",
    // Global data and thermal bridges.
    "PResidencial", "GBTipoEdificio", "GroupBox1", "BDGeneralesVA", "GBPuentesTermicos", "GroupBox3", "Prenovh",
    "PanelHS3", "GBTipoA", "GBTipoB", "GBTipoC", "GBTipoD", "GBTipoE", "GBTipoF", "PPropRenov"};
constexpr const char* kFormasColoreadas[] = {"Shape7",  "Shape8",  "Shape15", "Shape10", "Shape16",
                                             "Shape11", "Shape12", "Shape14", "Shape13", "Shape3",
                                             "Shape2",  "Shape1",  "Shape6",  "Shape5",  "Shape4"};
// Page panels that take the window's working size.
constexpr const char* kPanelesDePagina[] = {"Panel15",           "PMuros",    "PTechos",     "PSuelos",
                                            "PanelSombrasRetran", "PVentanas", "PanelPuentes"};

// The selector index of the active building: 0 "Viejo", 1..5 "Mejora_1".. "Mejora_5".
int IndiceActivo(const GestorEdifActivo& g) {
  for (int i = 1; i <= 5; ++i)
    if (g.EsActivo("Mejora_" + std::to_string(i))) return i;
  return 0;
}

}  // namespace

TDefEdificio* DefEdificio = nullptr;

TDefEdificio::TDefEdificio(TForm1* principal) : TForm("DefEdificio"), principal_(PrincipalEnUso(principal)) {
  Editores().push_back(this);
  DefEdificio = this;
  SetBounds(0, 0, 1280, 900);
  CrearMarco();
  CrearPanelesFlotantes();
  CrearImagenes();
  CrearControlesDePaginas();
  CrearPanelU();
  CrearMuros();
  CrearCubiertas();
  CrearSuelos();
  CrearPaginaGlobal();
  CrearPaginaUso();
  CrearPaginaIluminacion();
  CrearPuentes();
  CrearHuecos();
  CrearEntorno();
  CrearObstaculosGrupo();
  CrearEstudioSombras();
  CrearSombrasYHE1();
  EnlazarEventos();
  DoCreate();
}

TDefEdificio::~TDefEdificio() {
  DoDestroy();
  auto& v = Editores();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  DefEdificio = v.empty() ? nullptr : v.back();
}

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void TDefEdificio::CrearMarco() {
  PageControl1 = Poner<TPageControl>(this, "PageControl1", 0, 0, 1260, 860);
  TSTituloAutor = Hoja(PageControl1, "TSTituloAutor", "Título");
  TSGlobales = Hoja(PageControl1, "TSGlobales", "Global");
  TSEdificio = Hoja(PageControl1, "TSEdificio", "Edificio");
  TSEquipos = Hoja(PageControl1, "TSEquipos", "Instalaciones");
  TSResultados = Hoja(PageControl1, "TSResultados", "Certificación");
  TSComparacion = Hoja(PageControl1, "TSComparacion", "Comparación");
  TSComparacion->SetTabVisible(false);
  TSHE1 = Hoja(PageControl1, "TSHE1", "HE");
  TSDefinicion = Hoja(PageControl1, "TSDefinicion", "Definición");

  PageControl2 = new TPageControl(TSGlobales, "PageControl2");
  PageControl2->SetAlign(alClient);
  TabSheet1 = Hoja(PageControl2, "TabSheet1", "Global/Ventilación/ACS");
  TabSheetIlu = Hoja(PageControl2, "TabSheetIlu", "Iluminación");
  TabSheet3 = Hoja(PageControl2, "TabSheet3", "Coef. operacionales y funcionales");
  TabSheet2 = Hoja(PageControl2, "TabSheet2", "Imágenes");

  PageControl4 = new TPageControl(TSEdificio, "PageControl4");
  PageControl4->SetAlign(alClient);
  TSLocalidad = Hoja(PageControl4, "TSLocalidad", "Entorno");
  TSMuros = Hoja(PageControl4, "TSMuros", "Muros");
  TSCubiertas = Hoja(PageControl4, "TSCubiertas", "Cubiertas");
  TSSuelos = Hoja(PageControl4, "TSSuelos", "Suelos");
  TSPT = Hoja(PageControl4, "TSPT", "Puentes Térmicos");
  TSHuecos = Hoja(PageControl4, "TSHuecos", "Huecos");

  // As designed: "Edificio" on its sub-page "Entorno".
  PageControl2->SetActivePage(TabSheet1);
  PageControl4->SetActivePage(TSLocalidad);
  PageControl1->SetActivePage(TSEdificio);

  ToolBarPrincipal = Poner<TToolBar>(this, "ToolBarPrincipal", 860, 0, 416, 24);
  CrearBotonesBarra(ToolBarPrincipal,
                    {{&SBAcerca, "SBAcerca", "Ayuda", version::Pista()},
                     {&SBNuevo, "SBNuevo", "Nuevo", "Nuevo proyecto"},
                     {&SBAbrir, "SBAbrir", "Abrir", "Abrir proyecto"},
                     {&SBGuardar, "SBGuardar", "Guardar", "Guardar"},
                     {&SBBorrar, "SBBorrar", "Borrar", "Borrar edificio"},
                     {&SBDuplicar, "SBDuplicar", "Duplicar", "Crear edificio mejorado (duplica actual)"},
                     {&SBImpresor, "SBImpresor", "Imprimir", "Imprimir"}},
                    54);
  SBBorrar->SetEnabled(false);
  CGauge5 = Poner<TCGauge>(ToolBarPrincipal, "CGauge5", 0, 2, 36, 18);

  RGEdificio = Poner<TRadioGroup>(this, "RGEdificio", 1003, 25, 240, 40);
  RGEdificio->SetCaption("Edificio");
}

void TDefEdificio::CrearPanelesFlotantes() {
  PanelU = Poner<TPanel>(this, "PanelU", 0, 0, 1240, 820);
  PanelU->Hide();
  Image13 = Poner<TImage>(PanelU, "Image13", 16, 16, 600, 400);

  PanelUFSMax = Poner<TPanel>(this, "PanelUFSMax", 0, 0, 1240, 820);
  PanelUFSMax->SetColor(clWhite);
  PanelUFSMax->SetBevelOuter(bvNone);
  PanelUFSMax->Hide();
  ImageUFSMax = Poner<TImage>(PanelUFSMax, "ImageUFSMax", 16, 16, 1200, 740);
  Memo1 = Poner<TMemo>(PanelUFSMax, "Memo1", 16, 16, 1000, 740);
  Memo1->SetScrollBars(ssVertical);
  Memo1->SetWordWrap(true);
  Memo1->SetReadOnly(true);
  Memo1->Hide();
  LAvisoAyuda = Poner<TLabel>(PanelUFSMax, "LAvisoAyuda", 16, 16, 600, 16);
  LAvisoAyuda->Hide();
  BBZonaClimatica = Poner<TBitBtn>(PanelUFSMax, "BBZonaClimatica", 1130, 780, 90, 28);
  BBZonaClimatica->SetCaption("Ocultar");

  GBObstaculos = Poner<TGroupBox>(this, "GBObstaculos", 0, 0, 1240, 820);
  GBObstaculos->SetCaption("Sombras por obstáculos remotos o del propio edificio");
  GBObstaculos->Hide();
  AsignarPropiedades = Poner<TGroupBox>(this, "AsignarPropiedades", 0, 0, 1240, 820);
  AsignarPropiedades->SetCaption("Grupos a los que se asignan las mismas propiedades");
  AsignarPropiedades->Hide();

  PanelAbrir = Poner<TPanel>(this, "PanelAbrir", 450, 350, 320, 40);
  PanelAbrir->SetCaption("Abriendo fichero ....................");
  PanelAbrir->SetColor(clWhite);
  PanelAbrir->Hide();
  OpenDialog1 = new TOpenDialog(this, "OpenDialog1");
  EditComodin = Poner<TEdit>(this, "EditComodin", 0, 0, 10, 21);
  EditComodin->Hide();
}

void TDefEdificio::CrearImagenes() {
  LPlano = Poner<TLabel>(TabSheet2, "LPlano", 40, 24, 241, 16);
  LPlano->SetCaption("Plano de situación");
  // White frames under the two pictures, so that an empty one shows where it goes.
  for (auto [nombre, x] : {std::pair{"ShapePlano", 39}, std::pair{"ShapeEdificio", 339}}) {
    auto* marco = Poner<TShape>(TabSheet2, nombre, x, 47, 243, 251);
    marco->Pen->SetColor(clGray);
    marco->Cambiado();
  }
  ImagePlano = Poner<TImage>(TabSheet2, "ImagePlano", 40, 48, 241, 249);
  ImagePlano->SetStretch(true);
  B_PLANO = Poner<TButton>(TabSheet2, "B_PLANO", 40, 310, 241, 25);
  B_PLANO->SetCaption("Archivo Plano Situación");
  Button1 = Poner<TButton>(TabSheet2, "Button1", 40, 310, 241, 25);
  Button1->SetCaption("Eliminar");
  Button1->Hide();

  LEdificio = Poner<TLabel>(TabSheet2, "LEdificio", 340, 24, 241, 16);
  LEdificio->SetCaption("Imagen del edificio");
  ImageEdificio = Poner<TImage>(TabSheet2, "ImageEdificio", 340, 48, 241, 249);
  ImageEdificio->SetStretch(true);
  B_EDIFICIO = Poner<TButton>(TabSheet2, "B_EDIFICIO", 340, 310, 241, 25);
  B_EDIFICIO->SetCaption("Archivo Imagen Edificio");
  Button2 = Poner<TButton>(TabSheet2, "Button2", 340, 310, 241, 25);
  Button2->SetCaption("Eliminar");
  Button2->Hide();
}

void TDefEdificio::CrearControlesDePaginas() {
  Enrenov = Poner<TEdit>(TabSheet1, "Enrenov", 200, 40, 60, 21);
  Image25 = Poner<TImage>(TSHuecos, "Image25", 16, 16, 200, 160);
  Image25->SetStretch(true);
  Image25->SetProportional(true);
  CBVisualizacion = Poner<TComboBox>(TSHuecos, "CBVisualizacion", 240, 16, 180, 21);
  CBVisualizacion->SetStyle(csDropDownList);
  CBVisualizacionResidencial = Poner<TComboBox>(TSHuecos, "CBVisualizacionResidencial", 240, 44, 180, 21);
  CBVisualizacionResidencial->SetStyle(csDropDownList);
  CBn50 = Poner<TComboBox>(TSHuecos, "CBn50", 240, 72, 120, 21);
  CBn50->SetStyle(csDropDownList);
  CBn50->Items->Assign(std::vector<std::string>{"Teorico", "Medido"});
}

void TDefEdificio::EnlazarEventos() {
  OnCreate = Metodo(this, &TDefEdificio::FormCreate);
  OnActivate = Metodo(this, &TDefEdificio::FormActivate);
  OnClose = Metodo(this, &TDefEdificio::FormClose);
  OnResize = Metodo(this, &TDefEdificio::FormResize);
  PageControl1->OnChange = Metodo(this, &TDefEdificio::PageControl1Change);
  RGEdificio->OnClick = Metodo(this, &TDefEdificio::RGEdificioClick);
  SBAcerca->OnClick = Metodo(this, &TDefEdificio::SBAcercaClick);
  SBNuevo->OnClick = Metodo(this, &TDefEdificio::SBNuevoClick);
  SBAbrir->OnClick = Metodo(this, &TDefEdificio::SBAbrirClick);
  SBGuardar->OnClick = Metodo(this, &TDefEdificio::SBGuardarClick);
  SBBorrar->OnClick = Metodo(this, &TDefEdificio::SBBorrarClick);
  SBDuplicar->OnClick = Metodo(this, &TDefEdificio::SBDuplicarClick);
  SBImpresor->OnClick = Metodo(this, &TDefEdificio::SBImpresorClick);
  BBZonaClimatica->OnClick = Metodo(this, &TDefEdificio::BBZonaClimaticaClick);
  B_PLANO->OnClick = Metodo(this, &TDefEdificio::B_PLANOClick);
  B_EDIFICIO->OnClick = Metodo(this, &TDefEdificio::B_EDIFICIOClick);
  Button1->OnClick = Metodo(this, &TDefEdificio::Button1Click);
  Button2->OnClick = Metodo(this, &TDefEdificio::Button2Click);
  RegistrarPagina(TabSheet2, {[this] { TabSheet2Show(TabSheet2); }, nullptr});
}

std::filesystem::path TDefEdificio::RutaPrograma(std::string_view relativa) const {
  return principal_.RutaPrograma(relativa);
}

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

void TDefEdificio::FormCreate(TObject*) {
  // Setting the selector and the first page by code stores nothing.
  editor::Relleno relleno(principal_);
  SetWindowState(wsMaximized);
  FormResize(this);

  const GestorEdifActivo& gestor = *principal_.Gestor;
  const int n = gestor.NumEdificios();
  RGEdificio->Items->Assign(editor::ElementosSelector(n));
  RGEdificio->SetItemIndex(IndiceActivo(gestor));
  AjustarSelector(n);

  Enrenov->SetText(editor::TextoComa(0.63f, 2));

  // A missing picture leaves its control empty.
  Image25->Picture->LoadFromFile(RutaPrograma("\\bmp\\Ventana.bmp"));
  Image13->Picture->LoadFromFile(RutaPrograma("\\bmp\\U.bmp"));
  Image14->Picture->LoadFromFile(RutaPrograma("\\bmp\\orientación 2 (oscuro).bmp"));
  Image2->Picture->LoadFromFile(RutaPrograma("\\bmp\\direcc.bmp"));

  CopiarEstadoVentanaPrincipal();
  CBVisualizacion->SetItemIndex(0);
  CBVisualizacionResidencial->SetItemIndex(0);
  principal_.CerrarAplicacion = "Si";
  PuentesMostrados = true;
  CBn50->SetItemIndex(0);

  if (principal_.PaginaSiguiente == "Global") {
    PageControl2->SetActivePage(TabSheet1);
    PageControl1->SetActivePage(TSGlobales);
    RellenarPagina(TabSheet1);
  } else if (principal_.PaginaSiguiente == "Muros") {
    PageControl4->SetActivePage(TSMuros);
    PageControl1->SetActivePage(TSEdificio);
    RellenarPagina(TSMuros);
  }
  TSLocalidad->SetTabVisible(gestor.activo->GetDatosGenerales().Modo_Vision != "Simplificado");
  pestanaEnVista_ = PageControl1->ActivePage();
}

void TDefEdificio::FormActivate(TObject*) {}

void TDefEdificio::CopiarEstadoVentanaPrincipal() {
  TForm1& p = principal_;
  TSHE1->SetTabVisible(p.TSHE1->TabVisible());
  TSResultados->SetTabVisible(p.TSResultados->TabVisible());
  TSResultados->SetCaption(p.TSResultados->Caption());
  TSEquipos->SetTabVisible(p.TSEquipos->TabVisible());
  RGEdificio->SetVisible(p.RGEdificio->Visible());
  RGEdificio->SetItemIndex(p.RGEdificio->ItemIndex());
  TSComparacion->SetTabVisible(p.TSComparacion->TabVisible());
  SBDuplicar->SetEnabled(p.SBDuplicar->Enabled());
  SBBorrar->SetEnabled(p.SBBorrar->Enabled());
  SetCaption(p.Caption());
}

// ---------------------------------------------------------------------------
// Tab strip
// ---------------------------------------------------------------------------

editor::Pestana TDefEdificio::PestanaDe(const TTabSheet* hoja) const {
  using editor::Pestana;
  if (hoja == TSGlobales) return Pestana::Global;
  if (hoja == TSEdificio) return Pestana::Edificio;
  if (hoja == TSEquipos) return Pestana::Instalaciones;
  if (hoja == TSResultados) return Pestana::Certificacion;
  if (hoja == TSComparacion) return Pestana::Comparacion;
  if (hoja == TSHE1) return Pestana::HE;
  if (hoja == TSDefinicion) return Pestana::Definicion;
  return Pestana::Titulo;
}

void TDefEdificio::PageControl1Change(TObject*) {
  using editor::Pestana;
  TTabSheet* hoja = PageControl1->ActivePage();
  // "Global" left: a figure of the volume and floor pair kept on view
  // there is stored with its pair, or refused, before any other page reads
  // the building.
  if (pestanaEnVista_ == TSGlobales && hoja != TSGlobales) ResolverParGlobal();
  Edificio& e = *principal_.Gestor->activo;
  const bool acs = editor::TieneAcs(e);
  const int uso = e.GetDatosGenerales().PerfilUso;
  // A name: descriptive data, the results stay.
  if (e.NumRecintos() > 0) editor::CambiarEnSitio(e, *e.GetRecinto(0), &Recinto::Nombre, std::string("ZonaUnica"));

  const Pestana pestana = PestanaDe(hoja);
  std::string comprobacion;
  bool escaparate = false;
  if (pestana == Pestana::Certificacion || pestana == Pestana::HE) {
    comprobacion = principal_.ComprobarDatosProyecto();
    escaparate = principal_.HayEscaparateResidencial();
  }
  const editor::DestinoPestana destino = editor::DestinoDePestana(pestana, comprobacion, uso, acs, escaparate);
  // Everything that refuses the calculation, in one box.
  if (!destino.avisos.empty()) motor::MostrarRechazo(principal::RechazosCalculo(e, uso < 3, acs, escaparate));
  if (destino.aTitulo) PageControl1->SetActivePage(TSTituloAutor);
  principal_.PaginaSiguiente = destino.pagina;
  if (!destino.cierra) {
    pestanaEnVista_ = hoja;
    return;
  }
  principal_.CerrarAplicacion = "No";
  Close();
}

// ---------------------------------------------------------------------------
// Building switch
// ---------------------------------------------------------------------------

void TDefEdificio::RGEdificioClick(TObject*) {
  // The selector set by the creation or a fill is no user's pick.
  if (principal_.EdicionActiva == "No") return;
  GuardarPaginasEdificio();
  // The main window follows through its own selector (its handler makes the
  // building active and shows its general data).
  principal_.RGEdificio->SetItemIndex(RGEdificio->ItemIndex());
  principal_.ActivarEdificioElegido();
  RefrescarPaginas();
}

void TDefEdificio::AjustarSelector(int n) {
  // On the tab rows, right of the tabs: the buildings in rows of three.
  const int columnas = editor::ColumnasSelector(n);
  RGEdificio->SetColumns(columnas);
  RGEdificio->SetWidth(columnas > 1 ? 258 : 240);
  RGEdificio->SetHeight(editor::AltoSelector(n, columnas));
  RGEdificio->SetLeft(IzquierdaSelector(Width()));
}

int TDefEdificio::IzquierdaSelector(int ancho) const {
  // One column 277 pixels in from the right edge; rows of three wider, as
  // far right as the edge allows, clear of the pages' groups.
  return RGEdificio->Columns() > 1 ? ancho - 8 - RGEdificio->Width() : ancho - 277;
}

void TDefEdificio::SeguirEdificioActivo() {
  {
    editor::Relleno relleno(principal_);
    const GestorEdifActivo& gestor = *principal_.Gestor;
    RGEdificio->Items->Assign(editor::ElementosSelector(gestor.NumEdificios()));
    AjustarSelector(gestor.NumEdificios());
    RGEdificio->SetItemIndex(IndiceActivo(gestor));
  }
  RefrescarPaginas();
}

// ---------------------------------------------------------------------------
// Toolbar
// ---------------------------------------------------------------------------

void TDefEdificio::CerrarTrasOrden() {
  // The project changed under the editor: it closes even with a floating
  // panel open, and its pages show no building of it.
  for (TControl* p : std::initializer_list<TControl*>{AsignarPropiedades, PanelUFSMax, GBObstaculos, PanelU})
    p->Hide();
  for (auto& [hoja, pagina] : paginas_) pagina.edificio = nullptr;
  principal_.PaginaSiguiente = "TituloAutor";
  principal_.CerrarAplicacion = "No";
  Close();
}

void TDefEdificio::SBNuevoClick(TObject*) {
  ConfirmarUsoSinAceptar();
  if (principal_.NuevoProyectoDesdeBoton()) CerrarTrasOrden();
}

void TDefEdificio::SBAbrirClick(TObject*) {
  ConfirmarUsoSinAceptar();
  principal_.ModoApertura = "Nuevo";
  PanelAbrir->Show();
  PanelAbrir->BringToFront();
  const bool leido = principal_.CargarProyecto();
  PanelAbrir->Hide();
  if (!leido) {
    // Nothing read; the main window may have gone back to the base building.
    SeguirEdificioActivo();
    return;
  }
  principal_.MostrarDatosGenerales();
  CerrarTrasOrden();
}

void TDefEdificio::SBGuardarClick(TObject*) {
  ConfirmarUsoSinAceptar();
  GuardarPaginasEdificio();
  principal_.GuardarProyecto();
}

void TDefEdificio::SBImpresorClick(TObject*) {
  GuardarPaginasEdificio();
  principal_.ImprimirConCalculo();
}

void TDefEdificio::SBDuplicarClick(TObject*) {
  ConfirmarUsoSinAceptar();
  if (principal_.DuplicarComprobado([this] { GuardarPaginasEdificio(); })) CerrarTrasOrden();
}

void TDefEdificio::SBBorrarClick(TObject*) {
  if (principal_.BorrarEdificio()) CerrarTrasOrden();
}

// ---------------------------------------------------------------------------
// Closing, layout, colours
// ---------------------------------------------------------------------------

void TDefEdificio::FormClose(TObject*, TCloseAction& Action) {
  bool rehusado = false;
  for (TControl* p : std::initializer_list<TControl*>{AsignarPropiedades, PanelUFSMax, GBObstaculos, PanelU})
    if (p->Visible()) {
      p->Hide();
      rehusado = true;
    }
  if (!rehusado) {
    if (PageControl1->ActivePage() == TSGlobales) ResolverParGlobal();
    ConfirmarUsoSinAceptar();
    return;
  }
  Action = caNone;
  // The editor stays: the strip goes back to the page on view and the
  // router to its resting state, so a later close box closes the program.
  if (pestanaEnVista_ != nullptr && PageControl1->ActivePage() != pestanaEnVista_)
    PageControl1->SetActivePage(pestanaEnVista_);
  principal_.PaginaSiguiente = editor::PaginaEnReposo(PestanaDe(pestanaEnVista_));
  principal_.CerrarAplicacion = "Si";
}

void TDefEdificio::FormResize(TObject*) {
  // The panels and the page control fill the client area.
  const int ancho = Width(), alto = Height();
  const int w = ancho, h = alto;
  ToolBarPrincipal->SetBounds(ancho - 420, 0, ToolBarPrincipal->Width(), ToolBarPrincipal->Height());
  RGEdificio->SetBounds(IzquierdaSelector(ancho), 25, RGEdificio->Width(), RGEdificio->Height());
  for (TControl* p : std::initializer_list<TControl*>{AsignarPropiedades, GBObstaculos, PanelUFSMax, PanelU})
    p->SetBounds(0, 0, w, h);
  PageControl1->SetBounds(PageControl1->Left(), PageControl1->Top(), w, h);
  // A page's panel fills its page but keeps the room of its controls: on a
  // small screen the page scrolls.
  for (const char* nombre : kPanelesDePagina)
    if (auto* p = Buscar<TWinControl>(nombre)) LlenarPadre(p);
  // The help panel: picture and text near the top left, "Ocultar" at the lower right.
  ImageUFSMax->SetBounds(16, 16, std::max(w - 32, 0), std::max(h - 64, 0));
  Memo1->SetBounds(16, 16, std::max(w - 160, 0), std::max(h - 64, 0));
  BBZonaClimatica->SetBounds(std::max(w - 110, 0), std::max(h - 40, 0), 90, 28);
}

void TDefEdificio::CBUsoClick(TObject*) {}

void TDefEdificio::PanelOcultado() {}

void TDefEdificio::AplicarColorPaneles() {
  const TColor color = principal_.ColorPanel == "Gris" ? clSilver : clWhite;
  for (const char* nombre : kPanelesColoreados)
    if (auto* c = Buscar<TControl>(nombre)) c->SetColor(color);
  for (const char* nombre : kFormasColoreadas)
    if (auto* s = Buscar<TShape>(nombre)) {
      s->Brush->SetColor(color);
      s->Cambiado();
    }
}
