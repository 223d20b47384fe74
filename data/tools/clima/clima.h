#pragma once
// Hourly weather years: the file format the engine reads ("Zona<zona>.met"),
// solar geometry, moist-air properties, the climate severities that define the
// climate zones, and the synthetic year generator built on them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace clima {

inline constexpr int kHorasAno = 8760;
inline constexpr std::array<int, 12> kDiasMes = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// One hourly row of a weather file, in file order.
struct Hora {
  int mes = 1, dia = 1, hora = 1;  // hora 1..24: the hour ending at that solar hour
  double seca = 0;                 // dry-bulb temperature, ºC
  double cielo = 0;                // sky temperature, ºC
  double directa = 0;              // direct (beam) irradiance on the horizontal, W/m2
  double difusa = 0;               // diffuse irradiance on the horizontal, W/m2
  double humedad = 0;              // humidity ratio, kg/kg
  double relativa = 0;             // relative humidity, %
  double viento = 0;               // wind speed, m/s
  double rumbo = 0;                // wind direction, degrees
  double azimut = 0;               // solar azimuth, degrees from south, west positive
  double cenit = 90;               // solar zenith angle, degrees
};

struct AnoClimatico {
  std::string titulo;
  double latitud = 0, longitud = 0, altitud = 0, meridiano = 0;
  std::vector<Hora> horas;  // 8760 rows
};

// Text of a weather file: title line, header line (latitude, longitude,
// altitude, reference meridian separated by tabs) and 8760 tab-separated rows.
std::string EscribirMet(const AnoClimatico& ano);

// Reads a weather file as the engine does: fields taken from the end of each
// tab-separated line, a comma accepted as decimal point. Nothing when the
// text has fewer than 8762 lines or a row has fewer than ten fields.
std::optional<AnoClimatico> LeerMet(std::string_view texto);

// Solar geometry (solar time). Day of the year 1..365.
double Declinacion(int diaAno);                        // degrees
struct PosicionSol {
  double cenit = 90, azimut = 0;  // degrees; cenit 90 and azimut 0 with the sun down
  double cosCenit = 0;            // 0 with the sun down
};
PosicionSol Sol(double latitud, int diaAno, double horaSolar);
double DuracionDia(double latitud, int diaAno);        // hours of possible sunshine
double ExtraterrestreNormal(int diaAno);               // W/m2

// Moist air (ASHRAE Fundamentals, Hyland-Wexler saturation pressure).
inline constexpr double kPresionNormal = 101325.0;
double PresionSaturacion(double t);                    // Pa
double RatioHumedad(double t, double relativa, double presion = kPresionNormal);
double HumedadRelativa(double t, double ratio, double presion = kPresionNormal);
double PuntoRocio(double ratio, double presion = kPresionNormal);

// Winter and summer climate severities (SCI, SCV) from the hourly year.
struct Severidad {
  double gradosInvierno = 0;  // K·day, base 20, October to May
  double horasSol = 0;        // hours with beam irradiance above 120 W/m2, October to May
  double horasSolMaximas = 0; // astronomical day length, October to May
  double sci = 0;
  double gradosVerano = 0;    // K·day, base 20, June to September
  double scv = 0;
};
Severidad CalcularSeveridad(const AnoClimatico& ano);

// Climate-zone intervals of the severities.
struct Intervalo { double min, max; };  // min exclusive, max inclusive; ±1e9 when open
Intervalo IntervaloInvierno(std::string_view letra);  // "alfa", "A".."E"
Intervalo IntervaloVerano(int numero);                // 1..4

// Monthly figures of a year (index 0..11) and of the whole year (index 12).
struct Estadisticas {
  std::array<double, 13> mediaSeca{}, mediaMaximas{}, mediaMinimas{};
  std::array<double, 13> mediaCielo{}, mediaRatio{}, mediaRelativa{}, mediaViento{};
  std::array<double, 13> global{}, directa{}, difusa{};  // kWh/m2
  std::array<double, 13> gradosHoraCalefaccion{};        // K·h below 20 ºC
  std::array<double, 13> gradosHoraRefrigeracion{};      // K·h above 20 ºC
};
Estadisticas CalcularEstadisticas(const AnoClimatico& ano);

// What the generator needs of a zone.
struct Objetivo {
  std::string zona;
  double latitud = 0, longitud = 0, altitud = 0, meridiano = 0;
  std::array<double, 12> seca{};      // monthly mean dry-bulb, ºC
  std::array<double, 12> oscilacion{};// mean daily range (max - min), K
  std::array<double, 12> ratio{};     // monthly mean humidity ratio, kg/kg
  std::array<double, 12> global{};    // monthly global horizontal, kWh/m2
  std::array<double, 12> viento{};    // monthly mean wind speed, m/s
  std::uint64_t semilla = 1;
};

// Builds the hourly year. `desvioInvierno` is added to the monthly mean
// temperatures of October to May, `desvioVerano` to those of June to
// September (the severity adjustment); the random draws do not depend on them.
AnoClimatico Generar(const Objetivo& objetivo, double desvioInvierno, double desvioVerano);

}  // namespace clima
