// The page "Horarios" of the results window: creation of its controls, the
// tree, the inner pages' show steps, the period selectors, the one-variable
// chart and the time read-outs.

#include "app/ui/results/resultados_horarios.h"

#include "app/engine/horarios/horarios_arbol.h"
#include "app/engine/horarios/horarios_nombres.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/resultados.h"

using namespace ui;
using horarios::kVariablePorDefecto;

namespace {

TRadioGroup* GrupoPeriodo(TWinControl* padre, const char* nombre, int x, int y) {
  auto* g = Crear<TRadioGroup>(padre, nombre, x, y, 330, 42);
  g->SetCaption("Periodo a representar");
  g->SetColumns(4);
  g->Items->Assign(std::vector<std::string>{"Anual", "Mensual", "Semanal", "Diario"});
  g->SetItemIndex(0);
  return g;
}

void LlenarSelector(TComboBox* c, const std::vector<std::string>& items) {
  c->Items->Assign(items);
  c->SetStyle(csDropDownList);
  c->SetItemIndex(0);
  c->Hide();
}

TBitBtn* BotonGrafica(TWinControl* padre, const char* nombre, const char* texto, int x, int y, bool copiar) {
  auto* b = Crear<TBitBtn>(padre, nombre, x, y, 70, 22);
  b->SetCaption(texto);
  if (copiar) {
    b->SetHint("Pone el contenido del gráfico en el portapapeles");
    b->SetShowHint(true);
  }
  return b;
}

horarios::Periodo PeriodoDe(const TRadioGroup* g, const TComboBox* mes, const TComboBox* semana,
                            const TComboBox* dia) {
  return {g->ItemIndex(), mes->ItemIndex(), semana->ItemIndex(), dia->ItemIndex()};
}

}  // namespace

void MostrarSelectoresPeriodo(int periodo, TComboBox* mes, TComboBox* semana, TComboBox* dia) {
  dia->Hide();
  mes->Hide();
  semana->Hide();
  if (periodo == 1) mes->Show();
  if (periodo == 2) semana->Show();
  if (periodo == 3) {
    dia->Show();
    mes->Show();
  }
}

PaginaHorarios::PaginaHorarios(TResultadosT& r) : r_(r) {
  CrearControles();
  EnlazarEventos();
}

void PaginaHorarios::CrearControles() {
  TResultadosT& r = r_;
  LVVariables = Crear<TTreeView>(r.TabSheet9, "LVVariables", 2, 26, 244, 760);
  LVVariables->SetHideSelection(false);
  LVVariables->BringToFront();
  LVVariables->SetTextosEnteros(true);

  // --- "Gráfica" ---
  TTabSheet* g = r.TSGrafica;
  RGTipoGraficaTemp = Crear<TRadioGroup>(g, "RGTipoGraficaTemp", 250, 2, 110, 42);
  RGTipoGraficaTemp->SetCaption("Tipo gráfica");
  RGTipoGraficaTemp->SetColumns(2);
  RGTipoGraficaTemp->Items->Assign(std::vector<std::string>{"2D", "3D"});
  RGTipoGraficaTemp->SetItemIndex(1);
  RGperiodo = GrupoPeriodo(g, "RGperiodo", 366, 2);
  Label1 = Crear<TLabel>(g, "Label1", 1060, 2, 120, 16);
  Label1->SetCaption("Instante señalado");
  // The read-out stays empty (and hidden) until the mouse moves over the chart.
  Edit1 = Crear<TEdit>(g, "Edit1", 1060, 20, 110, 21);
  Edit1->SetReadOnly(true);
  Edit1->Hide();
  for (TChart* c : {r.Chart8, r.Chart5D}) c->SetBounds(250, 76, 900, 600);
  r.Chart8->Title->Text->Clear();
  r.Chart8->Title->Text->Add("Temperatura interior (ºC)");
  r.Chart8->BottomAxis->Title->SetCaption("hora del año");
  r.Chart8->LeftAxis->Title->SetCaption("Temperatura (ºC)");
  r.Chart8->Legend->SetVisible(false);
  r.Chart8->SetView3D(false);
  Series14 = new TLineSeries(r.Chart8, "Series14");
  Series15 = new TLineSeries(r.Chart8, "Series15");
  r.Chart8->Hide();
  r.Chart5D->BottomAxis->Title->SetCaption("día");
  r.Chart5D->DepthAxis->Title->SetCaption("hora");
  r.Chart5D->LeftAxis->Title->SetCaption("Potencia térmica (W)");
  r.Chart5D->Legend->SetVisible(false);
  SurfaceSeries3 = new TSurfaceSeries(r.Chart5D, "SurfaceSeries3");
  SurfaceSeries4 = new TSurfaceSeries(r.Chart5D, "SurfaceSeries4");
  SurfaceSeries4->SetActive(false);
  BitBtn2 = BotonGrafica(g, "BitBtn2", "Copiar", 250, 50, true);
  BitBtn3 = BotonGrafica(g, "BitBtn3", "Imprimir", 324, 50, false);
  BitBtn4 = BotonGrafica(g, "BitBtn4", "Copiar", 250, 50, true);
  BitBtn5 = BotonGrafica(g, "BitBtn5", "Imprimir", 324, 50, false);
  BitBtn2->Hide();
  BitBtn3->Hide();

  // --- "Numérico" ---
  Button2 = Crear<TButton>(r.TSNumerico, "Button2", 250, 8, 110, 25);
  Button2->SetCaption("Generar tabla");
  Button1 = Crear<TButton>(r.TSNumerico, "Button1", 370, 8, 110, 25);
  Button1->SetCaption("Guardar datos");
  r.SGResultados->SetFixedRows(1);
  r.SGResultados->SetFixedCols(1);
  r.SGResultados->SetDefaultColWidth(80);

  // --- "GraficaXY" ---
  TTabSheet* xy = r.TSXY;
  Label21 = Crear<TLabel>(xy, "Label21", 10, 4, 300, 16);
  Label21->SetCaption("Variable a representar en el eje Y");
  CBY = Crear<TComboBox>(xy, "CBY", 10, 22, 300, 21);
  Label18 = Crear<TLabel>(xy, "Label18", 320, 4, 300, 16);
  Label18->SetCaption("Variable a representar en el eje X");
  CBX = Crear<TComboBox>(xy, "CBX", 320, 22, 300, 21);
  for (TComboBox* c : {CBY, CBX}) {
    c->SetStyle(csDropDownList);
    c->SetDropDownCount(24);
  }
  Panel4 = Crear<TPanel>(xy, "Panel4", 630, 0, 336, 48);
  Panel4->SetBevelOuter(bvNone);
  RGperiodo2 = GrupoPeriodo(Panel4, "RGperiodo2", 0, 2);
  Chart5 = Crear<TChart>(xy, "Chart5", 10, 76, 1100, 640);
  Chart5->SetView3D(false);
  Chart5->Legend->SetVisible(false);
  Chart5->SetAllowZoom(false);
  Chart5->RightAxis->SetVisible(false);
  Chart5->Gradient->SetVisible(true);
  Chart5->Gradient->SetStartColor(RGB(255, 255, 128));
  Chart5->Gradient->SetEndColor(clWhite);
  Chart5->Title->Font->SetStyle({fsBold});
  Chart5->Title->Font->SetName("Verdana");
  Chart5->Title->Text->Clear();
  Chart5->Title->Text->Add("");
  Chart5->BottomAxis->SetAxisValuesFormat("#,##0");
  Chart5->BottomAxis->Title->SetCaption("hora del año");
  FastLineSeries1 = new TFastLineSeries(Chart5, "FastLineSeries1");
  FastLineSeries1->SetActive(false);
  FastLineSeries1->SetColor(clRed);
  FastLineSeries1->SetTitle("Dem. calef.");
  FastLineSeries1->SetValueFormat("#,##0.##");
  FastLineSeries1->SetXOrder(loAscending);
  FastLineSeries1->SetVertAxis(aRightAxis);
  Series1 = new TPointSeries(Chart5, "Series1");
  Series1->Pointer->SetVisible(true);
  Series1->Pointer->SetStyle(psCircle);
  Series1->Pointer->SetHorizSize(2);
  Series1->Pointer->SetVertSize(2);
  Series1->SetXOrder(loAscending);
  BitBtn1 = BotonGrafica(xy, "BitBtn1", "Copiar", 10, 50, true);
  BitBtn10 = BotonGrafica(xy, "BitBtn10", "Imprimir", 84, 50, false);

  // --- "Grafica +" ---
  TTabSheet* m = r.TabSheet18;
  Label26 = Crear<TLabel>(m, "Label26", 10, 4, 290, 16);
  Label26->SetCaption("Variable a representar en el eje izquierdo");
  Label27 = Crear<TLabel>(m, "Label27", 10, 160, 290, 16);
  Label27->SetCaption("Variable a representar en el eje derecho");
  for (int i = 0; i < 5; ++i) {
    CBIzq[static_cast<std::size_t>(i)] =
        Crear<TComboBox>(m, "CBIzq" + std::to_string(i + 1), 10, 22 + 26 * i, 290, 21);
    CBDer[static_cast<std::size_t>(i)] =
        Crear<TComboBox>(m, "CBDer" + std::to_string(i + 1), 10, 178 + 26 * i, 290, 21);
  }
  for (int i = 0; i < 5; ++i)
    for (TComboBox* c : {CBIzq[static_cast<std::size_t>(i)], CBDer[static_cast<std::size_t>(i)]}) {
      c->SetStyle(csDropDownList);
      c->SetDropDownCount(40);
    }
  Panel7 = Crear<TPanel>(m, "Panel7", 10, 320, 290, 62);
  Panel7->SetBevelOuter(bvNone);
  RGperiodo3 = Crear<TRadioGroup>(Panel7, "RGperiodo3", 0, 0, 290, 60);
  RGperiodo3->SetCaption("Periodo a representar");
  RGperiodo3->SetColumns(2);
  RGperiodo3->Items->Assign(std::vector<std::string>{"Anual", "Mensual", "Semanal", "Diario"});
  RGperiodo3->SetItemIndex(0);
  Label20 = Crear<TLabel>(m, "Label20", 10, 446, 120, 16);
  Label20->SetCaption("Instante señalado");
  Edit2 = Crear<TEdit>(m, "Edit2", 10, 464, 110, 21);
  Edit2->SetReadOnly(true);
  Edit2->Hide();
  Chart6 = Crear<TChart>(m, "Chart6", 310, 34, 920, 680);
  Chart6->SetView3D(false);
  Chart6->Title->Font->SetStyle({fsBold});
  Chart6->Title->Font->SetName("Verdana");
  Chart6->Legend->SetAlignment(laBottom);
  Chart6->BottomAxis->SetAxisValuesFormat("#,##0");
  Chart6->BottomAxis->Title->SetCaption("hora del año");
  const TColor colores[10] = {clTeeColor, clTeeColor, clBlack, RGB(0, 0, 160), clFuchsia,
                              clGreen,    clBlack,    RGB(0, 0, 160), clRed, RGB(255, 0, 128)};
  for (std::size_t i = 0; i < 11; ++i) {
    auto* s = new TLineSeries(Chart6, i < 10 ? "Series" + std::to_string(i + 4) : std::string("Series16"));
    s->SetXOrder(loAscending);
    if (i < 10) {
      s->SetTitle("Variable " + std::to_string(i + 1));
      if (colores[i] != clTeeColor) s->SetColor(colores[i]);
      s->SetVertAxis(i < 5 ? aLeftAxis : aRightAxis);
      s->Pen->SetStyle(i < 5 ? psSolid : i == 5 ? psDash : psDashDot);
    }
    s->SetActive(false);
    SeriesMultiple[i] = s;
  }
  BitBtn11 = BotonGrafica(m, "BitBtn11", "Copiar", 310, 8, true);
  BitBtn12 = BotonGrafica(m, "BitBtn12", "Imprimir", 384, 8, false);

  // The period selectors of the three pages.
  struct Selectores {
    TComboBox *mes, *semana, *dia;
    TWinControl* padre;
    int x, y;
  };
  for (const Selectores& s : {Selectores{r.CBmes, r.CBSemana, r.CBDia, g, 700, 20},
                              Selectores{r.CBmes2, r.CBSemana2, r.CBDia2, xy, 630, 50},
                              Selectores{r.CBmes3, r.CBSemana3, r.CBDia3, m, 10, 386}}) {
    const bool columna = s.padre == m;
    s.mes->SetBounds(s.x, s.y, 100, 21);
    s.semana->SetBounds(s.x + 106, s.y, 170, 21);
    s.dia->SetBounds(columna ? s.x + 106 : s.x + 282, columna ? s.y + 26 : s.y, 50, 21);
    LlenarSelector(s.mes, horarios::NombresMeses());
    LlenarSelector(s.semana, horarios::EtiquetasSemanas());
    LlenarSelector(s.dia, horarios::TextosDias());
  }
}

void PaginaHorarios::EnlazarEventos() {
  TResultadosT& r = r_;
  r.TabSheet9->OnShow = Metodo(this, &PaginaHorarios::TabSheet9Show);
  r.TSGrafica->OnShow = Metodo(this, &PaginaHorarios::TSGraficaShow);
  r.TSNumerico->OnShow = Metodo(this, &PaginaHorarios::TSNumericoShow);
  r.TSXY->OnShow = Metodo(this, &PaginaHorarios::TSXYShow);
  r.TabSheet18->OnShow = Metodo(this, &PaginaHorarios::TabSheet18Show);

  const auto redibujar = [this](TObject*) { RedibujarGraficaHoraria(); };
  RGTipoGraficaTemp->OnClick = redibujar;
  for (TComboBox* c : {r.CBmes, r.CBSemana, r.CBDia}) c->OnChange = redibujar;
  RGperiodo->OnClick = Metodo(this, &PaginaHorarios::RGperiodoClick);
  LVVariables->OnClick = Metodo(this, &PaginaHorarios::LVVariablesClick);
  r.Chart8->OnMouseMove = Metodo(this, &PaginaHorarios::Chart8MouseMove);
  const auto copia = [&r](TChart* c) { return [&r, c](TObject*) { r.CopiarGrafica(c); }; };
  const auto vista = [&r](TChart* c) { return [&r, c](TObject*) { r.PrevisualizarGrafica(c); }; };
  BitBtn2->OnClick = copia(r.Chart8);
  BitBtn4->OnClick = copia(r.Chart5D);
  BitBtn3->OnClick = vista(r.Chart8);
  BitBtn5->OnClick = vista(r.Chart5D);

  r.SGResultados->OnDrawCell = [&r](TObject*, int c, int f, TRect rect, TGridDrawState) {
    r.DibujarCeldaMensual(r.SGResultados, c, f, rect);
  };
  Button2->OnClick = [this](TObject*) { RellenarTablaHoraria(false); };
  Button1->OnClick = [this](TObject*) { RellenarTablaHoraria(true); };

  const auto dibujarXY = [this](TObject*) { DibujarGraficaXY(); };
  for (TComboBox* c : {CBX, CBY, r.CBmes2, r.CBSemana2, r.CBDia2}) c->OnChange = dibujarXY;
  RGperiodo2->OnClick = Metodo(this, &PaginaHorarios::RGperiodo2Click);
  BitBtn1->OnClick = copia(Chart5);
  BitBtn10->OnClick = vista(Chart5);

  for (std::size_t i = 0; i < 5; ++i) {
    CBIzq[i]->OnChange = Metodo(this, &PaginaHorarios::CBDia3Change);
    CBDer[i]->OnChange = Metodo(this, &PaginaHorarios::CBDia3Change);
  }
  r.CBDia3->OnChange = Metodo(this, &PaginaHorarios::CBDia3Change);
  for (TComboBox* c : {r.CBmes3, r.CBSemana3}) c->OnChange = [this](TObject*) { DibujarGraficaMultiple(); };
  RGperiodo3->OnClick = Metodo(this, &PaginaHorarios::RGperiodo3Click);
  Chart6->OnMouseMove = Metodo(this, &PaginaHorarios::Chart6MouseMove);
  BitBtn11->OnClick = copia(Chart6);
  BitBtn12->OnClick = vista(Chart6);
}

const Edificio& PaginaHorarios::Activo() const { return *r_.Principal().Gestor->activo; }

horarios::Periodo PaginaHorarios::PeriodoGrafica() const {
  return PeriodoDe(RGperiodo, r_.CBmes, r_.CBSemana, r_.CBDia);
}
horarios::Periodo PaginaHorarios::PeriodoXY() const {
  return PeriodoDe(RGperiodo2, r_.CBmes2, r_.CBSemana2, r_.CBDia2);
}
horarios::Periodo PaginaHorarios::PeriodoMultiple() const {
  return PeriodoDe(RGperiodo3, r_.CBmes3, r_.CBSemana3, r_.CBDia3);
}

// ---------------------------------------------------------------------------
// Tree
// ---------------------------------------------------------------------------

void PaginaHorarios::ReiniciarArbol() {
  LVVariables->Items->Clear();
  arbolPendiente_ = true;
}

void PaginaHorarios::ConstruirArbolVariables() {
  arbolPendiente_ = false;
  arbolDe_ = r_.Principal().Gestor->NombreActivo();
  horarios::ArbolVariables arbol;
  LVVariables->Items->Clear();
  if (!horarios::ConstruirArbolVariables(Activo(), &arbol)) return;
  std::vector<TTreeNode*> ultimos;
  for (const horarios::NodoVariable& n : arbol) {
    const std::size_t nivel = static_cast<std::size_t>(std::max(n.nivel, 0));
    TTreeNode* padre = nivel > 0 && nivel <= ultimos.size() ? ultimos[nivel - 1] : nullptr;
    TTreeNode* nodo = LVVariables->Items->AddChild(padre, horarios::TextoMostrado(n.texto));
    ultimos.resize(padre != nullptr ? nivel : 0);
    ultimos.push_back(nodo);
  }
  for (int i = 0; i < LVVariables->Items->Count(); ++i) LVVariables->Items->Item(i)->Expand();
}

bool PaginaHorarios::SeleccionarVariableArbol(const std::string& texto) {
  bool hay = false;
  for (int i = LVVariables->Items->Count() - 1; i >= 0; --i) {
    TTreeNode* n = LVVariables->Items->Item(i);
    if (horarios::NombreDeTexto(n->Text()) != texto) continue;
    LVVariables->SetSelected(n);
    hay = true;
  }
  return hay;
}

void PaginaHorarios::LVVariablesClick(TObject*) {
  TTreeNode* n = LVVariables->Selected();
  if (n == nullptr) return;
  r_.VariableHorariaElegida = horarios::NombreDeTexto(n->Text());
  if (r_.PageControl3->ActivePage() == r_.TSGrafica) {
    RedibujarGraficaHoraria();
  } else if (r_.PageControl3->ActivePage() == r_.TSNumerico) {
    n->SetText(horarios::TextoMostrado(horarios::AlternarMarca(r_.VariableHorariaElegida)));
  }
}

// ---------------------------------------------------------------------------
// Show steps and the building switch
// ---------------------------------------------------------------------------

void PaginaHorarios::TabSheet9Show(TObject*) {
  r_.RGEdificio->SetVisible(r_.Principal().RGEdificio->Visible());
  // A switch made on another page left the tree of the building shown before.
  if (arbolPendiente_ || arbolDe_ != r_.Principal().Gestor->NombreActivo()) ConstruirArbolVariables();
  DibujarGraficaHoraria(kVariablePorDefecto);
}

void PaginaHorarios::TSGraficaShow(TObject*) {
  RGperiodo->SetItemIndex(0);
  LVVariables->Show();
}

void PaginaHorarios::TSNumericoShow(TObject*) {
  RellenarTablaHoraria(false);
  LVVariables->Show();
}

void PaginaHorarios::TSXYShow(TObject*) {
  LVVariables->Hide();
  RellenarSelectoresVariables();
  DibujarGraficaXY();
}

void PaginaHorarios::TabSheet18Show(TObject*) {
  LVVariables->Hide();
  RellenarSelectoresVariables();
  DibujarGraficaMultiple();
}

void PaginaHorarios::CambioDeEdificio() {
  TPageControl* pc = r_.PageControl3;
  if (pc->ActivePage() == r_.TSNumerico) pc->SetActivePage(r_.TSGrafica);
  ConstruirArbolVariables();
  if (SeleccionarVariableArbol(r_.VariableHorariaElegida)) {
    DibujarGraficaHoraria(r_.VariableHorariaElegida);
  } else {
    DibujarGraficaHoraria(kVariablePorDefecto);
    if (LVVariables->Items->Count() > 1) LVVariables->SetSelected(LVVariables->Items->Item(1));
  }
  if (pc->ActivePage() == r_.TSXY || pc->ActivePage() == r_.TabSheet18) {
    LVVariables->Hide();
    RellenarSelectoresVariables();
    if (pc->ActivePage() == r_.TSXY)
      DibujarGraficaXY();
    else
      DibujarGraficaMultiple();
  }
}

// ---------------------------------------------------------------------------
// "Gráfica"
// ---------------------------------------------------------------------------

void PaginaHorarios::RGperiodoClick(TObject*) {
  RedibujarGraficaHoraria();
  MostrarSelectoresPeriodo(RGperiodo->ItemIndex(), r_.CBmes, r_.CBSemana, r_.CBDia);
}

void PaginaHorarios::RedibujarGraficaHoraria() {
  TTreeNode* n = LVVariables->Selected();
  if (n == nullptr) {
    DibujarGraficaHoraria(kVariablePorDefecto);
    return;
  }
  const int nivel = n->Level();
  const std::string nombre = horarios::NombreDeTexto(n->Text());
  if ((nivel == 1 && horarios::EsVariableFija(nombre)) || nivel == 2) DibujarGraficaHoraria(nombre);
}

void PaginaHorarios::DibujarGraficaHoraria(const std::string& texto) {
  TChart* c8 = r_.Chart8;
  TChart* c5 = r_.Chart5D;
  const bool tresD = RGTipoGraficaTemp->ItemIndex() == 1;
  const horarios::DibujoHorario d = horarios::DibujarVariable(Activo(), texto, PeriodoGrafica(), tresD);
  if (!d.aviso.empty()) {
    rtl::host().Mensaje(d.aviso, "AVISO", rtl::Botones::Ok);
    return;
  }
  if (!d.dibujado) return;
  c8->Hide();
  Series14->Clear();
  Series15->Clear();
  c5->Hide();
  SurfaceSeries3->Clear();
  c8->LeftAxis->Title->SetCaption(horarios::TextoMostrado(texto));
  c5->LeftAxis->Title->SetCaption(horarios::TextoMostrado(texto));
  for (const horarios::DibujoHorario::Punto& p : d.linea) Series14->AddXY(p.hora, p.valor, "", clRed);
  for (const horarios::DibujoHorario::PuntoSuperficie& p : d.superficie) SurfaceSeries3->AddXYZ(p.dia, p.valor, p.hora);
  (tresD ? c5 : c8)->Show();
  // The copy and preview buttons of the chart shown.
  for (TBitBtn* b : {BitBtn2, BitBtn3}) b->SetVisible(!tresD);
  for (TBitBtn* b : {BitBtn4, BitBtn5}) b->SetVisible(tresD);
  c8->Title->Text->Clear();
  c8->Title->Text->Add(horarios::TextoMostrado(d.titulo));
  if (d.estadisticas.cuenta > 0) {
    c8->LeftAxis->SetMinMax(-1e8, 1e8);
    c8->LeftAxis->SetMinMax(d.ejeMinimo, d.ejeMaximo);
  }
}

void PaginaHorarios::Chart8MouseMove(TObject*, TShiftState, int X, int) {
  const std::string t = horarios::TextoInstante(static_cast<float>(Series14->XScreenToValue(X)));
  Edit1->SetText(t);
  Edit1->SetVisible(!t.empty());
}

void PaginaHorarios::Chart6MouseMove(TObject*, TShiftState, int X, int) {
  const std::string t = horarios::TextoInstante(static_cast<float>(SeriesMultiple[10]->XScreenToValue(X)));
  Edit2->SetText(t);
  Edit2->SetVisible(!t.empty());
}

// ---------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------

void RegistrarPaginaHorarios() {
  RegistrarPaginaResultados(PaginaResultados::Horarios,
                            {[](TResultadosT& r) {
                               if (r.Horarios) r.Horarios->CambioDeEdificio();
                             },
                             {}});
}
