// The tab "Detalle": the breakdown of the active building's annual results
// in pie charts, by service, by carrier or by envelope element. What the
// pies show comes from the engine (resultados_desglose.h); here it is put
// into the charts.

#include <algorithm>

#include "app/engine/calculo.h"
#include "app/engine/resultados/resultados_desglose.h"
#include "app/model/edificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/resultados.h"

using namespace ui;

namespace {

TChart* GraficaTarta(TPanel* panel, const char* nombre, const char* serie, bool tresD) {
  // The copy and preview buttons sit under the chart's lower left corner.
  auto* c = Crear<TChart>(panel, nombre, 0, 0, panel->Width(), panel->Height() - 34);
  c->SetView3D(tresD);
  c->Legend->SetAlignment(laBottom);
  auto* s = new TPieSeries(c, serie);
  s->SetValueFormat("#,##0.##");
  s->Marks->SetVisible(true);
  s->Marks->SetStyle(smsPercent);
  // The shares with the two decimals of the figures beside them.
  s->SetPercentFormat("##0.00 %");
  return c;
}

TBitBtn* Boton(TChart* c, const char* nombre, const char* texto, int x, const char* pista) {
  auto* b = Crear<TBitBtn>(c->Parent(), nombre, x, c->Top() + c->Height() + 4, texto[0] == 'C' ? 64 : 84, 24);
  b->SetCaption(texto);
  if (pista != nullptr) {
    b->SetHint(pista);
    b->SetShowHint(true);
  }
  return b;
}

TColor Color(const std::optional<std::uint32_t>& rgb) {
  if (!rgb) return clTeeColor;
  return ColorDeRGB(*rgb);
}

// A chart as a view left it: a chart the view did not draw keeps its slices.
void Dibujar(TChart* c, const desglose::Grafica& g) {
  if (!g.borrada) return;
  TChartSeries* s = c->Series(0);
  s->Clear();
  c->Title->Text->Clear();
  if (g.tituloLeyenda) c->Legend->Title->SetCaption(*g.tituloLeyenda);
  for (const desglose::Porcion& p : g.porciones) s->AddXY(p.x, p.valor, p.etiqueta, Color(p.color));
  for (const std::string& t : g.titulo) c->Title->Text->Add(t);
}

constexpr const char* kPistaCopiar = "Pone el contenido del gráfico en el portapapeles";

}  // namespace

void TResultadosT::CrearDetalle() {
  TWinControl* p = Panel39;
  RGTipoSalida = Crear<TRadioGroup>(p, "RGTipoSalida", 10, 4, 560, 64);
  RGTipoSalida->SetCaption("Tipo de resultado");
  RGTipoSalida->SetColumns(3);
  RGTipoSalida->Items->Assign(std::vector<std::string>{"Demanda", "Emisiones", "Energía Primaria",
                                                       "E.Primaria Renovable", "E.Primaria No Renovable",
                                                       "Vectores Energéticos"});
  RadioGroup7 = Crear<TRadioGroup>(p, "RadioGroup7", 580, 4, 460, 64);
  RadioGroup7->SetCaption("Servicios");
  RadioGroup7->SetColumns(3);
  RadioGroup7->Items->Assign(std::vector<std::string>{"Totales", "Calefac / Refrig.", "Calefac + Refrig."});
  RBTipoAnalisis = Crear<TRadioGroup>(p, "RBTipoAnalisis", 10, 72, 760, 44);
  RBTipoAnalisis->SetCaption("Detalle");
  RBTipoAnalisis->SetColumns(5);
  RBTipoAnalisis->Items->Assign(
      std::vector<std::string>{"Globales", "Elementos", "Cerr.Opacos", "Huecos Grupos", "Huecos Orient."});
  RGServicio2 = Crear<TRadioGroup>(p, "RGServicio2", 10, 72, 760, 44);
  RGServicio2->SetCaption("Detalle");
  RGServicio2->Items->Add("Global");
  // Set before the handlers are bound: nothing is drawn yet.
  RGTipoSalida->SetItemIndex(1);
  RadioGroup7->SetItemIndex(0);
  RBTipoAnalisis->SetItemIndex(0);
  RGServicio2->SetItemIndex(0);
  RBTipoAnalisis->Hide();
  RGServicio2->Hide();

  PanelCalefaccion = PanelBlanco(p, "PanelCalefaccion", 10, 124, 600, 620);
  PanelRefrigeracion = PanelBlanco(p, "PanelRefrigeracion", 620, 124, 600, 620);
  PanelTotal = PanelBlanco(p, "PanelTotal", 10, 124, 1210, 620);
  Chart1 = GraficaTarta(PanelCalefaccion, "Chart1", "PieSeries4", true);
  Chart2 = GraficaTarta(PanelRefrigeracion, "Chart2", "PieSeries1", true);
  Chart3 = GraficaTarta(PanelTotal, "Chart3", "PieSeries5", false);
  BitBtn35 = Boton(Chart1, "BitBtn35", "Copiar", 6, kPistaCopiar);
  BitBtn36 = Boton(Chart1, "BitBtn36", "Vista previa", 74, nullptr);
  BitBtnCopiar2 = Boton(Chart2, "BitBtnCopiar2", "Copiar", 6, kPistaCopiar);
  BitBtnImprimir2 = Boton(Chart2, "BitBtnImprimir2", "Vista previa", 74, nullptr);
  BitBtn39 = Boton(Chart3, "BitBtn39", "Copiar", 6, kPistaCopiar);
  BitBtn41 = Boton(Chart3, "BitBtn41", "Vista previa", 74, nullptr);

  RGTipoSalida->OnClick = Metodo(this, &TResultadosT::RGTipoSalidaClick);
  RadioGroup7->OnClick = Metodo(this, &TResultadosT::RadioGroup7Click);
  RBTipoAnalisis->OnClick = Metodo(this, &TResultadosT::RBTipoAnalisisClick);
  RGServicio2->OnClick = Metodo(this, &TResultadosT::RGServicio2Click);
  BitBtn35->OnClick = Metodo(this, &TResultadosT::BitBtn35Click);
  BitBtnCopiar2->OnClick = Metodo(this, &TResultadosT::BitBtnCopiar2Click);
  BitBtn39->OnClick = Metodo(this, &TResultadosT::BitBtn39Click);
  BitBtn36->OnClick = Metodo(this, &TResultadosT::BitBtn36Click);
  BitBtnImprimir2->OnClick = Metodo(this, &TResultadosT::BitBtnImprimir2Click);
  BitBtn41->OnClick = Metodo(this, &TResultadosT::BitBtn41Click);
}

// The sub-tab strip shows the page through the window's page table.
void TResultadosT::TabSheet4Show(TObject*) { RefrescarPagina(PaginaResultados::Detalle); }

void TResultadosT::RGServicio2Click(TObject*) { RellenarDetalleElementos(); }

void TResultadosT::RBTipoAnalisisClick(TObject*) {
  RGTipoSalida->Show();
  RadioGroup7->Show();
  RBTipoAnalisis->Show();
  if (RGTipoSalida->ItemIndex() == 5) {
    RBTipoAnalisis->Hide();
    RadioGroup7->Hide();
  }
  if (RadioGroup7->ItemIndex() == 0) RBTipoAnalisis->Hide();
  RellenarDetalleElementos();
}

void TResultadosT::RadioGroup7Click(TObject* Sender) { RBTipoAnalisisClick(Sender); }

void TResultadosT::RGTipoSalidaClick(TObject*) {
  RGTipoSalida->Show();
  RadioGroup7->Show();
  RBTipoAnalisis->Show();
  if (RGTipoSalida->ItemIndex() != 5) {
    RGServicio2->Hide();
    if (RadioGroup7->ItemIndex() == 0) RBTipoAnalisis->Hide();
    RellenarDetalleElementos();
    return;
  }
  const bool terciario =
      Form1 != nullptr && Form1->Gestor && Form1->Gestor->activo != nullptr &&
      Form1->Gestor->activo->GetDatosGenerales().PerfilUso >= 3;
  RGServicio2->Items->Clear();
  RGServicio2->SetColumns(terciario ? 6 : 5);
  std::vector<std::string> servicios = {"Total", "ACS", "Calefacción", "Refrigeración", "Ventilación"};
  if (terciario) servicios.emplace_back("Iluminación");
  RGServicio2->Items->Assign(servicios);
  RadioGroup7->SetItemIndex(0);
  // The list was emptied: choosing its first item is a change, and its
  // click draws the tab.
  RBTipoAnalisis->Hide();
  RadioGroup7->Hide();
  RGServicio2->Show();
  RGServicio2->SetItemIndex(0);
}

void TResultadosT::RellenarDetalleElementos() {
  if (Form1 == nullptr || !Form1->Gestor || Form1->Gestor->activo == nullptr) return;
  const Edificio& e = *Form1->Gestor->activo;
  if (e.GetCalculo() == nullptr) return;
  const desglose::Salida clave = desglose::ClaveSalida(RGTipoSalida->ItemIndex());
  const BaseCalculo b = e.GetCalculo()->Base();
  const desglose::Factores factores = desglose::FactoresConversion(b, clave);
  const int modo = RadioGroup7->ItemIndex();
  const bool totales = modo == 0 || clave == desglose::Salida::Fuentes;

  if (totales) {
    const desglose::Selectores actuales{RGSeleccion->ItemIndex(), RGTipoResultado->ItemIndex(),
                                        RGServicioMes->ItemIndex()};
    desglose::Selectores finales = actuales;
    const desglose::Vista v = desglose::VistaTotales(clave, RGServicio2->ItemIndex(), e, Tablas, actuales, finales);
    Dibujar(Chart3, v.total);
    // The monthly tab stays as the last read left it.
    RGSeleccion->SetItemIndex(finales.seleccion);
    RGTipoResultado->SetItemIndex(finales.tipo);
    RGServicioMes->SetItemIndex(finales.servicio);
    RellenarTablasMensuales();
  } else if (modo == desglose::kSeparados || modo == desglose::kJuntos) {
    for (TChart* c : {Chart1, Chart2, Chart3}) c->Hide();
    desglose::Entradas entradas;
    desglose::EntradasDe(e, entradas);
    const desglose::Clases clases = desglose::CalcularClases(entradas);
    const auto analisis = static_cast<desglose::Analisis>(std::clamp(RBTipoAnalisis->ItemIndex(), 0, 4));
    const desglose::Vista v = desglose::VistaElementos(entradas, clases, factores, clave, modo, analisis);
    Dibujar(Chart1, v.calefaccion);
    Dibujar(Chart2, v.refrigeracion);
    Dibujar(Chart3, v.total);
  }

  const bool separados = modo == desglose::kSeparados && !totales;
  for (TControl* c : std::initializer_list<TControl*>{PanelCalefaccion, PanelRefrigeracion, Chart1, Chart2})
    c->SetVisible(separados);
  for (TControl* c : std::initializer_list<TControl*>{PanelTotal, Chart3}) c->SetVisible(!separados);
}

void TResultadosT::BitBtn35Click(TObject*) { Chart1->CopyToClipboardBitmap(); }
void TResultadosT::BitBtnCopiar2Click(TObject*) { Chart2->CopyToClipboardBitmap(); }
void TResultadosT::BitBtn39Click(TObject*) { Chart3->CopyToClipboardBitmap(); }

void TResultadosT::BitBtn36Click(TObject*) {
  ChartPreviewer1->SetChart(Chart1);
  ChartPreviewer1->Execute();
}
void TResultadosT::BitBtnImprimir2Click(TObject*) {
  ChartPreviewer1->SetChart(Chart2);
  ChartPreviewer1->Execute();
}
void TResultadosT::BitBtn41Click(TObject*) {
  ChartPreviewer1->SetChart(Chart3);
  ChartPreviewer1->Execute();
}
