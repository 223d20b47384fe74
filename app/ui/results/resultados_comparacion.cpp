// The tab "Comparación": seven bar charts and a rating column that set each
// building against its base ("Base" for the project's variants, an added
// building for its copies), from the results each building's calculation
// block holds. What they show comes from
// reglas_comparacion; here the controls are laid out and filled.

#include "app/engine/calculo.h"
#include "app/model/gestor_edif_activo.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/reglas_comparacion.h"
#include "app/ui/results/resultados.h"

using namespace ui;
namespace rc = reglas_comparacion;

namespace {

constexpr const char* kPistaCopiar = "Pone el contenido del gráfico en el portapapeles";

TChart* GraficaBarras(TWinControl* padre, const char* nombre, const char* serie, int x, int y, int w, int h) {
  auto* c = Crear<TChart>(padre, nombre, x, y, w, h);
  c->SetColor(clWhite);
  c->SetView3D(false);
  c->Legend->SetVisible(false);
  auto* s = new TBarSeries(c, serie);
  // Two decimals, as the rating line and the other windows write them:
  // "33,20", not "33,2".
  s->SetValueFormat("#,##0.00");
  s->Marks->SetVisible(true);
  s->Marks->SetStyle(smsValue);
  return c;
}

// The copy button above the preview button, at the chart's lower left corner.
void Botones(TChart* c, TBitBtn*& copiar, const char* nombreCopiar, TBitBtn*& previa, const char* nombrePrevia) {
  copiar = Crear<TBitBtn>(c, nombreCopiar, 2, c->Height() - 40, 46, 18);
  copiar->SetCaption("Copiar");
  copiar->SetHint(kPistaCopiar);
  copiar->SetShowHint(true);
  previa = Crear<TBitBtn>(c, nombrePrevia, 2, c->Height() - 20, 46, 18);
  previa->SetCaption("Vista");
  for (TBitBtn* b : {copiar, previa}) b->Font->SetHeight(-9);
  // The left axis, its numbers and title, start right of the buttons.
  c->SetMarginLeft(copiar->Left() + copiar->Width());
}

TLabel* Linea(TWinControl* padre, const char* nombre, const char* texto, int y, TColor color) {
  auto* l = Crear<TLabel>(padre, nombre, 900, y, 330, 22);
  l->SetAutoSize(false);
  l->SetCaption(texto);
  l->Font->SetName("Verdana");
  l->Font->SetHeight(-16);
  l->Font->SetStyle({fsBold});
  l->Font->SetColor(color);
  return l;
}

}  // namespace

void TResultadosT::CrearComparacion() {
  TWinControl* p = Panel1;
  // Top row: the demand charts, the selectors, the rating column.
  ChartDemandaCale = GraficaBarras(p, "ChartDemandaCale", "BarSeries1", 8, 8, 300, 250);
  ChartDemandaRefri = GraficaBarras(p, "ChartDemandaRefri", "BarSeries2", 316, 8, 300, 250);
  ChartDemandaCale->Title->Text->Add(rc::kTituloDemandaCale);
  ChartDemandaRefri->Title->Text->Add(rc::kTituloDemandaRefri);
  for (TChart* c : {ChartDemandaCale, ChartDemandaRefri}) c->LeftAxis->Title->SetCaption(rc::kEjeDemanda);

  RGTipoResul = Crear<TRadioGroup>(p, "RGTipoResul", 632, 8, 240, 150);
  RGTipoResul->SetCaption("Tipo resultado");
  RGTipoResul->Items->Assign(std::vector<std::string>{"Energía final", "Energía primaria",
                                                      "Energía primaria no renovable", "Energía primaria renovable",
                                                      "Emisiones CO2"});
  RGTipoValor = Crear<TRadioGroup>(p, "RGTipoValor", 632, 166, 240, 66);
  RGTipoValor->SetCaption("Tipo valor");
  RGTipoValor->Items->Assign(std::vector<std::string>{"Valor absoluto", "Porcentaje ahorro"});
  // Set before the handlers are bound: nothing is drawn yet.
  RGTipoResul->SetItemIndex(4);
  RGTipoValor->SetItemIndex(0);
  LabelAvisoComparacion = Crear<TLabel>(p, "LabelAvisoComparacion", 632, 238, 250, 18);
  LabelAvisoComparacion->SetAutoSize(false);
  LabelAvisoComparacion->SetCaption(rc::kAvisoBaseSinResultados);
  LabelAvisoComparacion->Font->SetStyle({fsBold});
  LabelAvisoComparacion->Font->SetColor(clRed);
  LabelAvisoComparacion->Hide();

  Label219 = Linea(p, "Label219", "Calificación", 16, clBlack);
  TLabel** lineas[rc::kMaxEdificios] = {&LabelLetraActual,    &LabelLetraMejorado1, &LabelLetraMejorado2,
                                        &LabelLetraMejorado3, &LabelLetraMejorado4, &LabelLetraMejorado5};
  const char* nombres[rc::kMaxEdificios] = {"LabelLetraActual",    "LabelLetraMejorado1", "LabelLetraMejorado2",
                                            "LabelLetraMejorado3", "LabelLetraMejorado4", "LabelLetraMejorado5"};
  for (int k = 0; k < rc::kMaxEdificios; ++k)
    *lineas[k] =
        Linea(p, nombres[k], "Ahorro", 52 + 32 * k, ColorDeRGB(rc::kPuestos[static_cast<std::size_t>(k)].colorLinea));

  // Heating, cooling, hot water and ventilation; the total centred below.
  ChartEmisionesCale = GraficaBarras(p, "ChartEmisionesCale", "BarSeries3", 8, 266, 300, 250);
  ChartEmisionesRefri = GraficaBarras(p, "ChartEmisionesRefri", "BarSeries4", 316, 266, 300, 250);
  ChartEmisionesACS = GraficaBarras(p, "ChartEmisionesACS", "BarSeries5", 624, 266, 300, 250);
  ChartEmisionesVent = GraficaBarras(p, "ChartEmisionesVent", "BarSeries6", 932, 266, 300, 250);
  ChartEmisionesTotales = GraficaBarras(p, "ChartEmisionesTotales", "BarSeries7", 420, 524, 400, 250);
  ChartEmisionesVent->Hide();

  Botones(ChartDemandaCale, BitBtn42, "BitBtn42", BitBtn43, "BitBtn43");
  Botones(ChartDemandaRefri, BitBtn46, "BitBtn46", BitBtn47, "BitBtn47");
  Botones(ChartEmisionesCale, BitBtn44, "BitBtn44", BitBtn45, "BitBtn45");
  Botones(ChartEmisionesRefri, BitBtn48, "BitBtn48", BitBtn49, "BitBtn49");
  Botones(ChartEmisionesACS, BitBtn50, "BitBtn50", BitBtn51, "BitBtn51");
  Botones(ChartEmisionesVent, BitBtn13, "BitBtn13", BitBtn14, "BitBtn14");
  Botones(ChartEmisionesTotales, BitBtn52, "BitBtn52", BitBtn53, "BitBtn53");

  RGTipoResul->OnClick = Metodo(this, &TResultadosT::RGTipoResulClick);
  RGTipoValor->OnClick = Metodo(this, &TResultadosT::RGTipoResulClick);
  BitBtn13->OnClick = Metodo(this, &TResultadosT::BitBtn13Click);
  BitBtn14->OnClick = Metodo(this, &TResultadosT::BitBtn14Click);
  BitBtn42->OnClick = Metodo(this, &TResultadosT::BitBtn42Click);
  BitBtn43->OnClick = Metodo(this, &TResultadosT::BitBtn43Click);
  BitBtn44->OnClick = Metodo(this, &TResultadosT::BitBtn44Click);
  BitBtn45->OnClick = Metodo(this, &TResultadosT::BitBtn45Click);
  BitBtn46->OnClick = Metodo(this, &TResultadosT::BitBtn46Click);
  BitBtn47->OnClick = Metodo(this, &TResultadosT::BitBtn47Click);
  BitBtn48->OnClick = Metodo(this, &TResultadosT::BitBtn48Click);
  BitBtn49->OnClick = Metodo(this, &TResultadosT::BitBtn49Click);
  BitBtn50->OnClick = Metodo(this, &TResultadosT::BitBtn50Click);
  BitBtn51->OnClick = Metodo(this, &TResultadosT::BitBtn51Click);
  BitBtn52->OnClick = Metodo(this, &TResultadosT::BitBtn52Click);
  BitBtn53->OnClick = Metodo(this, &TResultadosT::BitBtn53Click);
}

void TResultadosT::RGTipoResulClick(TObject*) { CompararVariantes(); }

void TResultadosT::CompararVariantes() {
  TChart* const graficas[rc::kNumGraficas] = {ChartDemandaCale,   ChartDemandaRefri,  ChartEmisionesVent,
                                              ChartEmisionesCale, ChartEmisionesRefri, ChartEmisionesACS,
                                              ChartEmisionesTotales};
  for (TChart* c : graficas) {
    c->Hide();
    c->Series(0)->Clear();
  }
  if (Form1 == nullptr || !Form1->Gestor) return;
  const GestorEdifActivo& gestor = *Form1->Gestor;

  // Each building's figures read from its block; no building is activated.
  // Each building's totals count the services its own certification counts.
  std::vector<rc::Cifras> cifras;
  const int n = std::min(gestor.NumEdificios(), rc::kMaxEdificios);
  for (int k = 1; k <= n; ++k) {
    const Edificio* e = gestor.GetEdificio(rc::kPuestos[static_cast<std::size_t>(k - 1)].nombre);
    const calculo* c = e != nullptr ? e->GetCalculo() : nullptr;
    if (c == nullptr) {
      cifras.emplace_back();
      continue;
    }
    cifras.push_back(
        rc::CifrasDe(c->Base(), resultados::ServiciosQueCuenta(*e, c->Base()), e->GetDatosGenerales().ModoTrabajo));
    // Its savings against the building it is rated against.
    const Edificio* base = gestor.OrigenReferencia(e);
    for (int j = 0; j < n; ++j)
      if (gestor.GetEdificio(rc::kPuestos[static_cast<std::size_t>(j)].nombre) == base) cifras.back().base = j;
  }

  const rc::VistaComparacion vista = rc::Comparar(cifras, RGTipoResul->ItemIndex(), RGTipoValor->ItemIndex());
  for (int g = 0; g < rc::kNumGraficas; ++g) {
    const rc::VistaGrafica& v = vista.graficas[static_cast<std::size_t>(g)];
    TChart* c = graficas[g];
    if (v.conTitulo) {
      c->Title->Text->Clear();
      c->Title->Text->Add(v.titulo);
    }
    if (v.conTitulo || g == rc::DemandaCale || g == rc::DemandaRefri) c->LeftAxis->Title->SetCaption(v.tituloEje);
    TChartSeries* s = c->Series(0);
    for (const rc::Barra& b : v.barras) s->AddXY(b.x, b.valor, b.etiqueta, ColorDeRGB(b.color));
  }

  Label219->SetVisible(vista.calificacionVisible);
  TLabel* const lineas[rc::kMaxEdificios] = {LabelLetraActual,    LabelLetraMejorado1, LabelLetraMejorado2,
                                             LabelLetraMejorado3, LabelLetraMejorado4, LabelLetraMejorado5};
  for (int k = 0; k < rc::kMaxEdificios; ++k) {
    const rc::LineaCalificacion& l = vista.lineas[static_cast<std::size_t>(k)];
    if (l.visible) lineas[k]->SetCaption(l.texto);
    lineas[k]->SetVisible(l.visible);
  }
  LabelAvisoComparacion->SetVisible(vista.baseSinResultados);
  for (TChart* c : graficas) c->Show();
}

// ---------------------------------------------------------------------------
// Copy and preview
// ---------------------------------------------------------------------------

void TResultadosT::CopiarGrafica(TChart* c) { c->CopyToClipboardBitmap(); }

void TResultadosT::PrevisualizarGrafica(TChart* c) {
  ChartPreviewer1->SetChart(c);
  ChartPreviewer1->Execute();
}

void TResultadosT::BitBtn42Click(TObject*) { CopiarGrafica(ChartDemandaCale); }
void TResultadosT::BitBtn43Click(TObject*) { PrevisualizarGrafica(ChartDemandaCale); }
void TResultadosT::BitBtn46Click(TObject*) { CopiarGrafica(ChartDemandaRefri); }
void TResultadosT::BitBtn47Click(TObject*) { PrevisualizarGrafica(ChartDemandaRefri); }
void TResultadosT::BitBtn44Click(TObject*) { CopiarGrafica(ChartEmisionesCale); }
void TResultadosT::BitBtn45Click(TObject*) { PrevisualizarGrafica(ChartEmisionesCale); }
void TResultadosT::BitBtn48Click(TObject*) { CopiarGrafica(ChartEmisionesRefri); }
void TResultadosT::BitBtn49Click(TObject*) { PrevisualizarGrafica(ChartEmisionesRefri); }
void TResultadosT::BitBtn50Click(TObject*) { CopiarGrafica(ChartEmisionesACS); }
void TResultadosT::BitBtn51Click(TObject*) { PrevisualizarGrafica(ChartEmisionesACS); }
void TResultadosT::BitBtn13Click(TObject*) { CopiarGrafica(ChartEmisionesVent); }
void TResultadosT::BitBtn14Click(TObject*) { PrevisualizarGrafica(ChartEmisionesVent); }
void TResultadosT::BitBtn52Click(TObject*) { CopiarGrafica(ChartEmisionesTotales); }
void TResultadosT::BitBtn53Click(TObject*) { PrevisualizarGrafica(ChartEmisionesTotales); }
