#pragma once
// What a compliance page shows, as plain values: grids of texts and chart
// points. The compliance window copies them onto its controls; the report
// printing and the tests read them without a window.

#include <cstdint>
#include <string>
#include <vector>

namespace cumplimiento {

// Cells of a string grid by row: celdas[fila][columna].
using Rejilla = std::vector<std::vector<std::string>>;

// An empty grid of `filas` rows by `columnas` columns.
inline Rejilla RejillaVacia(int filas, int columnas) {
  return Rejilla(static_cast<std::size_t>(filas), std::vector<std::string>(static_cast<std::size_t>(columnas)));
}

struct ColorRGB {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const ColorRGB&, const ColorRGB&) = default;
};
inline constexpr ColorRGB kRojo{255, 0, 0};
inline constexpr ColorRGB kVerde{0, 255, 0};
inline constexpr ColorRGB kAzul{0, 0, 255};
inline constexpr ColorRGB kAmarillo{255, 255, 0};

// A point of a chart series: x, y, label and colour.
struct PuntoGrafica {
  double x = 0, y = 0;
  std::string etiqueta;
  ColorRGB color;
};

}  // namespace cumplimiento
