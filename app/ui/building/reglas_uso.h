#pragma once
// Rules of the schedule sub-page "Coef. operacionales y funcionales": which
// schedule row of DatosGenerales each value row of a day grid shows by use,
// its heading and decimals, how a cell shows a value and reads it back, and
// the month row's texts.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace editor {

inline constexpr int kFilasValor = 7;    // value rows of a day grid
inline constexpr int kTiposDiaUso = 9;   // day grids SGUso1 .. SGUso9 (day codes 1 .. 9)

// The schedule group (0 C1, 1 C2, 2 CIlu, 3 CEq, 4 CTCh, 5 CTRh, 6 CNR,
// 7 CCAC) that value row `fila` (0 .. 6) shows: a residential building
// shows C2 where a tertiary one shows CNR.
int GrupoDeFila(int fila, bool terciario);
const char* TituloDeFila(int fila, bool terciario);
int DecimalesDeFila(int fila, bool terciario);

// A cell's text: "-" for 0, else fixed with the row's decimals.
std::string TextoCelda(float valor, int decimales);
// The value a cell stores: nothing while its text is still the one the
// page wrote (the model keeps its value); "-" (or an empty cell) gives 0,
// any other text its number. Every way into a cell checks the entry first
// (EntradaCelda), so a text that reads as no number keeps the value.
std::optional<float> ValorCelda(std::string_view texto, std::string_view escrito);

// The validation key of value row `fila`: the W/m2 loads of a residential
// building, the percentages of a tertiary one and the hot-water draw, the
// set-points.
const char* ClaveDeFila(int fila, bool terciario);
// The set-point rows, where 0 ("-") is "no set-point" that hour.
inline bool FilaDeConsigna(int fila) { return fila == 4 || fila == 5; }
// An entry typed for a cell of value row `fila` (the cell editor, or "nuevo
// valor" clicked into the grid), whose value is `anterior`: the value as the
// cell will show it, or nothing when it is refused. A refusal says why in one
// box (naming the field in course) and keeps `anterior`: a text that is no
// number, a negative, infinite or absurd value, or one outside the row's
// range. "-" is 0.
std::optional<float> EntradaCelda(const std::string& texto, int fila, bool terciario, float anterior);
// The text "nuevo valor" may hold before it is clicked into a cell: "-" or
// a number that some row can hold (0 to 100). Nothing, with one box, when
// refused.
std::optional<std::string> EntradaNuevoValor(const std::string& texto, const std::string& anterior);

// "Enero" .. "Diciembre" ("Ocubre" as the page has always written it), 1 .. 12.
const std::array<std::string, 13>& NombresMeses();
// The month action a cell stores: "Nada" for "-", else the text.
std::string AccionDeCelda(std::string_view texto);

// A residential building under a certification objective keeps fixed schedules.
inline bool HorariosBloqueados(int perfilUso, bool certificacion) { return perfilUso <= 2 && certificacion; }

}  // namespace editor

namespace editor {

// --- Copying a day type into another ------------------------------------------------

struct BotonCopia {
  const char* nombre;  // "Button3" ..
  int origen, destino;  // grid numbers 1 .. 9
};
// The 72 copy buttons: each destination grid has one for each other day type.
const std::array<BotonCopia, 72>& BotonesCopia();
// The caption of a button copying from grid `origen` ("Copiar Laborable" .. "E9").
std::string TituloCopia(int origen);

// --- Annual programme -----------------------------------------------------------------

// The day-type code of an item of RGTipoDia ("Laborable" .. "Especial 9").
int CodigoDeTipoDia(int item);
// Gives the code `codigo` to the days that the action `bloque` of RGBloque
// (0 a day, 1 its week, 2 its month, 3 the year, 4 the same weekday, 5 the
// same day type) reaches from day `dia`; a cell without a day (`dia` 0)
// changes nothing but the whole year.
void AplicarAccionCalendario(std::array<int, 366>& calendario, int dia, int bloque, int codigo);
// The item of the month combo for a cell's text: "Sólo Cale" 0, "Sólo Refri"
// 1, "Cale+Refri" 2, anything else 3 ("Nada").
int ItemDeAccion(std::string_view texto);
inline constexpr std::array<const char*, 4> kAcciones = {"Sólo Cale", "Sólo Refri", "Cale+Refri", "Nada"};

}  // namespace editor
