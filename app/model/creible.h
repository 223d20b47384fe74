#pragma once
// How a message quotes the numbers and texts of a building, and the faces of
// its envelope: which area of a zone belongs to which family of elements,
// the page that edits it and the construction slots it is built with. What
// each of those values may hold is the rule book's (rangos).

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Edificio;
class Recinto;
class composicion;
class material;

namespace creible {

// A number as the windows write it: decimal comma, at most `decimales`
// decimals, trailing zeros dropped ("0,38", "500000000", "-100"); the
// exponent form only past 1e15.
std::string Texto(double valor, int decimales = 2);
// A stored number with every digit it holds ("-0,001", "1,001"), as a
// message quotes a value of a file or an entry.
std::string TextoExacto(double valor);

// A text of a file as a message quotes it: whole up to a readable length,
// otherwise its start, "…" and how long it is.
std::string Cita(std::string_view texto);
// The same between «»: "«Sistema ACS»".
std::string Entre(std::string_view texto);
// Texts as a message lists them: "a", "a y b", "a, b y c".
std::string Lista(const std::vector<std::string>& textos);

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
