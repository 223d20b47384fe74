#pragma once
// Numbers typed into the windows: what an entry that is left takes, and
// what it refuses. A refused entry changes nothing: one box names the value
// kept, the caller shows that value again and stores nothing.

#include <optional>
#include <string>

namespace entrada {

// What a typed quantity may hold beyond its key's range: what its key says
// (by default), anything the key allows, no negative value, or only a value
// above 0 (a U value).
enum class Magnitud { SegunClave, Libre, NoNegativa, Positiva };

// A number typed into a window and left, read against the key of
// ValidarDato's table. The whole text must read as one number (blanks
// around it allowed; with both '.' and ',' the last one is the decimal mark
// and the others group thousands; a lone one is decimal). Refused, with one
// box naming `anterior` as the value taken, and nothing returned: a text
// that is not wholly a number, an empty text and, for a quantity (by
// default the keys of areas, lengths, volumes, powers, loads, U values,
// demands and counts), a negative, non-finite or absurd value (past the rule
// of its quantity, creible::MaximoDeClave, or the key's maximum where that is
// larger) and a U of 0. Otherwise
// the key's rule: its kind and range, with at most one box.
// `sustituto` replaces the key's substitute for a number out of its range
// (a count that keeps the count it had).
std::optional<float> ValidarEntrada(const std::string& texto, const std::string& clave, float anterior,
                                    Magnitud magnitud = Magnitud::SegunClave,
                                    std::optional<float> sustituto = std::nullopt);

// The same for a number without a key: refused outside [minimo, maximo]
// with one box ("El valor, debe estar entre ...").
std::optional<float> ValidarEntradaEntre(const std::string& texto, float minimo, float maximo, float anterior);

// The same reading without a box: the number when the whole text is one,
// finite in single precision (a preview while the user types).
std::optional<float> LeerTecleado(const std::string& texto);

}  // namespace entrada
