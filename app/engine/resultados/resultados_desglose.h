#pragma once
// The breakdown of a building's annual results as the results window's tab
// "Detalle" shows it in pie charts: the totals by service (or, for final
// energy, by carrier of one service), read from the monthly tables, and the
// heating and cooling demand split over element classes, roofs, walls and
// floors, opaque element kinds, window groups and orientations, taken from
// the hourly heat flows of the building's last run and converted to the
// chosen kind of result.
//
// Every view gives, per chart, the list of slices and the title lines; the
// window only puts them into its pies. The sums follow the hours of the
// year in the outer loop and the series in their recorder order in the
// inner one, in single precision: that order fixes the rounding of the
// figures shown.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/engine/base_calculo.h"
#include "app/model/serie_horaria.h"
#include "app/model/valores.h"

class Edificio;
class TablasMensuales;

namespace desglose {

// --- Kind of result ------------------------------------------------------------------

// The output keys of the items of "Tipo" (0 "Demanda" .. 5 "Vectores
// Energéticos"); any other item is "Fuentes".
enum class Salida { Demanda, Emisiones, EnergiaPrimaria, EnergiaPrimariaRenovable, EnergiaPrimariaNoRenovable, Fuentes };
Salida ClaveSalida(int itemTipoSalida);
// "Demanda", "Emisiones", "EnergiaPrimaria", "EnergiaPrimariaRenovable",
// "EnergiaPrimariaNoRenovable", "Fuentes".
const char* TextoClave(Salida s);

// Factors from a share of the heating (cooling) demand to the same share of
// the kind of result: 1 for demand and carriers; the annual indicator over
// the annual demand otherwise, 0 when that demand is not above 0.
struct Factores {
  float calefaccion = 1;
  float refrigeracion = 1;
};
Factores FactoresConversion(const BaseCalculo& b, Salida s);

// --- Inputs of the element views ------------------------------------------------------

struct Entradas {
  // The series of the building's own last run.
  const Registrador* series = nullptr;
  // The first zone: floor area (m2) and hourly heating and cooling demand
  // (kWh; heating below 0 in the hours that need it, cooling above 0).
  float area = 0;
  const SerieHoraria* calefaccionHoraria = nullptr;
  const SerieHoraria* refrigeracionHoraria = nullptr;
  // Stored annual demands per m2.
  float demandaCalefaccion = 0;
  float demandaRefrigeracion = 0;
  // Names of the window groups; group g (from 1) at g - 1.
  std::vector<std::string> grupos;
};
// The inputs of a building: the series its calculation object kept from
// its last run, its first zone, its stored demands and its window groups.
// False (inputs empty) when it has no calculation object or no zone.
bool EntradasDe(const Edificio& e, Entradas& entradas);

// The element classes in their order.
enum Clase { kOpacos, kSemiTransp, kVentilacion, kPuentesT, kCargaInterna };
inline constexpr int kClasesCalefaccion = 4;
inline constexpr int kClasesRefrigeracion = 5;
// The class of a group text; -1 for any other text.
int ClaseDeGrupo(const std::string& grupo);

// The annual heating demand split over four classes and the cooling demand
// over five (kWh/m2), scaled so that they add up to the stored demands, and
// the scale factors. An area not above 0 gives zeros everywhere.
struct Clases {
  std::array<float, kClasesCalefaccion> calefaccion{};
  std::array<float, kClasesRefrigeracion> refrigeracion{};
  float ajusteCalefaccion = 0;
  float ajusteRefrigeracion = 0;
};
Clases CalcularClases(const Entradas& e);

// --- Charts ----------------------------------------------------------------------------

struct Porcion {
  double x = 0;  // not drawn by a pie
  float valor = 0;
  std::string etiqueta;
  // 0xRRGGBB, or none for the chart's own palette colour.
  std::optional<std::uint32_t> color;
};

struct Grafica {
  // The view cleared the chart's slices and title lines (and drew it).
  bool borrada = false;
  std::vector<Porcion> porciones;
  std::vector<std::string> titulo;
  // The legend title the view sets; none leaves it as it is.
  std::optional<std::string> tituloLeyenda;
};

// The three charts of the tab: heating, cooling, and totals or combined.
struct Vista {
  Grafica calefaccion;  // Chart1
  Grafica refrigeracion;  // Chart2
  Grafica total;  // Chart3
};

// "Calefac / Refrig." (heating and cooling apart) and "Calefac + Refrig."
// (added) of the selector "Tipo".
inline constexpr int kSeparados = 1;
inline constexpr int kJuntos = 2;

// The analyses of "Detalle": 0 "Globales", 1 "Elementos", 2 "Cerr.Opacos",
// 3 "Huecos Grupos", 4 "Huecos Orient.".
enum class Analisis { Globales, Elementos, Opacos, HuecosGrupos, HuecosOrientacion };

// An element view: every chart cleared, the legend titles of the kind of
// result set, then the analysis drawn in Chart1 and Chart2 (`modo`
// kSeparados) or in Chart3 (kJuntos).
Vista VistaElementos(const Entradas& e, const Clases& c, const Factores& f, Salida s, int modo, Analisis a);

// The title line of a figure: prefix, the number with five significant
// digits and two decimals (decimal comma), suffix.
std::string LineaTitulo(const std::string& prefijo, float valor, const std::string& sufijo);

// The 68 opaque element slots: the slot of a series (-1 when it has none)
// and the label of a slot.
inline constexpr int kHuecosOpacos = 68;
int HuecoOpaco(const Valores& serie);
const std::string& EtiquetaOpaco(int hueco);

// --- Totals -------------------------------------------------------------------------------

// The selectors of the monthly tables: table set, result type, service.
struct Selectores {
  int seleccion = 0;
  int tipo = 0;
  int servicio = 0;
  friend bool operator==(const Selectores&, const Selectores&) = default;
};

// The totals view in Chart3: by service (emissions, primary energy), by
// service with its form of energy (demand) or by carrier of the service
// `servicio` of "Vectores Energéticos" (0 "Total", 1 "ACS", 2 "Calefacción",
// 3 "Refrigeración", 4 "Ventilación", 5 "Iluminación"). It fills `tablas`
// for the building as the monthly tab would, starting from the selectors
// `actuales`, and reads their "ANUAL/m2" column; `finales` receives the
// selectors of its last read.
Vista VistaTotales(Salida s, int servicio, const Edificio& edificio, TablasMensuales& tablas,
                   const Selectores& actuales, Selectores& finales);

}  // namespace desglose
