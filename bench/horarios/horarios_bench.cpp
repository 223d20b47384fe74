// The hourly results viewer's reads: opening a building's pair of work
// files, one variable over the 8760 hours of a chart, and the ten columns of
// a numeric table, from the work files a certification run of the test
// building leaves (a copy of the program folder the build lays out).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/horarios/horarios_ficheros.h"
#include "app/engine/horarios/horarios_lector.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/model/edificio.h"
#include "app/model/gestor_edif_activo.h"
#include "app/model/ventana_principal.h"
#include "bench/results/entorno_programa.h"


namespace {

// A certified tertiary building whose work files stay for the benchmarks.
class Entorno {
 public:
  Entorno() : programa_("pv_bench_horarios_") {
    if (!programa_.Falta().empty()) {
      falta_ = programa_.Falta();
      return;
    }
    VentanaPrincipal& v = programa_.Ventana();
    proyecto_prueba::PrepararEdificio(*v.Gestor->GetEdificio("Viejo"), 4);
    v.Gestor->ActivarEdificio("Viejo");
    ::Certificacion c;
    if (c.CertificarVariantes() != ::Certificacion::Resultado::Completa) falta_ = "la certificación no terminó";
  }
  const std::string& Falta() const { return falta_; }
  Edificio& Mostrado() { return *programa_.Ventana().Gestor->activo; }

 private:
  bench_resultados::EntornoPrograma programa_;
  std::string falta_;
};

Entorno& ElEntorno() {
  static Entorno e;
  return e;
}

const char* const kColumnas[] = {
    "Temp.seca TSE(ºC)",          "Hum.específica WE(gr/kg)",       "Rad.total Sur RTS(kWh/m2)",
    "Caudal ventilación QV(m3/h)", "Calor equipos DEQU(kWh)",        "Demanda calef+refrig. DT(kWh)",
    "Temp.húmeda local THL(ºC)",  "Termostato Calefacción TCR(ºC)", "Caudal aire exterior CAE(m3/h)",
    "Consumo defecto CCALD(kWh)",
};

void BM_AbrirFicheros(benchmark::State& state) {
  Entorno& e = ElEntorno();
  if (!e.Falta().empty()) return state.SkipWithError(("falta " + e.Falta()).c_str());
  for (auto _ : state) {
    horarios::FicherosHorarios f = horarios::AbrirFicherosHorarios(e.Mostrado());
    if (!f.Abiertos()) return state.SkipWithError("no se abrieron los ficheros de trabajo");
    benchmark::DoNotOptimize(f.prueba.nChildNode());
  }
}

// The year of one variable, as a chart reads it (files already open).
void BM_UnaVariableAnual(benchmark::State& state, const char* texto) {
  Entorno& e = ElEntorno();
  if (!e.Falta().empty()) return state.SkipWithError(("falta " + e.Falta()).c_str());
  const horarios::FicherosHorarios f = horarios::AbrirFicherosHorarios(e.Mostrado());
  if (!f.Abiertos()) return state.SkipWithError("no se abrieron los ficheros de trabajo");
  int conValor = 0;
  for (auto _ : state) {
    horarios::LectorVariables lector(e.Mostrado(), f.prueba, f.pruebaBis);
    const horarios::VariableHoraria v = lector.Resolver(texto);
    float suma = 0.0f;
    conValor = 0;
    for (int h = 1; h <= 8760; ++h) {
      float x = 0.0f;
      conValor += lector.Leer(v, h, &x);
      suma += x;
    }
    benchmark::DoNotOptimize(suma);
  }
  // Hours with a value: all of them, or the run did not write the variable.
  state.counters["horas_con_valor"] = conValor;
  state.counters["horas_por_s"] = benchmark::Counter(8760.0 * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_UnaVariableAnual, TSE, "Temp.seca TSE(ºC)")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnaVariableAnual, RTS, "Rad.total Sur RTS(kWh/m2)")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnaVariableAnual, THL, "Temp.húmeda local THL(ºC)")->Unit(benchmark::kMicrosecond);

// The ten columns of a numeric table: opening the pair and reading every
// hour. (The test building has no hot-water system, so its zones and
// installations file carries no installation outputs.)
void BM_TablaDiezColumnas(benchmark::State& state) {
  Entorno& e = ElEntorno();
  if (!e.Falta().empty()) return state.SkipWithError(("falta " + e.Falta()).c_str());
  for (auto _ : state) {
    const horarios::FicherosHorarios f = horarios::AbrirFicherosHorarios(e.Mostrado());
    if (!f.Abiertos()) return state.SkipWithError("no se abrieron los ficheros de trabajo");
    horarios::LectorVariables lector(e.Mostrado(), f.prueba, f.pruebaBis);
    std::vector<horarios::VariableHoraria> columnas;
    for (const char* t : kColumnas) columnas.push_back(lector.Resolver(t));
    float suma = 0.0f;
    for (int h = 1; h <= 8760; ++h)
      for (const horarios::VariableHoraria& v : columnas) suma += lector.Leer(v, h);
    benchmark::DoNotOptimize(suma);
  }
}

BENCHMARK(BM_AbrirFicheros)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablaDiezColumnas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
