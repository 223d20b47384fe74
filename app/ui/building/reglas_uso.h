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
// page wrote (the model keeps its value); "-" gives 0, any other text is
// read as a number (TextoANumero).
std::optional<float> ValorCelda(std::string_view texto, std::string_view escrito);

// "Enero" .. "Diciembre" ("Ocubre" as the page has always written it), 1 .. 12.
const std::array<std::string, 13>& NombresMeses();
// The month action a cell stores: "Nada" for "-", else the text.
std::string AccionDeCelda(std::string_view texto);

// A residential building under a certification objective keeps fixed schedules.
inline bool HorariosBloqueados(int perfilUso, bool certificacion) { return perfilUso <= 2 && certificacion; }

}  // namespace editor
