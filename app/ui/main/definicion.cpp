// The main window's "Definición" tab: the stored texts of each building,
// the improvement's benefits, cost, payback and name, and the data views
// (the building described as text, alone or two side by side).

#include <algorithm>
#include <array>

#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/reports/medidas/medidas_mejora.h"
#include "app/reports/udefinicion.h"
#include "app/ui/main/definicion_reglas.h"
#include "app/ui/main/form1.h"
#include "platform/ui/listas_mostradas.h"

using namespace ui;
namespace def = principal::definicion;

namespace {

TLabel* Rotulo(TWinControl* padre, const char* nombre, const char* texto, int x, int y) {
  auto* l = new TLabel(padre, nombre);
  l->SetBounds(x, y, 100, 16);
  l->SetCaption(texto);
  return l;
}

TMemo* MemoTexto(TWinControl* padre, const char* nombre, int x, int y, int w, int h, bool ajuste) {
  auto* m = Crear<TMemo>(padre, nombre, x, y, w, h);
  // A text that wraps never runs past its width: no bar along the bottom.
  m->SetScrollBars(ajuste ? ssVertical : ssBoth);
  m->SetWordWrap(ajuste);
  return m;
}

TComboBox* Selector(TWinControl* padre, const char* nombre, int x, int y, int w) {
  auto* c = Crear<TComboBox>(padre, nombre, x, y, w, 21);
  c->SetStyle(csDropDown);
  c->SetDropDownCount(12);
  return c;
}

TForm1::MemosResultados& ProveedorMemos() {
  static TForm1::MemosResultados p;
  return p;
}

}  // namespace

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void TForm1::CrearDefinicion() {
  PageControl8 = Crear<TPageControl>(TBDefinicionD, "PageControl8", 5, 5, 1240, 805);
  TabSheet8 = new TTabSheet(PageControl8, "TabSheet8");
  TabSheet8->SetCaption("Recomendaciones Uso /Justificación secuencia");
  TabSheet10 = new TTabSheet(PageControl8, "TabSheet10");
  TabSheet10->SetCaption("Datos problema");

  // The improvement panel covers the page; the base building's panel lies on
  // top of it, same place and size. The top right corner stays clear for
  // the main window's building list.
  PanelMejora = Crear<TPanel>(TabSheet8, "PanelMejora", 0, 0, 1230, 775);
  PanelMejora->SetBevelOuter(bvNone);
  Label86 = Rotulo(PanelMejora, "Label86", "Denominación mejora", 10, 8);
  Edit1 = Crear<TEdit>(PanelMejora, "Edit1", 10, 26, 600, 21);
  Label87 = Rotulo(PanelMejora, "Label87", "Descripción mejora", 10, 58);
  MemoDescripcion = MemoTexto(PanelMejora, "MemoDescripcion", 10, 76, 600, 320, true);
  Label88 = Rotulo(PanelMejora, "Label88", "Otros datos de interés", 10, 410);
  MemoOtrosDatos = MemoTexto(PanelMejora, "MemoOtrosDatos", 10, 428, 600, 320, true);

  RGCoste = Crear<TRadioGroup>(PanelMejora, "RGCoste", 630, 110, 590, 80);
  RGCoste->SetCaption("Coste estimado (sin iva €)");
  RGCoste->SetColumns(4);
  RGCoste->Items->Assign(def::Costes);
  RGAmortizacion = Crear<TRadioGroup>(PanelMejora, "RGAmortizacion", 630, 200, 590, 55);
  RGAmortizacion->SetCaption("Plazo estimado de recuperación de la inversión");
  RGAmortizacion->SetColumns(4);
  RGAmortizacion->Items->Assign(def::Plazos);

  GroupBox1 = Crear<TGroupBox>(PanelMejora, "GroupBox1", 630, 270, 590, 255);
  GroupBox1->SetCaption("La medida propuesta mejora las condiciones:");
  std::array<TCheckBox**, 9> cajas = {&CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6,
                                      &CheckBox7, &CheckBox8, &CheckBox9, &CheckBox10};
  for (size_t i = 0; i < cajas.size(); ++i) {
    const def::Condicion& c = def::Condiciones[i];
    *cajas[i] = Crear<TCheckBox>(GroupBox1, c.control, 12, 22 + 25 * static_cast<int>(i), 560, 21);
    (*cajas[i])->SetCaption(c.titulo);
  }

  PanelBase = Crear<TPanel>(PanelMejora, "PanelBase", 0, 0, 1230, 775);
  PanelBase->SetBevelOuter(bvNone);
  Label17 = Rotulo(PanelBase, "Label17", "Recomendaciones de uso del edificio o parte del edificio", 10, 8);
  MemoRecomendaciones = MemoTexto(PanelBase, "MemoRecomendaciones", 10, 26, 975, 345, true);
  Label23 = Rotulo(PanelBase, "Label23", "Justificación de la secuencia temporal de las medidas de mejora", 10, 385);
  MemoSecuencia = MemoTexto(PanelBase, "MemoSecuencia", 10, 403, 975, 345, true);
  Label23->Hide();
  MemoSecuencia->Hide();
  PanelBase->BringToFront();

  CrearDatosProblema();
  PageControl8->SetActivePage(TabSheet8);
}

void TForm1::CrearDatosProblema() {
  PageControl9 = Crear<TPageControl>(TabSheet10, "PageControl9", 0, 0, 1230, 775);
  TabSheet11 = new TTabSheet(PageControl9, "TabSheet11");
  TabSheet11->SetCaption("Datos que definen el edificio");
  TabSheet12 = new TTabSheet(PageControl9, "TabSheet12");
  TabSheet12->SetCaption("Datos comparativos entre mejoras");

  Label18 = Rotulo(TabSheet11, "Label18", "Capítulo a mostrar", 10, 12);
  CBTipoCompa2 = Selector(TabSheet11, "CBTipoCompa2", 140, 8, 220);
  CBTipoCompa2->Items->Assign(def::Capitulos);
  basicas::MostrarComo(CBTipoCompa2, basicas::ListaMostrada::Instalacion);
  CBTipoCompa2->SetItemIndex(0);
  MemoD = MemoTexto(TabSheet11, "MemoD", 10, 40, 975, 700, false);

  Label14 = Rotulo(TabSheet12, "Label14", "Capítulo a comparar", 10, 12);
  CBTipoCompa = Selector(TabSheet12, "CBTipoCompa", 140, 8, 220);
  CBTipoCompa->Items->Assign(def::Capitulos);
  basicas::MostrarComo(CBTipoCompa, basicas::ListaMostrada::Instalacion);
  CBTipoCompa->SetItemIndex(0);
  CBEdificioA = Selector(TabSheet12, "CBEdificioA", 10, 40, 160);
  CBEdificioB = Selector(TabSheet12, "CBEdificioB", 615, 40, 160);
  for (TComboBox* c : {CBEdificioA, CBEdificioB}) c->SetStyle(csDropDownList);
  MemoA = MemoTexto(TabSheet12, "MemoA", 10, 68, 600, 672, false);
  MemoB = MemoTexto(TabSheet12, "MemoB", 615, 68, 600, 672, false);
  PageControl9->SetActivePage(TabSheet12);
}

void TForm1::EnlazarDefinicion() {
  TBDefinicionD->OnShow = Metodo(this, &TForm1::TBDefinicionDShow);
  TabSheet8->OnShow = Metodo(this, &TForm1::TabSheet8Show);
  MemoRecomendaciones->OnExit = Metodo(this, &TForm1::MemoRecomendacionesExit);
  MemoDescripcion->OnExit = Metodo(this, &TForm1::MemoDescripcionExit);
  MemoSecuencia->OnExit = Metodo(this, &TForm1::MemoSecuenciaExit);
  MemoOtrosDatos->OnExit = Metodo(this, &TForm1::MemoOtrosDatosExit);
  CheckBox2->OnClick = Metodo(this, &TForm1::CheckBox2Click);
  CheckBox3->OnClick = Metodo(this, &TForm1::CheckBox3Click);
  CheckBox4->OnClick = Metodo(this, &TForm1::CheckBox4Click);
  CheckBox5->OnClick = Metodo(this, &TForm1::CheckBox5Click);
  CheckBox6->OnClick = Metodo(this, &TForm1::CheckBox6Click);
  CheckBox7->OnClick = Metodo(this, &TForm1::CheckBox7Click);
  CheckBox8->OnClick = Metodo(this, &TForm1::CheckBox8Click);
  CheckBox9->OnClick = Metodo(this, &TForm1::CheckBox9Click);
  CheckBox10->OnClick = Metodo(this, &TForm1::CheckBox10Click);
  RGCoste->OnClick = Metodo(this, &TForm1::RGCosteClick);
  RGAmortizacion->OnClick = Metodo(this, &TForm1::RGAmortizacionClick);
  Edit1->OnExit = Metodo(this, &TForm1::Edit1Exit);
  TabSheet10->OnShow = Metodo(this, &TForm1::TabSheet10Show);
  CBTipoCompa2->OnChange = Metodo(this, &TForm1::CBTipoCompa2Change);
  TabSheet12->OnShow = Metodo(this, &TForm1::TabSheet12Show);
  for (TComboBox* c : {CBEdificioA, CBTipoCompa, CBEdificioB}) c->OnChange = Metodo(this, &TForm1::CBEdificioAChange);
}

// ---------------------------------------------------------------------------
// Stored texts
// ---------------------------------------------------------------------------

TForm1::MemosResultados TForm1::RegistrarMemosResultados(MemosResultados proveedor) {
  MemosResultados anterior = std::move(ProveedorMemos());
  ProveedorMemos() = std::move(proveedor);
  return anterior;
}

bool TForm1::DefinicionDelActivo() const {
  const DefinicionLlenada& l = definicionLlenada_;
  return l.gestor != nullptr && l.gestor == Gestor.get() && Gestor->activo != nullptr &&
         l.edificio == Gestor->activo && Gestor->EsActivo(l.slot);
}

void TForm1::GuardarMemo(const std::string& memo) {
  const std::optional<def::MemoBloque> b = def::BloqueDeMemo(memo);
  if (!b || mostrando_ || !Gestor || !Gestor->activo) return;
  TMemo* m = nullptr;
  if (b->origen == def::Origen::Pestana) {
    // Only what the tab showed for the active building, and only when edited.
    m = Buscar<TMemo>(memo);
    if (!m || !DefinicionDelActivo() || !Editado(m)) return;
  } else {
    if (ProveedorMemos()) m = ProveedorMemos()(memo);
    if (!m) return;
  }
  const std::vector<std::string> lineas = m->Lines->Vector();
  DatosGenerales d = Gestor->activo->GetDatosGenerales();
  const bool recortado = def::GuardarBloque(d, b->bloque, lineas, MaxLineasTexto);
  Gestor->activo->SetDatosGenerales(d);
  if (recortado) {
    rtl::host().Mensaje(AvisoRecorteTexto, "ATENCION", rtl::Botones::Ok);
    std::vector<std::string> guardadas(d.Memo[static_cast<size_t>(b->bloque)].begin(),
                                       d.Memo[static_cast<size_t>(b->bloque)].end());
    guardadas.resize(static_cast<size_t>(std::min(MaxLineasTexto, DatosGenerales::LineasMemo)));
    m->Lines->Assign(guardadas);
  }
  if (b->origen == def::Origen::Pestana) RecordarMostrado({m});
}

void TForm1::MostrarDefinicion() {
  if (!Gestor || !Gestor->activo) return;
  Relleno relleno(*this);
  const bool base = Gestor->EsActivo("Viejo");
  const def::VistaTextos v = def::RellenarTextos(Gestor->activo->GetDatosGenerales(), base, MaxLineasTexto);
  TMemo* memo0 = base ? MemoRecomendaciones : MemoDescripcion;
  TMemo* memo7 = base ? MemoSecuencia : MemoOtrosDatos;
  memo0->Lines->Assign(v.memo0);
  memo7->Lines->Assign(v.memo7);
  const std::array<TCheckBox*, 9> cajas = {CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6,
                                           CheckBox7, CheckBox8, CheckBox9, CheckBox10};
  for (size_t i = 0; i < cajas.size(); ++i) cajas[i]->SetChecked(v.condiciones[i]);
  RGCoste->SetItemIndex(v.coste);
  RGAmortizacion->SetItemIndex(v.plazo);
  Edit1->SetText(v.nombre);
  RecordarMostrado({memo0, memo7});
  definicionLlenada_ = {Gestor.get(), Gestor->NombreActivo(), Gestor->activo};
}

void TForm1::AjustarDefinicion() {
  // Caption, text, caption, text down the page: two texts of one height.
  const int alto = TabSheet8->Height();
  if (alto <= 0) return;
  constexpr int kRotulo = 18, kHueco = 14, kPie = 16;
  const auto colocar = [&](TMemo* memo1, TLabel* rotulo2, TMemo* memo2, int maximo) {
    const int arriba = memo1->Top();
    const int h = std::clamp((alto - arriba - kHueco - kRotulo - kPie) / 2, 80, maximo);
    memo1->SetHeight(h);
    rotulo2->SetTop(arriba + h + kHueco);
    memo2->SetBounds(memo2->Left(), rotulo2->Top() + kRotulo, memo2->Width(), h);
  };
  colocar(MemoDescripcion, Label88, MemoOtrosDatos, 320);
  colocar(MemoRecomendaciones, Label23, MemoSecuencia, 345);
  for (TPanel* p : {PanelMejora, PanelBase}) p->SetHeight(std::min(775, alto));
  // "Datos problema": its pages as high as the tab, the texts shortened by
  // what the tab lacks, so that their lower edge shows without a scroll bar.
  constexpr int kAltoDatos = 775, kAltoMemoD = 685, kAltoMemosAB = 657;
  const int falta = kAltoDatos - std::min(kAltoDatos, alto);
  PageControl9->SetHeight(kAltoDatos - falta);
  MemoD->SetHeight(std::max(100, kAltoMemoD - falta));
  for (TMemo* m : {MemoA, MemoB}) m->SetHeight(std::max(100, kAltoMemosAB - falta));
}

void TForm1::TBDefinicionDShow(TObject*) {
  if (!creado_ || !Gestor || !Gestor->activo) return;
  AjustarDefinicion();
  const int n = Gestor->NumEdificios();
  const bool base = Gestor->EsActivo("Viejo");
  TabSheet8->SetCaption(def::TituloPaginaTextos(base, n));
  if (base) {
    Label23->SetVisible(n > 1);
    MemoSecuencia->SetVisible(n > 1);
  }
  TabSheet12->SetTabVisible(n > 1);
  if (PageControl8->ActivePage() == TabSheet8) {
    MostrarDefinicion();
    PanelBase->SetVisible(base);
  }
  if (PageControl8->ActivePage() == TabSheet10) {
    MemoD->Clear();
    CBTipoCompa->SetItemIndex(0);
    RGEdificio->SetVisible(n > 1);
    // The view shown is rebuilt: the one-building view, or the comparison
    // (with the chapter just reset), which a one-building description
    // would otherwise leave with its headings only.
    if (PageControl9->ActivePage() == TabSheet12 && ComparacionPreparada)
      Describir("");
    else
      Describir("C");
  }
}

void TForm1::TabSheet8Show(TObject*) {
  if (!creado_ || !Gestor || !Gestor->activo) return;
  MostrarDefinicion();
  PanelBase->SetVisible(Gestor->EsActivo("Viejo"));
}

void TForm1::MostrarDefinicionTrasCambio() {
  MostrarDefinicion();
  const bool base = Gestor->EsActivo("Viejo");
  const int n = Gestor->NumEdificios();
  PanelBase->SetVisible(base);
  TabSheet8->SetCaption(def::TituloPaginaTextos(base, n));
  if (base) {
    Label23->SetVisible(n > 1);
    MemoSecuencia->SetVisible(n > 1);
  }
}

void TForm1::RefrescarDefinicion() {
  if (!creado_ || PageControl1->ActivePage() != TBDefinicionD) return;
  TBDefinicionDShow(TBDefinicionD);
}

void TForm1::MemoRecomendacionesExit(TObject*) { GuardarMemo("MemoRecomendaciones"); }
void TForm1::MemoDescripcionExit(TObject*) { GuardarMemo("MemoDescripcion"); }
void TForm1::MemoSecuenciaExit(TObject*) { GuardarMemo("MemoSecuencia"); }
void TForm1::MemoOtrosDatosExit(TObject*) { GuardarMemo("MemoOtrosDatos"); }

// ---------------------------------------------------------------------------
// Benefits, cost, payback and name
// ---------------------------------------------------------------------------

void TForm1::GuardarCampoMejora(const std::function<void(DatosGenerales&)>& cambio) {
  // A fill, or controls filled for another building, store nothing. The
  // fields are descriptive: the building keeps its results.
  if (mostrando_ || !DefinicionDelActivo()) return;
  DatosGenerales d = Gestor->activo->GetDatosGenerales();
  cambio(d);
  Gestor->activo->SetDatosGenerales(d);
}

void TForm1::GuardarCondicion(int indice) {
  const std::array<TCheckBox*, 9> cajas = {CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6,
                                           CheckBox7, CheckBox8, CheckBox9, CheckBox10};
  const bool marcada = cajas[static_cast<size_t>(indice)]->Checked();
  GuardarCampoMejora([&](DatosGenerales& d) { d.*def::Condiciones[static_cast<size_t>(indice)].campo = marcada; });
}

void TForm1::CheckBox2Click(TObject*) { GuardarCondicion(0); }
void TForm1::CheckBox3Click(TObject*) { GuardarCondicion(1); }
void TForm1::CheckBox4Click(TObject*) { GuardarCondicion(2); }
void TForm1::CheckBox5Click(TObject*) { GuardarCondicion(3); }
void TForm1::CheckBox6Click(TObject*) { GuardarCondicion(4); }
void TForm1::CheckBox7Click(TObject*) { GuardarCondicion(5); }
void TForm1::CheckBox8Click(TObject*) { GuardarCondicion(6); }
void TForm1::CheckBox9Click(TObject*) { GuardarCondicion(7); }
void TForm1::CheckBox10Click(TObject*) { GuardarCondicion(8); }

void TForm1::RGCosteClick(TObject*) {
  const int i = RGCoste->ItemIndex();
  if (i >= 0) GuardarCampoMejora([i](DatosGenerales& d) { d.Coste = i; });
}

void TForm1::RGAmortizacionClick(TObject*) {
  const int i = RGAmortizacion->ItemIndex();
  if (i >= 0) GuardarCampoMejora([i](DatosGenerales& d) { d.PlazoAmortizacion = i; });
}

void TForm1::Edit1Exit(TObject*) {
  if (mostrando_ || !DefinicionDelActivo()) return;
  const std::string nombre = def::NombreMejora(Edit1->Text());
  if (nombre != Edit1->Text()) Edit1->SetText(nombre);
  GuardarCampoMejora([&nombre](DatosGenerales& d) { d.MedidaMejora = nombre; });
}

std::string TForm1::TextoMedidaMejora(int numero) { return ::TextoMedidaMejora(numero); }

// ---------------------------------------------------------------------------
// Data views
// ---------------------------------------------------------------------------

void TForm1::Describir(const std::string& modo) {
  // The description form made at start-up; a stand-in for the call when
  // there is none (a main window made on its own).
  if (FDefinicion) return FDefinicion->DescribirEdificio(modo);
  TFDefinicion temporal;
  temporal.DescribirEdificio(modo);
}

void TForm1::TabSheet10Show(TObject*) {
  if (!creado_ || PageControl9->ActivePage() != TabSheet11) return;
  ActivarEdificioElegido();
  for (TMemo* m : {MemoA, MemoB, MemoD}) m->Clear();
  Describir("C");
}

void TForm1::CBTipoCompa2Change(TObject*) {
  if (!creado_) return;
  for (TMemo* m : {MemoA, MemoB, MemoD}) m->Clear();
  Describir("C");
}

void TForm1::TabSheet12Show(TObject*) {
  if (!creado_ || !Gestor) return;
  ComparacionPreparada = false;
  const std::vector<std::string> edificios = def::EdificiosComparables(Gestor->NumEdificios());
  CBEdificioA->Items->Assign(edificios);
  CBEdificioB->Items->Assign(edificios);
  CBEdificioA->SetItemIndex(0);
  CBEdificioB->SetItemIndex(1);
  ComparacionPreparada = true;
  Describir("");
}

void TForm1::CBEdificioAChange(TObject*) {
  if (!ComparacionPreparada) return;
  MemoA->Clear();
  MemoB->Clear();
  Describir("");
}
