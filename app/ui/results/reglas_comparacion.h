#pragma once
// Rules of the tab "Comparación" of the results window, without a window:
// the figures each building's calculation block holds, and what the seven
// bar charts and the rating column show for a result type and a value type
// (titles, bars, rating lines).
//
// Buildings go in the fixed order "Viejo", "Mejora_1" ... "Mejora_5"; the
// building at position k (from 1) is the bar at x = k. A building whose
// block has no results gets no bar and its rating line says so. Each
// building's saving is measured against its own base (Cifras::base): the
// base's variants against "Viejo", the copies of an added building against
// that building, and a base against itself; savings are computed only
// against a base with results. A figure that is not a finite number gives
// no bar.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/engine/resultados/resultados_totales.h"

namespace reglas_comparacion {

// A building's place in the comparison: its name in the project, its bar
// label (as the building lists name it: "Base" for "Viejo"), bar colour
// (0xRRGGBB), prefix of its rating line and font colour of that line.
struct Puesto {
  const char* nombre;
  const char* etiqueta;
  std::uint32_t colorBarra;
  const char* prefijo;
  std::uint32_t colorLinea;
};
inline constexpr int kMaxEdificios = 6;
extern const std::array<Puesto, kMaxEdificios> kPuestos;

// The charts, in the order of VistaComparacion::graficas.
enum Grafica { DemandaCale, DemandaRefri, EmisionesVent, EmisionesCale, EmisionesRefri, EmisionesACS,
               EmisionesTotales };
inline constexpr int kNumGraficas = 7;

// Result types (items of "Tipo resultado") and value types.
inline constexpr int kNumTiposResultado = 5;
inline constexpr int kEmisiones = 4;
inline constexpr int kPrimariaNoRenovable = 2;
inline constexpr int kValorAbsoluto = 0;
inline constexpr int kPorcentajeAhorro = 1;

// The annual values per m2 of the services of one result type.
struct Servicios {
  float ventilacion = 0, calefaccion = 0, refrigeracion = 0, acs = 0, iluminacion = 0;
};

// What the comparison reads of one building.
struct Cifras {
  bool conResultados = false;
  // The position in the list (0 for "Viejo") of the building it is rated
  // against: its base, or itself for a base.
  int base = 0;
  float demandaCalefaccion = 0, demandaRefrigeracion = 0;
  // By result type: final energy, total primary, non-renewable primary,
  // renewable primary, CO2 emissions.
  std::array<Servicios, kNumTiposResultado> tipos{};
  // The building's total of each result type (TotalMostrado).
  std::array<float, kNumTiposResultado> totales{};
  std::string letraEmisiones;
  std::string letraPrimariaNoRenovable;
  // The certified totals beside those letters, as the building's scales
  // write them (reglas_resultados::EscalasEdificio::Cifra).
  std::string cifraEmisiones;
  std::string cifraPrimariaNoRenovable;
};
// The figures of a building's block, its totals as the certification
// counts that building's services; `estado`, the building's "Nuevo" /
// "Existente", which its scales are written for.
Cifras CifrasDe(const BaseCalculo& b, resultados::ServiciosContados contados, const std::string& estado);

// The total of a result type as every window and document shows it: the
// certification's total (resultados::TotalContado, the figure the rating
// stores and rates for CO2 emissions and non-renewable primary energy)
// rounded once to two decimals, never a sum of services already rounded.
float TotalMostrado(const BaseCalculo& b, int tipoResultado, resultados::ServiciosContados contados);

// Saving in percent of `valor` against `base`, single precision:
// (base - valor) * 100 / base when base > 0, else 0.
float Ahorro(float base, float valor);

struct Barra {
  int x = 0;
  float valor = 0;
  std::string etiqueta;
  std::uint32_t color = 0;
  friend bool operator==(const Barra&, const Barra&) = default;
};

struct VistaGrafica {
  // The service charts take the titles of the result type; the demand
  // charts keep theirs.
  bool conTitulo = false;
  std::string titulo;
  std::string tituloEje;
  std::vector<Barra> barras;
};

struct LineaCalificacion {
  bool visible = false;
  std::string texto;
};

struct VistaComparacion {
  std::array<VistaGrafica, kNumGraficas> graficas;
  bool calificacionVisible = false;  // heading "Calificación"
  std::array<LineaCalificacion, kMaxEdificios> lineas;
  bool baseSinResultados = false;    // the notice below is shown
};
inline constexpr const char* kAvisoBaseSinResultados = "El edificio base no tiene resultados";

// Titles of the five service charts by result type, in the order
// ventilation, heating, cooling, hot water, total; and the axis title of
// absolute values.
struct TitulosTipo {
  std::array<const char*, 5> graficas;
  const char* eje;
};
extern const std::array<TitulosTipo, kNumTiposResultado> kTitulos;
inline constexpr const char* kTituloDemandaCale = "Demanda Calefacción ";
inline constexpr const char* kTituloDemandaRefri = "Demanda Refrigeración ";
inline constexpr const char* kEjeDemanda = "kWh/m2";
inline constexpr const char* kEjeAhorro = "Porcentaje ahorro";

// A saving's value: fixed with two decimals after five significant digits,
// decimal comma; "-" when it is not a finite number.
std::string TextoValor(float v);

// The whole tab for the buildings' figures (index 0 "Viejo", at most six),
// a result type (no service chart gets bars for one outside 0..4) and a
// value type.
VistaComparacion Comparar(const std::vector<Cifras>& edificios, int tipoResultado, int tipoValor);

}  // namespace reglas_comparacion
