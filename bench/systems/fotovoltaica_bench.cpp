// One photovoltaic computation of the systems window (store the inputs, sum
// the hourly model over the year, the temperature loss) on a building of
// climate zone D3 with two orientations. It runs on every enter and exit of
// the tab's fourteen edits, so it must stay far below 100 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/motor.h"
#include "app/model/edificio.h"
#include "app/model/gestor_edif_activo.h"
#include "app/model/ventana_principal.h"
#include "app/ui/systems/fotovoltaica.h"
#include "platform/rtl/host.h"

namespace fs = std::filesystem;

namespace {

void BM_CalcularProduccionFV(benchmark::State& state) {
  const fs::path met = fs::path(PV_SOURCE_DIR).parent_path() / "shared" / "data" / "climate" / "zonaD3.met";
  if (!fs::exists(met)) {
    state.SkipWithError(("falta " + met.string()).c_str());
    return;
  }
  const fs::path carpeta = fs::temp_directory_path() / ("pv_bench_fv_" + std::to_string(::getpid()));
  fs::create_directories(carpeta / "databaseCTE");
  fs::copy_file(met, carpeta / "databaseCTE" / "ZonaD3.met", fs::copy_options::overwrite_existing);
  rtl::RecordingHost host;
  rtl::InstalarHost(&host);
  InstalarMotorCalculo();
  {
    auto ventana = std::make_unique<VentanaPrincipal>();
    ventana->CarpetaPrograma = carpeta.string();
    Form1 = ventana.get();
    Edificio& e = *ventana->Gestor->activo;
    Localizacion l = e.GetLocalizacion();
    l.ZonaClimatica = "D3";
    l.Provincia = "Madrid";
    l.asnm = 667;
    e.SetLocalizacion(l);
    DatosGenerales d = e.GetDatosGenerales();
    d.CodigoPostal = "";
    e.SetDatosGenerales(d);
    if (e.GetCalculo() == nullptr || !e.GetCalculo()->LeerFicheroMet()) {
      state.SkipWithError("no se pudo leer el año D3");
    } else {
      equipos::EntradasFV x;
      x.potPico[0] = 3;
      x.azimut[0] = 12.6f;
      x.inclinacion[0] = 30;
      x.potPico[1] = 1.5f;
      x.azimut[1] = -90;
      x.inclinacion[1] = 45;
      x.suciedad = 4;
      x.conversor = 3;
      float anual = 0;
      // The computation stores into the building, so it cannot be optimised
      // away; DoNotOptimize on a float mangles the value with some compilers.
      for (auto _ : state) anual = equipos::CalcularProduccionFV(e, x).produccion.anual;
      state.counters["kWh_anuales"] = anual;
    }
    Form1 = nullptr;
  }
  std::error_code ec;
  fs::remove_all(carpeta, ec);
}

BENCHMARK(BM_CalcularProduccionFV)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
