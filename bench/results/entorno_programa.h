#pragma once
// What the result benchmarks share: a copy of the program folder the build
// lays out, a recording host, the engine and a main window over that copy,
// and the peak memory of the process.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "app/engine/motor.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/model/ventana_principal.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace bench_resultados {

// Peak resident memory of the process (VmHWM), in MB; 0 when unknown.
inline double MemoriaPicoMB() {
  std::ifstream f("/proc/self/status");
  std::string linea;
  while (std::getline(f, linea))
    if (linea.rfind("VmHWM:", 0) == 0) return rtl::ParseNumberPrefix(linea.substr(6)) / 1024.0;
  return 0.0;
}

class EntornoPrograma {
 public:
  // `prefijo` names the temporary copy of the program folder.
  explicit EntornoPrograma(const std::string& prefijo) {
    namespace fs = std::filesystem;
    std::random_device rd;
    carpeta_ = fs::temp_directory_path() /
               (prefijo + std::to_string(::getpid()) + "_" + rtl::FormatDecimals(rd(), 0));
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
  ~EntornoPrograma() {
    Form1 = nullptr;
    ventana_.reset();
    std::error_code ec;
    std::filesystem::remove_all(carpeta_, ec);
  }
  EntornoPrograma(const EntornoPrograma&) = delete;
  EntornoPrograma& operator=(const EntornoPrograma&) = delete;

  // The program file that could not be copied; empty when all were.
  const std::string& Falta() const { return falta_; }
  VentanaPrincipal& Ventana() { return *ventana_; }
  rtl::RecordingHost& Host() { return host_; }

 private:
  std::filesystem::path carpeta_;
  std::string falta_;
  rtl::RecordingHost host_;
  std::unique_ptr<VentanaPrincipal> ventana_;
};

}  // namespace bench_resultados
