#pragma once
// Numbers typed into the windows: what an entry that is left takes, and
// what it refuses. A refused entry changes nothing: one box names the value
// kept, the caller shows that value again and stores nothing.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace entrada {

// What a typed quantity may hold beyond its key's range: what its key says
// (by default), anything the key allows, no negative value, or only a value
// above 0 (a U value).
enum class Magnitud { SegunClave, Libre, NoNegativa, Positiva };

// How an edit writes a number back: `decimales` decimals at `precision`
// significant digits (the exponent form past them), or a whole number
// without decimals (`entera`).
struct Escritura {
  int decimales = 2;
  int precision = 5;
  bool entera = false;
};
// The text an edit writes for a value, and the value of that text.
std::string TextoEscrito(float valor, const Escritura& escritura);
float ComoSeEscribe(float valor, const Escritura& escritura);

// A number typed into a window and left, read against the key of
// ValidarDato's table. The whole text must read as one number (blanks
// around it allowed; with both '.' and ',' the last one is the decimal mark
// and the others group thousands; a lone one is decimal; an exponent is
// allowed, so "1e3" is the whole number 1000 also for an integer key).
// Refused, with one box naming `anterior` as the value taken, and nothing
// returned: a text that is not wholly a number, an empty text and, for a
// quantity (by default the keys of areas, lengths, volumes, powers, loads,
// U values, demands and counts), a negative, non-finite or absurd value
// (past the most its quantity is typed with, or the key's maximum where
// that is larger) and a U of 0. Otherwise the key's rule: its kind (the integer part of a fraction)
// and range, with at most one box. With `escritura` the value is taken as
// the edit will show it, and checked so (0,0001 in a two-decimal U edit is
// a U of 0), and the boxes write their values with its decimals. A value
// that shows as `anterior` shows is `anterior`, taken without a box.
// `sustituto` replaces the key's substitute for a number out of its range
// (a count that keeps the count it had).
std::optional<float> ValidarEntrada(const std::string& texto, const std::string& clave, float anterior,
                                    Magnitud magnitud = Magnitud::SegunClave,
                                    std::optional<float> sustituto = std::nullopt,
                                    std::optional<Escritura> escritura = std::nullopt);

// The same for a number without a key: refused outside [minimo, maximo]
// with one box ("El valor, debe estar entre ..."); with `cero`, 0 is taken
// too (a field where 0 means "none") and the box says so. The box writes
// `unidad` after each number where the caption shows none.
std::optional<float> ValidarEntradaEntre(const std::string& texto, float minimo, float maximo, float anterior,
                                         std::optional<Escritura> escritura = std::nullopt, bool cero = false,
                                         std::string_view unidad = {});

// The same reading without a box: the number when the whole text is one,
// finite in single precision (a preview while the user types).
std::optional<float> LeerTecleado(const std::string& texto);
// Whether the whole text reads as one number, however large ("1e40" is
// one, too large for any field; "12abc" is none).
bool EsNumeroTecleado(const std::string& texto);

// The field whose entry is being read, as the window labels it (the caption
// beside the edit, or the grid's column heading): while one lives, every
// box of ValidarEntrada, ValidarEntradaEntre and ValidarDato names it
// («caption») in place of its key's description ("El valor", or a label
// of another field that shares the key). Scopes nest; an empty caption
// names nothing.
class CampoEnCurso {
 public:
  explicit CampoEnCurso(std::string rotulo);
  // The caption worked out only when a box names it (reading a window's
  // captions is not for every entry read).
  explicit CampoEnCurso(std::function<std::string()> rotulo);
  ~CampoEnCurso();
  CampoEnCurso(const CampoEnCurso&) = delete;
  CampoEnCurso& operator=(const CampoEnCurso&) = delete;

 private:
  std::function<std::string()> anterior_;
};
// The field in course as a box names it, or `porDefecto` when none is.
std::string NombreCampo(std::string_view porDefecto);
// A box's text about the field in course: "«caption»: texto", or the text
// alone when no field is in course.
std::string ConCampo(std::string_view texto);

// A message text without stray blanks: runs of blanks as one, none before a
// comma, a semicolon or a closing parenthesis, none at either end.
std::string SinBlancosSueltos(std::string_view texto);

}  // namespace entrada
