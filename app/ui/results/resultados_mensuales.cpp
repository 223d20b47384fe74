// The tab "Mensuales": the selectors, the four monthly grids filled from
// TablasMensuales and their cell drawing.

#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/resultados.h"

using namespace ui;

namespace {

TStringGrid* RejillaMensual(TWinControl* padre, const char* nombre, int x, int y, int w, int h, int filas,
                           int ancho) {
  auto* g = Crear<TStringGrid>(padre, nombre, x, y, w, h);
  g->SetColCount(TablasMensuales::NumColumnas);
  g->SetRowCount(filas);
  g->SetFixedRows(1);
  g->SetFixedCols(1);
  g->SetDefaultColWidth(ancho);
  g->SetDefaultRowHeight(24);
  g->SetScrollBars(ssNone);
  g->SetDefaultDrawing(true);
  return g;
}

}  // namespace

void TResultadosT::CrearMensuales() {
  PanelMensual = Crear<TPanel>(TabSheet2, "PanelMensual", 0, 0, 1220, 700);
  PanelMensual->SetBevelOuter(bvNone);
  PanelMensual->SetColor(clWhite);
  // The page in its panel's colour round the panel, at any size of the window.
  TabSheet2->SetColor(PanelMensual->Color());
  TWinControl* p = PanelMensual;

  RGSeleccion = Crear<TRadioGroup>(p, "RGSeleccion", 7, 4, 300, 100);
  RGSeleccion->SetCaption("Tipo resultados");
  RGSeleccion->Items->Assign(std::vector<std::string>{"Por tipo servicio y Energía/Emisiones",
                                                      "Demanda y E. Solar Térmica",
                                                      "Reparto E. Fotovoltaica servicio EPBD"});
  RGServicioMes = Crear<TRadioGroup>(p, "RGServicioMes", 315, 4, 250, 100);
  RGServicioMes->SetCaption("Servicios");
  RGServicioMes->SetColumns(2);
  RGTipoResultado = Crear<TRadioGroup>(p, "RGTipoResultado", 573, 4, 460, 100);
  RGTipoResultado->SetCaption("Tipo resultado");
  RGTipoResultado->SetColumns(2);
  RGTipoResultado->Items->Assign(std::vector<std::string>{"Energía final", "Energía primaria",
                                                          "Energía primaria no renovable",
                                                          "Energía primaria renovable", "Emisiones CO2"});
  // Set before the handlers are bound: nothing is filled yet.
  RGSeleccion->SetItemIndex(0);
  RGTipoResultado->SetItemIndex(0);

  SpeedButton1 = Crear<TSpeedButton>(p, "SpeedButton1", 1043, 14, 170, 28);
  SpeedButton1->SetCaption("Guardar todas las tablas");
  SpeedButton3 = Crear<TSpeedButton>(p, "SpeedButton3", 1043, 54, 170, 28);
  SpeedButton3->SetCaption("Guardar las tablas visibles");

  SGMensual_Cale = RejillaMensual(p, "SGMensual_Cale", 7, 113, 1026, 304, 12, 64);
  SGDemanda_Mensual = RejillaMensual(p, "SGDemanda_Mensual", 8, 544, 1025, 49, 4, 64);
  SGDefecto = RejillaMensual(p, "SGDefecto", 7, 457, 1026, 56, 2, 64);
  SGDefecto->SetColWidths(11, 63);
  SGDefecto->Hide();
  SGMensual_Solar = RejillaMensual(p, "SGMensual_Solar", 7, 425, 1026, 40, 2, 62);
  SGMensual_Solar->Hide();

  Label39 = Crear<TLabel>(p, "Label39", 8, 420, 900, 20);
  Label39->SetCaption("DEMANDA");
  Label39->Font->SetName("Verdana");
  Label39->Font->SetHeight(-16);
  Label39->Font->SetStyle({fsBold});
  Label133 = Crear<TLabel>(p, "Label133", 8, 424, 400, 16);
  Label133->Hide();
  Label50 = Crear<TLabel>(p, "Label50", 8, 96, 200, 16);
  Label50->SetCaption("Valor/m2 útil                 ");
  Label50->Hide();
}

void TResultadosT::RellenarServiciosMes(int perfilUso) {
  RGServicioMes->Items->Clear();
  RGServicioMes->Items->Assign(
      std::vector<std::string>{"Total", "Calefacción", "Refrigeración", "Ventilación", "ACS"});
  RGServicioMes->SetItemIndex(0);
  if (perfilUso > 2) RGServicioMes->Items->Add("Iluminación");
}

namespace {

// A row's name as the screen shows it ("Electricidad_Red" reads "Electricidad
// de red"); the tables and their export keep the names.
std::string NombreDeFila(const std::string& nombre) {
  using basicas::ListaMostrada;
  constexpr std::string_view kDefecto = "Defecto ";
  if (nombre.rfind(kDefecto, 0) == 0)
    return std::string(kDefecto) + basicas::TextoMostrado(ListaMostrada::Instalacion, nombre.substr(kDefecto.size()));
  return basicas::TextoMostrado(ListaMostrada::Instalacion, nombre);
}

}  // namespace

void TResultadosT::CopiarRejilla(const TablasMensuales::Rejilla& origen, TStringGrid* destino) {
  destino->SetRowCount(origen.RowCount);
  destino->SetColCount(TablasMensuales::NumColumnas);
  destino->SetBounds(destino->Left(), origen.Top, destino->Width(), origen.Height);
  destino->SetColWidths(0, origen.AnchoColumna0);
  for (int fila = 0; fila < origen.RowCount; ++fila)
    for (int col = 0; col < TablasMensuales::NumColumnas; ++col)
      destino->SetCell(col, fila, col == 0 ? NombreDeFila(origen.Celda(col, fila)) : origen.Celda(col, fila));
  destino->SetVisible(origen.Visible);
}

void TResultadosT::RellenarTablasMensuales() {
  if (Form1 == nullptr || !Form1->Gestor || Form1->Gestor->activo == nullptr) return;
  Tablas.Rellenar(RGSeleccion->ItemIndex(), RGServicioMes->ItemIndex(), RGTipoResultado->ItemIndex(),
                  *Form1->Gestor->activo);
  Label50->SetVisible(Tablas.Label50Visible);
  RGServicioMes->SetVisible(Tablas.SelectoresServicioVisibles);
  RGTipoResultado->SetVisible(Tablas.SelectoresServicioVisibles);
  CopiarRejilla(Tablas.SGMensual_Cale, SGMensual_Cale);
  CopiarRejilla(Tablas.SGDemanda_Mensual, SGDemanda_Mensual);
  CopiarRejilla(Tablas.SGDefecto, SGDefecto);
  CopiarRejilla(Tablas.SGMensual_Solar, SGMensual_Solar);
  Label39->SetCaption(Tablas.Label39Caption);
  Label39->SetTop(Tablas.Label39Top);
  Label39->SetVisible(Tablas.Label39Visible);
  Label133->SetVisible(Tablas.Label133Visible);
  // The tables took their own tops: clear of the building switch again.
  ColocarSelector();
}

void TResultadosT::RGServicioMesClick(TObject*) { RellenarTablasMensuales(); }

void TResultadosT::TabSheet2Show(TObject*) { RefrescarPagina(PaginaResultados::Mensuales); }

void TResultadosT::DibujarCeldaMensual(TStringGrid* g, int ACol, int ARow, TRect Rect) {
  // One rule for the four grids: the cell painted with the grid's brush,
  // the text on one line, centred vertically; headings centred, labels
  // left, numbers right.
  TCanvas* c = g->Canvas();
  c->FillRect(Rect);
  const TAlignment alineacion = ARow == 0 ? taCenter : ACol == 0 ? taLeftJustify : taRightJustify;
  c->TextAlineado(Rect, g->Cell(ACol, ARow), alineacion, tlCenter);
}

void TResultadosT::SGMensual_CaleDrawCell(TObject*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  DibujarCeldaMensual(SGMensual_Cale, ACol, ARow, Rect);
}

void TResultadosT::SGDemanda_MensualDrawCell(TObject*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  DibujarCeldaMensual(SGDemanda_Mensual, ACol, ARow, Rect);
}

void TResultadosT::SGDefectoDrawCell(TObject*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  DibujarCeldaMensual(SGDefecto, ACol, ARow, Rect);
}

void TResultadosT::SGMensual_SolarDrawCell(TObject*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  DibujarCeldaMensual(SGMensual_Solar, ACol, ARow, Rect);
}
