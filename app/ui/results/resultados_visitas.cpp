// The page "Visitas/Observaciones/Intervenciones" of the results window: up
// to three visits and three observations, each with a date and a text, and
// the interventions the certificate reflects. Every change goes straight
// into the general data of the active building; none of them clears its
// results. The page stores only into the building it was filled for.

#include <algorithm>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/ui/main/definicion_reglas.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/reglas_visitas.h"
#include "app/ui/results/resultados.h"

using namespace ui;

namespace {

TTabSheet* Subpagina(TPageControl* pc, const char* nombre, const char* texto) {
  auto* t = new TTabSheet(pc, nombre);
  t->SetCaption(texto);
  return t;
}

TLabel* Texto(TWinControl* padre, const char* texto, int x, int y, int w) {
  static int anonimas = 0;
  auto* l = Crear<TLabel>(padre, "EtiquetaVisitas" + std::to_string(++anonimas), x, y, w, 16);
  l->SetCaption(texto);
  return l;
}

// A visit or observation: its sub-page with the date and the text.
void CrearEntrada(TTabSheet* pagina, const char* nombrePicker, TDateTimePicker*& picker, const char* nombreMemo,
                  TMemo*& memo, const char* etiquetaMemo) {
  Texto(pagina, "Fecha", 16, 18, 50);
  picker = Crear<TDateTimePicker>(pagina, nombrePicker, 70, 12, 130, 24);
  picker->SetHint("Fecha");
  picker->SetShowHint(true);
  Texto(pagina, etiquetaMemo, 16, 52, 400);
  memo = Crear<TMemo>(pagina, nombreMemo, 16, 72, 860, 470);
  memo->SetWordWrap(true);
  memo->SetScrollBars(ssNone);
}

// A magic wand with sparkles, 27 by 18.
void DibujarVarita(TPicture& p) {
  p.SetSize(27, 18);
  TCanvas* c = p.Canvas();
  c->Brush->SetColor(clBtnFace);
  c->FillRect({0, 0, 27, 18});
  c->Pen->SetColor(clBlack);
  c->Pen->SetWidth(2);
  c->MoveTo(3, 16);
  c->LineTo(16, 5);
  c->Pen->SetWidth(1);
  c->Pen->SetColor(RGB(200, 160, 0));
  for (const TPoint& e : {TPoint{20, 3}, TPoint{24, 8}, TPoint{13, 2}}) {
    c->MoveTo(e.X - 2, e.Y);
    c->LineTo(e.X + 3, e.Y);
    c->MoveTo(e.X, e.Y - 2);
    c->LineTo(e.X, e.Y + 3);
  }
}

// A sheet with the corner folded and "XML" on it, for the official file.
void DibujarFichero(TPicture& p, int w, int h) {
  p.SetSize(w, h);
  TCanvas* c = p.Canvas();
  c->Brush->SetColor(clWhite);
  c->FillRect({0, 0, w, h});
  const int x0 = w / 5, y0 = h / 10, x1 = w - w / 5, y1 = h - h / 10, pliegue = w / 6;
  c->Pen->SetColor(RGB(128, 0, 0));
  c->Pen->SetWidth(2);
  c->Brush->SetColor(RGB(255, 250, 235));
  c->Polygon({{x0, y0}, {x1 - pliegue, y0}, {x1, y0 + pliegue}, {x1, y1}, {x0, y1}});
  c->MoveTo(x1 - pliegue, y0);
  c->LineTo(x1 - pliegue, y0 + pliegue);
  c->LineTo(x1, y0 + pliegue);
  c->Font->SetHeight(20);
  c->Font->SetStyle({fsBold});
  c->Font->SetColor(RGB(128, 0, 0));
  c->TextAlineado({x0, y0 + pliegue, x1, y1}, "XML", taCenter);
}

// The intervention boxes by number (index 0 unused).
std::array<TCheckBox*, 14> Cajas(const TResultadosT& r) {
  return {nullptr,        r.CheckBox1,  r.CheckBox2,  r.CheckBox3,  r.CheckBox4,  r.CheckBox5,  r.CheckBox6,
          r.CheckBox7,    r.CheckBox8,  r.CheckBox9,  r.CheckBox10, r.CheckBox11, r.CheckBox12, r.CheckBox13};
}

// The date pickers by entry: the three visits, then the three observations.
std::array<TDateTimePicker*, reglas_visitas::kNumEntradas> Fechas(const TResultadosT& r) {
  return {r.DateTimePicker1, r.DateTimePicker2, r.DateTimePicker3,
          r.DateTimePicker4, r.DateTimePicker5, r.DateTimePicker6};
}

}  // namespace

void TResultadosT::CrearVisitas() {
  PageControl7 = Crear<TPageControl>(TabSheet23, "PageControl7", 0, 0, 1240, 800);
  TabSheet24 = Subpagina(PageControl7, "TabSheet24", "Visitas");
  TabSheet25 = Subpagina(PageControl7, "TabSheet25", "Observaciones");
  TabSheet26 = Subpagina(PageControl7, "TabSheet26", "Intervenciones reflejadas");

  // Visits and observations.
  Texto(TabSheet24, "Nº Visitas", 16, 16, 80);
  CBVisitas = Crear<TComboBox>(TabSheet24, "CBVisitas", 130, 12, 70, 21);
  Texto(TabSheet25, "Nº Observaciones", 16, 16, 110);
  CBObservaciones = Crear<TComboBox>(TabSheet25, "CBObservaciones", 130, 12, 70, 21);
  // One item a count, up to the most the range table takes (the sub-pages
  // hold as many).
  const auto cuentas = [](float DatosGenerales::*m) {
    std::vector<std::string> items;
    for (int n = 1; n <= static_cast<int>(rangos::CampoDe(m)->rango.maximo); ++n) items.push_back(std::to_string(n));
    return items;
  };
  CBVisitas->SetStyle(csDropDownList);
  CBVisitas->Items->Assign(cuentas(&DatosGenerales::NumeroVisitas));
  CBObservaciones->SetStyle(csDropDownList);
  CBObservaciones->Items->Assign(cuentas(&DatosGenerales::NumeroObservaciones));
  PageControl8 = Crear<TPageControl>(TabSheet24, "PageControl8", 16, 48, 900, 600);
  TabSheet27 = Subpagina(PageControl8, "TabSheet27", "Visita 1");
  TabSheet28 = Subpagina(PageControl8, "TabSheet28", "Visita 2");
  TabSheet29 = Subpagina(PageControl8, "TabSheet29", "Visita 3");
  PageControl10 = Crear<TPageControl>(TabSheet25, "PageControl10", 16, 48, 900, 600);
  TabSheet30 = Subpagina(PageControl10, "TabSheet30", "Observación 1");
  TabSheet31 = Subpagina(PageControl10, "TabSheet31", "Observación 2");
  TabSheet32 = Subpagina(PageControl10, "TabSheet32", "Observación 3");
  const char* visita = "Detalle trabajo en la visita";
  const char* observacion = "Observaciones";
  CrearEntrada(TabSheet27, "DateTimePicker1", DateTimePicker1, "Memo1", Memo1, visita);
  CrearEntrada(TabSheet28, "DateTimePicker2", DateTimePicker2, "Memo2", Memo2, visita);
  CrearEntrada(TabSheet29, "DateTimePicker3", DateTimePicker3, "Memo3", Memo3, visita);
  CrearEntrada(TabSheet30, "DateTimePicker4", DateTimePicker4, "Memo4", Memo4, observacion);
  CrearEntrada(TabSheet31, "DateTimePicker5", DateTimePicker5, "Memo5", Memo5, observacion);
  CrearEntrada(TabSheet32, "DateTimePicker6", DateTimePicker6, "Memo6", Memo6, observacion);
  PageControl7->SetActivePage(TabSheet24);
  PageControl8->SetActivePage(TabSheet27);
  PageControl10->SetActivePage(TabSheet30);

  // Interventions: three sections of boxes.
  struct Seccion {
    TLabel** titulo;
    const char* nombreTitulo;
    const char* texto;
    TGroupBox** grupo;
    const char* nombreGrupo;
    std::vector<std::pair<TCheckBox**, std::pair<const char*, const char*>>> cajas;
  };
  const Seccion secciones[] = {
      {&StaticText1, "StaticText1", "Envolvente", &GroupBox2, "GroupBox2",
       {{&CheckBox2, {"CheckBox2", "Huecos"}},
        {&CheckBox3, {"CheckBox3", "Cubierta"}},
        {&CheckBox4, {"CheckBox4", "Fachada"}},
        {&CheckBox5, {"CheckBox5", "Suelo"}},
        {&CheckBox6, {"CheckBox6", "Medianeras"}},
        {&CheckBox7, {"CheckBox7", "Sombreamiento / Protección solar"}}}},
      {&StaticText2, "StaticText2", "Instalaciones", &GroupBox4, "GroupBox4",
       {{&CheckBox1, {"CheckBox1", "Generación térmica"}},
        {&CheckBox8, {"CheckBox8", "Incorporación renovables"}},
        {&CheckBox9, {"CheckBox9", "Iluminación"}},
        {&CheckBox10, {"CheckBox10", "Sistemas de distribución / Acumulación térmica"}},
        {&CheckBox11, {"CheckBox11", "Equipos recuperación de energía"}},
        {&CheckBox12, {"CheckBox12", "Otras"}}}},
      {&StaticText3, "StaticText3", "Uso", &GroupBox5, "GroupBox5",
       {{&CheckBox13, {"CheckBox13", "Modificación de las condiciones de uso"}}}}};
  int y = 10;
  for (const Seccion& s : secciones) {
    *s.titulo = Crear<TLabel>(TabSheet26, s.nombreTitulo, 16, y, 300, 30);
    (*s.titulo)->SetCaption(s.texto);
    (*s.titulo)->Font->SetHeight(24);
    y += 34;
    const int alto = static_cast<int>(s.cajas.size()) * 24 + 12;
    *s.grupo = Crear<TGroupBox>(TabSheet26, s.nombreGrupo, 16, y, 440, alto);
    int yc = 8;
    for (const auto& [caja, textos] : s.cajas) {
      *caja = Crear<TCheckBox>(*s.grupo, textos.first, 12, yc, 410, 20);
      (*caja)->SetCaption(textos.second);
      yc += 24;
    }
    y += alto + 12;
  }
  Label11 = Crear<TLabel>(TabSheet26, "Label11", 480, 44, 160, 16);
  Label11->SetCaption("Generación automática");
  SpeedButton16 = Crear<TSpeedButton>(TabSheet26, "SpeedButton16", 480, 64, 35, 26);
  DibujarVarita(*SpeedButton16->Glyph);

  // The official file command on "Resultados" (laid out with the summary).
  BitBtn6->Font->SetName("Verdana");
  BitBtn6->Font->SetHeight(13);
  BitBtn6->Font->SetStyle({fsBold});
  BitBtn6->Font->SetColor(clMaroon);
  Panel5->SetBevelOuter(bvRaised);
  Image1 = Crear<TImage>(Panel5, "Image1", 0, 8, 105, 90);
  Image1->SetStretch(true);
  DibujarFichero(*Image1->Picture, 105, 90);

  // The memos the main window's memo store reaches by name: only those
  // loaded for the active building.
  TForm1::RegistrarMemosResultados([this](const std::string& nombre) -> TMemo* {
    const std::string& rellenado = EdificioRellenado(PaginaResultados::Visitas);
    if (rellenado.empty() || rellenado != NombreActivo()) return nullptr;
    const std::array<std::pair<const char*, TMemo*>, 6> memos = {
        {{"Memo1", Memo1}, {"Memo2", Memo2}, {"Memo3", Memo3}, {"Memo4", Memo4}, {"Memo5", Memo5}, {"Memo6", Memo6}}};
    for (const auto& [n, m] : memos)
      if (nombre == n) return m;
    return nullptr;
  });
}

// Withdrawn only when no newer window took its place (the destructor has
// cleared ResultadosT when this window was the current one).
TResultadosT::BajaMemosVisitas::~BajaMemosVisitas() {
  if (ResultadosT == nullptr) TForm1::RegistrarMemosResultados(nullptr);
}

void TResultadosT::EnlazarVisitas() {
  TabSheet23->OnShow = Metodo(this, &TResultadosT::TabSheet23Show);
  Image1->OnClick = Metodo(this, &TResultadosT::BitBtn6Click);
  CBVisitas->OnChange = Metodo(this, &TResultadosT::CBVisitasChange);
  CBObservaciones->OnChange = Metodo(this, &TResultadosT::CBObservacionesChange);
  DateTimePicker1->OnChange = Metodo(this, &TResultadosT::DateTimePicker1Change);
  DateTimePicker2->OnChange = Metodo(this, &TResultadosT::DateTimePicker2Change);
  DateTimePicker3->OnChange = Metodo(this, &TResultadosT::DateTimePicker3Change);
  DateTimePicker4->OnChange = Metodo(this, &TResultadosT::DateTimePicker4Change);
  DateTimePicker5->OnChange = Metodo(this, &TResultadosT::DateTimePicker5Change);
  DateTimePicker6->OnChange = Metodo(this, &TResultadosT::DateTimePicker6Change);
  Memo1->OnExit = Metodo(this, &TResultadosT::Memo1Exit);
  Memo2->OnExit = Metodo(this, &TResultadosT::Memo2Exit);
  Memo3->OnExit = Metodo(this, &TResultadosT::Memo3Exit);
  Memo4->OnExit = Metodo(this, &TResultadosT::Memo4Exit);
  Memo5->OnExit = Metodo(this, &TResultadosT::Memo5Exit);
  Memo6->OnExit = Metodo(this, &TResultadosT::Memo6Exit);
  CheckBox1->OnClick = Metodo(this, &TResultadosT::CheckBox1Click);
  CheckBox2->OnClick = Metodo(this, &TResultadosT::CheckBox2Click);
  CheckBox3->OnClick = Metodo(this, &TResultadosT::CheckBox3Click);
  CheckBox4->OnClick = Metodo(this, &TResultadosT::CheckBox4Click);
  CheckBox5->OnClick = Metodo(this, &TResultadosT::CheckBox5Click);
  CheckBox6->OnClick = Metodo(this, &TResultadosT::CheckBox6Click);
  CheckBox7->OnClick = Metodo(this, &TResultadosT::CheckBox7Click);
  CheckBox8->OnClick = Metodo(this, &TResultadosT::CheckBox8Click);
  CheckBox9->OnClick = Metodo(this, &TResultadosT::CheckBox9Click);
  CheckBox10->OnClick = Metodo(this, &TResultadosT::CheckBox10Click);
  CheckBox11->OnClick = Metodo(this, &TResultadosT::CheckBox11Click);
  CheckBox12->OnClick = Metodo(this, &TResultadosT::CheckBox12Click);
  CheckBox13->OnClick = Metodo(this, &TResultadosT::CheckBox13Click);
}

// ---------------------------------------------------------------------------
// Fills
// ---------------------------------------------------------------------------

void TResultadosT::RellenarCuentasYFechas() {
  // Shown, not stored: a date the user has not chosen stays empty.
  const DatosGenerales d = Principal().Gestor->activo->GetDatosGenerales();
  const reglas_visitas::FechasRellenadas f = reglas_visitas::RellenarFechas(d, rtl::Hoy());
  const auto pickers = Fechas(*this);
  // Neither the item index nor the date set by code runs an event.
  CBVisitas->SetItemIndex(reglas_visitas::IndiceCuenta(d.NumeroVisitas));
  CBObservaciones->SetItemIndex(reglas_visitas::IndiceCuenta(d.NumeroObservaciones));
  for (size_t i = 0; i < pickers.size(); ++i) pickers[i]->SetDate(f.fechas[i]);
  visitasRellenadas_ = NombreActivo();

  // A stored text that is no date is told once while the window lives.
  std::vector<int> nuevas;
  for (int i : f.invalidas) {
    const std::string clave = visitasRellenadas_ + '\n' + std::to_string(i) + '\n' + reglas_visitas::CampoFecha(d, i);
    if (std::find(fechasAvisadas_.begin(), fechasAvisadas_.end(), clave) != fechasAvisadas_.end()) continue;
    fechasAvisadas_.push_back(clave);
    nuevas.push_back(i);
  }
  if (!nuevas.empty())
    rtl::host().Mensaje(reglas_visitas::AvisoFechasInvalidas(d, nuevas), reglas_visitas::kAviso, rtl::Botones::Ok);
}

void TResultadosT::MostrarVisitasObservaciones() {
  rellenandoVisitas_ = true;
  RellenarCuentasYFechas();
  DatosGenerales d = Principal().Gestor->activo->GetDatosGenerales();
  const auto cajas = Cajas(*this);
  for (int caja : reglas_visitas::kCajasEnOrden)
    cajas[static_cast<size_t>(caja)]->SetChecked(*reglas_visitas::Intervencion(d, caja));
  rellenandoVisitas_ = false;
  MostrarPestanasVisitasObservaciones();
}

void TResultadosT::CargarVisitasObservaciones() {
  TForm1& f = Principal();
  if (!f.Gestor->EsActivo("Viejo")) return;
  rellenandoVisitas_ = true;
  RellenarCuentasYFechas();
  const DatosGenerales d = f.Gestor->activo->GetDatosGenerales();
  const std::array<TMemo*, 6> memos = {Memo1, Memo2, Memo3, Memo4, Memo5, Memo6};
  // The lines written, without the empty ones the store keeps after them.
  for (size_t k = 0; k < memos.size(); ++k)
    memos[k]->Lines->Assign(principal::definicion::LineasDeBloque(d, static_cast<int>(k) + 1, f.MaxLineasTexto));
  rellenado_[static_cast<size_t>(PaginaResultados::Visitas)] = NombreActivo();
  rellenandoVisitas_ = false;
}

void TResultadosT::MostrarPestanasVisitasObservaciones() {
  const DatosGenerales d = Principal().Gestor->activo->GetDatosGenerales();
  const auto visitas = reglas_visitas::Subpaginas(d.NumeroVisitas);
  const auto observaciones = reglas_visitas::Subpaginas(d.NumeroObservaciones);
  // Until a count is chosen there is no visit or observation to show.
  PageControl8->SetVisible(visitas.primera);
  PageControl10->SetVisible(observaciones.primera);
  TabSheet28->SetTabVisible(visitas.segunda);
  TabSheet29->SetTabVisible(visitas.tercera);
  TabSheet31->SetTabVisible(observaciones.segunda);
  TabSheet32->SetTabVisible(observaciones.tercera);
  PageControl8->SetActivePage(TabSheet27);
  PageControl10->SetActivePage(TabSheet30);
}

void TResultadosT::TabSheet23Show(TObject*) {
  if (!Principal().Gestor->EsActivo("Viejo")) return;
  PageControl7->SetActivePage(TabSheet26);
  CargarVisitasObservaciones();
}

// ---------------------------------------------------------------------------
// Entries
// ---------------------------------------------------------------------------

bool TResultadosT::VisitasDelActivo() const {
  return !rellenandoVisitas_ && !visitasRellenadas_.empty() && visitasRellenadas_ == NombreActivo();
}

void TResultadosT::CBVisitasChange(TObject*) {
  if (!VisitasDelActivo()) return;
  Edificio& e = *Principal().Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  reglas_visitas::GuardarCuenta(d, true, CBVisitas->ItemIndex(),
                                {DateTimePicker1->Date(), DateTimePicker2->Date(), DateTimePicker3->Date()});
  e.SetDatosGenerales(d);
  MostrarPestanasVisitasObservaciones();
}

void TResultadosT::CBObservacionesChange(TObject*) {
  if (!VisitasDelActivo()) return;
  Edificio& e = *Principal().Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  reglas_visitas::GuardarCuenta(d, false, CBObservaciones->ItemIndex(),
                                {DateTimePicker4->Date(), DateTimePicker5->Date(), DateTimePicker6->Date()});
  e.SetDatosGenerales(d);
  MostrarPestanasVisitasObservaciones();
}

void TResultadosT::GuardarFechaVisita(int entrada) {
  if (!VisitasDelActivo()) return;
  const auto pickers = Fechas(*this);
  Edificio& e = *Principal().Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  reglas_visitas::CampoFecha(d, entrada) = rtl::FormatFecha(pickers[static_cast<size_t>(entrada)]->Date());
  e.SetDatosGenerales(d);
}

void TResultadosT::DateTimePicker1Change(TObject*) { GuardarFechaVisita(0); }
void TResultadosT::DateTimePicker2Change(TObject*) { GuardarFechaVisita(1); }
void TResultadosT::DateTimePicker3Change(TObject*) { GuardarFechaVisita(2); }
void TResultadosT::DateTimePicker4Change(TObject*) { GuardarFechaVisita(3); }
void TResultadosT::DateTimePicker5Change(TObject*) { GuardarFechaVisita(4); }
void TResultadosT::DateTimePicker6Change(TObject*) { GuardarFechaVisita(5); }

// The main window's memo store reaches the memos through the provider
// registered above, which offers them only for the building they hold.
void TResultadosT::Memo1Exit(TObject*) { Principal().GuardarMemo("Memo1"); }
void TResultadosT::Memo2Exit(TObject*) { Principal().GuardarMemo("Memo2"); }
void TResultadosT::Memo3Exit(TObject*) { Principal().GuardarMemo("Memo3"); }
void TResultadosT::Memo4Exit(TObject*) { Principal().GuardarMemo("Memo4"); }
void TResultadosT::Memo5Exit(TObject*) { Principal().GuardarMemo("Memo5"); }
void TResultadosT::Memo6Exit(TObject*) { Principal().GuardarMemo("Memo6"); }

void TResultadosT::GuardarMemosVisitas() {
  for (const char* m : {"Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6"}) Principal().GuardarMemo(m);
}

// ---------------------------------------------------------------------------
// Interventions
// ---------------------------------------------------------------------------

void TResultadosT::GuardarIntervencion(int caja) {
  if (!VisitasDelActivo()) return;
  Edificio& e = *Principal().Gestor->activo;
  DatosGenerales d = e.GetDatosGenerales();
  *reglas_visitas::Intervencion(d, caja) = Cajas(*this)[static_cast<size_t>(caja)]->Checked();
  e.SetDatosGenerales(d);
}

void TResultadosT::CheckBox1Click(TObject*) { GuardarIntervencion(1); }
void TResultadosT::CheckBox2Click(TObject*) { GuardarIntervencion(2); }
void TResultadosT::CheckBox3Click(TObject*) { GuardarIntervencion(3); }
void TResultadosT::CheckBox4Click(TObject*) { GuardarIntervencion(4); }
void TResultadosT::CheckBox5Click(TObject*) { GuardarIntervencion(5); }
void TResultadosT::CheckBox6Click(TObject*) { GuardarIntervencion(6); }
void TResultadosT::CheckBox7Click(TObject*) { GuardarIntervencion(7); }
void TResultadosT::CheckBox8Click(TObject*) { GuardarIntervencion(8); }
void TResultadosT::CheckBox9Click(TObject*) { GuardarIntervencion(9); }
void TResultadosT::CheckBox10Click(TObject*) { GuardarIntervencion(10); }
void TResultadosT::CheckBox11Click(TObject*) { GuardarIntervencion(11); }
void TResultadosT::CheckBox12Click(TObject*) { GuardarIntervencion(12); }
void TResultadosT::CheckBox13Click(TObject*) { GuardarIntervencion(13); }
