// The compliance window's frame: its controls, creation in the order the
// window works, activation, the outer tab strip, the building switch, the
// toolbar, closing and the layout.

#include <initializer_list>

#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/engine/calculo.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/he1.h"
#include "app/ui/results/he1_reglas.h"
#include "platform/rtl/host.h"
#include "app/model/version.h"

using namespace ui;

THE1* HE1 = nullptr;

namespace {

template <typename T>
T* Poner(TWinControl* padre, const char* nombre, int x, int y, int w, int h) {
  return Crear<T>(padre, nombre, x, y, w, h);
}

TLabel* Etiqueta(TWinControl* padre, const char* nombre, std::string_view texto, int x, int y) {
  auto* l = Poner<TLabel>(padre, nombre, x, y, 100, 16);
  l->SetCaption(texto);
  return l;
}

TTabSheet* Pagina(TPageControl* p, const char* nombre, const char* texto) {
  auto* t = new TTabSheet(p, nombre);
  t->SetCaption(texto);
  return t;
}

constexpr const char* kSlots[] = {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};
constexpr const char* kElementos[] = {"Base", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"};

// The page names that leave the window (the router's test every editor
// window shares); "HE1" stays.
bool SaleDeLaVentana(const std::string& pagina) {
  for (const char* p : {"Global", "CiudadEntorno", "Muros", "Cubiertas", "Suelos", "Huecos", "Puentes", "Equipos",
                        "Resultados", "Temp", "Comparacion", "TituloAutor", "Definicion"})
    if (pagina == p) return true;
  return false;
}

}  // namespace

THE1::THE1() : TForm("HE1") {
  HE1 = this;
  SetCaption("HE1");
  SetBounds(0, 0, 1280, 900);
  CrearControles();
  EnlazarEventos();
  DoCreate();
  creando_ = false;
}

THE1::~THE1() {
  DoDestroy();
  if (HE1 == this) HE1 = nullptr;
}

TForm1& THE1::Principal() const { return dynamic_cast<TForm1&>(*Form1); }

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void THE1::CrearControles() {
  PageControl1 = Poner<TPageControl>(this, "PageControl1", 0, 0, 1260, 860);
  TSTituloAutor = Pagina(PageControl1, "TSTituloAutor", "Título");
  TSGlobales = Pagina(PageControl1, "TSGlobales", "Global");
  TSEdificio = Pagina(PageControl1, "TSEdificio", "Edificio");
  TSEquipos = Pagina(PageControl1, "TSEquipos", "Instalaciones");
  TSResultados = Pagina(PageControl1, "TSResultados", "Certificación");
  TSComparacion = Pagina(PageControl1, "TSComparacion", "Comparación");
  TSHE1 = Pagina(PageControl1, "TSHE1", "HE");
  TSDefinicion = Pagina(PageControl1, "TSDefinicion", "Definición");
  PageControl1->SetActivePage(TSHE1);

  PageControl4 = Poner<TPageControl>(TSHE1, "PageControl4", 0, 0, 1250, 830);
  TSimplificado = Pagina(PageControl4, "TSimplificado", "HE0");
  TGeneral = Pagina(PageControl4, "TGeneral", "HE1");
  TabSheet1 = Pagina(PageControl4, "TabSheet1", "HE2");
  TabSheet4 = Pagina(PageControl4, "TabSheet4", "HE3");
  TabSheet5 = Pagina(PageControl4, "TabSheet5", "HE4");
  TabSheet6 = Pagina(PageControl4, "TabSheet6", "HE5");
  PageControl4->SetActivePage(TSimplificado);

  CrearHE0();
  CrearHE1();
  CrearHE2();
  CrearHE3();
  CrearHE4();
  CrearHE5();

  ToolBarPrincipal = Poner<TToolBar>(this, "ToolBarPrincipal", 860, 0, 400, 24);
  struct Boton {
    TSpeedButton** b;
    const char* nombre;
    const char* texto;
    std::string pista;
  };
  for (const Boton& b : std::initializer_list<Boton>{{&SBAcerca, "SBAcerca", "Acerca", version::Pista()},
                                                     {&SBNuevo, "SBNuevo", "Nuevo", "Nuevo proyecto"},
                                                     {&SBAbrir, "SBAbrir", "Abrir", "Abrir proyecto"},
                                                     {&SBGuardar, "SBGuardar", "Guardar", "Guardar"},
                                                     {&SBBorrar, "SBBorrar", "Borrar", "Borrar edificio"},
                                                     {&SBDuplicar, "SBDuplicar", "Duplicar",
                                                      "Crear edificio mejorado (duplica actual)"},
                                                     {&SBImpresor, "SBImpresor", "Imprimir", "Imprimir"}}) {
    *b.b = Poner<TSpeedButton>(ToolBarPrincipal, b.nombre, 0, 0, 52, 22);
    (*b.b)->SetCaption(b.texto);
    (*b.b)->SetHint(b.pista);
    (*b.b)->SetShowHint(true);
  }
  // The widths the captions need, as in the results window's bar.
  for (auto [b, ancho] : {std::pair{SBAcerca, 50}, std::pair{SBNuevo, 46}, std::pair{SBAbrir, 42}, std::pair{SBGuardar, 56},
                          std::pair{SBBorrar, 48}, std::pair{SBDuplicar, 58}, std::pair{SBImpresor, 58}})
    b->SetWidth(ancho);
  SBBorrar->SetEnabled(false);
  CGauge5 = Poner<TCGauge>(ToolBarPrincipal, "CGauge5", 0, 2, 40, 18);
  CGauge5->Hide();

  RGEdificio = Poner<TRadioGroup>(this, "RGEdificio", 1003, 25, 240, 40);
  RGEdificio->SetCaption("Edificio");
  RGEdificio->Hide();

  PanelUFSMax = Poner<TPanel>(this, "PanelUFSMax", 0, 0, 1260, 860);
  PanelUFSMax->SetColor(clWhite);
  PanelUFSMax->SetBevelOuter(bvNone);
  ImageUFSMax = Poner<TImage>(PanelUFSMax, "ImageUFSMax", 10, 10, 1000, 780);
  ImageUFSMax->SetProportional(true);
  ImageUFSMax->SetStretch(true);
  BBZonaClimatica = Poner<TBitBtn>(PanelUFSMax, "BBZonaClimatica", 1040, 10, 90, 28);
  BBZonaClimatica->SetCaption("Ocultar");
  PanelUFSMax->Hide();

  PanelAbrir = Poner<TPanel>(this, "PanelAbrir", 450, 350, 320, 40);
  PanelAbrir->SetCaption("Abriendo fichero ....................");
  PanelAbrir->SetColor(clWhite);
  PanelAbrir->Hide();

  ChartPreviewer1 = new TChartPreviewer(this, "ChartPreviewer1");
}

namespace {

// The copy and preview buttons of a chart, at its top right corner.
void BotonesGrafica(TWinControl* padre, TChart* grafica, TBitBtn*& copiar, const char* nombreCopiar,
                    TBitBtn*& previa, const char* nombrePrevia) {
  const int x = grafica->Left() + grafica->Width() - 132;
  const int y = grafica->Top() + 4;
  copiar = Poner<TBitBtn>(padre, nombreCopiar, x, y, 60, 22);
  copiar->SetCaption("Copiar");
  copiar->SetHint("Pone el contenido del gráfico en el portapapeles");
  copiar->SetShowHint(true);
  previa = Poner<TBitBtn>(padre, nombrePrevia, x + 64, y, 64, 22);
  previa->SetCaption("Imprimir");
  previa->SetHint("Vista preliminar del gráfico para imprimirlo");
  previa->SetShowHint(true);
}

TChart* GraficaBarras(TWinControl* padre, const char* nombre, int x, int y, int w, int h) {
  auto* c = Poner<TChart>(padre, nombre, x, y, w, h);
  c->SetColor(clWhite);
  c->Legend->SetVisible(false);
  new TBarSeries(c, std::string(nombre) + "Serie");
  return c;
}

TStringGrid* Rejilla(TWinControl* padre, const char* nombre, int x, int y, int w, int h, int columnas, int filas) {
  auto* g = Poner<TStringGrid>(padre, nombre, x, y, w, h);
  g->SetColCount(columnas);
  g->SetRowCount(filas);
  g->SetFixedCols(0);
  g->SetFixedRows(0);
  g->SetDefaultRowHeight(18);
  g->SetOptions(TGridOptions{goRowSelect});
  g->SetScrollBars(ssNone);
  return g;
}

}  // namespace

void THE1::CrearHE0() {
  TWinControl* p = TSimplificado;
  Etiqueta(p, "LabelHE0Titulo", "CTE-HE0 2019. Limitación del consumo energético", 16, 12)->Font->SetStyle({fsBold});
  Etiqueta(p, "LabelHE0NoRen", "Consumo de energía primaria no renovable (kWh/m2 año)", 16, 48)->Font->SetStyle({fsBold});
  Etiqueta(p, "LabelHE0NoRenLim", "Límite:", 32, 74);
  LConsumoLimiteEnergiaprimaria = Etiqueta(p, "LConsumoLimiteEnergiaprimaria", "0", 240, 74);
  Etiqueta(p, "LabelHE0NoRenReal", "Edificio:", 32, 96);
  LConsumoRealEnergiaprimaria = Etiqueta(p, "LConsumoRealEnergiaprimaria", "0", 240, 96);
  LHE0 = Etiqueta(p, "LHE0", "Cumple", 32, 120);
  LHE0->Font->SetStyle({fsBold});

  Etiqueta(p, "LabelHE0Total", "Consumo de energía primaria total (kWh/m2 año)", 16, 162)->Font->SetStyle({fsBold});
  Etiqueta(p, "LabelHE0TotalLim", "Límite:", 32, 188);
  LConsumoLimiteEnergiaprimariaTotal = Etiqueta(p, "LConsumoLimiteEnergiaprimariaTotal", "0", 240, 188);
  Etiqueta(p, "LabelHE0TotalReal", "Edificio:", 32, 210);
  LConsumoRealEnergiaprimariaTotal = Etiqueta(p, "LConsumoRealEnergiaprimariaTotal", "0", 240, 210);
  LHE01 = Etiqueta(p, "LHE01", "Cumple", 32, 234);
  LHE01->Font->SetStyle({fsBold});

  Etiqueta(p, "LabelHE0Horas", "Horas fuera de consigna (límite: 4 % de las horas de ocupación)", 16, 276)
      ->Font->SetStyle({fsBold});
  Etiqueta(p, "LabelHE0HorasCal", "Horas fuera de consigna en calefacción:", 32, 302);
  LNHFCalor = Etiqueta(p, "LNHFCalor", "0", 300, 302);
  Etiqueta(p, "LabelHE0HorasRef", "Horas fuera de consigna en refrigeración:", 32, 324);
  LNHFFrio = Etiqueta(p, "LNHFFrio", "0", 300, 324);
  Etiqueta(p, "LabelHE0HorasOcu", "Horas de ocupación:", 32, 346);
  LNHFTotales = Etiqueta(p, "LNHFTotales", "0", 300, 346);
  LHEHoras = Etiqueta(p, "LHEHoras", "Cumple", 32, 370);
  LHEHoras->Font->SetStyle({fsBold});

  ChartHE0 = GraficaBarras(p, "ChartHE0", 480, 40, 360, 330);
  ChartHE0->Title->Text->Add("Energía primaria no renovable (kWh/m2 año)");
  ChartHE01 = GraficaBarras(p, "ChartHE01", 860, 40, 360, 330);
  ChartHE01->Title->Text->Add("Energía primaria total (kWh/m2 año)");
  BotonesGrafica(p, ChartHE0, BitBtn1, "BitBtn1", BitBtn2, "BitBtn2");
  BotonesGrafica(p, ChartHE01, BitBtn11, "BitBtn11", BitBtn12, "BitBtn12");
  // The titles take the charts' whole width: the buttons go just above them.
  for (TBitBtn* b : {BitBtn1, BitBtn2, BitBtn11, BitBtn12}) b->SetTop(ChartHE0->Top() - b->Height() - 4);
}

void THE1::CrearHE1() {
  Panel2 = Poner<TPanel>(TGeneral, "Panel2", 0, 0, 1250, 30);
  Panel2->SetBevelOuter(bvNone);
  Panel2->SetCaption("CTE-HE1 2019. Condiciones para el control de la demanda energética");
  Panel2->SetAlignment(taLeftJustify);
  PageControl5 = Poner<TPageControl>(TGeneral, "PageControl5", 0, 32, 1250, 790);
  TCumlimientoG = Pagina(PageControl5, "TCumlimientoG", "Demanda");
  TMaximosG = Pagina(PageControl5, "TMaximosG", "Valores Máximos");
  TCondensacionesG = Pagina(PageControl5, "TCondensacionesG", "Condensaciones");
  Tlimite = Pagina(PageControl5, "Tlimite", "K límite, qsol,julio/A, n50");
  PageControl5->SetActivePage(TMaximosG);

  // "Demanda"
  TWinControl* p = TCumlimientoG;
  Etiqueta(p, "LabelDemandaCal", "Demanda de calefacción (kWh/m2 año):", 16, 16);
  LDemandaRealCalef = Etiqueta(p, "LDemandaRealCalef", "0", 300, 16);
  Etiqueta(p, "LabelDemandaRef", "Demanda de refrigeración (kWh/m2 año):", 16, 40);
  LDemandaRealRefrig = Etiqueta(p, "LDemandaRealRefrig", "0", 300, 40);
  LabelDemandaVMG = Etiqueta(p, "LabelDemandaVMG", "", 16, 64);
  LabelDemandaVMG->Hide();
  ChartHE1Cale = GraficaBarras(p, "ChartHE1Cale", 16, 100, 560, 320);
  ChartHE1Refri = GraficaBarras(p, "ChartHE1Refri", 600, 100, 560, 320);
  BotonesGrafica(p, ChartHE1Cale, BitBtn42, "BitBtn42", BitBtn43, "BitBtn43");
  BotonesGrafica(p, ChartHE1Refri, BitBtn46, "BitBtn46", BitBtn47, "BitBtn47");
  for (TControl* c : std::initializer_list<TControl*>{ChartHE1Cale, ChartHE1Refri, BitBtn42, BitBtn43, BitBtn46,
                                                      BitBtn47})
    c->Hide();

  // "Valores Máximos"
  p = TMaximosG;
  Label129 = Etiqueta(p, "Label129",
                      "Cerramientos y particiones interiores de la envolvente térmica. Valores máximos", 16, 12);
  Label129->Font->SetStyle({fsBold});
  Label20 = Etiqueta(p, "Label20", "Tablas 3.1.1.a   Tabla  3.1.3.a     Tabla   3.2      CTE-HE1 2019", 16, 34);
  SGValorMaximo = Rejilla(p, "SGValorMaximo", 16, 60, 830, 14 * 19 + 4, 4, 14);
  SGValorMaximo->SetDefaultColWidth(100);
  SGValorMaximo->Font->SetName("Verdana");
  SGValorMaximo->Font->SetHeight(11);
  SGValorMaximo->Font->SetColor(clBlack);
  LabelVMG = Etiqueta(p, "LabelVMG", "", 16, 60 + 14 * 19 + 16);
  LabelVMG->Font->SetStyle({fsBold});

  // "Condensaciones"
  p = TCondensacionesG;
  Etiqueta(p, "LabelCerramientosExt", "Cerramientos exteriores", 16, 12)->Font->SetStyle({fsBold});
  Etiqueta(p, "LabelSoloUsuario", "Sólo se comprueban los cerramientos definidos por el usuario", 240, 12);
  SGCondensacion = Rejilla(p, "SGCondensacion", 16, 36, 943, 250, 16, 1);
  SGCondensacion->SetScrollBars(ssVertical);
  LabelCCG = Etiqueta(p, "LabelCCG", "", 16, 292);
  LabelCCG->Hide();
  Etiqueta(p, "LabelPuentesTit", "Puentes térmicos", 16, 300)->Font->SetStyle({fsBold});
  SGPuentes = Rejilla(p, "SGPuentes", 16, 324, 600, 8 * 19 + 4, 5, 8);
  LabelPTG = Etiqueta(p, "LabelPTG", "", 16, 324 + 8 * 19 + 14);
  LabelPTG->Font->SetStyle({fsBold});

  // "K límite, qsol,julio/A, n50"
  p = Tlimite;
  LabelKlimite1 = Etiqueta(p, "LabelKlimite1", "Valor de K (tabla 3.1.1.b)", 16, 8);
  LabelKlimite1->Font->SetStyle({fsBold});
  SGKlimite = Rejilla(p, "SGKlimite", 16, 28, 548, 5 * 19 + 4, 3, 5);
  LabelKlimite3 = Etiqueta(p, "LabelKlimite3", "", 16, 132);
  LabelKlimite2 = Etiqueta(p, "LabelKlimite2", "", 16, 152);
  LabelKlimite4 = Etiqueta(p, "LabelKlimite4", "", 16, 172);
  LabelKg1 = Etiqueta(p, "LabelKg1", "", 16, 192);
  LabelKg = Etiqueta(p, "LabelKg", "", 16, 214);
  LabelKg->Font->SetStyle({fsBold});

  LabelVAlimite1 = Etiqueta(p, "LabelVAlimite1",
                            "Valor de n50: relación de cambio de aire con una presión de 50 Pa (tabla 3.1.3.b)", 16, 256);
  LabelVAlimite1->Font->SetStyle({fsBold});
  SGNV50limite = Rejilla(p, "SGNV50limite", 16, 276, 548, 3 * 19 + 4, 3, 3);
  LabelVAlimite3 = Etiqueta(p, "LabelVAlimite3", "", 16, 342);
  LabelVAlimite2 = Etiqueta(p, "LabelVAlimite2", "", 16, 362);
  Labelnv52 = Etiqueta(p, "Labelnv52", "", 16, 382);
  Labelnv50 = Etiqueta(p, "Labelnv50", "", 16, 404);
  Labelnv50->Font->SetStyle({fsBold});

  Label21 = Etiqueta(p, "Label21", "Valor de qsol,julio/A (tabla 3.1.2)", 720, 8);
  Label21->Font->SetStyle({fsBold});
  Label22 = Etiqueta(p, "Label22", "Orientaciones NE y NO se toman como N", 720, 28);
  Label23 = Etiqueta(p, "Label23", "Claraboyas se toman como horizontales", 720, 46);
  SGqjulio_A = Rejilla(p, "SGqjulio_A", 720, 68, 250, 8 * 19 + 4, 3, 8);
  Labelq_A1 = Etiqueta(p, "Labelq_A1", "", 720, 236);
  Label25 = Etiqueta(p, "Label25", basicas::TextoMostrado(basicas::ListaMostrada::Rotulo, "Valor limite 2 [kWh/m2]"),
                     720, 256);
  Labelq_A3 = Etiqueta(p, "Labelq_A3", "", 720, 278);
  Labelq_A3->Font->SetStyle({fsBold});
}

void THE1::CrearHE2() {
  PageControl3 = Poner<TPageControl>(TabSheet1, "PageControl3", 0, 0, 1250, 830);
  Demanda = Pagina(PageControl3, "Demanda", "Demanda/energía/emisiones");
  Energiafinal = Pagina(PageControl3, "Energiafinal", "Eficiencia sistemas y total");
  TabSheet7 = Pagina(PageControl3, "TabSheet7", "Coeficientes de paso");
  PageControl3->SetActivePage(Demanda);

  auto grafica = [](TWinControl* padre, const char* nombre) {
    auto* c = Poner<TChart>(padre, nombre, 8, 8, 960, 560);
    c->SetColor(clWhite);
    c->Legend->SetAlignment(laBottom);
    c->BottomAxis->Title->SetCaption("mes");
    return c;
  };
  auto serie = [](TChart* c, const char* nombre, const char* titulo, TColor color) {
    auto* s = new TBarSeries(c, nombre);
    s->SetTitle(titulo);
    s->SetColor(color);
    return s;
  };
  Chart6 = grafica(Demanda, "Chart6");
  Chart6->LeftAxis->Title->SetCaption("Demanda sensible energía (kWh/mes)");
  Chart6->BottomAxis->SetMinMax(0, 12);
  Cons_Calef = serie(Chart6, "Cons_Calef", "Calefacción", clRed);
  Cons_Refrig = serie(Chart6, "Cons_Refrig", "Refrigeración", clBlue);
  Cons_ACS = serie(Chart6, "Cons_ACS", "ACS", clYellow);
  for (TBarSeries* s : {Cons_Calef, Cons_Refrig, Cons_ACS}) s->SetValueFormat("0");
  RGTipoResultado = Poner<TRadioGroup>(Demanda, "RGTipoResultado", 990, 8, 230, 190);
  RGTipoResultado->SetCaption("Tipo resultado");
  for (const char* t : he1::kTiposResultado) RGTipoResultado->Items->Add(t);
  RGTipoResultado->SetItemIndex(0);
  CBValores = Poner<TCheckBox>(Demanda, "CBValores", 990, 210, 200, 20);
  CBValores->SetCaption("Incluir valores");
  CBValores->SetChecked(true);
  BotonesGrafica(Demanda, Chart6, BitBtn6, "BitBtn6", BitBtn7, "BitBtn7");

  Chart5 = grafica(Energiafinal, "Chart5");
  Chart5->LeftAxis->Title->SetCaption("Eficiencia (%)");
  Calefaccion = serie(Chart5, "Calefaccion", "Calefacción", clRed);
  Refrigeracion = serie(Chart5, "Refrigeracion", "Refrigeración", clBlue);
  ACS = serie(Chart5, "ACS", "ACS", clYellow);
  for (TBarSeries* s : {Calefaccion, Refrigeracion, ACS}) {
    s->SetValueFormat("#,#");
    s->Marks->SetVisible(true);
  }
  RGTipoEficiencia = Poner<TRadioGroup>(Energiafinal, "RGTipoEficiencia", 990, 8, 230, 80);
  RGTipoEficiencia->SetCaption("Tipo resultado");
  for (const char* t : he1::kTiposEficiencia) RGTipoEficiencia->Items->Add(t);
  RGTipoEficiencia->SetItemIndex(0);
  BotonesGrafica(Energiafinal, Chart5, BitBtn4, "BitBtn4", BitBtn5, "BitBtn5");

  SGCoefPaso = Rejilla(TabSheet7, "SGCoefPaso", 8, 8, 945, 12 * 19 + 4, 5, 12);
  SGCoefPaso->SetEnabled(false);
}

void THE1::CrearHE3() {
  TWinControl* p = TabSheet4;
  Etiqueta(p, "LabelHE3Titulo", "CTE-HE3 2019. Condiciones de las instalaciones de iluminación", 16, 12)
      ->Font->SetStyle({fsBold});
  const std::string residencial = "No es de aplicación en edificios residenciales";
  LabelHE3_1 = Etiqueta(p, "LabelHE3_1", residencial, 16, 48);
  LabelHE3_2 = Etiqueta(p, "LabelHE3_2", residencial, 16, 72);
  LabelHE3_3 = Etiqueta(p, "LabelHE3_3", residencial, 16, 96);
  LabelHE3_4 = Etiqueta(p, "LabelHE3_4", residencial, 760, 96);
  LabelHE3_5 = Etiqueta(p, "LabelHE3_5", residencial, 16, 140);
  LabelHE3_6 = Etiqueta(p, "LabelHE3_6", residencial, 16, 164);
  LabelHE3_7 = Etiqueta(p, "LabelHE3_7", residencial, 760, 164);
  for (TLabel* l : {LabelHE3_4, LabelHE3_7}) l->Font->SetStyle({fsBold});
}

void THE1::CrearHE4() {
  TWinControl* p = TabSheet5;
  Etiqueta(p, "LabelHE4Titulo", "CTE-HE4 2019. Contribución mínima de energía renovable para cubrir la demanda de ACS",
           16, 12)
      ->Font->SetStyle({fsBold});
  struct Fila {
    TEdit** edit;
    const char* nombre;
    const char* etiqueta;
    TLabel** rotulo;
  };
  int y = 44;
  int i = 0;
  for (const Fila& f : std::initializer_list<Fila>{
           {&EditNP, "EditNP", "Nº de personas totales", &LabelEditNP},
           {&EditNVT, "EditNVT", "Nº de viviendas", &LabelEditNVT},
           {&EditFcentra, "EditFcentra", "Factor de centralización", &LabelEditFcentra},
           {&EditConsumoACS, "EditConsumoACS", "Consumo agua (litros/día)", nullptr},
           {&EditTred, "EditTred", "Temp. media agua red ºC", nullptr},
           {&EditZR, "EditZR", "Zona climática en radiación            ", nullptr},
           {&EditASolar, "EditASolar", "Aporte renovable mínimo en ACS              CTE-HE4 (2019)%", nullptr}}) {
    const std::string nombreEtiqueta = std::string("Label") + f.nombre;
    TLabel* rotulo = Etiqueta(p, nombreEtiqueta.c_str(), f.etiqueta, 16, y + 3);
    if (f.rotulo != nullptr) *f.rotulo = rotulo;
    *f.edit = Poner<TEdit>(p, f.nombre, 450, y, 100, 22);
    (*f.edit)->SetReadOnly(true);
    (*f.edit)->SetAlignment(taRightJustify);
    y += 28;
    ++i;
  }
  Etiqueta(p, "LabelZRNota", "(en CTE-HE4 2019 no influye en los cálculos)", 560, 44 + 5 * 28 + 3);
  EditCEACS = Poner<TEdit>(p, "EditCEACS", 560, 44, 100, 22);
  EditCEACS->SetReadOnly(true);
  EditCEACS->Hide();
  Etiqueta(p, "LabelEditf", "Porcentaje renovable sobre demanda en ACS", 16, y + 3);
  Editf = Poner<TEdit>(p, "Editf", 450, y, 100, 22);
  Editf->SetReadOnly(true);
  Editf->SetAlignment(taRightJustify);
  Editf->SetHint("Aporte de la instalación solar que realmente se instala");
  Editf->SetShowHint(true);
  LabelCUMPEHE4 = Etiqueta(p, "LabelCUMPEHE4", "", 560, y + 3);
  LabelCUMPEHE4->Font->SetStyle({fsBold});

  // The first column holds "Solar Fotovoltaica".
  const int primera = 104;
  const int anchoRejilla = primera + 13 * 76 + 16;
  y += 44;
  Etiqueta(p, "LabelSGHE4Demanda", "Detalle mensual consumo energía kWh (en forma de calor)", 16, y)
      ->Font->SetStyle({fsBold});
  SGHE4Demanda = Rejilla(p, "SGHE4Demanda", 16, y + 20, anchoRejilla, 5 * 19 + 3, 14, 5);
  y += 20 + 5 * 19 + 24;
  Etiqueta(p, "LabelSGRenovACS", "Detalle mensual energía primaria renovable kWh", 16, y)->Font->SetStyle({fsBold});
  SGRenovACS = Rejilla(p, "SGRenovACS", 16, y + 20, anchoRejilla, 6 * 19 + 3, 14, 6);
  for (TStringGrid* g : {SGHE4Demanda, SGRenovACS}) {
    g->SetScrollBars(ssNone);
    g->SetDefaultColWidth(76);
    g->SetColWidths(0, primera);
    g->SetDefaultDrawing(false);
  }
}

void THE1::CrearHE5() {
  TWinControl* p = TabSheet6;
  Etiqueta(p, "LabelHE5Titulo", "CTE-HE5 2019. Generación mínima de energía eléctrica procedente de fuentes renovables",
           16, 12)
      ->Font->SetStyle({fsBold});
  Label49 = Etiqueta(p, "Label49", "S: Superficie construida del edificio (m2). Incluye sup. dedicada a aparcamientos",
                     16, 51);
  EditS = Poner<TEdit>(p, "EditS", 700, 48, 110, 22);
  Label32 = Etiqueta(p, "Label32", "Sc: Superficie cubierta no transitable (m2)", 16, 79);
  EditSc = Poner<TEdit>(p, "EditSc", 700, 76, 110, 22);
  Label33 = Etiqueta(p, "Label33",
                     "Soc: Superficie cubierta no transitable (m2) ocupada por captadores solares térmicos", 16, 107);
  EditSoc = Poner<TEdit>(p, "EditSoc", 700, 104, 110, 22);
  for (TEdit* e : {EditS, EditSc, EditSoc}) {
    e->SetText("0");
    e->SetAlignment(taRightJustify);
  }
  CBRehabIntegral = Poner<TCheckBox>(p, "CBRehabIntegral", 16, 140, 260, 20);
  CBRehabIntegral->SetCaption("Rehabilitación Integral");
  Label5 = Etiqueta(p, "Label5", "", 16, 176);
  Label45 = Etiqueta(p, "Label45", "", 16, 204);
  Label31 = Etiqueta(p, "Label31", "", 16, 228);
  Label29 = Etiqueta(p, "Label29", "", 16, 252);
  Label30 = Etiqueta(p, "Label30", "", 16, 284);
  Label30->Font->SetStyle({fsBold});
}

void THE1::EnlazarEventos() {
  OnCreate = Metodo(this, &THE1::FormCreate);
  OnShow = Metodo(this, &THE1::FormShow);
  OnActivate = Metodo(this, &THE1::FormActivate);
  OnClose = Metodo(this, &THE1::FormClose);
  OnResize = Metodo(this, &THE1::FormResize);
  PageControl1->OnChange = Metodo(this, &THE1::PageControl1Change);
  RGEdificio->OnClick = Metodo(this, &THE1::RGEdificioClick);
  SBAbrir->OnClick = Metodo(this, &THE1::SBAbrirClick);
  SBGuardar->OnClick = Metodo(this, &THE1::SBGuardarClick);
  SBImpresor->OnClick = Metodo(this, &THE1::SBImpresorClick);
  SBDuplicar->OnClick = Metodo(this, &THE1::SBDuplicarClick);
  SBNuevo->OnClick = Metodo(this, &THE1::SBNuevoClick);
  SBBorrar->OnClick = Metodo(this, &THE1::SBBorrarClick);
  SBAcerca->OnClick = Metodo(this, &THE1::SBAcercaClick);
  BBZonaClimatica->OnClick = Metodo(this, &THE1::BBZonaClimaticaClick);
  RGTipoResultado->OnClick = Metodo(this, &THE1::RGTipoResultadoClick);
  RGTipoEficiencia->OnClick = Metodo(this, &THE1::RGTipoResultadoClick);
  CBValores->OnClick = Metodo(this, &THE1::CBValoresClick);
  EditS->OnChange = Metodo(this, &THE1::EditSChange);
  EditSc->OnChange = Metodo(this, &THE1::EditSChange);
  EditSoc->OnChange = Metodo(this, &THE1::EditSChange);
  for (TEdit* e : {EditS, EditSc, EditSoc}) e->OnExit = Metodo(this, &THE1::EditSExit);
  CBRehabIntegral->OnClick = Metodo(this, &THE1::CBRehabIntegralClick);
  TabSheet6->OnShow = Metodo(this, &THE1::TabSheet6Show);
  SGHE4Demanda->OnDrawCell = Metodo(this, &THE1::SGHE4DemandaDrawCell);
  SGRenovACS->OnDrawCell = Metodo(this, &THE1::SGRenovACSDrawCell);
  for (TStringGrid* g : {SGValorMaximo, SGCondensacion, SGPuentes, SGKlimite, SGNV50limite, SGqjulio_A, SGCoefPaso}) {
    g->SetDefaultDrawing(false);
    g->OnDrawCell = Metodo(this, &THE1::RejillaLecturaDrawCell);
  }
  BitBtn1->OnClick = Metodo(this, &THE1::BitBtn1Click);
  BitBtn2->OnClick = Metodo(this, &THE1::BitBtn2Click);
  BitBtn11->OnClick = Metodo(this, &THE1::BitBtn11Click);
  BitBtn12->OnClick = Metodo(this, &THE1::BitBtn12Click);
  BitBtn42->OnClick = Metodo(this, &THE1::BitBtn42Click);
  BitBtn43->OnClick = Metodo(this, &THE1::BitBtn43Click);
  BitBtn46->OnClick = Metodo(this, &THE1::BitBtn46Click);
  BitBtn47->OnClick = Metodo(this, &THE1::BitBtn47Click);
  BitBtn6->OnClick = Metodo(this, &THE1::BitBtn6Click);
  BitBtn7->OnClick = Metodo(this, &THE1::BitBtn7Click);
  BitBtn4->OnClick = Metodo(this, &THE1::BitBtn4Click);
  BitBtn5->OnClick = Metodo(this, &THE1::BitBtn5Click);
}

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

void THE1::FormCreate(TObject*) {
  TForm1& f = Principal();
  SetWindowState(wsMaximized);
  FormResize(this);

  RGEdificio->SetColumns(f.RGEdificio->Columns());
  const int n = f.Gestor->NumEdificios();
  RGEdificio->Items->Clear();
  for (int i = 0; i < n && i < 6; ++i) RGEdificio->Items->Add(kElementos[i]);

  const bool completa = CalcularVariantes();
  SincronizarConVentanaPrincipal();
  f.CerrarAplicacion = "Si";
  ColorearPanelHE1();

  if (completa && !f.CalculoCancelado) {
    CopiarRegistros();
    // The first zone's area raises the HE5 total area; the area is a
    // compliance input and keeps the results.
    Edificio& e = *f.Gestor->activo;
    if (e.NumRecintos() > 0 && e.GetRecinto(0)->Suelo_habitable_m2 > datos_.SuperficieTotalHE5) {
      const auto aviso = he1::ElevarSuperficieHE5(datos_, e.GetRecinto(0)->Suelo_habitable_m2);
      e.GuardarDerivados(datos_);
      if (aviso) rtl::host().Mensaje(*aviso, "AVISO", rtl::Botones::Ok);
    }
    TabSheet6->SetHighlighted(false);
    RellenarPestanasHE2aHE5();
    return;
  }

  // A run that did not end whole: no check on buildings without results;
  // the window ends as soon as it is shown and the router goes to "Titulo".
  f.CerrarAplicacion = "No";
  f.PaginaSiguiente = "TituloAutor";
  f.MostrarDatosGenerales();
  f.CalculoCancelado = false;
  terminar_ = true;
}

bool THE1::CalcularVariantes() {
  Certificacion certificacion;
  return certificacion.CertificarVariantes() == Certificacion::Resultado::Completa;
}

void THE1::SincronizarConVentanaPrincipal() {
  TForm1& f = Principal();
  TGeneral->SetTabVisible(true);
  TSHE1->SetTabVisible(f.TSHE1->TabVisible());
  TSResultados->SetTabVisible(f.TSResultados->TabVisible());
  TSResultados->SetCaption(f.TSResultados->Caption());
  TSEquipos->SetTabVisible(f.TSEquipos->TabVisible());
  TSComparacion->SetTabVisible(f.TSComparacion->TabVisible());
  RGEdificio->SetVisible(f.RGEdificio->Visible());
  {
    const bool antes = creando_;
    creando_ = true;  // the index set by code switches nothing
    RGEdificio->SetItemIndex(f.RGEdificio->ItemIndex());
    creando_ = antes;
  }
  RGEdificio->SetHeight(15 * f.Gestor->NumEdificios() + 25);
  ColocarSelector();
  SBDuplicar->SetEnabled(f.SBDuplicar->Enabled());
  SBBorrar->SetEnabled(f.SBBorrar->Enabled());
  SetCaption(f.Caption());
}

void THE1::ColorearPanelHE1() { Panel2->SetColor(clWhite); }

void THE1::CopiarRegistros() {
  const Edificio& e = *Principal().Gestor->activo;
  datos_ = e.GetDatosGenerales();
  ventilacion_ = e.GetVentilacion();
  condiciones_ = e.GetCondicionesLocalidad();
  localizacion_ = e.GetLocalizacion();
  base_ = e.GetCalculo() != nullptr ? e.GetCalculo()->Base() : BaseCalculo{};
}

void THE1::RellenarPestanasHE2aHE5() {
  ComprobarHE3();
  ComprobarHE4();
  RellenarResultadosHE2();
  MostrarPaginaHE5();  // ends with ComprobarHE5
}

// ---------------------------------------------------------------------------
// Activation, tab strip, building switch
// ---------------------------------------------------------------------------

void THE1::FormShow(TObject*) {
  if (terminar_) Close();
}

void THE1::FormActivate(TObject*) {
  if (Principal().PaginaSiguiente != "HE1") return;
  PageControl1->SetActivePage(TSHE1);
  ComprobarHE1();
}

void THE1::PageControl1Change(TObject*) {
  TTabSheet* t = PageControl1->ActivePage();
  std::string pagina;
  if (t == TSTituloAutor) pagina = "TituloAutor";
  else if (t == TSDefinicion) pagina = "Definicion";
  else if (t == TSGlobales) pagina = "Global";
  else if (t == TSEdificio) pagina = "Muros";
  else if (t == TSEquipos) pagina = "Equipos";
  else if (t == TSResultados) pagina = "Resultados";
  else if (t == TSComparacion) pagina = "Comparacion";
  else if (t == TSHE1) pagina = "HE1";
  if (pagina.empty()) return;
  if (pagina == "HE1") {
    RGEdificio->SetVisible(Principal().RGEdificio->Visible());
    ComprobarHE1();
  }
  Principal().PaginaSiguiente = pagina;
  if (SaleDeLaVentana(pagina)) {
    Principal().CerrarAplicacion = "No";
    Close();
  }
}

void THE1::RGEdificioClick(TObject*) {
  if (creando_) return;
  TForm1& f = Principal();
  {
    // The main window's list takes the index without its handler storing
    // the main window's controls into the building.
    TForm1::Relleno relleno(f);
    f.RGEdificio->SetItemIndex(RGEdificio->ItemIndex());
  }
  f.ActivarEdificioElegido();
  // Every tab shows the building now active before anything can be stored.
  CopiarRegistros();
  RellenarPestanasHE2aHE5();
  ComprobarHE1();
  ColorearPanelHE1();
}

// ---------------------------------------------------------------------------
// Toolbar, cover picture, closing
// ---------------------------------------------------------------------------

void THE1::Salir(const std::string& pagina) {
  Principal().CerrarAplicacion = "No";
  Principal().PaginaSiguiente = pagina;
  Close();
}

void THE1::SBAbrirClick(TObject*) {
  TForm1& f = Principal();
  PanelAbrir->Show();
  f.ModoApertura = "Nuevo";
  const bool leido = f.CargarProyecto();
  PanelAbrir->Hide();
  // Nothing read (the user kept the project, cancelled the file dialog or
  // the file was refused): the project is as it was, and this window stays.
  if (!leido) return;
  f.CerrarAplicacion = "No";
  f.PaginaSiguiente = "TituloAutor";
  f.MostrarDatosGenerales();
  Close();
}

void THE1::SBGuardarClick(TObject*) { Principal().GuardarProyecto(); }

void THE1::SBImpresorClick(TObject*) { Principal().ImprimirConDatosAdministrativos(); }

void THE1::SBDuplicarClick(TObject*) {
  TForm1& f = Principal();
  // Refused at the limit with the main window's own box: the window stays.
  if (!f.DuplicarEdificio()) return;
  // The main window's list gets the new building, chosen as it is active.
  f.MostrarListaEdificios();
  Salir("TituloAutor");
}

void THE1::SBNuevoClick(TObject*) {
  // Kept unsaved work (the user answered "Cancelar") leaves everything as it was.
  if (!Principal().NuevoProyecto()) return;
  Salir("TituloAutor");
}

void THE1::SBBorrarClick(TObject*) {
  Principal().BorrarEdificio();
  Salir("TituloAutor");
}

void THE1::SBAcercaClick(TObject*) {
  Principal().MostrarPortada(ImageUFSMax, PanelUFSMax, "No se puede cargar la imagen de la portada: ");
}

void THE1::BBZonaClimaticaClick(TObject*) { PanelUFSMax->Hide(); }

void THE1::FormClose(TObject*, TCloseAction& Action) {
  if (PanelUFSMax->Visible()) {
    PanelUFSMax->Hide();
    Action = caNone;
  }
}

void THE1::FormResize(TObject*) {
  // The help panel and the page control fill the client area.
  const int W = Width(), H = Height();
  // The tool bar ends at the window's right edge.
  ToolBarPrincipal->SetBounds(W - ToolBarPrincipal->Width(), 0, ToolBarPrincipal->Width(), ToolBarPrincipal->Height());
  PanelUFSMax->SetBounds(0, 0, W, H);
  PageControl1->SetBounds(PageControl1->Left(), PageControl1->Top(), W, H);
  // The page controls inside fill the page they lie on: a page smaller than
  // its content scrolls, and no bar shows where everything fits.
  for (TPageControl* p : {PageControl3, PageControl4, PageControl5}) {
    const TControl* pagina = p->Parent();
    p->SetBounds(p->Left(), p->Top(), pagina->Width() - p->Left(), pagina->Height() - p->Top());
  }
  ColocarSelector();
}

void THE1::ColocarSelector() {
  if (!despeje_)
    despeje_ = std::make_unique<DespejeSelector>(RGEdificio, PageControl1, std::vector<TControl*>{ToolBarPrincipal});
  despeje_->Colocar(Width() - 277, 25);
}

// ---------------------------------------------------------------------------
// Chart buttons
// ---------------------------------------------------------------------------

void THE1::CopiarGrafica(TChart* c) { c->CopyToClipboardBitmap(); }

void THE1::VistaPreviaGrafica(TChart* c) {
  ChartPreviewer1->SetChart(c);
  ChartPreviewer1->Execute();
}

void THE1::BitBtn1Click(TObject*) { CopiarGrafica(ChartHE0); }
void THE1::BitBtn2Click(TObject*) { VistaPreviaGrafica(ChartHE0); }
void THE1::BitBtn11Click(TObject*) { CopiarGrafica(ChartHE01); }
void THE1::BitBtn12Click(TObject*) { VistaPreviaGrafica(ChartHE01); }
void THE1::BitBtn42Click(TObject*) { CopiarGrafica(ChartHE1Cale); }
void THE1::BitBtn43Click(TObject*) { VistaPreviaGrafica(ChartHE1Cale); }
void THE1::BitBtn46Click(TObject*) { CopiarGrafica(ChartHE1Refri); }
void THE1::BitBtn47Click(TObject*) { VistaPreviaGrafica(ChartHE1Refri); }
void THE1::BitBtn6Click(TObject*) { CopiarGrafica(Chart6); }
void THE1::BitBtn7Click(TObject*) { VistaPreviaGrafica(Chart6); }
void THE1::BitBtn4Click(TObject*) { CopiarGrafica(Chart5); }
void THE1::BitBtn5Click(TObject*) { VistaPreviaGrafica(Chart5); }

// ---------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------

void RegistrarVentanaHE1() {
  RegistrarVentanaRuteada(VentanaRuteada::HE1, []() -> std::unique_ptr<TForm> { return std::make_unique<THE1>(); });
}
