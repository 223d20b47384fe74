// HE2 tab: the window's side of the fill (charts and grid) and the colours
// of the points.

#include "app/ui/main/form1.h"
#include "app/ui/results/he1.h"
#include "app/ui/results/he1_reglas.h"
#include "app/ui/results/he1_ventana_comun.h"

using namespace ui;

namespace {

void PonerGrafica(TChart* c, const he1::GraficaHE2& g, std::initializer_list<TChartSeries*> series) {
  c->Hide();
  c->Title->Text->Clear();
  c->SubTitle->Text->Clear();
  c->Foot->Text->Clear();
  for (const std::string& t : g.titulo) c->Title->Text->Add(t);
  for (const std::string& t : g.subtitulo) c->SubTitle->Text->Add(t);
  std::size_t i = 0;
  for (TChartSeries* s : series) {
    s->Clear();
    for (const cumplimiento::PuntoGrafica& p : g.series[i].puntos) s->AddXY(p.x, p.y, p.etiqueta, he1v::Color(p.color));
    ++i;
  }
}

}  // namespace

void THE1::RellenarResultadosHE2() {
  const Edificio& e = *Principal().Gestor->activo;
  const he1::VistaHE2 v =
      he1::RellenarResultadosHE2(he1::DatosHE2DelEdificio(e), RGTipoResultado->ItemIndex(), RGTipoEficiencia->ItemIndex());

  PonerGrafica(Chart6, v.demanda, {Cons_Calef, Cons_Refrig, Cons_ACS});
  for (TBarSeries* s : {Cons_Calef, Cons_Refrig, Cons_ACS}) s->Marks->SetVisible(CBValores->Checked());
  PonerGrafica(Chart5, v.eficiencia, {Calefaccion, Refrigeracion, ACS});
  Chart6->Show();
  Chart5->Show();

  for (int c = 0; c < 5; ++c) SGCoefPaso->SetColWidths(c, std::array<int, 5>{200, 160, 190, 210, 175}[c]);
  he1v::PonerRejilla(SGCoefPaso, v.coeficientes);
}

void THE1::RGTipoResultadoClick(TObject*) {
  if (creando_) return;
  RellenarResultadosHE2();
}

void THE1::CBValoresClick(TObject*) {
  if (creando_) return;
  RellenarResultadosHE2();
}
