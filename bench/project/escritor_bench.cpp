// Writing the six-building project of the certification benchmark (the base
// building and five variants, tertiary): the writer's tree, and the tree
// written out as the project file's text; and the calculated project with
// the program's results source registered (the closing sections included;
// the certification runs once, before the measured loop).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/engine/motor.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/model/modelo.h"
#include "app/project/escritor/escritor.h"
#include "app/project/escritor/fuente_resultados.h"
#include "common/xml/xml.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace fs = std::filesystem;

namespace {

class Entorno {
 public:
  Entorno() {
    std::random_device rd;
    carpeta_ = fs::temp_directory_path() / ("pv_bench_escritor_" + rtl::FormatDecimals(rd(), 0));
    for (const char* t : proyecto_prueba::kFicherosDelPrograma) {
      const fs::path origen = fs::path(PV_BIN_DIR) / t;
      if (!fs::exists(origen)) {
        falta_ = origen.string();
        return;
      }
      fs::create_directories((carpeta_ / t).parent_path());
      fs::copy_file(origen, carpeta_ / t);
    }
    anterior_ = rtl::InstalarHost(&host_);
    InstalarMotorCalculo();
    ventana_ = std::make_unique<VentanaPrincipal>();
    ventana_->CarpetaPrograma = carpeta_.string();
    Form1 = ventana_.get();
    GestorEdifActivo& g = *ventana_->Gestor;
    g.Reiniciar();
    proyecto_prueba::PrepararEdificio(*g.GetEdificio("Viejo"), 4);
    for (int i = 1; i <= 5; ++i) {
      g.ActivarEdificio("Viejo");
      g.DuplicarActivo();
      proyecto_prueba::MejorarMuros(*g.GetEdificio("Mejora_" + std::to_string(i)), i);
    }
    ventana_->PonerIndice("RGEdificio", 0);
    g.ActivarEdificio("Viejo");
  }
  ~Entorno() {
    Form1 = nullptr;
    ventana_.reset();
    if (anterior_) rtl::InstalarHost(anterior_);
    std::error_code ec;
    fs::remove_all(carpeta_, ec);
  }
  const std::string& Falta() const { return falta_; }

 private:
  fs::path carpeta_;
  std::string falta_;
  rtl::RecordingHost host_;
  rtl::Host* anterior_ = nullptr;
  std::unique_ptr<VentanaPrincipal> ventana_;
};

XMLNode Documento() {
  XMLNode doc = XMLNode::createXMLTopNode("xml version=\"1.0\" encoding=\"UTF-8\"", 1);
  EscribirDatosProyecto(doc.addChild("DatosEnergeticosDelEdificio").addChild("DatosPersonalizados"));
  return doc;
}

void BM_EscribirArbol(benchmark::State& state) {
  Entorno entorno;
  if (!entorno.Falta().empty()) {
    state.SkipWithError(("falta " + entorno.Falta()).c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(Documento());
  state.counters["edificios"] = 6;
}

// The measured loop: the tree written out as the file's text.
void MedirTexto(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string texto = Documento().createXMLStdString(1);
    bytes = texto.size();
    benchmark::DoNotOptimize(texto.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_EscribirTexto(benchmark::State& state) {
  Entorno entorno;
  if (!entorno.Falta().empty()) {
    state.SkipWithError(("falta " + entorno.Falta()).c_str());
    return;
  }
  MedirTexto(state);
}

void BM_EscribirConResultados(benchmark::State& state) {
  Entorno entorno;
  if (!entorno.Falta().empty()) {
    state.SkipWithError(("falta " + entorno.Falta()).c_str());
    return;
  }
  ::Certificacion c;
  if (c.CertificarVariantes() != ::Certificacion::Resultado::Completa) {
    state.SkipWithError("la certificación no terminó");
    return;
  }
  RegistroFuenteResultados fuente;
  if (Documento().createXMLStdString(1).find("<OtrosIndicadores>") == std::string::npos) {
    state.SkipWithError("el proyecto se escribió sin los resultados");
    return;
  }
  MedirTexto(state);
}

BENCHMARK(BM_EscribirArbol)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EscribirTexto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EscribirConResultados)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
