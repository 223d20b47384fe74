// The improvement study of one building with three measures (walls, a
// cooling unit, photovoltaic power), residential and tertiary, against the
// certification of the same building alone: wall time per case and per
// study, the study's own work per case (what is not engine runs), the runs
// made and the peak memory of the process.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/resultados_estudio.h"
#include "app/model/edificio.h"
#include "app/model/gestor_edif_activo.h"
#include "bench/results/entorno_programa.h"

namespace {

constexpr int kMedidas[] = {9, 53, 60};
constexpr int kNumMedidas = 3;

using bench_resultados::MemoriaPicoMB;

class Entorno : public bench_resultados::EntornoPrograma {
 public:
  Entorno() : EntornoPrograma("pv_bench_estudio_") {}

  // A project of one building of use `perfil`, the three measures marked.
  void Proyecto(int perfil) {
    GestorEdifActivo& g = *Ventana().Gestor;
    g.Reiniciar();
    Edificio& e = *g.GetEdificio("Viejo");
    proyecto_prueba::PrepararEdificio(e, perfil);
    EstudioModificaciones r = e.GetEstudioModificaciones();
    for (int n : kMedidas) r.Seleccionada()[static_cast<std::size_t>(n)] = 1.0f;
    e.SetEstudioModificaciones(r);
    Ventana().PonerIndice("RGEdificio", 0);
    g.ActivarEdificio("Viejo");
  }
  Edificio& Viejo() { return *Ventana().Gestor->GetEdificio("Viejo"); }
};

// The building alone, certified from scratch: the time of one building.
void Edificio1(benchmark::State& state, int perfil) {
  Entorno entorno;
  if (!entorno.Falta().empty()) {
    state.SkipWithError(("falta " + entorno.Falta()).c_str());
    return;
  }
  entorno.Proyecto(perfil);
  for (auto _ : state) {
    entorno.Viejo().InvalidarResultados();
    ::Certificacion c;
    if (c.CertificarVariantes() != ::Certificacion::Resultado::Completa) {
      state.SkipWithError("la certificación no terminó");
      return;
    }
  }
  state.counters["memoria_pico_MB"] = MemoriaPicoMB();
}

// The study of the building without results (its base case calculates).
void Estudio(benchmark::State& state, int perfil) {
  Entorno entorno;
  if (!entorno.Falta().empty()) {
    state.SkipWithError(("falta " + entorno.Falta()).c_str());
    return;
  }
  entorno.Proyecto(perfil);
  double propio = 0, total = 0;
  int casos = 0, edificio = 0, referencia = 0, vueltas = 0;
  for (auto _ : state) {
    entorno.Viejo().BorrarResultadosParaEstudio();
    EstudioMejoras estudio;
    const auto inicio = std::chrono::steady_clock::now();
    if (estudio.Ejecutar() != EstudioMejoras::Resultado::Completo) {
      state.SkipWithError("el estudio no terminó");
      return;
    }
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    total += t;
    propio += t - estudio.SegundosCalculo();
    casos += kNumMedidas + 2;
    edificio += estudio.SimulacionesEdificio();
    referencia += estudio.SimulacionesReferencia();
    ++vueltas;
  }
  if (vueltas == 0) return;
  state.counters["s_por_estudio"] = total / vueltas;
  state.counters["s_por_caso"] = total / casos;
  state.counters["ms_propios_por_caso"] = 1000.0 * propio / casos;
  state.counters["simulaciones_edificio"] = static_cast<double>(edificio) / vueltas;
  state.counters["simulaciones_referencia"] = static_cast<double>(referencia) / vueltas;
  state.counters["memoria_pico_MB"] = MemoriaPicoMB();
}

void BM_EdificioResidencial(benchmark::State& state) { Edificio1(state, 0); }
void BM_EdificioTerciario(benchmark::State& state) { Edificio1(state, 4); }
void BM_EstudioResidencial(benchmark::State& state) { Estudio(state, 0); }
void BM_EstudioTerciario(benchmark::State& state) { Estudio(state, 4); }

BENCHMARK(BM_EdificioResidencial)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_EstudioResidencial)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_EdificioTerciario)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_EstudioTerciario)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
