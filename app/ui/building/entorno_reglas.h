#pragma once
// Rules of the surroundings page and of the windows page's shading tools,
// without a window: the points of the sun-path chart and of the obstacle
// silhouette, the days and orientations of the shaded-percentage study, and
// where the obstacle panel of a window group shows each obstacle.

#include <array>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

struct ObstaculosRemotos;

namespace editor::entorno {

struct PuntoCarta {
  double x = 0;  // azimuth, degrees (east negative)
  double y = 0;  // elevation, degrees
};

// --- Sun-path chart -----------------------------------------------------------

// The seven days of the chart, June first: title and declination (degrees).
inline constexpr std::array<const char*, 7> kDiasCarta = {"Junio",           "Julio-Mayo",      "Agosto-Abril",
                                                           "Septiembre-Marzo", "Octubre-Febrero", "Noviembre-Enero",
                                                           "Diciembre"};
inline constexpr std::array<float, 7> kDeclinacionesCarta = {23.45f,  20.23f,  11.48f, 0.0f,
                                                              -11.48f, -20.23f, -23.45f};
// The declinations of the hour lines, in the order they are drawn; June is
// the second.
inline constexpr std::array<float, 8> kDeclinacionesHoras = {20.23f, 23.45f,  20.23f,  11.48f,
                                                              0.0f,   -11.48f, -20.23f, -23.45f};
inline constexpr int kPrimeraHora = 7;
inline constexpr int kUltimaHora = 17;

// The sun's path at a latitude on a day of that declination: the horizon
// points at sunrise and sunset and the sun every tenth of an hour while it is
// up. A day without sunrise gives no point; a day without sunset no horizon
// points. Sorted by azimuth.
std::vector<PuntoCarta> TrayectoriaSolar(float latitud, float declinacion);

// The line of a solar hour: the sun at that hour on the declinations of
// kDeclinacionesHoras while it is up; `junio` gets the June point when the
// sun is up then.
std::vector<PuntoCarta> LineaHora(float latitud, int hora, std::optional<PuntoCarta>* junio = nullptr);

// The elevation of an obstacle seen from the building (degrees); 0 unless
// both height and distance are positive.
double ElevacionObstaculo(float altura, float distancia);

// The silhouette: (-120, 0), east, south-east, south, south-west, west at
// -90 ... 90, (120, 0).
std::array<PuntoCarta, 7> SiluetaObstaculos(const ObstaculosRemotos& o);

// --- Shaded-percentage study -----------------------------------------------------

// One representative day per month (index 1 to 12).
inline constexpr std::array<int, 13> kDiaRepresentativo = {0, 21, 51, 81, 110, 141, 172, 203, 236, 265, 296, 325, 356};
inline constexpr std::array<const char*, 7> kSeriesSombra = {
    "Diciembre", "Enero-Noviembre", "Febrero-Octubre", "Marzo-Septiembre", "Abril-Agosto", "Mayo-Julio", "Junio"};
// The day of series s (0: December, then January to June).
int DiaSerieSombra(int serie);
inline constexpr std::array<const char*, 6> kOrientacionesEstudio = {"Norte", "Este",     "SurEste",
                                                                      "Sur",   "SurOeste", "Oeste"};
inline constexpr std::array<const char*, 6> kCodigosEstudio = {"N", "E", "SE", "S", "SO", "O"};

// --- Obstacles of a window group ---------------------------------------------------

// An obstacle edit pair shown for a column: the direction's edits, which
// obstacle of the column they hold (1 to 3) and the direction it lies in.
struct EditsObstaculo {
  const char* alto;
  const char* distancia;
  int obstaculo;
  const char* direccion;
};

struct ColumnaObstaculos {
  const char* codigo;  // "O", "SO", "S", "SE", "E"
  int columna;         // index of the group's column
  const char* ventana;  // picture of ImagenObstaculo
  const char* vuelo;    // of Image4
  const char* patio;    // of Image3
  std::vector<EditsObstaculo> edits;
};
// The caption of an obstacle's row in the panel: "Obstáculo 3, hacia SE".
std::string RotuloObstaculo(const EditsObstaculo& o);

// The five sun-facing columns, west to east.
const std::vector<ColumnaObstaculos>& ColumnasObstaculos();
// The column of an orientation code; null for "N", "Hz" and any other text.
const ColumnaObstaculos* ColumnaDeCodigo(std::string_view codigo);
// The ten obstacle edits, heights and distances, west to east.
inline constexpr std::array<const char*, 10> kEditsObstaculos = {"EhO",  "EdO",  "EhSO", "EdSO", "EhS",
                                                                  "EdS",  "EhSE", "EdSE", "EhE",  "EdE"};
// The slot of obstacle 1 to 3 in the column's arrays (1 towards the west
// is the last).
inline constexpr int IndiceObstaculo(int obstaculo) { return 3 - obstaculo; }

}  // namespace editor::entorno
