#include "app/ui/building/entorno_reglas.h"

#include <algorithm>
#include <cmath>

#include "app/entry/funbas.h"
#include "app/model/registros.h"

namespace editor::entorno {

namespace {

constexpr double kGrado = 0.017453292;
// Degrees per radian with pi taken as 3.1416.
constexpr double kRadianGrados = 57.29564553093965;

void Ordenar(std::vector<PuntoCarta>& p) {
  std::stable_sort(p.begin(), p.end(), [](const PuntoCarta& a, const PuntoCarta& b) { return a.x < b.x; });
}

}  // namespace

std::vector<PuntoCarta> TrayectoriaSolar(float latitud, float declinacion) {
  std::vector<PuntoCarta> p;
  const double x = -std::tan(latitud * kGrado) * std::tan(declinacion * kGrado);
  if (!std::isfinite(x) || x > 1.0) return p;  // the sun does not rise
  if (x >= -1.0) {
    const double ws = std::acos(x) / kGrado;
    const float salida = static_cast<float>(12.0 - ws / 15.0);
    // An altitude of exactly 0 gives azimuth 0: the horizon is taken just above it.
    const double a = FunBas->AzimutSolar(declinacion, salida, latitud, 0.0001f);
    if (std::isfinite(a)) {
      p.push_back({-a, 0.0});
      p.push_back({a, 0.0});
    }
  }
  for (int l = 1; l <= 240; ++l) {
    const float h = static_cast<float>(l) / 10.0f;
    const float alfa = FunBas->AlturaSolar(declinacion, h, latitud);
    if (!(alfa > 0.0f)) continue;
    const float az = FunBas->AzimutSolar(declinacion, h, latitud, alfa);
    if (std::isfinite(az) && std::isfinite(alfa)) p.push_back({az, alfa});
  }
  Ordenar(p);
  return p;
}

std::vector<PuntoCarta> LineaHora(float latitud, int hora, std::optional<PuntoCarta>* junio) {
  std::vector<PuntoCarta> p;
  if (junio != nullptr) junio->reset();
  for (std::size_t i = 0; i < kDeclinacionesHoras.size(); ++i) {
    const float d = kDeclinacionesHoras[i];
    const float alfa = FunBas->AlturaSolar(d, static_cast<float>(hora), latitud);
    if (!(alfa > 0.0f)) continue;
    const float az = FunBas->AzimutSolar(d, static_cast<float>(hora), latitud, alfa);
    if (!std::isfinite(az) || !std::isfinite(alfa)) continue;
    p.push_back({az, alfa});
    if (i == 1 && junio != nullptr) *junio = PuntoCarta{az, alfa};
  }
  Ordenar(p);
  return p;
}

double ElevacionObstaculo(float altura, float distancia) {
  if (!(altura > 0.0f) || !(distancia > 0.0f)) return 0.0;
  const double e = std::atan(static_cast<double>(altura) / distancia) * kRadianGrados;
  return std::isfinite(e) ? e : 0.0;
}

std::array<PuntoCarta, 7> SiluetaObstaculos(const ObstaculosRemotos& o) {
  return {PuntoCarta{-120, 0},
          {-90, ElevacionObstaculo(o.Este_Altura, o.Este_Distancia)},
          {-45, ElevacionObstaculo(o.SurEste_Altura, o.SurEste_Distancia)},
          {0, ElevacionObstaculo(o.Sur_Altura, o.Sur_Distancia)},
          {45, ElevacionObstaculo(o.SurOeste_Altura, o.SurOeste_Distancia)},
          {90, ElevacionObstaculo(o.Oeste_Altura, o.Oeste_Distancia)},
          {120, 0}};
}

int DiaSerieSombra(int serie) {
  if (serie <= 0 || serie > 6) return kDiaRepresentativo[12];
  return kDiaRepresentativo[static_cast<std::size_t>(serie)];
}

const std::vector<ColumnaObstaculos>& ColumnasObstaculos() {
  static const std::vector<ColumnaObstaculos> c = {
      {"O", 1, "\\bmp\\VentanaO.bmp", "\\bmp\\VueloO4.bmp", "\\bmp\\PatioO4.bmp",
       {{"EhO", "EdO", 2, "O"}, {"EhSO", "EdSO", 3, "SO"}}},
      {"SO", 2, "\\bmp\\VentanaSO.bmp", "\\bmp\\VueloSO4.bmp", "\\bmp\\PatioSO4.bmp",
       {{"EhO", "EdO", 1, "O"}, {"EhSO", "EdSO", 2, "SO"}, {"EhS", "EdS", 3, "S"}}},
      {"S", 3, "\\bmp\\VentanaS.bmp", "\\bmp\\VueloS4.bmp", "\\bmp\\PatioS4.bmp",
       {{"EhSO", "EdSO", 1, "SO"}, {"EhS", "EdS", 2, "S"}, {"EhSE", "EdSE", 3, "SE"}}},
      {"SE", 4, "\\bmp\\VentanaSE.bmp", "\\bmp\\VueloSE4.bmp", "\\bmp\\PatioSE4.bmp",
       {{"EhS", "EdS", 1, "S"}, {"EhSE", "EdSE", 2, "SE"}, {"EhE", "EdE", 3, "E"}}},
      {"E", 5, "\\bmp\\VentanaE.bmp", "\\bmp\\VueloE4.bmp", "\\bmp\\PatioE4.bmp",
       {{"EhSE", "EdSE", 1, "SE"}, {"EhE", "EdE", 2, "E"}}},
  };
  return c;
}

std::string RotuloObstaculo(const EditsObstaculo& o) {
  return "Obstáculo " + std::to_string(o.obstaculo) + ", hacia " + o.direccion;
}

const ColumnaObstaculos* ColumnaDeCodigo(std::string_view codigo) {
  for (const ColumnaObstaculos& c : ColumnasObstaculos())
    if (codigo == c.codigo) return &c;
  return nullptr;
}

}  // namespace editor::entorno
