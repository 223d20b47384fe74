// A year of hours on a line chart: filling the series point by point, and
// filling it and drawing the chart into a picture (what a redraw of the
// hourly chart and its copy cost). Runs without a screen.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>
#include <cstdlib>

#include "platform/ui/kit.h"

namespace {

void Llenar(ui::TChartSeries* s) {
  s->Clear();
  for (int h = 1; h <= 8760; ++h) s->AddXY(h, 20 + 6 * std::sin(h / 1400.0) + 2 * std::sin(h * 0.2618), "", ui::clRed);
}

void BM_LlenarLinea8760(benchmark::State& state) {
  ui::TForm f("Form1");
  auto* c = ui::Crear<ui::TChart>(&f, "Chart8", 0, 0, 1000, 400);
  auto* s = new ui::TLineSeries(c, "Series14");
  for (auto _ : state) {
    Llenar(s);
    benchmark::DoNotOptimize(s->Count());
  }
  state.SetItemsProcessed(state.iterations() * 8760);
}
BENCHMARK(BM_LlenarLinea8760)->Unit(benchmark::kMillisecond);

void BM_LlenarYDibujarLinea8760(benchmark::State& state) {
  ui::TForm f("Form1");
  auto* c = ui::Crear<ui::TChart>(&f, "Chart8", 0, 0, 1000, 400);
  c->Title->Text->Add("Anual");
  c->BottomAxis->Title->SetCaption("hora del año");
  auto* s = new ui::TLineSeries(c, "Series14");
  for (auto _ : state) {
    Llenar(s);
    QImage img = c->Imagen();
    benchmark::DoNotOptimize(img.constBits());
  }
  state.SetItemsProcessed(state.iterations() * 8760);
}
BENCHMARK(BM_LlenarYDibujarLinea8760)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
