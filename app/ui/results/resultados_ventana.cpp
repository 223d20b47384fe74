// The results window: its controls, creation with the certification run,
// activation, layout, main tab strip, toolbar, small handlers and the table
// of the pages that other parts of the program fill.

#include <QCoreApplication>
#include <QRect>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "app/engine/nucleo/nucleo_comun.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/resultados.h"
#include "app/ui/results/resultados_horarios.h"
#include "platform/rtl/host_reenvio.h"
#include "platform/ui/espacio.h"
#include "app/model/version.h"

using namespace ui;

TResultadosT* ResultadosT = nullptr;

// ---------------------------------------------------------------------------
// Pages of other parts of the program
// ---------------------------------------------------------------------------

namespace {

std::array<AccionesPagina, kNumPaginasResultados>& Paginas() {
  static std::array<AccionesPagina, kNumPaginasResultados> p;
  return p;
}

AccionResultados& MostrarComparacion() {
  static AccionResultados a;
  return a;
}

std::size_t Indice(PaginaResultados p) { return static_cast<std::size_t>(p); }

// The analysis of a page shown or a building switch: a fault is reported,
// the grids then show "-".
void RefrescarAnalisisTecnico(TResultadosT& r) {
  try {
    r.MostrarAnalisisTecnico();
  } catch (const std::exception& e) {
    rtl::host().Mensaje(std::string("No se ha podido completar el análisis técnico: ") + e.what(), "AVISO",
                        rtl::Botones::Ok);
  }
}

}  // namespace

AccionesPagina RegistrarPaginaResultados(PaginaResultados pagina, AccionesPagina acciones) {
  if (pagina == PaginaResultados::Mensuales || pagina == PaginaResultados::ObjetoReferencia ||
      pagina == PaginaResultados::Visitas)
    return {};
  AccionesPagina anterior = std::move(Paginas()[Indice(pagina)]);
  Paginas()[Indice(pagina)] = std::move(acciones);
  return anterior;
}

AccionResultados RegistrarMostrarComparacion(AccionResultados accion) {
  AccionResultados anterior = std::move(MostrarComparacion());
  MostrarComparacion() = std::move(accion);
  return anterior;
}

void RegistrarVentanaResultados() {
  RegistrarVentanaRuteada(VentanaRuteada::ResultadosT, [] { return std::make_unique<TResultadosT>(); });
  RegistrarPaginaResultados(PaginaResultados::Detalle, {[](TResultadosT& r) { r.RellenarDetalleElementos(); }, {}});
  RegistrarPaginaResultados(PaginaResultados::Tendencias, {[](TResultadosT& r) { r.RefrescarTendencias(); },
                                                          [](TResultadosT& r) { r.GuardarEstudioModificaciones(); }});
  RegistrarPaginaHorarios();
  RegistrarPaginaResultados(PaginaResultados::AnalisisTecnico, {RefrescarAnalisisTecnico, {}});
  RegistrarMostrarComparacion([](TResultadosT& r) {
    r.CompararVariantes();
    r.RGEdificio->Hide();
  });
}

ui::TTabSheet* TResultadosT::Pestana(PaginaResultados pagina) const {
  const std::array<TTabSheet*, kNumPaginasResultados> p = {TabSheet3, TabSheet2, TabSheet9, TabSheet4,
                                                           TabSheet5, TabSheet7, TabSheet6, TabSheet23};
  return p[Indice(pagina)];
}

bool TResultadosT::PaginaDe(const TTabSheet* pestana, PaginaResultados& pagina) const {
  for (int i = 0; i < kNumPaginasResultados; ++i)
    if (Pestana(static_cast<PaginaResultados>(i)) == pestana) {
      pagina = static_cast<PaginaResultados>(i);
      return true;
    }
  return false;
}

std::string TResultadosT::NombreActivo() const {
  if (Form1 == nullptr || !Form1->Gestor || Form1->Gestor->activo == nullptr) return {};
  return Form1->Gestor->NombreActivo();
}

void TResultadosT::RefrescarPagina(PaginaResultados pagina) {
  switch (pagina) {
    case PaginaResultados::Mensuales:
      RellenarTablasMensuales();
      break;
    case PaginaResultados::ObjetoReferencia:
      RellenarTablaReferencia();
      break;
    case PaginaResultados::Visitas:
      // Counts, dates and boxes; the page's own fill records the memos' building.
      MostrarVisitasObservaciones();
      return;
    default:
      if (const AccionesPagina& a = Paginas()[Indice(pagina)]; a.Refrescar) {
        a.Refrescar(*this);
        break;
      }
      return;  // nothing filled, nothing to remember
  }
  rellenado_[Indice(pagina)] = NombreActivo();
}

bool TResultadosT::GuardarPagina(PaginaResultados pagina) {
  const AccionesPagina& a = Paginas()[Indice(pagina)];
  if (!a.Guardar) return false;
  // A page filled for another building (or never filled) stores nothing.
  const std::string& relleno = rellenado_[Indice(pagina)];
  if (relleno.empty() || relleno != NombreActivo()) return false;
  a.Guardar(*this);
  return true;
}

const std::string& TResultadosT::EdificioRellenado(PaginaResultados pagina) const {
  return rellenado_[Indice(pagina)];
}

TForm1& TResultadosT::Principal() const {
  auto* f = dynamic_cast<TForm1*>(Form1);
  if (f == nullptr) throw std::logic_error("La ventana de resultados necesita la ventana principal");
  return *f;
}

// ---------------------------------------------------------------------------
// Progress of the certification run
// ---------------------------------------------------------------------------

namespace {

const char* NombreVisible(const std::string& edificio) {
  return edificio == "Viejo" ? "Base" : edificio == "Referencia" ? "de referencia" : edificio.c_str();
}

// While the run lasts: the current host's messages and dialogs as they
// are, the progress in a small window of its own with a "Cancelar" button
// (when there is a screen), and the run cancelled when that button is
// pressed. The window is application-modal, so the events processed while
// the run goes on reach no other window.
class ProgresoCertificacion : public rtl::HostReenvio {
 public:
  ProgresoCertificacion() : rtl::HostReenvio(rtl::host()), actual_(*this) {}
  ~ProgresoCertificacion() override {
    if (ventana_) ventana_->Hide();
  }

  void Progreso(int porcentaje, std::string_view texto) override {
    Siguiente().Progreso(porcentaje, texto);
    if (SinPantalla()) return;
    if (!ventana_) MostrarVentana();
    const std::string edificio = Form1 != nullptr && Form1->Gestor ? Form1->Gestor->NombreActivo() : std::string();
    etiqueta_->SetCaption(std::string("Calculando el edificio ") + NombreVisible(edificio) + " ...");
    gauge_->SetProgress(porcentaje);
    QCoreApplication::processEvents();
  }
  bool ProcesarEventos() override {
    const bool sigue = Siguiente().ProcesarEventos();
    if (ventana_) QCoreApplication::processEvents();
    return sigue && !cancelado_;
  }

 private:
  void MostrarVentana() {
    ventana_ = std::make_unique<TForm>("ProgresoCertificacion");
    ventana_->SetCaption("Certificación");
    ventana_->SetBounds(0, 0, 380, 130);
    etiqueta_ = Crear<TLabel>(ventana_.get(), "LabelProgreso", 16, 14, 340, 18);
    gauge_ = Crear<TCGauge>(ventana_.get(), "CGaugeProgreso", 16, 40, 340, 22);
    auto* cancelar = Crear<TButton>(ventana_.get(), "BCancelar", 136, 76, 100, 28);
    cancelar->SetCaption("Cancelar");
    cancelar->OnClick = [this](TObject*) { cancelado_ = true; };
    // Closing the window asks for the same; it stays until the run stops.
    ventana_->OnCloseQuery = [this](TObject*, bool& puede) {
      cancelado_ = true;
      puede = false;
    };
    ventana_->Widget()->setWindowModality(Qt::ApplicationModal);
    ventana_->Show();
  }
  rtl::HostActual actual_;
  std::unique_ptr<TForm> ventana_;
  TLabel* etiqueta_ = nullptr;
  TCGauge* gauge_ = nullptr;
  bool cancelado_ = false;
};

}  // namespace

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

TResultadosT::TResultadosT() : TForm("ResultadosT") {
  ResultadosT = this;
  SetCaption("Resultados");
  SetBounds(0, 0, 1280, 900);
  CrearControles();
  EnlazarEventos();
  DoCreate();
}

TResultadosT::~TResultadosT() {
  DoDestroy();
  if (ResultadosT == this) ResultadosT = nullptr;
}

namespace {

TTabSheet* Pagina(TPageControl* pc, const char* nombre, const char* texto) {
  auto* t = new TTabSheet(pc, nombre);
  t->SetCaption(texto);
  return t;
}

}  // namespace

TPanel* PanelBlanco(TWinControl* padre, const char* nombre, int x, int y, int w, int h) {
  auto* p = Crear<TPanel>(padre, nombre, x, y, w, h);
  p->SetBevelOuter(bvNone);
  p->SetColor(clWhite);
  return p;
}

void TResultadosT::CrearControles() {
  PageControl1 = Crear<TPageControl>(this, "PageControl1", 0, 0, 1260, 860);
  TSTituloAutor = Pagina(PageControl1, "TSTituloAutor", "Título");
  TSGlobales = Pagina(PageControl1, "TSGlobales", "Global");
  TSEdificio = Pagina(PageControl1, "TSEdificio", "Edificio");
  TSEquipos = Pagina(PageControl1, "TSEquipos", "Instalaciones");
  TSResultados = Pagina(PageControl1, "TSResultados", "Certificación");
  TSComparacion = Pagina(PageControl1, "TSComparacion", "Comparación");
  TSHE1 = Pagina(PageControl1, "TSHE1", "HE");
  TSDefinicion = Pagina(PageControl1, "TSDefinicion", "Definición");
  PageControl1->SetActivePage(TSResultados);

  PageControl4 = Crear<TPageControl>(TSResultados, "PageControl4", 0, 0, 1250, 830);
  TabSheet3 = Pagina(PageControl4, "TabSheet3", "Resultados");
  TabSheet2 = Pagina(PageControl4, "TabSheet2", "Mensuales");
  TabSheet9 = Pagina(PageControl4, "TabSheet9", "Horarios");
  TabSheet4 = Pagina(PageControl4, "TabSheet4", "Detalle");
  TabSheet5 = Pagina(PageControl4, "TabSheet5", "Tendencias de Rehabilitaciones");
  TabSheet7 = Pagina(PageControl4, "TabSheet7", "Objeto y referencia");
  TabSheet6 = Pagina(PageControl4, "TabSheet6", "Análisis técnico");
  TabSheet23 = Pagina(PageControl4, "TabSheet23", "Visitas/Observaciones/Intervenciones");
  PageControl4->SetActivePage(TabSheet3);

  // Trend studies.
  Panel20 = PanelBlanco(TabSheet5, "Panel20", 0, 0, 1240, 40);
  PageControl5 = Crear<TPageControl>(TabSheet5, "PageControl5", 0, 0, 1250, 830);
  TabSheet10 = Pagina(PageControl5, "TabSheet10", "Demanda");
  TabSheet12 = Pagina(PageControl5, "TabSheet12", "Combinaciones demanda");
  TabSheet11 = Pagina(PageControl5, "TabSheet11", "Equipos");
  TabSheet13 = Pagina(PageControl5, "TabSheet13", "Combinaciones equipos");
  TabSheet14 = Pagina(PageControl5, "TabSheet14", "Comb. demanda + equipos");
  TabSheet8 = Pagina(PageControl5, "TabSheet8", "Otros datos de interés");
  TabSheet13->SetTabVisible(false);
  TabSheet14->SetTabVisible(false);
  PageControl5->SetActivePage(TabSheet10);
  PMejorasDemanda = PanelBlanco(TabSheet10, "PMejorasDemanda", 0, 0, 1240, 800);
  Panel10 = PanelBlanco(TabSheet12, "Panel10", 0, 0, 1240, 800);
  PMejorasSistema = PanelBlanco(TabSheet11, "PMejorasSistema", 0, 0, 1240, 800);
  Panel16 = PanelBlanco(TabSheet14, "Panel16", 0, 0, 1240, 800);

  // Hourly viewer.
  PageControl3 = Crear<TPageControl>(TabSheet9, "PageControl3", 0, 0, 1250, 830);
  TSGrafica = Pagina(PageControl3, "TSGrafica", "Gráfica");
  TSNumerico = Pagina(PageControl3, "TSNumerico", "Numérico");
  TSXY = Pagina(PageControl3, "TSXY", "Gráfica XY");
  TabSheet18 = Pagina(PageControl3, "TabSheet18", "Gráfica +");
  PageControl3->SetActivePage(TSGrafica);
  Chart8 = Crear<TChart>(TSGrafica, "Chart8", 250, 40, 900, 600);
  Chart5D = Crear<TChart>(TSGrafica, "Chart5D", 250, 40, 900, 600);
  SGResultados = Crear<TStringGrid>(TSNumerico, "SGResultados", 250, 40, 900, 600);
  struct Selector {
    TComboBox** c;
    const char* nombre;
    TWinControl* pagina;
    int x;
  };
  for (const Selector& s : std::initializer_list<Selector>{{&CBmes, "CBmes", TSGrafica, 10},
                                                           {&CBSemana, "CBSemana", TSGrafica, 120},
                                                           {&CBDia, "CBDia", TSGrafica, 280},
                                                           {&CBmes2, "CBmes2", TSXY, 10},
                                                           {&CBSemana2, "CBSemana2", TSXY, 120},
                                                           {&CBDia2, "CBDia2", TSXY, 280},
                                                           {&CBmes3, "CBmes3", TabSheet18, 10},
                                                           {&CBSemana3, "CBSemana3", TabSheet18, 120},
                                                           {&CBDia3, "CBDia3", TabSheet18, 280}}) {
    *s.c = Crear<TComboBox>(s.pagina, s.nombre, s.x, 8, s.x == 120 ? 150 : 100, 21);
    (*s.c)->SetStyle(csDropDownList);
  }

  // Element breakdown and comparison.
  Panel39 = PanelBlanco(TabSheet4, "Panel39", 0, 0, 1240, 800);
  CrearDetalle();
  CrearMejoras();
  for (TChart* c : {Chart1, Chart2, Chart3, Chart5D, Chart8}) c->SetColor(clWhite);
  Panel1 = PanelBlanco(TSComparacion, "Panel1", 0, 0, 1240, 800);
  CrearComparacion();
  CrearAnalisis();

  CrearMensuales();
  CrearReferencia();
  CrearResumen();
  CrearVisitas();

  Label35 = Crear<TLabel>(this, "Label35", 600, 300, 300, 16);
  Label35->SetCaption("Si se vuelve a certificartarda 15 segundos");
  Label35->SendToBack();
  // Always under the main tab strip; hidden so that no page lets it through.
  Label35->Hide();

  ToolBarPrincipal = Crear<TToolBar>(this, "ToolBarPrincipal", 860, 0, 400, 24);
  struct Boton {
    TSpeedButton** b;
    const char* nombre;
    const char* texto;
    std::string pista;
    int ancho;
  };
  for (const Boton& b : std::initializer_list<Boton>{
           {&SBAcerca, "SBAcerca", "Acerca", version::Pista(), 50},
           {&SBNuevo, "SBNuevo", "Nuevo", "Nuevo proyecto", 46},
           {&SBAbrir, "SBAbrir", "Abrir", "Abrir proyecto", 42},
           {&SBGuardar, "SBGuardar", "Guardar", "Guardar", 56},
           {&SBBorrar, "SBBorrar", "Borrar", "Borrar edificio", 48},
           {&SBDuplicar, "SBDuplicar", "Duplicar", "Crear edificio mejorado (duplica actual)", 58},
           {&SBImpresor, "SBImpresor", "Imprimir", "Imprimir", 58}}) {
    *b.b = Crear<TSpeedButton>(ToolBarPrincipal, b.nombre, 0, 0, b.ancho, 22);
    (*b.b)->SetCaption(b.texto);
    (*b.b)->SetHint(b.pista);
    (*b.b)->SetShowHint(true);
  }
  SBBorrar->SetEnabled(false);
  // Wide enough for "100%"; the bar holds every button and the gauge.
  CGauge5 = Crear<TCGauge>(ToolBarPrincipal, "CGauge5", 0, 2, 40, 18);
  CGauge5->SetWidth(std::max(40, CGauge5->Widget()->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 12));
  CGauge5->Hide();
  int anchoBarra = 0;
  for (int i = 0; i < ToolBarPrincipal->ControlCount(); ++i) anchoBarra += ToolBarPrincipal->Controls(i)->Width();
  ToolBarPrincipal->SetWidth(std::max(400, anchoBarra));

  RGEdificio = Crear<TRadioGroup>(this, "RGEdificio", 1003, 25, 240, 40);
  RGEdificio->SetCaption("Edificio");
  RGEdificio->Hide();

  BBAnalisisPuntual = Crear<TBitBtn>(this, "BBAnalisisPuntual", 323, 45, 300, 25);
  BBAnalisisPuntual->SetCaption("Calcular las mejoras señaladas (máximo 3)");
  BBAnalisisPuntual->Hide();
  CrearEstudio();

  PanelUFSMax = PanelBlanco(this, "PanelUFSMax", 0, 0, 1260, 860);
  ImageUFSMax = Crear<TImage>(PanelUFSMax, "ImageUFSMax", 0, 0, 1000, 700);
  ImageUFSMax->SetStretch(true);
  ImageUFSMax->SetProportional(true);
  BBZonaClimatica = Crear<TBitBtn>(PanelUFSMax, "BBZonaClimatica", 1010, 10, 100, 28);
  BBZonaClimatica->SetCaption("Ocultar");
  PanelUFSMax->Hide();

  PanelAbrir = Crear<TPanel>(this, "PanelAbrir", 450, 350, 320, 40);
  PanelAbrir->SetCaption("Abriendo fichero ....................");
  PanelAbrir->SetColor(clWhite);
  PanelAbrir->Hide();

  ChartPreviewer1 = new TChartPreviewer(this, "ChartPreviewer1");
  SaveDialog1 = new TSaveDialog(this, "SaveDialog1");
  Horarios = std::make_unique<PaginaHorarios>(*this);
}

void TResultadosT::EnlazarEventos() {
  OnCreate = Metodo(this, &TResultadosT::FormCreate);
  OnActivate = Metodo(this, &TResultadosT::FormActivate);
  OnResize = Metodo(this, &TResultadosT::FormResize);
  OnClose = Metodo(this, &TResultadosT::FormClose);
  PageControl1->OnChange = Metodo(this, &TResultadosT::PageControl1Change);
  PageControl4->OnChange = Metodo(this, &TResultadosT::PageControl4Change);
  TSResultados->OnEnter = Metodo(this, &TResultadosT::TSResultadosEnter);
  TSResultados->OnShow = Metodo(this, &TResultadosT::TSResultadosShow);
  TSComparacion->OnShow = Metodo(this, &TResultadosT::TSComparacionShow);
  SBAbrir->OnClick = Metodo(this, &TResultadosT::SBAbrirClick);
  SBGuardar->OnClick = Metodo(this, &TResultadosT::SBGuardarClick);
  SBImpresor->OnClick = Metodo(this, &TResultadosT::SBImpresorClick);
  SBDuplicar->OnClick = Metodo(this, &TResultadosT::SBDuplicarClick);
  SBNuevo->OnClick = Metodo(this, &TResultadosT::SBNuevoClick);
  SBBorrar->OnClick = Metodo(this, &TResultadosT::SBBorrarClick);
  SBAcerca->OnClick = Metodo(this, &TResultadosT::SBAcercaClick);
  BBZonaClimatica->OnClick = Metodo(this, &TResultadosT::BBZonaClimaticaClick);
  Button3->OnClick = Metodo(this, &TResultadosT::Button3Click);
  BitBtn6->OnClick = Metodo(this, &TResultadosT::BitBtn6Click);
  Panel5->OnClick = Metodo(this, &TResultadosT::Panel5Click);
  RGEdificio->OnClick = Metodo(this, &TResultadosT::RGEdificioClick);
  RGCalificacion->OnClick = Metodo(this, &TResultadosT::RGCalificacionClick);

  // The sub-tabs refresh themselves when shown; "Resultados" has its own
  // show step.
  TabSheet3->OnShow = Metodo(this, &TResultadosT::TabSheet3Show);
  TabSheet2->OnShow = Metodo(this, &TResultadosT::TabSheet2Show);
  TabSheet7->OnShow = Metodo(this, &TResultadosT::TabSheet7Show);
  // "Horarios" and "Visitas/Observaciones/Intervenciones" have their own.
  TabSheet5->OnShow = [this](TObject*) { RefrescarPagina(PaginaResultados::Tendencias); };
  TabSheet6->OnShow = Metodo(this, &TResultadosT::TabSheet6Show);
  TabSheet4->OnShow = Metodo(this, &TResultadosT::TabSheet4Show);

  for (TRadioGroup* g : {RGServicioMes, RGTipoResultado, RGSeleccion})
    g->OnClick = Metodo(this, &TResultadosT::RGServicioMesClick);
  SGMensual_Cale->OnDrawCell = Metodo(this, &TResultadosT::SGMensual_CaleDrawCell);
  SGDemanda_Mensual->OnDrawCell = Metodo(this, &TResultadosT::SGDemanda_MensualDrawCell);
  SGDefecto->OnDrawCell = Metodo(this, &TResultadosT::SGDefectoDrawCell);
  SGMensual_Solar->OnDrawCell = Metodo(this, &TResultadosT::SGMensual_SolarDrawCell);
  SpeedButton1->OnClick = Metodo(this, &TResultadosT::SpeedButton1Click);
  SpeedButton3->OnClick = Metodo(this, &TResultadosT::SpeedButton3Click);

  RGUnidades->OnClick = Metodo(this, &TResultadosT::RGUnidadesClick);
  SGRef->OnDrawCell = Metodo(this, &TResultadosT::SGRefDrawCell);
  SpeedButton2->OnClick = Metodo(this, &TResultadosT::SpeedButton2Click);
  EnlazarMejoras();
  EnlazarEstudio();
  EnlazarVisitas();
}

// ---------------------------------------------------------------------------
// Creation, activation, layout, close
// ---------------------------------------------------------------------------

void TResultadosT::FormCreate(TObject*) {
  SetWindowState(wsMaximized);
  FormResize(this);
  const DatosGenerales dg = Principal().Gestor->activo->GetDatosGenerales();
  const bool simulacion = dg.Tiposimulacion == "Simulacion";
  TabSheet7->SetTabVisible(dg.PerfilUso >= 3 && !simulacion);

  try {
    ProgresoCertificacion progreso;
    ResultadoCertificacion = certificacion.CertificarVariantes();
  } catch (const std::exception& e) {
    rtl::host().Mensaje(std::string("No se ha podido completar el cálculo: ") + e.what(), "AVISO", rtl::Botones::Ok);
    ResultadoCertificacion = Certificacion::Resultado::Interrumpida;
  }
  TabSheet8->SetTabVisible(false);
  if (ResultadoCertificacion != Certificacion::Resultado::Completa) {
    // Buildings without results: nothing is shown, the show step goes back
    // to "Titulo".
    cierrePendiente_ = true;
    return;
  }

  if (simulacion) {
    PageControl4->SetActivePage(TabSheet2);
  } else {
    PageControl4->SetActivePage(TabSheet3);
    MostrarEscalaCalificacion();
  }
  RellenarServiciosMes(dg.PerfilUso);
  RellenarTablasMensuales();
}

void TResultadosT::FormActivate(TObject*) {
  if (cierrePendiente_) return;
  TForm1& f = Principal();
  if (f.PaginaSiguiente == "Resultados")
    PageControl1->SetActivePage(TSResultados);
  else if (f.PaginaSiguiente == "Comparacion")
    PageControl1->SetActivePage(TSComparacion);
  const DatosGenerales dg = f.Gestor->activo->GetDatosGenerales();
  RellenarServiciosMes(dg.PerfilUso);
  TabSheet23->SetTabVisible(f.Gestor->EsActivo("Viejo"));
}

void TResultadosT::FormResize(TObject*) {
  // The page controls and panels fill the client area.
  const int W = Width(), H = Height();
  // The tool bar ends at the window's right edge (it is 400 wide, or as wide as its buttons need).
  ToolBarPrincipal->SetBounds(W - ToolBarPrincipal->Width(), 0, ToolBarPrincipal->Width(), ToolBarPrincipal->Height());
  // The main tab row ends at the tool bar: in a narrow window its last tabs scroll.
  PageControl1->Barra()->setMaximumWidth(std::max(ToolBarPrincipal->Left() - PageControl1->Left(), 0));
  PageControl1->SetBounds(PageControl1->Left(), PageControl1->Top(), W, H);
  // The page controls inside fill the page they lie on: their pages' bottom
  // edge (a scroll bar there) stays in the window.
  // Outer ones first: the hourly viewer's lies on a page of PageControl4.
  for (TPageControl* c : {PageControl4, PageControl5, PageControl3}) {
    const TControl* pagina = c->Parent();
    c->SetBounds(c->Left(), c->Top(), pagina->Width() - c->Left(), pagina->Height() - c->Top());
  }
  // The variable tree runs down the hourly page beside them; its nodes
  // scroll in it, the page stays put.
  if (Horarios) {
    TTreeView* arbol = Horarios->LVVariables;
    arbol->SetHeight(std::max(TabSheet9->Height() - arbol->Top() - 2, 100));
  }
  PanelUFSMax->SetBounds(0, 0, W, H);
  // The pages' panels fill their page but keep the room of their controls:
  // on a small screen their page scrolls.
  for (TWinControl* c : std::initializer_list<TWinControl*>{PMejorasDemanda, PMejorasSistema, Panel10, Panel16,
                                                            Panel39, Panel1})
    LlenarPadre(c);
  Chart8->SetBounds(Chart8->Left(), Chart8->Top(), W - W / 4, H - H / 6);
  Chart5D->SetBounds(Chart5D->Left(), Chart5D->Top(), W - W / 5, H - H / 6);
  SGResultados->SetBounds(SGResultados->Left(), SGResultados->Top(), W - W / 4, H - H / 4);
  ColocarBotonEstudio();
  ColocarSelector();
}

void TResultadosT::ColocarSelector() {
  if (!despeje_)
    despeje_ = std::make_unique<DespejeSelector>(RGEdificio, PageControl1,
                                                 std::vector<TControl*>{ToolBarPrincipal, BBAnalisisPuntual});
  despeje_->Colocar(Width() - 257, 25);
}

void TResultadosT::ColocarBotonEstudio() {
  const int W = Width();
  QWidget* ventana = BBAnalisisPuntual->Widget()->parentWidget();
  QRect boton(W - 957 > 10 ? W - 957 : W - 357, 45, BBAnalisisPuntual->Width(), BBAnalisisPuntual->Height());
  bool tapa = false;
  int finTendencias = 0;
  for (TPageControl* pc : {PageControl1, PageControl4, PageControl5}) {
    for (int i = 0; i < pc->PageCount(); ++i) {
      if (!pc->Pages(i)->TabVisible()) continue;
      const TRect t = pc->RectanguloPestana(pc->Pages(i));
      const QRect r(pc->Widget()->mapTo(ventana, QPoint(t.Left, t.Top)), QSize(t.Width(), t.Height()));
      tapa = tapa || r.intersects(boton);
      if (pc == PageControl5) finTendencias = std::max(finTendencias, r.x() + r.width());
    }
  }
  if (tapa) boton.moveTo(finTendencias + 8, PageControl5->Barra()->mapTo(ventana, QPoint(0, 0)).y());
  BBAnalisisPuntual->SetBounds(boton.x(), boton.y(), boton.width(), boton.height());
}

void TResultadosT::FormClose(TObject*, TCloseAction& Action) {
  // A close while the cover is shown only hides the cover.
  if (PanelUFSMax->Visible()) {
    PanelUFSMax->Hide();
    Action = caNone;
  }
}

void TResultadosT::Cerrar(const std::string& pagina) {
  TForm1& f = Principal();
  f.PaginaSiguiente = pagina;
  f.CerrarAplicacion = "No";
  Close();
}

// ---------------------------------------------------------------------------
// Tab strips
// ---------------------------------------------------------------------------

void TResultadosT::PageControl1Change(TObject*) {
  struct Destino {
    TTabSheet* pagina;
    const char* nombre;
    bool cierra;
  };
  const Destino destinos[] = {{TSTituloAutor, "TituloAutor", true}, {TSDefinicion, "Definicion", true},
                              {TSGlobales, "Global", true},         {TSEdificio, "Muros", true},
                              {TSEquipos, "Equipos", true},         {TSResultados, "Resultados", false},
                              {TSHE1, "HE1", true},                 {TSComparacion, "Comparacion", false}};
  TForm1& f = Principal();
  for (const Destino& d : destinos) {
    if (PageControl1->ActivePage() != d.pagina) continue;
    f.PaginaSiguiente = d.nombre;
    if (d.cierra) {
      // The next window takes its building choice from the main window's
      // list: it names the building chosen here.
      if (RGEdificio->ItemIndex() >= 0) PonerIndiceEdificioPrincipal(RGEdificio->ItemIndex());
      f.CerrarAplicacion = "No";
      Close();
    } else if (d.pagina == TSResultados) {
      RGEdificio->SetVisible(f.RGEdificio->Visible());
    } else {
      RGEdificio->Hide();
    }
    return;
  }
}

void TResultadosT::PageControl4Change(TObject*) {
  // The pages refill themselves as they are shown (their show steps).
  if (PageControl4->ActivePage() == TabSheet5) {
    ColocarBotonEstudio();
    BBAnalisisPuntual->SetVisible(PageControl5->ActivePage() != TabSheet8);
    BBAnalisisPuntual->BringToFront();
    Panel20->Hide();
  } else {
    BBAnalisisPuntual->Hide();
  }
  if (PageControl4->ActivePage() == TabSheet23) MostrarVisitasObservaciones();
}

void TResultadosT::TSResultadosEnter(TObject*) { CGauge5->Show(); }

void TResultadosT::TSComparacionShow(TObject*) {
  if (MostrarComparacion()) MostrarComparacion()(*this);
}

// ---------------------------------------------------------------------------
// Toolbar
// ---------------------------------------------------------------------------

void TResultadosT::SBAbrirClick(TObject*) {
  TForm1& f = Principal();
  PanelAbrir->Show();
  PanelAbrir->BringToFront();
  f.ModoApertura = "Nuevo";
  const bool leido = f.CargarProyecto();
  PanelAbrir->Hide();
  // Nothing read (the user kept the project, cancelled the file dialog or
  // the file was refused): the project is as it was, and this window stays
  // with its results.
  if (!leido) return;
  f.CerrarAplicacion = "No";
  f.PaginaSiguiente = "TituloAutor";
  f.MostrarDatosGenerales();
  Close();
}

void TResultadosT::SBGuardarClick(TObject*) {
  GuardarMemosVisitas();
  TForm1& f = Principal();
  f.GenerarCertificado = false;
  f.GuardarProyecto();
}

void TResultadosT::SBImpresorClick(TObject*) {
  GuardarMemosVisitas();
  Principal().ImprimirConDatosAdministrativos();
}

void TResultadosT::SBDuplicarClick(TObject*) {
  TForm1& f = Principal();
  // Refused at the limit with the main window's own box: the window stays.
  if (!f.DuplicarEdificio()) return;
  // The main window's list gets the new building (chosen, as it is active);
  // both fills hold the main window's fill guard.
  f.MostrarListaEdificios();
  f.BotonesEdificios(f.Gestor->NumEdificios());
  Cerrar("TituloAutor");
}

void TResultadosT::SBNuevoClick(TObject*) {
  // Kept unsaved work (the user answered "Cancelar") leaves everything as it was.
  if (!Principal().NuevoProyecto()) return;
  Cerrar("TituloAutor");
}

void TResultadosT::SBBorrarClick(TObject*) {
  Principal().BorrarEdificio();
  Cerrar("TituloAutor");
}

void TResultadosT::SBAcercaClick(TObject*) {
  Principal().MostrarPortada(ImageUFSMax, PanelUFSMax, "No se puede cargar la imagen ");
}

void TResultadosT::BBZonaClimaticaClick(TObject*) { PanelUFSMax->Hide(); }

void TResultadosT::Button3Click(TObject*) {
  Panel22->Hide();
  Principal().MostrarRecordatorio = false;
}
