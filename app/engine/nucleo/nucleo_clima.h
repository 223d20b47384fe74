#pragma once
// Hourly weather files ("Zona" + zone + ".met" in the data-set folders).
//
// Line 1: a description. Line 2: latitude, a second value, altitude and a
// fourth value, separated by tabs (or blanks), located from the end of the
// line. Lines 3..8762: hours 1..8760, fields separated by tabs and located
// from the end of the row (1 = last): 1 zenith angle, 2 solar azimuth,
// 5 relative humidity, 6 humidity ratio, 7 diffuse horizontal, 8 direct
// horizontal irradiance, 9 sky temperature, 10 dry-bulb temperature.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct DatosGenerales;
struct Localizacion;

namespace motor {

// Message box of a weather file that cannot be used.
inline constexpr const char* kTextoSinFicheroMet = "No se pudo abrir el fichero .met";
inline constexpr const char* kTituloFicheroMet = "fichero entrada datos ambientales";

// The box text of a weather file that cannot be opened: kTextoSinFicheroMet,
// the file, and why it was looked for (the zone, the data-set folder and the
// postal code that chose it).
std::string TextoSinFicheroClima(const std::filesystem::path& ruta, std::string_view codigoPostal,
                                 std::string_view zona);

// The climate zone codes the program offers; only these name a weather file.
bool EsZonaClimatica(std::string_view zona);
// Why a building with this zone cannot be calculated and where the zone is
// chosen, as the open and the check before a run say it; "" for a zone of
// the program.
std::string MotivoZonaClimatica(std::string_view zona);
// The territory of a province, by its name as the location lists give it.
// It chooses the grid electricity, the extra-peninsular HE0 factors and the
// zone codes a building there can have.
enum class Territorio { Peninsula, Baleares, Canarias, CeutaMelilla };
Territorio TerritorioDeProvincia(std::string_view provincia);
// The zone codes of the program a territory has, in the program's order:
// those without suffix on the peninsula, those with the suffix "c" in the
// islands, Ceuta and Melilla (the "alfa" winter zones in the Canary Islands
// only).
std::vector<std::string> ZonasDelTerritorio(Territorio territorio);
bool ZonaDelTerritorio(std::string_view zona, Territorio territorio);
// Why a building of the province cannot be calculated with this zone code,
// one of another territory, and where the zone is chosen; "" for a zone of
// the province's territory and for a text that is no zone of the program
// (MotivoZonaClimatica names that).
std::string MotivoZonaDeOtroTerritorio(std::string_view zona, std::string_view provincia);
// Where a building's zone is mended: the main window's tab, its page and
// the field.
inline constexpr const char* kVentanaZona = "Título";
inline constexpr const char* kPaginaZona = "Datos del edificio y zona climática";
inline constexpr const char* kCampoZona = "Zona climática";
// Data-set folder by the general data's CodigoPostal: "-1992", "-2002",
// "-2012", "-2022" give their own folder, anything else "\databaseCTE\".
std::string CarpetaDatosClima(std::string_view codigoPostal);
// "\databaseCTE\ZonaD3.met" and the like.
std::string RutaRelativaClima(std::string_view codigoPostal, std::string_view zona);
// The weather file of a zone in the data set of a postal code; when it is
// not there, the box text (TextoSinFicheroClima) and the field that chose it
// ("Zona climática", or "Código postal" for a historical data set).
struct FicheroClima {
  std::filesystem::path ruta;
  std::string falta;  // "" when the file is there
  const char* campo = kCampoZona;
};
FicheroClima FicheroClimaDe(std::string_view codigoPostal, std::string_view zona);

// What line 2 gives. With fewer than two fields nothing; with two or three
// the altitude only (the first of two, the second of three); with four or
// more the altitude (second-last field) and the latitude (everything before
// the third-last separator).
struct CabeceraClima {
  std::string descripcion;  // line 1
  bool hayAltitud = false;
  std::string altitud;
  bool hayLatitud = false;
  std::string latitud;
};
CabeceraClima AnalizarCabecera(std::string_view linea1, std::string_view linea2);

// The fields of an hourly row, taken from the end: campos[k] is field k + 1
// from the end (13 fields; missing ones 0). Returns how many fields the row has.
int CamposDesdeElFinal(std::string_view fila, std::array<float, 13>& campos);

// The hourly values of a weather file, hours 1..8760 (element 0 unused).
struct HorasClima {
  static constexpr int kTamano = 8761;
  HorasClima();
  float* T;       // dry-bulb temperature, ºC
  float* HR;      // relative humidity, %
  float* W;       // humidity ratio of the file, kg/kg
  float* Tcielo;  // sky temperature, ºC
  float* Ddir;    // direct horizontal irradiance, W/m2
  float* Ddif;    // diffuse horizontal irradiance, W/m2
  float* Az;      // solar azimuth, degrees
  float* Zen;     // zenith angle, degrees

 private:
  std::unique_ptr<float[]> bloque_;
};

struct LecturaClima {
  CabeceraClima cabecera;
  HorasClima horas;
};

// Reads a weather file. A file that cannot be opened shows
// kTextoSinFicheroMet; one with fewer than 8760 hourly rows, or a row of
// fewer than ten fields, is reported as unusable. False after the message;
// `lectura` is then not to be used. The values of the last files read are
// kept with their text: a file whose text is one of them is not parsed again.
bool LeerFicheroClima(const std::filesystem::path& ruta, LecturaClima& lectura);

// Beam normal irradiance from the direct horizontal value and the zenith
// angle (the cosine with 3.1416 for pi); 0 when the sun is at or below the
// horizon. `anterior` takes the place of a value above 1100 W/m2.
float IrradianciaDirecta(float directaHorizontal, float cenit, float anterior);

}  // namespace motor
