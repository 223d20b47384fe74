// The equipment database window: its pages, coefficient rows and charts,
// the activation, the store, accept, redraw and close.

#include "app/ui/systems/dbequipos.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

#include "app/model/campos.h"
#include "app/model/creible.h"
#include "app/entry/rutinas/basicas/entrada.h"
#include "app/model/edificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/rotulos.h"
#include "app/ui/systems/coeficientes.h"
#include "app/ui/systems/creacion.h"
#include "app/ui/systems/curvas.h"
#include "app/ui/systems/reglas.h"
#include "platform/rtl/host.h"

using namespace ui;
using namespace equipos::crear;
using equipos::PaginaCurvas;

TbdEquipos* bdEquipos = nullptr;

namespace {

// The charts of the window: sub-page, layout and axis titles.
struct DefGrafica {
  const char* nombre;
  const char* hoja;
  bool temperatura;  // four series and a legend; else two series
  const char* abajo;
  const char* izquierda;
};
constexpr DefGrafica kGraficas[] = {
    {"ChartCapRef_T", "TabSheet5", true, "Te (ºC)", "Cap. frío f(T)"},
    {"ChartConRef_T", "TabSheet5", true, "Te (ºC)", "Consumo frío f(T)"},
    {"ChartEER_T", "TabSheet5", true, "Te (ºC)", "EER f(T)"},
    {"ChartConRef_F", "TabSheet5", false, "fcp (%)", "Consumo frío f(fcp)"},
    {"ChartEER_F", "TabSheet5", false, "fcp (%)", "EER f(fcp)"},
    {"ChartCapCal_T", "TabSheet4", true, "The (ºC)", "Cap. calor f(T)"},
    {"ChartConCal_T", "TabSheet4", true, "The (ºC)", "Consumo calor f(T)"},
    {"ChartCOP_T", "TabSheet4", true, "The (ºC)", "COP f(T)"},
    {"ChartConCal_F", "TabSheet4", false, "fcp (%)", "Consumo calor f(fcp)"},
    {"ChartCOP_F", "TabSheet4", false, "fcp (%)", "COP f(fcp)"},
    {"ChartCapRef_TAA", "TabSheet9", true, "Te (ºC)", "Cap. total frío f(T)"},
    {"ChartConRef_TAA", "TabSheet9", true, "Te (ºC)", "Consumo frío f(T)"},
    {"ChartEER_TAA", "TabSheet9", true, "Te (ºC)", "EER f(T)"},
    {"CapSenRef_TAA_Ti27", "TabSheet9", true, "Te (ºC)", "Cap. sensible frío f(T), Ti 27ºC"},
    {"CapSenRef_TAA_Ti25", "TabSheet9", true, "Te (ºC)", "Cap. sensible frío f(T), Ti 25ºC"},
    {"ChartConRef_FAA", "TabSheet9", false, "fcp (%)", "Consumo frío f(fcp)"},
    {"ChartEER_FAA", "TabSheet9", false, "fcp (%)", "EER f(fcp)"},
    {"ChartCapCal_TAA", "TabSheet11", true, "The (ºC)", "Cap. calor f(T)"},
    {"ChartConCal_TAA", "TabSheet11", true, "The (ºC)", "Consumo calor f(T)"},
    {"ChartCOP_TAA", "TabSheet11", true, "The (ºC)", "COP f(T)"},
    {"ChartConCal_FAA", "TabSheet11", false, "fcp (%)", "Consumo calor f(fcp)"},
    {"ChartCOP_FAA", "TabSheet11", false, "fcp (%)", "COP f(fcp)"},
    {"ChartRend", "TabSheet12", false, "fcp (%)", "Rendimiento f(fcp)"},
    {"ChartRendT", "TabSheet12", false, "Timp", "Rendimiento f(Timp)"},
};

constexpr int kAnchoGrafica = 380, kAltoGrafica = 180, kArribaGraficas = 180;
// A coefficient's edit shows the whole of the longest text a coefficient
// takes ("-0,0000323028"); the column right of the longest row shown (six
// edits: the seventh coefficient's edit stays hidden).
constexpr int kAnchoCoeficiente = 98, kPasoCoeficiente = 102;
constexpr int kColumnaDerecha = 270 + 6 * kPasoCoeficiente + 6;

// A row of coefficient edits: `prefijo` 0..n-1 and `sufijo`.
void Fila(TWinControl* p, const char* rotulo, const char* prefijo, int n, const char* sufijo, int y) {
  Etiqueta(p, std::string("L") + prefijo + sufijo, rotulo, 10, y + 4);
  for (int i = 0; i < n; ++i)
    Edicion(p, prefijo + std::to_string(i) + sufijo, 270 + kPasoCoeficiente * i, y, kAnchoCoeficiente, "0");
}

// The headings over the coefficient columns of a sub-page ("Coef. 0" ...),
// so that each coefficient has a caption: its row and its column.
constexpr int kArribaCabeceras = 30, kArribaFilas = kArribaCabeceras + 18;
void Cabeceras(TWinControl* p, int n) {
  for (int i = 0; i < n; ++i)
    Etiqueta(p, "LCoef" + std::to_string(i) + p->Name(), "Coef. " + std::to_string(i),
             270 + kPasoCoeficiente * i + 4, kArribaCabeceras);
}

void Nominales(TWinControl* p, const std::string& nombre, const std::vector<const char*>& lineas) {
  TGroupBox* g = Grupo(p, nombre, "Condiciones nominales", kColumnaDerecha, 26, 240, 110);
  int y = 20;
  for (const char* l : lineas) {
    Etiqueta(g, nombre + std::to_string(y), l, 8, y);
    y += 20;
  }
}

}  // namespace

TbdEquipos::TbdEquipos(const TTEquipos::DestinoPanel& destino) : TForm("bdEquipos"), destino_(destino) {
  bdEquipos = this;
  SetCaption("Base de datos de equipos");
  SetBounds(0, 0, 1200, 860);
  // Opened maximised like the other windows; a screen lower than the pages scrolls them.
  SetWindowState(wsMaximized);
  CrearControles();
  EnlazarEventos();
  FormResize(this);
  DoCreate();
}

TbdEquipos::~TbdEquipos() {
  DoDestroy();
  if (bdEquipos == this) bdEquipos = nullptr;
}

void TbdEquipos::CrearControles() {
  PageControl1 = Poner<TPageControl>(this, "PageControl1", 0, 0, 1195, 850);
  const auto pagina = [](TPageControl* pc, TTabSheet*& hoja, const char* nombre, const char* texto) {
    hoja = new TTabSheet(pc, nombre);
    hoja->SetCaption(texto);
  };
  pagina(PageControl1, TSGeneradores, "TSGeneradores", "Generadores");
  pagina(PageControl1, TSEquiposAA, "TSEquiposAA", "Equipos aire-aire");
  pagina(PageControl1, TSEquiposAW, "TSEquiposAW", "Equipos aire-agua");

  PCGeneradores = Poner<TPageControl>(TSGeneradores, "PCGeneradores", 0, 0, 1190, 815);
  pagina(PCGeneradores, TabSheet12, "TabSheet12", "Rendimiento generadores");
  PCEquiposAA = Poner<TPageControl>(TSEquiposAA, "PCEquiposAA", 0, 0, 1190, 780);
  pagina(PCEquiposAA, TabSheet11, "TabSheet11", "Datos máquina trabajando en calor");
  pagina(PCEquiposAA, TabSheet9, "TabSheet9", "Datos máquina trabajando en frío");
  PCEquiposAW = Poner<TPageControl>(TSEquiposAW, "PCEquiposAW", 0, 0, 1190, 780);
  pagina(PCEquiposAW, TabSheet4, "TabSheet4", "Datos máquina trabajando en calor");
  pagina(PCEquiposAW, TabSheet5, "TabSheet5", "Datos máquina trabajando en frío");
  PCEquiposAA->SetActivePage(TabSheet11);
  PCEquiposAW->SetActivePage(TabSheet5);

  // Generators.
  Etiqueta(TabSheet12, "Label1", "Comportamiento de referencia de los generadores (calderas)", 10, 6);
  Cabeceras(TabSheet12, 4);
  Fila(TabSheet12, "Rendimiento generador(fcp)", "EcC", 4, "", kArribaFilas);
  Fila(TabSheet12, "Rendimiento generador(Timp)", "EgC", 4, "", kArribaFilas + 26);
  BitBtn28 = Poner<TBitBtn>(TabSheet12, "BitBtn28", 270, kArribaFilas + 62, 140, 26, "Aceptar cambios");
  BitBtn29 = Poner<TBitBtn>(TabSheet12, "BitBtn29", 420, kArribaFilas + 62, 140, 26, "Cerrar");
  BitBtn83 =
      Poner<TBitBtn>(TabSheet12, "BitBtn83", kColumnaDerecha, kArribaFilas + 62, 140, 26, "Redibujar curvas");

  // Heat mode: the switch temperature and its copies in the first column.
  struct Calor {
    TTabSheet* hoja;
    const char* sufijo;
    std::array<const char*, 4> cambio;
    const char* boton;
    TBitBtn** redibujar;
    std::vector<const char*> nominales;
  };
  for (const Calor& c : {Calor{TabSheet4, "", {"EditTeCambio", "Edit83", "Edit3", "Edit4"}, "BitBtn77", &BitBtn77,
                               {"Temp.seca ext = Te = 7ºC", "Temp.húmeda ext = The = 6ºC",
                                "Temp.agua entrada Twi = 40ºC", "Temp.agua salidaa Tws = 45ºC"}},
                         Calor{TabSheet11, "AA", {"EditTeCambioAA", "Edit2", "Edit131", "Edit1"}, "BitBtn76",
                               &BitBtn76,
                               {"Temp.seca ext = Te = 7ºC", "Temp.húmeda ext = The = 6ºC",
                                "Temp.seca int Ti = 20ºC"}}}) {
    TTabSheet* h = c.hoja;
    Etiqueta(h, std::string("LTitulo") + h->Name(),
             std::string("Comportamiento de referencia en calor ") + (*c.sufijo ? "(equipos aire-aire)" : "(equipos aire-agua)"),
             10, 6);
    // Each row says which side of the switch temperature it applies to
    // (The >= it, The < it).
    Cabeceras(h, 6);
    Etiqueta(h, std::string("LCambio") + h->Name(), "Cambio", 212, kArribaCabeceras);
    const char* filas[][2] = {
        {"Capacidad, The >=", "EaaQ"}, {"Capacidad, The <", "EabQ"}, {"Consumo, The >=", "EbaQ"}, {"Consumo, The <", "EbbQ"}};
    for (int f = 0; f < 4; ++f) {
      const int y = kArribaFilas + 26 * f;
      Fila(h, filas[f][0], filas[f][1], 6, c.sufijo, y);
      TEdit* e = equipos::crear::Edicion(h, c.cambio[f], 210, y, 50, "5,0");
      if (f > 0) {
        e->SetReadOnly(true);
        e->SetColor(clSilver);
      }
    }
    Fila(h, "Consumo carga parcial", "EcQ", 4, c.sufijo, kArribaFilas + 26 * 4);
    Nominales(h, "GBNominales" + h->Name(), c.nominales);
    *c.redibujar = Poner<TBitBtn>(h, c.boton, kColumnaDerecha, 142, 140, 26, "Redibujar curvas");
  }
  EditTeCambio = Edicion("EditTeCambio");
  EditTeCambioAA = Edicion("EditTeCambioAA");

  // Cold mode.
  Etiqueta(TabSheet5, "LTituloTabSheet5", "Comportamiento de referencia en frío (equipos aire-agua)", 10, 6);
  Cabeceras(TabSheet5, 6);
  Fila(TabSheet5, "Capacidad total", "EaaR", 6, "", kArribaFilas);
  Fila(TabSheet5, "Consumo", "EbaR", 6, "", kArribaFilas + 26);
  Fila(TabSheet5, "Consumo carga parcial", "EcR", 4, "", kArribaFilas + 52);
  Nominales(TabSheet5, "GBNominalesTabSheet5",
            {"Temp.seca ext = Te = 35ºC", "Temp.agua entrada Twi = 12ºC", "Temp.agua salida Tws = 7ºC"});
  BitBtn71 = Poner<TBitBtn>(TabSheet5, "BitBtn71", kColumnaDerecha, 142, 140, 26, "Redibujar curvas");
  Etiqueta(TabSheet9, "LTituloTabSheet9", "Comportamiento de referencia en frío (equipos aire-aire)", 10, 6);
  Cabeceras(TabSheet9, 6);
  Fila(TabSheet9, "Capacidad total", "EaaR", 6, "AA", kArribaFilas);
  Fila(TabSheet9, "Consumo", "EbaR", 6, "AA", kArribaFilas + 26);
  Fila(TabSheet9, "Consumo carga parcial", "EcR", 4, "AA", kArribaFilas + 52);
  // The sensible-capacity set is kept but not shown.
  Fila(TabSheet9, "Capacidad sensible", "EeR", 7, "AA", kArribaFilas + 78);
  for (int i = 0; i < 7; ++i) Edicion("EeR" + std::to_string(i) + "AA")->Hide();
  Buscar<TLabel>("LEeRAA")->Hide();
  Nominales(TabSheet9, "GBNominalesTabSheet9",
            {"Temp.seca int = Ti = 27ºC", "Temp.húmeda int = Thi = 19ºC", "Temp.seca ext Te = 35ºC"});
  BitBtn75 = Poner<TBitBtn>(TabSheet9, "BitBtn75", kColumnaDerecha, 142, 140, 26, "Redibujar curvas");

  BitBtn74 = Poner<TBitBtn>(TSEquiposAA, "BitBtn74", 270, 785, 140, 26, "Aceptar cambios");
  BitBtn21 = Poner<TBitBtn>(TSEquiposAA, "BitBtn21", 420, 785, 140, 26, "Cerrar");
  BitBtn22 = Poner<TBitBtn>(TSEquiposAW, "BitBtn22", 270, 785, 140, 26, "Aceptar cambios");
  BitBtn27 = Poner<TBitBtn>(TSEquiposAW, "BitBtn27", 420, 785, 140, 26, "Cerrar");

  // Charts, three to a row under the coefficient rows of their sub-page.
  std::map<std::string, int> porHoja;
  for (const DefGrafica& d : kGraficas) {
    auto* hoja = Buscar<TTabSheet>(d.hoja);
    const int n = porHoja[d.hoja]++;
    auto* c = Poner<TChart>(hoja, d.nombre, 5 + (n % 3) * (kAnchoGrafica + 5),
                            kArribaGraficas + (n / 3) * (kAltoGrafica + 4), kAnchoGrafica, kAltoGrafica);
    c->SetView3D(false);
    // What the chart draws, whole, over it: along the short vertical axis
    // it would be cut ("Cap. sensible f…").
    c->Title->Text->Clear();
    c->Title->Text->Add(d.izquierda);
    c->RightAxis->SetVisible(false);
    c->SetAllowZoom(false);
    c->BottomAxis->SetAxisValuesFormat("#");
    c->BottomAxis->Title->SetCaption(d.abajo);
    for (int s = 0; s < (d.temperatura ? 4 : 2); ++s) new TLineSeries(c, std::string(d.nombre) + "Serie" + std::to_string(s));
    c->Series(0)->SetActive(false);
    c->Legend->SetVisible(d.temperatura);
    c->Legend->SetAlignment(laTop);
    if (std::string_view(d.abajo) == "Te (ºC)") c->BottomAxis->SetIncrement(2);
    if (std::string_view(d.hoja) == "TabSheet12") c->LeftAxis->SetMinMax(0, 1.2);
  }
}

void TbdEquipos::EnlazarEventos() {
  OnActivate = Metodo(this, &TbdEquipos::FormActivate);
  OnResize = Metodo(this, &TbdEquipos::FormResize);
  for (TBitBtn* b : {BitBtn28, BitBtn74, BitBtn22}) b->OnClick = Metodo(this, &TbdEquipos::BitBtn74Click);
  for (TBitBtn* b : {BitBtn29, BitBtn21, BitBtn27}) b->OnClick = Metodo(this, &TbdEquipos::BitBtn21Click);
  BitBtn83->OnClick = Metodo(this, &TbdEquipos::BitBtn83Click);
  BitBtn77->OnClick = Metodo(this, &TbdEquipos::BitBtn77Click);
  BitBtn71->OnClick = Metodo(this, &TbdEquipos::BitBtn71Click);
  BitBtn76->OnClick = Metodo(this, &TbdEquipos::BitBtn76Click);
  BitBtn75->OnClick = Metodo(this, &TbdEquipos::BitBtn75Click);
  TabSheet4->OnShow = Metodo(this, &TbdEquipos::TabSheet4Show);
  TabSheet5->OnShow = Metodo(this, &TbdEquipos::TabSheet5Show);
  TabSheet11->OnShow = Metodo(this, &TbdEquipos::TabSheet11Show);
  TabSheet9->OnShow = Metodo(this, &TbdEquipos::TabSheet9Show);
  EditTeCambio->OnChange = Metodo(this, &TbdEquipos::EditTeCambioChange);
  EditTeCambioAA->OnChange = Metodo(this, &TbdEquipos::EditTeCambioAAChange);
  for (const equipos::EditCoeficiente& c : equipos::EditsCoeficientes())
    if (TEdit* e = Edicion(c.edit)) e->OnExit = [this, e](TObject*) { CoeficienteExit(e); };
}

void TbdEquipos::FormResize(TObject*) {
  // The outer page control keeps its size, cut to a smaller window; the
  // sub-pages fill its pages.
  PCGeneradores->SetBounds(0, 0, TSGeneradores->Width(), TSGeneradores->Height());
  for (auto [pc, aceptar, cerrar] : {std::tuple{PCEquiposAA, BitBtn74, BitBtn21}, std::tuple{PCEquiposAW, BitBtn22, BitBtn27}}) {
    const TControl* pagina = pc->Parent();
    pc->SetBounds(0, 0, pagina->Width(), std::max(pagina->Height() - 36, 0));
    for (TBitBtn* b : {aceptar, cerrar}) b->SetTop(pc->Height() + 5);
  }
}

TEdit* TbdEquipos::Edicion(std::string_view nombre) const { return Buscar<TEdit>(nombre); }

TChart* TbdEquipos::Grafica(std::string_view nombre) const { return Buscar<TChart>(nombre); }

std::string TbdEquipos::Texto(std::string_view edit) const {
  const TEdit* e = Edicion(edit);
  return e ? e->Text() : std::string();
}

Instalaciones* TbdEquipos::Instalacion() const {
  auto* f = static_cast<TForm1*>(Form1);
  if (f == nullptr || destino_.edificio == nullptr || destino_.edificio != f->Gestor->activo) return nullptr;
  const Edificio& e = *f->Gestor->activo;
  if (!equipos::NumeroValido(e, destino_.sistema, destino_.instalacion) || destino_.instalacion < 1) return nullptr;
  return e.GetSistemaResidencial(destino_.sistema - 1)->GetInstalaciones(destino_.instalacion - 1);
}

void TbdEquipos::CargarCoeficientes(const Instalaciones& ins) {
  cargados_.clear();
  for (const auto& [edit, texto] : equipos::TextosCurvas(ins)) {
    if (TEdit* e = Edicion(edit)) e->SetText(texto);
    cargados_[edit] = texto;
  }
  aceptados_ = cargados_;
}

void TbdEquipos::CoeficienteExit(TEdit* e) {
  // Read as every number of the windows when left: a text that is no number,
  // or one past any float, gives one box naming the coefficient by its
  // caption and the value it had, which the edit shows again.
  std::string& aceptado = aceptados_[e->Name()];
  if (e->Text() == aceptado) return;
  const entrada::CampoEnCurso campo = rotulos::CampoDe(e);
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const std::optional<float> v =
      entrada::ValidarEntradaEntre(e->Text(), -kInf, kInf, entrada::LeerTecleado(aceptado).value_or(0.0f));
  if (!v) {
    e->SetText(aceptado);
    return;
  }
  // Written as the store will read it and the window shows it when opened.
  aceptado = e == EditTeCambio || e == EditTeCambioAA ? equipos::TextoCambio(*v) : equipos::TextoCoeficiente(*v);
  e->SetText(aceptado);
}

// ---------------------------------------------------------------------------
// Activation, store, buttons
// ---------------------------------------------------------------------------

void TbdEquipos::FormActivate(TObject*) {
  auto* f = static_cast<TForm1*>(Form1);
  const Edificio* e = f ? f->Gestor->activo : nullptr;
  if (Instalacion() != nullptr) {
    const equipos::SubpaginasCurvas s =
        equipos::SubpaginasPorServicio(e->GetSistemaResidencial(destino_.sistema - 1)->GetTipoSistema());
    for (TTabSheet* h : {TabSheet9, TabSheet5}) h->SetTabVisible(s.frio);
    for (TTabSheet* h : {TabSheet4, TabSheet11}) h->SetTabVisible(s.calor);
  }
  DibujarCurvasFrioAW();
  DibujarCurvasCalorAW();
  DibujarCurvasFrioAA();
  DibujarCurvasCalorAA();
  DibujarRendimientoGenerador();
}

bool TbdEquipos::GuardarCoeficientesEquipo() {
  letrasAvisadas_ = false;
  Instalaciones* ins = Instalacion();
  if (ins == nullptr) return false;
  const auto texto = [this](std::string_view e) { return Texto(e); };
  const auto cargado = [this](std::string_view e) {
    auto it = cargados_.find(e);
    return it == cargados_.end() ? std::string() : it->second;
  };
  const bool cambiado =
      equipos::GuardarCoeficientesCurvas(texto, cargado, TSGeneradores->TabVisible(), TSEquiposAA->TabVisible(),
                                         TSEquiposAW->TabVisible(), *ins, &letrasAvisadas_);
  // What was stored is now the loaded text: storing again changes nothing.
  for (const equipos::EditCoeficiente& c : equipos::EditsCoeficientes()) cargados_[c.edit] = Texto(c.edit);
  if (cambiado) static_cast<TForm1*>(Form1)->Gestor->activo->InvalidarResultados();
  return cambiado;
}

void TbdEquipos::BitBtn74Click(TObject*) { GuardarCoeficientesEquipo(); }

void TbdEquipos::BitBtn21Click(TObject*) { Close(); }

void TbdEquipos::Redibujar(void (TbdEquipos::*dibujo)()) {
  GuardarCoeficientesEquipo();
  (this->*dibujo)();
  letrasAvisadas_ = false;
}

void TbdEquipos::BitBtn83Click(TObject*) { Redibujar(&TbdEquipos::DibujarRendimientoGenerador); }
void TbdEquipos::BitBtn77Click(TObject*) { Redibujar(&TbdEquipos::DibujarCurvasCalorAW); }
void TbdEquipos::BitBtn71Click(TObject*) { Redibujar(&TbdEquipos::DibujarCurvasFrioAW); }
void TbdEquipos::BitBtn76Click(TObject*) { Redibujar(&TbdEquipos::DibujarCurvasCalorAA); }
void TbdEquipos::BitBtn75Click(TObject*) { Redibujar(&TbdEquipos::DibujarCurvasFrioAA); }

void TbdEquipos::TabSheet4Show(TObject*) { DibujarCurvasCalorAW(); }
void TbdEquipos::TabSheet5Show(TObject*) { DibujarCurvasFrioAW(); }
void TbdEquipos::TabSheet11Show(TObject*) { DibujarCurvasCalorAA(); }
void TbdEquipos::TabSheet9Show(TObject*) { DibujarCurvasFrioAA(); }

void TbdEquipos::EditTeCambioChange(TObject*) {
  for (const std::string& c : equipos::CopiasCambio(PaginaCurvas::EquiposAW)) Edicion(c)->SetText(EditTeCambio->Text());
}

void TbdEquipos::EditTeCambioAAChange(TObject*) {
  for (const std::string& c : equipos::CopiasCambio(PaginaCurvas::EquiposAA))
    Edicion(c)->SetText(EditTeCambioAA->Text());
}

// ---------------------------------------------------------------------------
// Drawings
// ---------------------------------------------------------------------------

void TbdEquipos::PonerPuntos(const std::vector<equipos::GraficaCurva>& graficas) {
  for (const equipos::GraficaCurva& g : graficas) {
    TChart* c = Grafica(g.nombre);
    if (c == nullptr) continue;
    for (int k = 0; k < c->SeriesCount() && k < static_cast<int>(g.series.size()); ++k) {
      TChartSeries* s = c->Series(k);
      s->Clear();
      if (!g.series[k].titulo.empty()) s->SetTitle(g.series[k].titulo);
      // Each curve in its series' own colour, so the legend names it.
      for (const equipos::PuntoCurva& p : g.series[k].puntos) s->AddXY(p.x, p.y);
    }
  }
}

void TbdEquipos::AvisarLetras(bool letras) {
  if (letras && !letrasAvisadas_) rtl::host().Mensaje(equipos::kTextoLetrasCurva, equipos::kTituloLetrasCurva);
}

void TbdEquipos::DibujarCurvasFrioAW() {
  const auto texto = [this](std::string_view e) { return Texto(e); };
  const equipos::CoeficientesFrio c = equipos::LeerFrio(texto, PaginaCurvas::EquiposAW);
  AvisarLetras(equipos::ConLetras(c));
  PonerPuntos(equipos::CurvasFrioAW(c));
}

void TbdEquipos::DibujarCurvasCalorAW() {
  const auto texto = [this](std::string_view e) { return Texto(e); };
  const equipos::CoeficientesCalor c = equipos::LeerCalor(texto, PaginaCurvas::EquiposAW);
  AvisarLetras(equipos::ConLetras(c));
  PonerPuntos(equipos::CurvasCalorAW(c));
}

void TbdEquipos::DibujarCurvasFrioAA() {
  const Instalaciones* ins = Instalacion();
  if (ins == nullptr) return;
  const auto texto = [this](std::string_view e) { return Texto(e); };
  if (!equipos::EsAireAire(ins->Seleccion)) return;
  const equipos::CoeficientesFrio c = equipos::LeerFrio(texto, PaginaCurvas::EquiposAA);
  AvisarLetras(equipos::ConLetras(c));
  if (auto g = equipos::CurvasFrioAA(c, ins->Seleccion, ins->QFrioTot1, ins->QFrioSen1)) PonerPuntos(*g);
}

void TbdEquipos::DibujarCurvasCalorAA() {
  const Instalaciones* ins = Instalacion();
  if (ins == nullptr) return;
  const auto texto = [this](std::string_view e) { return Texto(e); };
  if (!equipos::EsAireAire(ins->Seleccion)) return;
  const equipos::CoeficientesCalor c = equipos::LeerCalor(texto, PaginaCurvas::EquiposAA);
  AvisarLetras(equipos::ConLetras(c));
  if (auto g = equipos::CurvasCalorAA(c, ins->Seleccion)) PonerPuntos(*g);
}

void TbdEquipos::DibujarRendimientoGenerador() {
  const auto texto = [this](std::string_view e) { return Texto(e); };
  const equipos::CoeficientesGenerador c = equipos::LeerGenerador(texto);
  AvisarLetras(equipos::ConLetras(c));
  PonerPuntos(equipos::RendimientoGenerador(c));
}
