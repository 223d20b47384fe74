#pragma once
// Small bitmap font for the generated pictures: 5 columns per glyph in a cell
// of 11 rows (rows 0-1 hold the accents of capitals, rows 2-8 the capitals and
// digits, rows 9-10 the descenders). Spanish accented letters are composed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dibujos {

constexpr int kAltoCelda = 11;
constexpr int kAnchoGlifo = 5;
constexpr int kAvance = 6;      // glyph width plus one column of space
constexpr int kAltoLinea = 12;  // cell height plus one row of space

// One glyph: bit 4 of each row is the left column.
struct Glifo {
  uint8_t filas[kAltoCelda] = {};
};

// The glyph of a code point, or nullptr when the font has none.
const Glifo* BuscarGlifo(char32_t c);

// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::u32string DecodificarUtf8(std::string_view texto);

// Code points of `texto` that the font cannot draw (empty when all can).
std::u32string CaracteresSinGlifo(std::string_view texto);

// Width in pixels of a one-line text at the given scale.
int AnchoTexto(std::string_view texto, int escala = 1);

}  // namespace dibujos
