// The HE1 indicators of the windows page for a building of 20 window groups,
// the three tables (Klimite.xml, RadJulio.xml, Accesorios.xml) read on every
// call as the page reads them; the time reported is one call.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/envolvente/indicadores_he1.h"
#include "app/model/modelo.h"
#include "platform/rtl/rutas.h"

namespace fs = std::filesystem;

namespace {

void Escribir(const fs::path& p, const std::string& t) {
  std::ofstream f(p, std::ios::binary);
  f << t;
}

class Entorno {
 public:
  Entorno() : actual_(ventana_) {
    carpeta_ = fs::temp_directory_path() / "pv_bench_indicadores_he1";
    fs::create_directories(carpeta_ / "database");
    rtl::FijarCarpetaPrograma(carpeta_);
    rtl::FijarRaizDatos(carpeta_);
    std::string k = "<Klimite>", r = "<RadJulio>";
    for (const char* z : {"A3", "B3", "C1", "C2", "D2", "D3", "E1"}) {
      k += std::string("<L HE1=\"") + z +
           "\" Compacidad1=\"0,67\" Compacidad4=\"0,86\" Compacidad1R=\"1,0\" Compacidad4R=\"1,07\" VA2=\"6\" "
           "VA4=\"3\"/>";
      r += std::string("<L HE1=\"") + z +
           "\" Horiz=\"228\" N=\"57\" NE=\"80\" E=\"117\" SE=\"107\" S=\"86\" SO=\"107\" O=\"117\" NO=\"80\"/>";
    }
    Escribir(carpeta_ / "database" / "Klimite.xml", k + "</Klimite>");
    Escribir(carpeta_ / "database" / "RadJulio.xml", r + "</RadJulio>");
    std::string a = "<Accesorios>";
    for (const char* fila : kFilasAccesorios)
      a += std::string("<L Tipo=\"") + fila +
           "\" Sencillo=\"0,3\" Doble=\"0,35\" Doblebajoemisivo=\"0,4\" Triplebajoemisivo=\"0,45\"/>";
    Escribir(carpeta_ / "database" / "Accesorios.xml", a + "</Accesorios>");

    Edificio& e = *ventana_.Gestor->activo;
    Localizacion l = e.GetLocalizacion();
    l.ZonaClimatica = "D3";
    e.SetLocalizacion(l);
    Recinto& z = *e.GetRecinto(0);
    z.Volumen_total_m3 = 3000;
    z.Suelo_habitable_m2 = 1000;
    z.Muro_ext_norte_m2[0] = 300;
    z.Muro_ext_sur_m2[0] = 300;
    z.Muro_ext_este_m2[1] = 150;
    z.Cubierta_horiz_sol_m2[0] = 250;
    z.Suelo_al_terreno_m2[0] = 250;
    z.Perimetro_Ext_Suelo_Terreno_m[0] = 70;
    while (e.NumHuecos() < 20) new Huecos(&e);
    for (int g = 0; g < 20; ++g) {
      Huecos& h = *e.GetHuecos(g);
      h.Indice_tipo_sombra_movil = g % 14;
      h.Indice_tipo_cristal = g % 6;
      for (int k2 = 0; k2 < Huecos::NumColumnas; ++k2) h.Columna(k2).FijarNumVentanas((g + k2) % 4, &z);
    }
  }
  ~Entorno() {
    std::error_code ec;
    fs::remove_all(carpeta_, ec);
  }
  Edificio& E() { return *ventana_.Gestor->activo; }

 private:
  fs::path carpeta_;
  VentanaPrincipal ventana_;
  Form1Actual actual_;
};

void BM_IndicadoresHE1(benchmark::State& state) {
  Entorno entorno;
  for (auto _ : state) {
    IndicadoresHE1 r = CalcularIndicadoresHE1(entorno.E(), 1);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_IndicadoresHE1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
