// Certification of a six-building project (the base building and five
// variants), each tertiary building with its reference building: the whole
// run, work files included, over a copy of the program folder the build lays
// out. Reports the wall time per building simulated and the peak memory of
// the process.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/motor.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/model/edificio.h"
#include "app/model/gestor_edif_activo.h"
#include "app/model/ventana_principal.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace fs = std::filesystem;

namespace {

// Peak resident memory of the process (VmHWM), in MB; 0 when unknown.
double MemoriaPicoMB() {
  std::ifstream f("/proc/self/status");
  std::string linea;
  while (std::getline(f, linea))
    if (linea.rfind("VmHWM:", 0) == 0) return rtl::ParseNumberPrefix(linea.substr(6)) / 1024.0;
  return 0.0;
}

class Entorno {
 public:
  Entorno() {
    std::random_device rd;
    carpeta_ = fs::temp_directory_path() / ("pv_bench_resultados_" + std::to_string(::getpid()) + "_" + rtl::FormatDecimals(rd(), 0));
    for (const char* t : proyecto_prueba::kFicherosDelPrograma) {
      const fs::path origen = fs::path(PV_BIN_DIR) / t;
      if (!fs::exists(origen)) {
        falta_ = origen.string();
        return;
      }
      fs::create_directories((carpeta_ / t).parent_path());
      fs::copy_file(origen, carpeta_ / t);
    }
    rtl::InstalarHost(&host_);
    InstalarMotorCalculo();
    ventana_ = std::make_unique<VentanaPrincipal>();
    ventana_->CarpetaPrograma = carpeta_.string();
    Form1 = ventana_.get();
  }
  ~Entorno() {
    Form1 = nullptr;
    ventana_.reset();
    std::error_code ec;
    fs::remove_all(carpeta_, ec);
  }
  const std::string& Falta() const { return falta_; }

  // A new project: "Viejo" of use `perfil` and five variants.
  void Proyecto(int perfil) {
    GestorEdifActivo& g = *ventana_->Gestor;
    g.Reiniciar();
    proyecto_prueba::PrepararEdificio(*g.GetEdificio("Viejo"), perfil);
    for (int i = 1; i <= 5; ++i) {
      g.ActivarEdificio("Viejo");
      g.DuplicarActivo();
      proyecto_prueba::MejorarMuros(*g.GetEdificio("Mejora_" + std::to_string(i)), i);
    }
    ventana_->PonerIndice("RGEdificio", 0);
    g.ActivarEdificio("Viejo");
  }
  void BorrarResultados() {
    for (const char* n : {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"})
      ventana_->Gestor->GetEdificio(n)->InvalidarResultados();
  }
  rtl::RecordingHost& Host() { return host_; }

 private:
  fs::path carpeta_;
  std::string falta_;
  rtl::RecordingHost host_;
  std::unique_ptr<VentanaPrincipal> ventana_;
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
