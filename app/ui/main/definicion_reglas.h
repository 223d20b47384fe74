#pragma once
// Rules of the main window's "Definición" tab that need no window: which
// memo stores into which text block, how a memo's displayed lines become a
// block and back, the improvement's name rule, the benefit flags, the cost
// and payback bands, the chapter list and the building lists of the data
// views. TForm1 applies them; tests call them on any record.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/registros.h"

namespace principal::definicion {

// Who holds the memo of a name: the tab itself, or the results window
// (its visit and observation memos "Memo1" to "Memo6").
enum class Origen { Pestana, Resultados };
struct MemoBloque {
  Origen origen;
  int bloque;  // 0 to 7 of DatosGenerales::Memo
};
// The memo and block of a name; none for a name that stores nothing.
std::optional<MemoBloque> BloqueDeMemo(std::string_view nombre);

// Stores a memo's displayed lines into a block: lines 0 to limite-1 from
// `lineas`, every line from lineas.size() on emptied (a shorter memo
// replaces the whole block). `limite` is at most the block's size. True when
// the memo held more lines than the limit (they were cut).
bool GuardarBloque(DatosGenerales& datos, int bloque, const std::vector<std::string>& lineas, int limite);

// The lines a memo shows for a block: lines 0 to L, L the last filled line
// below `limite`; no line when none is filled.
std::vector<std::string> LineasDeBloque(const DatosGenerales& datos, int bloque, int limite);

// The improvement's name as stored: the text as typed, or "Mejora" for a
// text of fewer than three characters (blanks count, nothing is trimmed).
std::string NombreMejora(std::string_view texto);

// The nine conditions an improvement betters, in check-box order
// (CheckBox2 to CheckBox10).
struct Condicion {
  const char* control;
  const char* titulo;
  bool DatosGenerales::*campo;
};
extern const std::array<Condicion, 9> Condiciones;

// Items of RGCoste (stored as Coste) and RGAmortizacion (PlazoAmortizacion).
extern const std::vector<std::string> Costes;
extern const std::vector<std::string> Plazos;
// Chapters of the data views, "Todo" first.
extern const std::vector<std::string> Capitulos;

// The building list of the comparison for a project of n buildings: "Base",
// then "Mejora_1" up to the last improvement in use.
std::vector<std::string> EdificiosComparables(int n);

// The caption of the texts page for the active building's kind and n buildings.
std::string TituloPaginaTextos(bool base, int n);

// What the texts page shows for a building.
struct VistaTextos {
  bool base = true;
  std::vector<std::string> memo0, memo7;  // MemoRecomendaciones/MemoDescripcion, MemoSecuencia/MemoOtrosDatos
  std::array<bool, 9> condiciones{};
  int coste = 0, plazo = 0;
  std::string nombre;
};
VistaTextos RellenarTextos(const DatosGenerales& datos, bool base, int limite);

}  // namespace principal::definicion
