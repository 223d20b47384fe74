// The systems window's frame: creation, activation, resizing, closing,
// colours, the copy of the main window's state, and the small steps every
// part of the window shares.

#include "app/ui/systems/uequipos.h"

#include <QRadioButton>

#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/model/edificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/systems/creacion.h"
#include "app/ui/systems/reglas.h"
#include "platform/ui/espacio.h"
#include "platform/ui/listas_mostradas.h"
#include "app/model/version.h"

using namespace ui;
using namespace equipos::crear;

TTEquipos* TEquipos = nullptr;

namespace {

// The lists hold what the installations store ("GasNatural"): they show it
// in Spanish.
void MostrarListasEnEspanol(TComponent* c) {
  if (auto* lista = dynamic_cast<TComboBox*>(c)) basicas::MostrarComo(lista, basicas::ListaMostrada::Instalacion);
  for (int i = 0; i < c->ComponentCount(); ++i) MostrarListasEnEspanol(c->Components(i));
}

}  // namespace

TTEquipos::TTEquipos() : TForm("TEquipos") {
  TEquipos = this;
  SetCaption("Instalaciones");
  SetBounds(0, 0, 1280, 900);
  CrearControles();
  MostrarListasEnEspanol(this);
  EnlazarEventos();
  EnlazarOpciones();
  EnlazarPotencias();
  EnlazarCatalogo();
  DoCreate();
}

TTEquipos::~TTEquipos() {
  DoDestroy();
  if (TEquipos == this) TEquipos = nullptr;
}

// ---------------------------------------------------------------------------
// Shared steps
// ---------------------------------------------------------------------------

TTEquipos::Relleno::Relleno(TTEquipos& v) : v_(v), edicionAntes_(v.Principal().EdicionActiva) {
  ++v_.rellenando_;
  v_.Principal().EdicionActiva = "No";
}

TTEquipos::Relleno::~Relleno() {
  v_.Principal().EdicionActiva = edicionAntes_;
  --v_.rellenando_;
}

TForm1& TTEquipos::Principal() const { return *static_cast<TForm1*>(Form1); }

Edificio& TTEquipos::Activo() const { return *Principal().Gestor->activo; }

SistemaResidencial* TTEquipos::SistemaNumero(int sistema) const {
  const Edificio& e = Activo();
  return equipos::NumeroValido(e, sistema) ? e.GetSistemaResidencial(sistema - 1) : nullptr;
}

Instalaciones* TTEquipos::InstalacionNumero(int sistema, int instalacion) const {
  const Edificio& e = Activo();
  if (!equipos::NumeroValido(e, sistema, instalacion) || instalacion < 1) return nullptr;
  return e.GetSistemaResidencial(sistema - 1)->GetInstalaciones(instalacion - 1);
}

Instalaciones* TTEquipos::InstalacionDestino() const {
  if (destino_.edificio == nullptr || destino_.edificio != Principal().Gestor->activo) return nullptr;
  return InstalacionNumero(destino_.sistema, destino_.instalacion);
}

std::string TTEquipos::ImagenCargada(const TImage* imagen) const {
  auto it = imagenes_.find(imagen);
  return it == imagenes_.end() ? std::string() : it->second;
}

std::string TTEquipos::TextoEscrito(const TEdit* edit) const {
  auto it = textosEscritos_.find(edit);
  return it == textosEscritos_.end() ? std::string() : it->second;
}

void TTEquipos::EscribirEdit(TEdit* edit, const std::string& texto) {
  edit->SetText(texto);
  textosEscritos_[edit] = texto;
}

void TTEquipos::CargarEsquema(TImage* imagen, const std::string& nombre) {
  imagenes_[imagen] = nombre;
  const std::filesystem::path ruta = Principal().RutaDatos("\\bmp\\Equipos\\" + nombre);
  if (imagen->Picture->LoadFromFile(ruta)) return;
  imagen->Picture->Clear();
  rtl::host().AvisoUnaVez("esquema:" + nombre, "No se encuentra la imagen del esquema: " + ruta.string(), "AVISO");
}

void TTEquipos::SeleccionarTexto(TComboBox* caja, const std::string& texto, bool primeroSiNo) {
  int elegido = -1;
  if (!texto.empty())
    for (int i = 0; i < caja->Items->Count(); ++i)
      if (caja->Items->Get(i) == texto) elegido = i;
  if (elegido < 0 && primeroSiNo && !texto.empty() && caja->Items->Count() > 0) elegido = 0;
  caja->SetItemIndex(elegido);
  if (elegido < 0) caja->SetText("");
}

TControl* TTEquipos::Control(std::string_view nombre) const { return Buscar<TControl>(nombre); }

void TTEquipos::VisibleSiExiste(std::string_view nombre, bool visible) {
  if (TControl* c = Control(nombre)) c->SetVisible(visible);
}

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void TTEquipos::CrearControles() {
  PageControl1 = Poner<TPageControl>(this, "PageControl1", 0, 0, 1260, 860);
  struct Pagina {
    TTabSheet** p;
    const char* nombre;
    const char* texto;
  };
  for (const Pagina& p : std::initializer_list<Pagina>{{&TSTituloAutor, "TSTituloAutor", "Título"},
                                                       {&TSGlobales, "TSGlobales", "Global"},
                                                       {&TSEdificio, "TSEdificio", "Edificio"},
                                                       {&TSEquipos, "TSEquipos", "Instalaciones"},
                                                       {&TSResultados, "TSResultados", "Certificación"},
                                                       {&TSComparacion, "TSComparacion", "Comparación"},
                                                       {&TSHE1, "TSHE1", "HE"},
                                                       {&TSDefinicion, "TSDefinicion", "Definición"}}) {
    *p.p = new TTabSheet(PageControl1, p.nombre);
    (*p.p)->SetCaption(p.texto);
  }
  TSComparacion->SetTabVisible(false);
  // The installations page comes up at the first activation.
  PageControl1->SetActivePage(TSTituloAutor);

  PageControl2 = Poner<TPageControl>(TSEquipos, "PageControl2", 0, 0, 1250, 830);
  TabSheet1 = new TTabSheet(PageControl2, "TabSheet1");
  TabSheet1->SetCaption("Instalaciones");
  TabSheet2 = new TTabSheet(PageControl2, "TabSheet2");
  TabSheet2->SetCaption("E.Solar fotovoltaica (sistema centralizado)");
  TabSheet3 = new TTabSheet(PageControl2, "TabSheet3");
  TabSheet3->SetCaption("E.Solar térmica  (sistema centralizado)");
  TabSheet3->SetTabVisible(false);
  PageControl2->SetActivePage(TabSheet1);

  PEquipos = Panel(TabSheet1, "PEquipos", 0, 0, 1240, 800);
  Panel1 = Panel(TabSheet2, "Panel1", 0, 0, 1240, 800);
  Panel2 = Panel(TabSheet3, "Panel2", 0, 0, 1240, 800);
  RBTipoInstalacionST = Poner<TRadioGroup>(Panel2, "RBTipoInstalacionST", 10, 10, 380, 120, "Sistema");
  RBTipoInstalacionST->Items->Assign(
      std::vector<std::string>{"Intercambiador independiente y depósito solar", "Intercambiador dentro del depósito",
                               "Intercambiador independiente y depósito ACS", "Intercambiador dentro del depósito ACS",
                               "Intercambiador directo"});
  RBTipoInstalacionST->Hide();
  CrearPestanasSolares();

  CrearIzquierda();
  CrearPanelesServicio();
  CrearTablaBombas();
  CrearGenerales();

  // Wide enough for the eight columns of the model grid.
  GBEquiposMarca = Grupo(PEquipos, "GBEquiposMarca", "Equipos de esa marca", kIzquierdaPaneles, 120, 830, 300);
  GBEquiposMarca->SetColor(clBtnFace);
  SGEquiposMarca = Poner<TStringGrid>(GBEquiposMarca, "SGEquiposMarca", 8, 20, 814, 230);
  Button1 = Poner<TButton>(GBEquiposMarca, "Button1", 8, 260, 120, 25, "Aceptar");
  Button2 = Poner<TButton>(GBEquiposMarca, "Button2", 140, 260, 120, 25, "Cancelar");
  GBEquiposMarca->Hide();

  // In the service panels' place and as wide, down over the pump table
  // below them: the air-handling choices lie below the outdoor air.
  GBVentilacion =
      Grupo(PEquipos, "GBVentilacion", "Tipología única del Sistema ventilación del edificio", kIzquierdaPaneles, 4,
            740, 716);
  GBVentilacion->SetColor(clWhite);
  CrearVentilacion();
  GBVentilacion->Hide();

  RGEdificio = Poner<TRadioGroup>(this, "RGEdificio", 1003, 25, 240, 40, "Edificio");
  RGEdificio->Items->Assign(std::vector<std::string>{"Base", "Mejorado"});
  RGEdificio->SetColor(RGB(32, 60, 125));
  RGEdificio->Font->SetColor(clWhite);
  RGEdificio->Hide();

  ToolBarPrincipal = Poner<TToolBar>(this, "ToolBarPrincipal", 860, 0, 400, 24);
  ToolBarPrincipal->SetColor(RGB(32, 60, 125));
  struct Boton {
    TSpeedButton** b;
    const char* nombre;
    const char* texto;
    std::string pista;
  };
  for (const Boton& b :
       std::initializer_list<Boton>{{&SBAcerca, "SBAcerca", "Acerca", version::Pista()},
                                    {&SBNuevo, "SBNuevo", "Nuevo", "Nuevo proyecto"},
                                    {&SBAbrir, "SBAbrir", "Abrir", "Abrir proyecto"},
                                    {&SBGuardar, "SBGuardar", "Guardar", "Guardar"},
                                    {&SBBorrar, "SBBorrar", "Borrar", "Borrar edificio"},
                                    {&SBDuplicar, "SBDuplicar", "Duplicar", "Crear edificio mejorado (duplica actual)"},
                                    {&SBImpresor, "SBImpresor", "Imprimir", "Imprimir"}}) {
    *b.b = Poner<TSpeedButton>(ToolBarPrincipal, b.nombre, 0, 0, 55, 22);
    (*b.b)->SetCaption(b.texto);
    (*b.b)->SetHint(b.pista);
    (*b.b)->SetShowHint(true);
  }
  SBBorrar->SetEnabled(false);
  SBImpresor->Hide();
  CGauge5 = Poner<TCGauge>(ToolBarPrincipal, "CGauge5", 0, 2, 40, 18);
  CGauge5->Hide();

  PanelAbrir = Poner<TPanel>(this, "PanelAbrir", 450, 350, 320, 40, "Abriendo fichero ....................");
  PanelAbrir->SetColor(clWhite);
  PanelAbrir->Hide();

  CrearAyuda();
}

void TTEquipos::CrearIzquierda() {
  // The column's controls, 6 pixels in from its edges.
  constexpr int kAncho = kAnchoColumna - 12;
  Panel3 = Panel(PEquipos, "Panel3", 0, 0, kAnchoColumna, 800);
  LVSistemas = Poner<TTreeView>(Panel3, "LVSistemas", 6, 6, kAncho, kAltoArbol);
  LVSistemas->SetTextosEnteros(true);
  PCongruente = Panel(Panel3, "PCongruente", 6 + kAncho - 40, 178, 34, 34, clYellow);
  PCongruente->SetCaption("!");
  PCongruente->SetHint("La definición de equipos debe ser coherente con el sistema de ventilación definido.");
  PCongruente->SetShowHint(true);
  PCongruente->Hide();

  RGTipoServicio = Poner<TRadioGroup>(Panel3, "RGTipoServicio", 6, 222, kAncho, 128, "Añadir tipo de servicio");
  // Position 5 holds the all-services systems read from projects; the group
  // offers the first five to new systems.
  RGTipoServicio->Items->Assign(std::vector<std::string>{"Calefacción + Refrigeración", "Refrigeración", "Calefacción",
                                                         "ACS", "ACS + Calefacción",
                                                         "ACS + Calefacción + Refrigeración"});
  RGTipoServicio->Boton(5)->hide();
  RGTipoServicio->SetItemIndex(3);
  RGTipologiaInstalacion =
      Poner<TRadioGroup>(Panel3, "RGTipologiaInstalacion", 6, 354, kAncho, 62, "Tipología instalación");
  RGTipologiaInstalacion->Items->Assign(std::vector<std::string>{"Centralizada/Edificio", "Individual/Vivienda"});
  RGTipologiaInstalacion->SetItemIndex(1);
  Label110 = Etiqueta(Panel3, "Label110", "Tipo Generador", 8, 422);
  // A drop-down list: the kind is one of the items, or none.
  CBRaiz = Caja(Panel3, "CBRaiz", 6, 438, kAncho, {"1 BC aire-agua", "Rend. estacional conocido"});
  BitBtn3 = Poner<TBitBtn>(Panel3, "BitBtn3", 6, 466, kAncho, 26, "Crear instalación");

  BBEliminaServicio = Poner<TBitBtn>(Panel3, "BBEliminaServicio", 6, 224, 32, 32, "X");
  BBEliminaServicio->SetHint("Eliminar el sistema seleccionado");
  BBEliminaServicio->SetShowHint(true);
  Label18 = Etiqueta(Panel3, "Label18", "Eliminar", 44, 226);
  Label251 = Etiqueta(Panel3, "Label251", "servicio", 44, 242);

  GroupBox4 = Grupo(Panel3, "GroupBox4", "Datos del sistema", 6, 262, kAncho, 56);
  SBOjoAbierto = BotonRapido(GroupBox4, "SBOjoAbierto", 10, 22, "Ver", "Ver los detalles del sistema");
  SBOjocerrado = BotonRapido(GroupBox4, "SBOjocerrado", 10, 22, "Ocultar", "Ocultar los detalles del sistema");
  SBOjoAbierto->SetWidth(60);
  SBOjocerrado->SetWidth(60);
  SBOjocerrado->Hide();
  SpeedButton16 = BotonRapido(GroupBox4, "SpeedButton16", 80, 22, "i", "Datos del sistema");

  RGModo_Vision2 = Poner<TRadioGroup>(Panel3, "RGModo_Vision2", 6, 500, kAncho, 62, "Modo de trabajo");
  RGModo_Vision2->Items->Assign(std::vector<std::string>{"Simplificado", "Completo"});
  SBBaseDatosEquipos = BotonRapido(Panel3, "SBBaseDatosEquipos", 6, 570, "BD", "Abrir proyecto");
}

void TTEquipos::CrearGenerales() {
  GBGeneralesm2 = Grupo(PEquipos, "GBGeneralesm2", "Generales", kIzquierdaPaneles + 384, 568, 356, 130);
  Etiqueta(GBGeneralesm2, "Label2", "Suelo habitable", 10, 24);
  ESAcondDoble = Edicion(GBGeneralesm2, "ESAcondDoble", 110, 20, 80, "0");
  ESAcondDoble->SetHint("Suelo habitable total");
  ESAcondDoble->SetShowHint(true);
  ESAcondDoble->SetReadOnly(true);
  Etiqueta(GBGeneralesm2, "Label3", "(m2)", 196, 24);
  NombreSistema = Edicion(GBGeneralesm2, "NombreSistema", 250, 20, 160, "");
  GroupBox2 =
      Grupo(GBGeneralesm2, "GroupBox2", "Superficie total acondicionada por este sistema (m2)", 10, 50, 700, 70);
  struct Area {
    TLabel** l;
    const char* nombreEtiqueta;
    const char* texto;
    TEdit** e;
    const char* nombreEdit;
  };
  int x = 8;
  for (const Area& a : std::initializer_list<Area>{
           {&LACS, "LACS", "ACS", &EAcondSistemaACS, "EAcondSistemaACS"},
           {&LACSCalef, "LACSCalef", "ACS+Calef", &EAcondSistemaACSCalefac, "EAcondSistemaACSCalefac"},
           {&LCale, "LCale", "Calefacción", &EAcondSistemaCalef, "EAcondSistemaCalef"},
           {&LRefri, "LRefri", "Refrigeración", &EAcondSistemaRefrig, "EAcondSistemaRefrig"},
           {&LCalefRefrig, "LCalefRefrig", "Calef+Refrig", &EAcondSistemaCalefRefrig, "EAcondSistemaCalefRefrig"},
           {&LT, "LT", "ACS+Calef+Refrig", &EAcondSistemaT, "EAcondSistemaT"}}) {
    *a.l = Etiqueta(GroupBox2, a.nombreEtiqueta, a.texto, x, 20);
    *a.e = Edicion(GroupBox2, a.nombreEdit, x, 38, 100, "0");
    x += 114;
  }
  GroupBox2->Hide();
  NombreSistema->Hide();
  GBGeneralesm2->Hide();
}

void TTEquipos::CrearTablaBombas() {
  PBombas = Panel(PEquipos, "PBombas", kIzquierdaPaneles, 568, 380, 150);
  struct Columna {
    const char* cabecera;
    const char* texto;
    int ancho;
  };
  static constexpr Columna kColumnas[] = {{"Edit8", " Bombas", 65}, {"E_00", "L/h", 65},   {"Edit10", "m.c.a.", 41},
                                          {"Edit11", "Rend", 41},   {"Edit4", "  DT", 41}, {"Edit45", "Control", 103}};
  int x = 4;
  for (int c = 0; c < 6; ++c) {
    TEdit* h = Edicion(PBombas, kColumnas[c].cabecera, x, 4, kColumnas[c].ancho, kColumnas[c].texto);
    h->SetReadOnly(true);
    h->SetColor(clBtnFace);
    for (int f = 1; f <= 6; ++f) {
      const int y = 4 + 21 * f;
      if (c == 5) {
        TComboBox* cb = Caja(PBombas, "CB_" + std::to_string(f), x, y, 105,
                             {"Cte", "Vble P=Cte", "Vble Po=P/2", "Vble DT=Cte"}, "", csDropDown);
        cb->Font->SetColor(clBlack);  // a disabled box still shows its law
        cb->Hide();
        continue;
      }
      static constexpr const char* kDefecto[] = {"60", "600", "3", "0,60", "10,5"};
      TEdit* e = Edicion(PBombas, "E_" + std::to_string(f) + std::to_string(c), x, y, kColumnas[c].ancho, kDefecto[c]);
      if (c == 0) {
        e->SetReadOnly(true);
        e->SetColor(clBtnFace);
      } else if (c == 4) {
        e->SetReadOnly(true);
        e->SetEnabled(false);
        e->SetColor(clSilver);
        e->Font->SetColor(clBlack);
      } else {
        e->SetColor(clWhite);
      }
      e->Hide();
    }
    x += kColumnas[c].ancho;
  }
  PBombas->Hide();
}

TEdit* TTEquipos::CeldaBomba(int fila, int columna) const {
  return Buscar<TEdit>("E_" + std::to_string(fila) + std::to_string(columna));
}

TComboBox* TTEquipos::CajaBomba(int fila) const { return Buscar<TComboBox>("CB_" + std::to_string(fila)); }

void TTEquipos::CrearAyuda() {
  PanelUFSMax = Panel(this, "PanelUFSMax", 0, 0, 1260, 860);
  ImageUFSMax = Poner<TImage>(PanelUFSMax, "ImageUFSMax", 32, -8, 985, 649);
  Memo1 = Poner<TMemo>(PanelUFSMax, "Memo1", 40, 8, 961, 553);
  Memo1->Font->SetName("MS Sans Serif");
  Memo1->Font->SetHeight(-13);
  Memo1->SetWordWrap(true);
  Memo1->SetScrollBars(ssNone);
  BBZonaClimatica = Poner<TBitBtn>(PanelUFSMax, "BBZonaClimatica", 1056, 616, 105, 25, "Ocultar");
  PanelUFSMax->Hide();
}

// ---------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------

void TTEquipos::EnlazarEventos() {
  OnCreate = Metodo(this, &TTEquipos::FormCreate);
  OnActivate = Metodo(this, &TTEquipos::FormActivate);
  OnResize = Metodo(this, &TTEquipos::FormResize);
  OnClose = Metodo(this, &TTEquipos::FormClose);

  PageControl1->OnChange = Metodo(this, &TTEquipos::PageControl1Change);
  TSEquipos->OnShow = Metodo(this, &TTEquipos::TSEquiposShow);
  TabSheet2->OnShow = [this](TObject* s) { TabSheet2Show(s); };
  SBAcerca->OnClick = Metodo(this, &TTEquipos::SBAcercaClick);
  SBNuevo->OnClick = Metodo(this, &TTEquipos::SBNuevoClick);
  SBAbrir->OnClick = Metodo(this, &TTEquipos::SBAbrirClick);
  SBGuardar->OnClick = Metodo(this, &TTEquipos::SBGuardarClick);
  SBBorrar->OnClick = Metodo(this, &TTEquipos::SBBorrarClick);
  SBDuplicar->OnClick = Metodo(this, &TTEquipos::SBDuplicarClick);
  SBImpresor->OnClick = Metodo(this, &TTEquipos::SBImpresorClick);
  RGEdificio->OnClick = Metodo(this, &TTEquipos::RGEdificioClick);
  BBZonaClimatica->OnClick = Metodo(this, &TTEquipos::BBZonaClimaticaClick);

  LVSistemas->OnClick = Metodo(this, &TTEquipos::LVSistemasClick);
  RGTipoServicio->OnClick = Metodo(this, &TTEquipos::RGTipoServicioClick);
  BitBtn3->OnClick = Metodo(this, &TTEquipos::BitBtn3Click);
  CBRaiz->OnChange = Metodo(this, &TTEquipos::CBRaizChange);
  BBEliminaServicio->OnClick = Metodo(this, &TTEquipos::BBEliminaServicioClick);
  // Leaving any value cell of the pump table stores the whole table.
  for (int f = 1; f <= 6; ++f) {
    for (int c = 1; c <= 4; ++c) CeldaBomba(f, c)->OnExit = Metodo(this, &TTEquipos::E_11Exit);
    CajaBomba(f)->OnExit = Metodo(this, &TTEquipos::E_11Exit);
  }
  RGTipologiaInstalacion->OnClick = Metodo(this, &TTEquipos::RGTipologiaInstalacionClick);
  RGModo_Vision2->OnClick = Metodo(this, &TTEquipos::RGModo_Vision2Click);
  SBOjoAbierto->OnClick = Metodo(this, &TTEquipos::SBOjoAbiertoClick);
  SBOjocerrado->OnClick = Metodo(this, &TTEquipos::SBOjocerradoClick);

  NombreSistema->OnExit = Metodo(this, &TTEquipos::EditfExit);
  struct Area {
    TEdit* e;
    void (TTEquipos::*h)(TObject*);
  };
  for (const Area& a :
       std::initializer_list<Area>{{EAcondSistemaACS, &TTEquipos::EAcondSistemaACSEnter},
                                   {EAcondSistemaCalef, &TTEquipos::EAcondSistemaCalefEnter},
                                   {EAcondSistemaRefrig, &TTEquipos::EAcondSistemaRefrigEnter},
                                   {EAcondSistemaACSCalefac, &TTEquipos::EAcondSistemaACSCalefacEnter},
                                   {EAcondSistemaCalefRefrig, &TTEquipos::EAcondSistemaCalefRefrigEnter},
                                   {EAcondSistemaT, &TTEquipos::EAcondSistemaCalefRefrigEnter}}) {
    a.e->OnEnter = Metodo(this, a.h);
    a.e->OnExit = Metodo(this, a.h);
  }

  // Pump table: flow, head and efficiency clear the results when touched;
  // every cell and box stores the table when left.
  for (int f = 1; f <= 6; ++f) {
    for (int c = 1; c <= 3; ++c) {
      TEdit* e = CeldaBomba(f, c);
      e->OnChange = Metodo(this, &TTEquipos::ENEquiposMixtoClick);
      e->OnClick = Metodo(this, &TTEquipos::ENEquiposMixtoClick);
    }
    CajaBomba(f)->OnClick = Metodo(this, &TTEquipos::ENEquiposMixtoClick);
  }
  EnlazarVentilacion();
  EnlazarPestanasSolares();
}

// ---------------------------------------------------------------------------
// Creation, activation, resizing, closing
// ---------------------------------------------------------------------------

void TTEquipos::FormCreate(TObject*) {
  TForm1& f = Principal();
  {
    Relleno relleno(*this);
    SetWindowState(wsMaximized);
    FormResize(this);

    const int n = f.Gestor->NumEdificios();
    RGEdificio->SetColumns(f.RGEdificio->Columns());
    std::vector<std::string> items;
    static const char* kNombres[] = {"Base", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};
    for (int i = 0; i < n && i < 6; ++i) items.emplace_back(kNombres[i]);
    RGEdificio->Items->Assign(items);
    int posicion = 0;
    for (int i = 5; i >= 1; --i)
      if (f.Gestor->EsActivo("Mejora_" + std::to_string(i))) posicion = i;
    RGEdificio->SetItemIndex(posicion);
    RGEdificio->SetHeight(15 * f.Gestor->NumEdificios() + 25);

    VerDetallesSistema = false;
    VerDetallesFV = false;
    VerDetallesSolar = false;

    for (const auto& [nombre, indice] : equipos::SeleccionesIniciales())
      if (auto* c = Buscar<TComboBox>(nombre)) c->SetItemIndex(indice);
    RecordarDiseno();

    CopiarEstadoVentanaPrincipal();
    AplicarColorPanelesEquipos(f.ColorPanel);
    f.CerrarAplicacion = "Si";

    std::vector<std::string> recuperadores = {"No existe", "Sensible sin by-pass (2 ventiladores)",
                                              "Sensible con by-pass (2 ventiladores)"};
    if (Activo().GetDatosGenerales().PerfilUso >= 3) {
      recuperadores.emplace_back("Entálpico sin by-pass (2 ventiladores)");
      recuperadores.emplace_back("Entálpico con by-pass (2 ventiladores)");
    }
    if (auto* g = Buscar<TRadioGroup>("RGRecuperador"))
      g->Items->Assign(recuperadores);
    else if (auto* c = Buscar<TComboBox>("RGRecuperador"))
      c->Items->Assign(recuperadores);
    RellenarPestanasSolares();
  }
  f.EdicionActiva = "Si";
}

void TTEquipos::FormActivate(TObject*) {
  PanelListo = true;
  if (Principal().PaginaSiguiente != "Equipos" || llegada_) return;
  llegada_ = true;
  const int perfil = Activo().GetDatosGenerales().PerfilUso;
  for (const std::string& nombre : equipos::ListasEmisoresPorUso()) {
    auto* c = Buscar<TComboBox>(nombre);
    if (!c) continue;
    c->Items->Clear();
    c->SetText("");
    c->Items->Assign(equipos::EmisoresPorUso(nombre, perfil));
    c->SetItemIndex(-1);
  }
  PageControl1->SetActivePage(TSEquipos);
  MostrarVentilacion();
}

void TTEquipos::FormResize(TObject*) {
  // The help panel and the page control fill the client area.
  const int w = Width(), h = Height();
  ToolBarPrincipal->SetLeft(w - 420);
  ToolBarPrincipal->SetTop(0);
  RGEdificio->SetLeft(w - 277);
  RGEdificio->SetTop(25);
  PanelUFSMax->SetBounds(0, 0, w, h);
  PageControl1->SetBounds(PageControl1->Left(), PageControl1->Top(), w, h);
  // Inside it, the page control fills its page and the panels theirs,
  // keeping the room of their controls: on a small screen a page scrolls,
  // and no bar shows where everything fits.
  const TControl* pagina = PageControl2->Parent();
  PageControl2->SetBounds(PageControl2->Left(), PageControl2->Top(), pagina->Width() - PageControl2->Left(),
                          pagina->Height() - PageControl2->Top());
  for (TWinControl* p : std::initializer_list<TWinControl*>{Panel1, Panel2}) LlenarPadre(p);
  AjustarPanelEquipos();
}

void TTEquipos::AjustarPanelEquipos() {
  // The systems panel fills its page, and grows with what it shows (the
  // ventilation group is taller than the service panels): the page scrolls.
  LlenarPadre(PEquipos);
  // The left column runs down the panel.
  Panel3->SetHeight(PEquipos->Height());
}

void TTEquipos::FormClose(TObject*, TCloseAction& Action) {
  if (PanelUFSMax->Visible()) {
    PanelUFSMax->Hide();
    Action = caNone;
  }
}

void TTEquipos::AplicarColorPanelesEquipos(const std::string& color) {
  const TColor c = color == "Gris" ? clSilver : clWhite;
  for (const char* nombre : {"PEquipos", "GBGeneralesm2", "PanelCalderaACS", "PACSBCPot", "PMixtoPot", "PMixtoPotBC",
                             "RGACSComb", "RGMixtoComb", "GBMixtoTimp", "RGTipoServicio", "GeneradorT",
                             "GeneradorCaleRefri", "GeneradorCale", "GeneradorRefri", "GeneradorMixto", "GeneradorACS"})
    if (TControl* control = Control(nombre)) control->SetColor(c);
}

void TTEquipos::CopiarEstadoVentanaPrincipal() {
  TForm1& f = Principal();
  TSHE1->SetTabVisible(f.TSHE1->TabVisible());
  TSResultados->SetTabVisible(f.TSResultados->TabVisible());
  TSResultados->SetCaption(f.TSResultados->Caption());
  TSEquipos->SetTabVisible(f.TSEquipos->TabVisible());
  RGEdificio->SetVisible(f.RGEdificio->Visible());
  RGEdificio->SetItemIndex(f.RGEdificio->ItemIndex());
  TSComparacion->SetTabVisible(f.TSComparacion->TabVisible());
  SBDuplicar->SetEnabled(f.SBDuplicar->Enabled());
  SBBorrar->SetEnabled(f.SBBorrar->Enabled());
  SetCaption(f.Caption());
  if (auto* e = Buscar<TEdit>("EditPTcelulaFV")) {
    e->SetColor(clSilver);
    e->SetReadOnly(true);
  }
}
