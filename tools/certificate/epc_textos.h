#pragma once
// The text operations that every filler of the certificate exchange
// converter shares: accent removal for comments, orientation codes to
// azimuths, CDATA markers, decimal commas, and numbers as text with a
// decimal point.

#include <string>
#include <string_view>

namespace epc {

// á é í ó ú Á É Í Ó Ú ñ Ñ ç Ç become plain letters and "<", ">" become "_";
// every other character (UTF-8) stays as it is.
std::string QuitaAcentos(std::string_view texto);
// "S" 0, "SE" 45, "E" 90, "NE" 135, "N" 180, "NW" -135, "W" -90, "SW" -45;
// any other code (letter case counts) "0".
std::string OrientacionAAzimut(std::string_view codigo);
// The text without CDATA markers: while a start marker stands before the last
// end marker only what lies between them is kept; then any marker left is
// deleted. A null text counts as empty.
std::string QuitaCDATA(const char* texto);
std::string ComasAPuntos(std::string_view texto);

// "%i", "%.1f", "%.2f", "%.3f" with a decimal point, whatever the locale.
std::string EnteroATexto(long long n);
std::string RealATextoUnDecimal(double x);
std::string RealATextoDosDecimales(double x);
std::string RealATextoTresDecimales(double x);

// A project number: every comma turned into a point, then the leading
// decimal number (0 when there is none or it is not finite).
double NumeroDe(std::string_view texto);
// The leading integer of a text (blanks, sign, digits; 0 when none).
long long EnteroDe(std::string_view texto);

}  // namespace epc
