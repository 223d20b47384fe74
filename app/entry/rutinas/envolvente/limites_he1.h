#pragma once
// The HE1 figures of a building: the envelope sums, K, compactness and the K
// limit, the theoretical n50 and its limit, and the July solar gain of the
// windows per orientation with its ratio to the habitable area. Only the
// first zone's areas, volume and habitable area count; every window group
// counts (doors, skylights and shop windows too).
//
// The compliance check and the windows page both compute them here; what
// differs between them is an input: the opaque U values and the opaque
// permeability C0. A figure whose divisor is 0 (no counted envelope area,
// volume 0, habitable area 0) or whose table value is missing is absent.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/entry/rutinas/envolvente/tablas_he1.h"

class Edificio;
struct DatosGenerales;

// U values (W/m2K) of the opaque element types that enter K.
struct UOpacosHE1 {
  std::array<float, 5> MuroExt{};
  std::array<float, 2> SueloExt{};
  std::array<float, 3> TechoInc{};
  std::array<float, 3> TechoExt{};
  std::array<float, 3> SueloTerr{};
  std::array<float, 2> MuroTerr{};
};

// The values of the three tables for one climate zone; a value the table
// lacks is absent and named in `faltas`.
struct TablasHE1 {
  std::optional<float> K1, K4;    // K limits at compactness 1 and 4
  std::optional<float> VA2, VA4;  // n50 limits at compactness 2 and 4
  // July irradiation, kWh/m2, in the order N, O, SO, S, SE, E, horizontal.
  std::array<std::optional<float>, 7> HsolJulio{};
  TablaAccesorios accesorios;
  std::vector<std::string> faltas;
};

struct LecturaTablasHE1 {
  std::optional<ErrorTabla> error;  // a table that could not be opened
  TablasHE1 tablas;
};

// True for an existing building whose kind of work is a change of use or
// a renovation of more than 25 % of the envelope (exact texts).
bool EsReformaHE1(const DatosGenerales& datos);
// Opaque air permeability C0 of the windows page: 16 for "Nuevo", 29 for
// "Existente".
float PermeabilidadOpacosHE1(const DatosGenerales& datos);

// Klimite.xml ("Compacidad1R"/"Compacidad4R" for a reform, else
// "Compacidad1"/"Compacidad4"; "VA2"/"VA4" always), RadJulio.xml and
// Accesorios.xml, read afresh.
LecturaTablasHE1 LeerTablasHE1(std::string_view zona, bool esReforma);

// Rows of the orientation sums.
inline constexpr std::array<const char*, 6> kOrientacionesHE1 = {"N", "O", "SO", "S", "SE", "E"};

struct ResultadoLimitesHE1 {
  // Envelope sums of the first zone and the window groups.
  float Aext = 0, KAext = 0, Aterr = 0, KAterr = 0, Ahuecos = 0, KAhuecos = 0, ChAh = 0, KLpuentes = 0;
  float V = 0;           // volume of the first zone, m3
  float Ahabitable = 0;  // habitable area of the first zone, m2
  float C0 = 0;          // opaque permeability used
  std::optional<float> K, C, Klim;
  std::optional<float> n50, n50Limite;  // theoretical rate and its limit
  // Per orientation N, O, SO, S, SE, E, horizontal.
  std::array<float, 7> AvH{}, q{};
  float Q = 0;                 // sum of q
  std::optional<float> qsolA;  // Q / habitable area
  // July gain of each window group (all its columns), in the order of the groups.
  std::vector<float> Qgrupos;
  // Window groups whose movable-protection factor the table lacks.
  std::vector<std::string> faltas;
};

// Where the callers differ.
struct OpcionesLimitesHE1 {
  // A first zone of volume 0 has compactness 0 (the limits of the lowest
  // compactness) instead of none.
  bool compacidadConVolumenNulo = false;
};

// The figures of `edificio` with the given U values and C0.
ResultadoLimitesHE1 CalcularLimitesHE1(const Edificio& edificio, const UOpacosHE1& u, float C0,
                                       const TablasHE1& tablas, const OpcionesLimitesHE1& opciones = {});

// The K limit at compactness C: K1 up to 1, K4 from 4, linear between.
float KLimitePorCompacidad(float C, float K1, float K4);
// The n50 limit at compactness C: VA2 up to 2, VA4 from 4, linear between.
float N50LimitePorCompacidad(float C, float VA2, float VA4);
