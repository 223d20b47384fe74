#include "platform/rtl/fechas.h"

#include <charconv>
#include <ctime>

namespace rtl {

namespace {

bool Bisiesto(int anio) { return (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0; }

int DiasDelMes(int mes, int anio) {
  static constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mes == 2 && Bisiesto(anio)) return 29;
  return kDias[mes - 1];
}

// Reads between `min` and `max` digits as a whole field.
bool Campo(std::string_view t, size_t min, size_t max, int& valor) {
  if (t.size() < min || t.size() > max) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  valor = 0;
  std::from_chars(t.data(), t.data() + t.size(), valor);
  return true;
}

void Dos(std::string& out, int n) {
  out.push_back(static_cast<char>('0' + n / 10 % 10));
  out.push_back(static_cast<char>('0' + n % 10));
}

}  // namespace

bool FechaValida(const Fecha& f) {
  if (f.anio < 1 || f.anio > 9999) return false;
  if (f.mes < 1 || f.mes > 12) return false;
  return f.dia >= 1 && f.dia <= DiasDelMes(f.mes, f.anio);
}

std::optional<Fecha> ParseFecha(std::string_view texto) {
  while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t')) texto.remove_prefix(1);
  while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t')) texto.remove_suffix(1);
  size_t b1 = texto.find('/');
  if (b1 == std::string_view::npos) return std::nullopt;
  size_t b2 = texto.find('/', b1 + 1);
  if (b2 == std::string_view::npos) return std::nullopt;
  Fecha f;
  if (!Campo(texto.substr(0, b1), 1, 2, f.dia)) return std::nullopt;
  if (!Campo(texto.substr(b1 + 1, b2 - b1 - 1), 1, 2, f.mes)) return std::nullopt;
  if (!Campo(texto.substr(b2 + 1), 4, 4, f.anio)) return std::nullopt;
  if (!FechaValida(f)) return std::nullopt;
  return f;
}

std::string FormatFecha(const Fecha& f) {
  std::string out;
  out.reserve(10);
  Dos(out, f.dia);
  out.push_back('/');
  Dos(out, f.mes);
  out.push_back('/');
  int a = f.anio < 0 ? 0 : f.anio % 10000;
  Dos(out, a / 100);
  Dos(out, a % 100);
  return out;
}

Fecha Hoy() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return Fecha{tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900};
}

}  // namespace rtl
