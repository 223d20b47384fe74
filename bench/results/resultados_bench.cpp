// Certification of a six-building project (the base building and five
// variants), each tertiary building with its reference building: the whole
// run, work files included, over a copy of the program folder the build lays
// out. Reports the wall time per building simulated and the peak memory of
// the process.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/model/edificio.h"
#include "app/model/gestor_edif_activo.h"
#include "bench/results/entorno_programa.h"

namespace {

using bench_resultados::MemoriaPicoMB;

class Entorno : public bench_resultados::EntornoPrograma {
 public:
  Entorno() : EntornoPrograma("pv_bench_resultados_") {}

  // A new project: "Viejo" of use `perfil` and five variants.
  void Proyecto(int perfil) {
    GestorEdifActivo& g = *Ventana().Gestor;
    g.Reiniciar();
    proyecto_prueba::PrepararEdificio(*g.GetEdificio("Viejo"), perfil);
    for (int i = 1; i <= 5; ++i) {
      g.ActivarEdificio("Viejo");
      g.DuplicarActivo();
      proyecto_prueba::MejorarMuros(*g.GetEdificio("Mejora_" + std::to_string(i)), i);
    }
    Ventana().PonerIndice("RGEdificio", 0);
    g.ActivarEdificio("Viejo");
  }
  void BorrarResultados() {
    for (const char* n : {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"})
      Ventana().Gestor->GetEdificio(n)->InvalidarResultados();
  }
};

void Certificacion(benchmark::State& state, int perfil, int simulacionesPorVuelta) {
  Entorno entorno;
  if (!entorno.Falta().empty()) {
    state.SkipWithError(("falta " + entorno.Falta()).c_str());
    return;
  }
  entorno.Proyecto(perfil);
  int simulaciones = 0;
  for (auto _ : state) {
    entorno.BorrarResultados();
    ::Certificacion c;
    if (c.CertificarVariantes() != ::Certificacion::Resultado::Completa) {
      state.SkipWithError("la certificación no terminó");
      return;
    }
    simulaciones += simulacionesPorVuelta;
  }
  state.counters["s_por_edificio"] =
      benchmark::Counter(static_cast<double>(simulaciones), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["edificios_simulados"] = simulacionesPorVuelta;
  state.counters["memoria_pico_MB"] = MemoriaPicoMB();
}

// Six residential buildings: six simulations.
void BM_CertificacionResidencial(benchmark::State& state) { Certificacion(state, 0, 6); }
// Six tertiary buildings, each with its reference building: twelve.
void BM_CertificacionTerciaria(benchmark::State& state) { Certificacion(state, 4, 12); }

BENCHMARK(BM_CertificacionResidencial)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_CertificacionTerciaria)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
