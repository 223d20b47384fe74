// One run's input steps of the engine: climate pre-processing (weather file,
// moist air, irradiance, envelope responses, work file version 1), internal
// loads (version 1 read, schedules, time lag, version 2 written) and loading
// the work file back, over a temporary program folder; and the work-file
// number texts and round trip on their own.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/motor.h"
#include "app/engine/nucleo/nucleo_fichero_trabajo.h"
#include "app/model/edificio.h"
#include "app/model/inicio.h"
#include "app/model/ventana_principal.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace fs = std::filesystem;

namespace {

void Escribir(const fs::path& ruta, const std::string& texto) {
  fs::create_directories(ruta.parent_path());
  std::ofstream(ruta, std::ios::binary) << texto;
}

std::string N(double v, int d) { return rtl::FormatDecimals(v, d, '.'); }

// A program folder with a D3 weather year (the official one when it is
// there, else a generated one) and the run's tables.
class Entorno {
 public:
  Entorno() {
    std::random_device rd;
    carpeta_ = fs::temp_directory_path() / ("pv_bench_motor_" + std::to_string(::getpid()) + "_" + N(rd(), 0));
    const fs::path oficial = fs::path(PV_SOURCE_DIR).parent_path() / "shared/data/climate/zonaD3.met";
    if (fs::exists(oficial)) {
      fs::create_directories(carpeta_ / "databaseCTE");
      fs::copy_file(oficial, carpeta_ / "databaseCTE/ZonaD3.met");
    } else {
      std::string t = "D3\n40.7\t-4.1\t667\t15\n";
      for (int h = 1; h <= 8760; ++h) {
        const double hd = (h - 1) % 24 + 1, dia = (h - 1) / 24;
        const double temp = 13 - 9 * std::cos(2 * M_PI * (dia - 15) / 365) - 5 * std::cos(2 * M_PI * (hd - 4) / 24);
        const double cenit = std::max(10.0, 150 - 10 * hd + 0.4 * hd * hd);
        const double sol = cenit < 90 ? 600 * std::cos(cenit * M_PI / 180) : 0;
        t += "1\t1\t" + N(hd, 0) + "\t" + N(temp, 1) + "\t" + N(temp - 12, 1) + "\t" + N(sol, 0) + "\t" +
             N(sol / 3, 0) + "\t0.00600\t60\t2\t180\t" + N(hd * 15 - 180, 1) + "\t" + N(cenit, 1) + "\n";
      }
      Escribir(carpeta_ / "databaseCTE/ZonaD3.met", t);
    }
    std::string coef = "<CoefTransf>";
    for (const char* tipo : {"MuroLigero", "TechoMedio"}) {
      coef += std::string("<L Tipo=\"") + tipo + "\"";
      for (int k = 0; k < 48; ++k) coef += " A" + N(k, 0) + "=\"" + N(0.5 * std::exp(-0.2 * k), 6) + "\"";
      coef += "/>";
    }
    Escribir(carpeta_ / "database/CoefTransf.xml", coef + "</CoefTransf>");
    std::string factores = "<FACTORES_CONVERSION>";
    for (int i = 0; i < 13; ++i) factores += "<F CO2=\"0.3\" EPR=\"0.4\" EPNoR=\"1.9\" EPTotal=\"2.3\"/>";
    Escribir(carpeta_ / "database/FactoresConversion.xml", factores + "</FACTORES_CONVERSION>");
    Escribir(carpeta_ / "database/Localidades.xml", "<Base_Datos></Base_Datos>");
    Escribir(carpeta_ / "database/Defecto.xml",
             "<DEFECTO><DEFECTO RENDACSR=\"0.92\" COMBACSR=\"GasNatural\" RENDCALER=\"0.92\" COMBCALER=\"GasNatural\" "
             "RENDREFRIR=\"3.714\" COMBREFRIR=\"Electricidad\"/></DEFECTO>");

    rtl::InstalarHost(&host_);
    InstalarMotorCalculo();
    ventana_ = std::make_unique<VentanaPrincipal>();
    ventana_->CarpetaPrograma = carpeta_.string();
    Form1 = ventana_.get();
    // The building the program starts with (start-up records and the
    // residential use), in Madrid.
    Edificio& e = *ventana_->Gestor->activo;
    DatosGenerales d = e.GetDatosGenerales();
    inicio::DatosGeneralesDeInicio(d);
    e.SetDatosGenerales(d);
    Localizacion l = e.GetLocalizacion();
    inicio::LocalizacionDeInicio(l);
    l.ZonaClimatica = "D3";
    l.Provincia = "Madrid";
    l.Municipio = "Madrid";
    l.asnm = 667;
    e.SetLocalizacion(l);
    Construccion c = e.GetConstruccion();
    inicio::ConstruccionDeInicio(c);
    e.SetConstruccion(c);
    principal::AplicarPerfilUso(e, "Residencial");
  }
  ~Entorno() {
    Form1 = nullptr;
    std::error_code ec;
    fs::remove_all(carpeta_, ec);
  }
  calculo& Calculo() { return *ventana_->Gestor->activo->GetCalculo(); }
  const fs::path& Carpeta() const { return carpeta_; }

 private:
  fs::path carpeta_;
  rtl::RecordingHost host_;
  std::unique_ptr<VentanaPrincipal> ventana_;
};

Entorno& Comun() {
  static Entorno e;
  return e;
}

// A step that stops (a table the environment lacks) ends the benchmark with its reason.
template <typename F>
bool Paso(benchmark::State& state, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return false;
  }
}

void BM_PrepararClima(benchmark::State& state) {
  calculo& c = Comun().Calculo();
  for (auto _ : state)
    if (!Paso(state, [&] { c.PrepararClima(); })) break;
}
BENCHMARK(BM_PrepararClima)->Unit(benchmark::kMillisecond);

void BM_PrepararCargasInternas(benchmark::State& state) {
  calculo& c = Comun().Calculo();
  for (auto _ : state) {
    state.PauseTiming();
    if (!Paso(state, [&] { c.PrepararClima(); })) break;  // version 1 of the work file
    state.ResumeTiming();
    if (!Paso(state, [&] { c.PrepararCargasInternas(); })) break;
  }
}
BENCHMARK(BM_PrepararCargasInternas)->Unit(benchmark::kMillisecond);

void BM_LeerFicheroTrabajo(benchmark::State& state) {
  calculo& c = Comun().Calculo();
  if (!Paso(state, [&] {
        c.PrepararClima();
        c.PrepararCargasInternas();
      }))
    return;
  for (auto _ : state)
    if (!Paso(state, [&] { c.LeerFicheroTrabajo(); })) break;
}
BENCHMARK(BM_LeerFicheroTrabajo)->Unit(benchmark::kMillisecond);

// The three steps of a run that hand their series through the work file.
void BM_PreparacionCompleta(benchmark::State& state) {
  calculo& c = Comun().Calculo();
  for (auto _ : state)
    if (!Paso(state, [&] {
          c.PrepararClima();
          c.PrepararCargasInternas();
          c.LeerFicheroTrabajo();
        }))
      break;
}
BENCHMARK(BM_PreparacionCompleta)->Unit(benchmark::kMillisecond);

void BM_IdaYVueltaFicheroTrabajo(benchmark::State& state) {
  std::vector<float> serie(8761);
  for (int h = 1; h <= 8760; ++h) serie[h] = 20.0f * std::sin(h * 0.01f);
  motor::FuentesTrabajo f{};
  f.fill(serie.data());
  std::vector<std::vector<float>> destino(motor::kAtributosVersion2 - 1, std::vector<float>(8761));
  motor::DestinosTrabajo d;
  for (int i = 1; i < motor::kAtributosVersion2; ++i) d.emplace_back(motor::kAtributosTrabajo[i].nombre, destino[i - 1].data());
  const fs::path ruta = Comun().Carpeta() / "database/Ida.xml";
  for (auto _ : state)
    if (!Paso(state, [&] {
          motor::EscribirFicheroTrabajo(ruta, motor::kAtributosVersion2, f);
          motor::LeerFicheroTrabajo(ruta, d);
        }))
      return;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(ruta)) * 2);
}
BENCHMARK(BM_IdaYVueltaFicheroTrabajo)->Unit(benchmark::kMillisecond);

void BM_TextoValorTrabajo(benchmark::State& state) {
  float v = -30.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(motor::TextoValorTrabajo(v, 2));
    v += 0.37f;
    if (v > 1100.0f) v = -30.0f;
  }
}
BENCHMARK(BM_TextoValorTrabajo);

}  // namespace

BENCHMARK_MAIN();
