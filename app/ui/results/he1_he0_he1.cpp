// HE0 and HE1 tabs: the engine's check of the active building put on the
// labels, grids and charts, with the highlights its flags call for.

#include "app/engine/calculo.h"
#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/entry/rutinas/basicas/textos_mostrados.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/he1.h"
#include "app/ui/results/he1_ventana_comun.h"

using namespace ui;

namespace {

// The chart's first series holds exactly the points given.
void PonerPuntos(TChart* c, const std::vector<cumplimiento::PuntoGrafica>& puntos) {
  c->Hide();
  if (c->SeriesCount() > 0) {
    TChartSeries* s = c->Series(0);
    s->Clear();
    for (const cumplimiento::PuntoGrafica& p : puntos) s->AddXY(p.x, p.y, p.etiqueta, he1v::Color(p.color));
  }
  c->Show();
}

// The limit bar's grey, apart from the verdict colours of the building's.
constexpr cumplimiento::ColorRGB kColorLimite{128, 128, 128};

// HE0: the building's bar ("Real") is red over its limit (the first bar)
// and green within it; the limit is grey, so neither verdict looks like it.
void PonerPuntosHE0(TChart* c, std::vector<cumplimiento::PuntoGrafica> puntos) {
  if (!puntos.empty()) {
    puntos.front().color = kColorLimite;
    for (std::size_t i = 1; i < puntos.size(); ++i)
      puntos[i].color = he1v::ColorVeredicto(puntos[i].y > puntos.front().y);
  }
  PonerPuntos(c, puntos);
}

}  // namespace

void THE1::ComprobarHE1() {
  TForm1& f = Principal();
  Edificio* e = f.Gestor->activo;
  if (e == nullptr) return;
  const cumplimiento::ComprobacionHE1 r = cumplimiento::ComprobarHE1(*e, f.Gestor->NombreActivo());
  // The check may have stored figures into the calculation block.
  if (e->GetCalculo() != nullptr) base_ = e->GetCalculo()->Base();

  // HE0 and "Demanda".
  LDemandaRealCalef->SetCaption(r.LDemandaRealCalef);
  LDemandaRealRefrig->SetCaption(r.LDemandaRealRefrig);
  LabelDemandaVMG->Hide();
  LConsumoLimiteEnergiaprimaria->SetCaption(r.LConsumoLimiteEnergiaprimaria);
  LConsumoLimiteEnergiaprimariaTotal->SetCaption(r.LConsumoLimiteEnergiaprimariaTotal);
  LNHFCalor->SetCaption(r.LNHFCalor);
  LNHFFrio->SetCaption(r.LNHFFrio);
  LNHFTotales->SetCaption(r.LNHFTotales);
  LConsumoRealEnergiaprimaria->SetCaption(r.LConsumoRealEnergiaprimaria);
  LConsumoRealEnergiaprimariaTotal->SetCaption(r.LConsumoRealEnergiaprimariaTotal);
  LHEHoras->SetCaption(r.LHEHoras);
  LHE01->SetCaption(r.LHE01);
  LHE0->SetCaption(r.LHE0);
  ChartHE1Cale->Hide();
  ChartHE1Refri->Hide();
  PonerPuntosHE0(ChartHE0, r.ChartHE0);
  PonerPuntosHE0(ChartHE01, r.ChartHE01);
  TSimplificado->SetHighlighted(r.resaltadoHE0);

  // "Valores Máximos".
  SGValorMaximo->SetColWidths(0, 480);
  SGValorMaximo->SetColWidths(1, 120);
  SGValorMaximo->SetColWidths(2, 120);
  SGValorMaximo->SetColWidths(3, 100);
  if (r.comprobado) he1v::PonerRejilla(SGValorMaximo, r.SGValorMaximo);
  else SGValorMaximo->LimpiarCeldas();
  LabelVMG->SetCaption(r.LabelVMG);

  // "K límite, qsol,julio/A, n50".
  for (TStringGrid* g : {SGKlimite, SGNV50limite}) {
    g->SetColWidths(0, 400);
    g->SetColWidths(1, 70);
    g->SetColWidths(2, 70);
  }
  for (int c = 0; c < 3; ++c) SGqjulio_A->SetColWidths(c, 80);
  if (r.comprobado) {
    he1v::PonerRejilla(SGKlimite, r.SGKlimite);
    he1v::PonerRejilla(SGNV50limite, r.SGNV50limite);
    he1v::PonerRejilla(SGqjulio_A, r.SGqjulio_A);
  } else {
    for (TStringGrid* g : {SGKlimite, SGNV50limite, SGqjulio_A}) g->LimpiarCeldas();
  }
  SGNV50limite->SetVisible(r.SGNV50limiteVisible);
  LabelKlimite3->SetCaption(r.LabelKlimite3);
  LabelKlimite2->SetCaption(r.LabelKlimite2);
  LabelKlimite4->SetCaption(r.LabelKlimite4);
  LabelKg1->SetCaption(r.LabelKg1);
  LabelKg->SetCaption(r.LabelKg);
  LabelVAlimite3->SetCaption(r.LabelVAlimite3);
  LabelVAlimite2->SetCaption(r.LabelVAlimite2);
  Labelnv52->SetCaption(r.Labelnv52);
  Labelnv50->SetCaption(r.Labelnv50);
  Labelq_A1->SetCaption(r.Labelq_A1);
  Labelq_A3->SetCaption(r.Labelq_A3);

  // "Condensaciones".
  SGCondensacion->SetColWidths(0, 125);
  SGCondensacion->SetColWidths(1, 185);
  SGCondensacion->SetColWidths(2, 50);
  for (int c = 3; c <= 13; ++c) SGCondensacion->SetColWidths(c, 41);
  SGCondensacion->SetColWidths(14, 48);  // room for "CAPA10"
  SGCondensacion->SetColWidths(15, 65);
  {
    const int anchos[5] = {250, 140, 40, 50, 100};
    for (int c = 0; c < 5; ++c) SGPuentes->SetColWidths(c, anchos[c]);
  }
  if (r.comprobado) {
    he1v::PonerRejilla(SGCondensacion, r.SGCondensacion);
    // Each construction named as the user knows it, not by its slot.
    for (int f = 1; f < SGCondensacion->RowCount(); ++f)
      SGCondensacion->SetCell(0, f,
                              basicas::TextoMostrado(basicas::ListaMostrada::Envolvente, SGCondensacion->Cell(0, f)));
    he1v::PonerRejilla(SGPuentes, r.SGPuentes);
  } else {
    SGCondensacion->LimpiarCeldas();
    SGPuentes->LimpiarCeldas();
  }
  LabelPTG->SetCaption(r.LabelPTG);
  LabelCCG->SetCaption(r.LabelCCG);

  // Highlights.
  Tlimite->SetHighlighted(r.resaltadoTlimite);
  TCondensacionesG->SetHighlighted(r.resaltadoCondensaciones);
  TMaximosG->SetHighlighted(r.resaltadoMaximos);
  TGeneral->SetHighlighted(r.resaltadoHE1);
}
