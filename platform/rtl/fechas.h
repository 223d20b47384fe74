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

// Years 1 to 9999, months 1 to 12, the day within its month (leap years by
// the Gregorian rule).
bool FechaValida(const Fecha& f);
// "dd/mm/yyyy" (one- or two-digit day and month, four-digit year, blanks
// around the text allowed); nothing when the text is not a valid date.
std::optional<Fecha> ParseFecha(std::string_view texto);
// Always two-digit day and month, four-digit year.
std::string FormatFecha(const Fecha& f);
// Today's date from the system clock (local time).
Fecha Hoy();

}  // namespace rtl
