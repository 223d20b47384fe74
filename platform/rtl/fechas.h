#pragma once
// Calendar dates written as dd/mm/yyyy in files and controls.

#include <optional>
#include <string>
#include <string_view>

namespace rtl {

struct Fecha {
  int dia = 1;
  int mes = 1;
  int anio = 2000;
  friend bool operator==(const Fecha&, const Fecha&) = default;
};

bool FechaValida(const Fecha& f);
// "dd/mm/yyyy" (one- or two-digit day and month accepted); nothing when the
// text is not a valid date.
std::optional<Fecha> ParseFecha(std::string_view texto);
// Always two-digit day and month, four-digit year.
std::string FormatFecha(const Fecha& f);
// Today's date from the system clock (local time).
Fecha Hoy();

}  // namespace rtl
