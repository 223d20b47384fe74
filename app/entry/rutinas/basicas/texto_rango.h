#pragma once
// How a box about a typed number words the range the entry takes, and the
// unit it writes beside each number.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace entrada {

// The values an entry takes: from `minimo` (itself taken or not) to
// `maximo`, an infinite bound being none; with `cero`, 0 as well (a field
// where 0 means "none").
struct RangoTomado {
  float minimo;
  bool minimoIncluido = true;
  float maximo;
  bool cero = false;
};

// The words of the range, each number as `numero` writes it followed by
// `unidad` (none when empty): "debe estar entre 0 m y 100 m", "debe ser
// mayor que 0 m2 y menor o igual que 900000 m2", "debe ser mayor o igual
// que 1", "debe ser 0 o estar entre 1 l y 500000 l".
std::string TextoRango(const RangoTomado& rango, std::string_view unidad,
                       const std::function<std::string(float)>& numero);

// The range an edit that writes `decimales` decimals takes: a bound it
// cannot show moves to the nearest value inside the range it shows, and a
// minimum above 0 that it shows as 0 means "above 0".
RangoTomado RangoMostrable(RangoTomado rango, int decimales);

// The unit a caption shows, for the box to write: "Volumen tanque (l)" is
// "l", "Pérdidas W/mºC" is "W/mºC", "Potencia nominal pico instalada (kWp) ·
// Orient 1" is "kWp"; none for "Caudal(*)" or "Total · N, NE, NO".
std::optional<std::string> UnidadDeRotulo(std::string_view rotulo);

}  // namespace entrada
