#include "tools/certificate/epc_textos.h"

#include <cmath>

#include "platform/rtl/numeros.h"

namespace epc {

namespace {

struct Sustitucion {
  std::string_view de;
  char a;
};
constexpr Sustitucion kAcentos[] = {
    {"á", 'a'}, {"é", 'e'}, {"í", 'i'}, {"ó", 'o'}, {"ú", 'u'}, {"Á", 'A'}, {"É", 'E'}, {"Í", 'I'},
    {"Ó", 'O'}, {"Ú", 'U'}, {"ñ", 'n'}, {"Ñ", 'N'}, {"ç", 'c'}, {"Ç", 'C'}, {"<", '_'}, {">", '_'},
};

std::string Decimales(double x, int d) {
  if (!std::isfinite(x)) x = 0.0;
  // The rounding of printf: exact ties go to the even digit.
  return rtl::FormatDecimals(static_cast<long double>(x), d, '.', rtl::Desempate::AlPar);
}

}  // namespace

std::string QuitaAcentos(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size();) {
    bool sustituido = false;
    for (const Sustitucion& s : kAcentos) {
      if (texto.substr(i, s.de.size()) == s.de) {
        r += s.a;
        i += s.de.size();
        sustituido = true;
        break;
      }
    }
    if (!sustituido) r += texto[i++];
  }
  return r;
}

std::string OrientacionAAzimut(std::string_view codigo) {
  struct Fila {
    std::string_view codigo, azimut;
  };
  constexpr Fila kTabla[] = {{"S", "0"},   {"SE", "45"},  {"E", "90"},  {"NE", "135"},
                             {"N", "180"}, {"NW", "-135"}, {"W", "-90"}, {"SW", "-45"}};
  for (const Fila& f : kTabla)
    if (f.codigo == codigo) return std::string(f.azimut);
  return "0";
}

std::string QuitaCDATA(const char* texto) {
  constexpr std::string_view kInicio = "<![CDATA[", kFin = "]]>";
  std::string t = texto != nullptr ? texto : "";
  for (;;) {
    const std::size_t i = t.find(kInicio), f = t.rfind(kFin);
    if (i == std::string::npos || f == std::string::npos || i >= f) break;
    t = t.substr(i + kInicio.size(), f - i - kInicio.size());
  }
  for (std::size_t i; (i = t.find(kInicio)) != std::string::npos;) t.erase(i, kInicio.size());
  for (std::size_t i; (i = t.find(kFin)) != std::string::npos;) t.erase(i, kFin.size());
  return t;
}

std::string ComasAPuntos(std::string_view texto) {
  std::string r(texto);
  for (char& c : r)
    if (c == ',') c = '.';
  return r;
}

std::string EnteroATexto(long long n) { return std::to_string(n); }
std::string RealATextoUnDecimal(double x) { return Decimales(x, 1); }
std::string RealATextoDosDecimales(double x) { return Decimales(x, 2); }
std::string RealATextoTresDecimales(double x) { return Decimales(x, 3); }

double NumeroDe(std::string_view texto) {
  const double v = rtl::ParseNumberPrefix(ComasAPuntos(texto));
  return std::isfinite(v) ? v : 0.0;
}

long long EnteroDe(std::string_view texto) { return rtl::ParseIntegerPrefix(texto); }

}  // namespace epc
