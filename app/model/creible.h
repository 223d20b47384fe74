#pragma once
// What the quantities of a building can hold: one rule per quantity. The
// project readers name a value outside its rule when the file opens, the
// windows refuse it when it is typed and the check before a run refuses to
// rate it. A negative area, a U of 0 on an element that has area or a
// window a hundred kilometres wide is no building.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Edificio;
class Recinto;
class composicion;
class material;

namespace creible {

enum class Cantidad {
  Superficie,       // m²: a floor area, an envelope element's area
  SuperficieHueco,  // m²: one window, door or skylight
  Longitud,         // m: lengths, perimeters, the sides of a window
  Volumen,          // m³
  U,                // W/m²K of an element that has area
  Conductividad,    // W/mK of a material layer
  Cuenta,           // windows, dwellings, equipment: a whole number
  Otra,             // powers, loads, costs: any other number of a building
  Fraccion,         // a share in parts of one (a solar factor): 0 to 1
  Porcentaje,       // a share in percent (a frame's): 0 to 100
};

struct Regla {
  const char* que;     // "la superficie", as a message names it
  const char* unidad;  // "m²"; "" for a count
  double maximo;       // nothing of a building comes near it
  bool conCero;        // 0 is a value ("none")
  bool entera;
};

const Regla& ReglaDe(Cantidad c);

// Why `valor` cannot be a value of the quantity, as the end of a sentence
// ("es negativa", "pasa de 1000000 m²", "no es un número entero"); empty
// when it can.
std::string Motivo(Cantidad c, double valor);
inline bool Creible(Cantidad c, double valor) { return Motivo(c, valor).empty(); }

// The quantity a project-file leaf holds (an envelope area or U, a window's
// side, U, solar factor or frame share, a floor, a volume, a layer's
// conductivity); none for another leaf.
std::optional<Cantidad> CantidadDeHoja(std::string_view hoja);

// The largest value the quantity of a validation key can take (the key
// "Area" holds a Superficie ...; a key of no quantity gives Otra's).
double MaximoDeClave(std::string_view clave);

// A number as the windows write it: decimal comma, at most `decimales`
// decimals, trailing zeros dropped ("0,38", "500000000", "-100"); the
// exponent form only past 1e15.
std::string Texto(double valor, int decimales = 2);
// A stored number with every digit it holds ("-0,001", "1,001"), as a
// message quotes a value of a file or an entry.
std::string TextoExacto(double valor);
// The number and its unit: "500000000 m²".
std::string Texto(Cantidad c, double valor);

// A text of a file as a message quotes it: whole up to a readable length,
// otherwise its start, "…" and how long it is.
std::string Cita(std::string_view texto);
// The same between «»: "«Sistema ACS»".
std::string Entre(std::string_view texto);

// The lowest height a zone can have: a volume below its floor area times
// this cannot hold that floor.
inline constexpr double kAlturaMinima = 1.0;  // m
// The shallowest a building can be behind a facade: the windows of one
// orientation cannot pass the building's volume over this.
inline constexpr double kFondoMinimo = 1.0;  // m

// --- The envelope ---------------------------------------------------------------

// One face of an envelope family: its areas by type in a zone and the
// project-file element that carries them.
struct Cara {
  const char* nombre;  // "Muro exterior norte"
  const char* hoja;    // "Muro_ext_norte_m2"
  std::span<const float> (*areas)(const Recinto&);
};

// A family of envelope elements: the building window's page that edits it,
// its faces, the construction slot of each type and whether it exchanges heat
// (an adiabatic element does not).
struct Familia {
  const char* nombre;  // "Muro exterior"
  const char* pagina;  // "Muros"
  const char* hojaU;   // "U_Muro_ext_W_m2K"
  std::vector<Cara> caras;
  std::vector<int> ranuras;  // type k (from 0) is slot ranuras[k]
  bool intercambia;
};

const std::vector<Familia>& FamiliasEnvolvente();

// The area of type k of a family in a zone (its faces summed).
float AreaDeTipo(const Familia& f, const Recinto& r, std::size_t k);

// --- A building's values ----------------------------------------------------------

// A value of a building that no building can have, where it is mended.
struct Increible {
  std::string elemento;  // the part it belongs to: "hueco «Ventana aula»"; "" for the building's own
  std::string campo;     // as the window labels it: "Ancho"
  std::string hoja;      // the project-file element that carries it
  std::string ventana;  // "Edificio", "Global"
  std::string pestana;  // "Huecos", "Global/Ventilación/ACS"
  std::string motivo;   // the whole reason: "el ancho (100000 m) pasa de ..."
  // The other leaves the reason quotes (the floor a volume cannot hold):
  // a save writes them with every digit.
  std::vector<std::string> atadas = {};
};

// Every such value: floor areas and volumes of the zones (a volume that
// cannot hold its floor area), envelope areas one by one and the walls, roofs
// and floors of a zone together, the U of every element that has area, the
// sides, area, U, solar factor and frame share of the windows, windows of
// one orientation past any facade the building's volume can have, layers of
// negative or absurd conductivity. A floor area of 0 and an envelope without
// area are not listed here: they are the building's own, said by each user
// of this list.
std::vector<Increible> ValoresIncreibles(const Edificio& e);

// Whether some element with area, or some window, exchanges heat with the
// outside air or the ground (adiabatic elements do not).
bool IntercambiaCalor(const Edificio& e);

// Every layer of every construction of the building, with the construction's
// slot.
void ParaCadaCapa(const Edificio& e, const std::function<void(int slot, const composicion&, const material&)>& f);
// The page of the building window whose layered composition fills a
// construction slot ("Muros", "Cubiertas", "Suelos" ...).
std::string PaginaDeConstruccion(int slot);

}  // namespace creible
