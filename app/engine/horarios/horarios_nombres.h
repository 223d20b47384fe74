#pragma once
// Names of the hourly variables. A variable is known by its display text:
// a description, a blank, the code and the unit in parentheses, with no
// blank between code and unit ("Temp.seca TSE(ºC)"). The code is the key
// of the series in the hourly work files; the variables of a system's
// installation carry the system number (1, 2 ... 10 ...) in front of the
// code stem ("1QCAL_RER"). A text can carry the mark "****" in front (a
// column of the numeric table, a heading of the chart selectors).
//
// Pure functions of their texts; every search is exact, case-sensitive and
// takes the last occurrence.

#include <string>
#include <string_view>

namespace horarios {

inline constexpr std::string_view kMarca = "****";

// The word between the last blank and the last "(": "TSE"; empty without "(".
std::string CodigoVariable(std::string_view texto);
// From the last "(" to the end: "(ºC)"; empty without "(".
std::string UnidadVariable(std::string_view texto);
// The code without its system number: every leading decimal digit is taken
// off ("10QACS_CL" gives "QACS_CL"); a code that does not begin with a digit
// loses its first character ("TSE" gives "SE"). Empty when nothing is left.
std::string RaizCodigoVariable(std::string_view texto);
// The heat ("Q"; "QT" for a cooling code, one holding "REF") or the
// consumption ("C") code that goes with an efficiency code (one holding
// "Rend"): 1RendCAL_RER gives 1QCAL_RER and 1CCAL_RER. Empty for a code that
// is no efficiency.
std::string CodigoDerivadoRendimiento(std::string_view raiz, std::string_view codigo, std::string_view tipo);
// Everything after the last blank; empty without a blank.
std::string CabeceraVariable(std::string_view texto);
// True when the text holds the mark anywhere.
bool EstaMarcada(std::string_view texto);
// Puts the mark in front of an unmarked text; of a marked one keeps what
// follows its last mark.
std::string AlternarMarca(std::string_view texto);
// True for the 62 variables the tree lists directly under its groups
// (compared exactly; a marked text is none of them).
bool EsVariableFija(std::string_view texto);

// The text a window shows for a variable's name, and the name back from
// it. A few names carry a misspelling ("Calor iuminación DILU(kWh)") that
// the program compares and writes to the exported tables as it is; the
// windows show it mended. Marked texts and group names map the same way.
std::string TextoMostrado(std::string_view nombre);
std::string NombreDeTexto(std::string_view mostrado);

// The display text that every building shows and every redraw falls back to.
inline constexpr const char* kVariablePorDefecto = "Demanda calef+refrig. DT(kWh)";

}  // namespace horarios
