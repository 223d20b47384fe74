#include "platform/rtl/numeros.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace rtl {

namespace {

// A finite value as its exact decimal digits: |value| = 0.d1d2d3... x 10^exp.
// `digits` has no leading and no trailing zeros; it is empty for zero.
struct Decimal {
  bool negativo = false;
  std::string digits;
  int exp = 0;
  bool EsCero() const { return digits.empty(); }
};

// The binary value written out exactly: every finite long double has a finite
// decimal expansion, and std::to_chars gives it in full when asked for as many
// decimals as the value has fractional bits.
Decimal Exacto(long double value) {
  Decimal d;
  d.negativo = std::signbit(value);
  long double a = std::fabs(value);
  if (a == 0) return d;
  int e2 = 0;
  long double f = std::frexp(a, &e2);  // a = f * 2^e2, f in [0.5, 1)
  constexpr int kBits = std::numeric_limits<long double>::digits;
  long double entero = std::ldexp(f, kBits);
  int ceros = 0;
  if constexpr (kBits <= 64) {
    auto m = static_cast<std::uint64_t>(entero);
    ceros = m ? __builtin_ctzll(m) : 0;
  }
  int decimales = std::max(0, kBits - e2 - ceros);
  // Room for the integer digits (about 0.302 per bit), the point and the decimals.
  size_t tam = static_cast<size_t>(std::max(e2, 0)) * 3 / 9 + 4 + static_cast<size_t>(decimales);
  char local[320];
  std::string grande;
  char* buf = local;
  if (tam > sizeof local) {
    grande.resize(tam);
    buf = grande.data();
  } else {
    tam = sizeof local;
  }
  // The double conversion is much faster; most values are doubles or floats.
  auto doble = static_cast<double>(a);
  auto r = static_cast<long double>(doble) == a
               ? std::to_chars(buf, buf + tam, doble, std::chars_format::fixed, decimales)
               : std::to_chars(buf, buf + tam, a, std::chars_format::fixed, decimales);
  if (r.ec != std::errc()) return d;  // cannot happen: the buffer holds every finite value
  std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
  size_t punto = s.find('.');
  std::string_view ent = s.substr(0, punto);
  std::string_view frac = punto == std::string_view::npos ? std::string_view{} : s.substr(punto + 1);
  std::string todos;
  todos.reserve(ent.size() + frac.size());
  todos.append(ent);
  todos.append(frac);
  size_t lead = todos.find_first_not_of('0');
  if (lead == std::string::npos) return d;
  size_t last = todos.find_last_not_of('0');
  d.digits = todos.substr(lead, last - lead + 1);
  d.exp = static_cast<int>(ent.size()) - static_cast<int>(lead);
  return d;
}

void QuitarCerosFinales(std::string& s) {
  size_t last = s.find_last_not_of('0');
  s.erase(last == std::string::npos ? 0 : last + 1);
}

// Keeps `n` significant digits (n <= 0 rounds at or above the first digit).
void Redondear(Decimal& d, int n, Desempate modo) {
  if (d.EsCero()) return;
  if (n >= static_cast<int>(d.digits.size())) return;
  if (n < 0) {
    d.digits.clear();
    return;
  }
  // Decide on the dropped digits: first one against 5, the rest for ties.
  char primero = d.digits[static_cast<size_t>(n)];
  bool masDetras = d.digits.size() > static_cast<size_t>(n) + 1;  // no trailing zeros, so nonzero
  bool subir;
  if (primero > '5' || (primero == '5' && masDetras)) {
    subir = true;
  } else if (primero < '5') {
    subir = false;
  } else if (modo == Desempate::AlejarDeCero) {
    subir = true;
  } else {
    int anterior = n > 0 ? d.digits[static_cast<size_t>(n) - 1] - '0' : 0;
    subir = (anterior % 2) != 0;
  }
  d.digits.resize(static_cast<size_t>(n));
  if (subir) {
    int i = n - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
      d.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.exp += 1;
    } else {
      d.digits[static_cast<size_t>(i)] += 1;
    }
  }
  QuitarCerosFinales(d.digits);
}

// Digit k (0-based, significant) or '0' past the end.
char Digito(const Decimal& d, int k) {
  return k >= 0 && k < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(k)] : '0';
}

// Fixed notation of a rounded decimal: integer digits (at least one), then
// `decimales` digits after the separator.
std::string Fijo(const Decimal& d, int decimales, char decimal, bool signo) {
  std::string out;
  if (signo) out.push_back('-');
  if (d.exp <= 0) {
    out.push_back('0');
  } else {
    for (int k = 0; k < d.exp; ++k) out.push_back(Digito(d, k));
  }
  if (decimales > 0) {
    out.push_back(decimal);
    for (int k = 0; k < decimales; ++k) out.push_back(Digito(d, d.exp + k));
  }
  return out;
}

void AnadirEntero(std::string& out, int n, int minDigitos) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, n < 0 ? -n : n);
  int len = static_cast<int>(r.ptr - buf);
  for (int k = len; k < minDigitos; ++k) out.push_back('0');
  out.append(buf, r.ptr);
}

// The short exponent form of the class library's general format: first
// digit, further digits if any, "E", exponent without plus sign or zeros.
std::string ExponenteCorto(const Decimal& d, char decimal) {
  std::string out;
  if (d.negativo) out.push_back('-');
  out.push_back(d.digits[0]);
  if (d.digits.size() > 1) {
    out.push_back(decimal);
    out.append(d.digits, 1);
  }
  out.push_back('E');
  int e = d.exp - 1;
  if (e < 0) out.push_back('-');
  AnadirEntero(out, e, 0);
  return out;
}

bool NoFinito(long double value, std::string& out) {
  if (std::isnan(value)) {
    out = "NAN";
    return true;
  }
  if (std::isinf(value)) {
    out = value < 0 ? "-INF" : "INF";
    return true;
  }
  return false;
}

constexpr int kMaxPrecision = 18;

}  // namespace

std::string FormatFixed(long double value, int precision, int digits, char decimal) {
  std::string out;
  if (NoFinito(value, out)) return out;
  precision = std::clamp(precision, 1, kMaxPrecision);
  digits = std::clamp(digits, 0, kMaxPrecision);
  Decimal d = Exacto(value);
  if (!d.EsCero()) Redondear(d, std::min(precision, d.exp + digits), Desempate::AlejarDeCero);
  if (d.EsCero()) return Fijo(d, digits, decimal, false);
  if (d.exp > precision) return ExponenteCorto(d, decimal);
  return Fijo(d, digits, decimal, d.negativo);
}

std::string FormatFixedCompleto(long double value, int precision, int digits, char decimal) {
  std::string out;
  if (NoFinito(value, out)) return out;
  precision = std::clamp(precision, 1, kMaxPrecision);
  digits = std::clamp(digits, 0, kMaxPrecision);
  Decimal d = Exacto(value);
  // The significant digits never cut an integer digit.
  if (!d.EsCero()) Redondear(d, std::min(std::max(precision, d.exp), d.exp + digits), Desempate::AlejarDeCero);
  return Fijo(d, digits, decimal, !d.EsCero() && d.negativo);
}

std::string FormatVentana(long double value, int /*precision*/, int digits, char decimal) {
  std::string out;
  if (NoFinito(value, out)) return out;
  // Rounded at the decimals only: every digit a field holds is shown.
  digits = std::clamp(digits, 0, kMaxPrecision);
  Decimal d = Exacto(value);
  if (!d.EsCero()) Redondear(d, d.exp + digits, Desempate::AlejarDeCero);
  return Fijo(d, digits, decimal, !d.EsCero() && d.negativo);
}

std::string FormatGeneral(long double value, int precision, char decimal) {
  std::string out;
  if (NoFinito(value, out)) return out;
  precision = std::clamp(precision, 1, kMaxPrecision);
  Decimal d = Exacto(value);
  Redondear(d, precision, Desempate::AlejarDeCero);
  if (d.EsCero()) return "0";
  if (d.exp > precision || d.exp < -3) return ExponenteCorto(d, decimal);
  int decimales = std::max(0, static_cast<int>(d.digits.size()) - d.exp);
  return Fijo(d, decimales, decimal, d.negativo);
}

std::string FormatExponent(long double value, int precision, int digits, char decimal) {
  std::string out;
  if (NoFinito(value, out)) return out;
  precision = std::clamp(precision, 1, kMaxPrecision);
  digits = std::clamp(digits, 0, 4);
  Decimal d = Exacto(value);
  Redondear(d, precision, Desempate::AlejarDeCero);
  bool cero = d.EsCero();
  if (!cero && d.negativo) out.push_back('-');
  out.push_back(Digito(d, 0));
  if (precision > 1) {
    out.push_back(decimal);
    for (int k = 1; k < precision; ++k) out.push_back(Digito(d, k));
  }
  int e = cero ? 0 : d.exp - 1;
  out.push_back('E');
  out.push_back(e < 0 ? '-' : '+');
  AnadirEntero(out, e, digits);
  return out;
}

std::string FormatDecimals(long double value, int digits, char decimal, Desempate desempate) {
  std::string out;
  if (NoFinito(value, out)) return out;
  digits = std::clamp(digits, 0, kMaxDecimales);
  Decimal d = Exacto(value);
  Redondear(d, d.exp + digits, desempate);
  return Fijo(d, digits, decimal, value < 0);
}

std::string NumeroATextoComa(float valor, int decimales) {
  return FormatDecimals(static_cast<long double>(valor), std::clamp(decimales, 0, kMaxDecimales), ',',
                        Desempate::AlPar);
}

std::string FormatShortest(float value, char decimal) {
  if (!std::isfinite(value) || value == 0.0f) return "0";
  // The fixed form of to_chars is the shortest that reads back exactly.
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  std::string out(buffer, r.ptr);
  if (decimal != '.')
    for (char& c : out)
      if (c == '.') c = decimal;
  return out;
}

std::string FormatExacto(float value, int digits, char decimal) {
  const int desde = std::clamp(digits, 0, kMaxDecimales);
  if (!std::isfinite(value)) return FormatDecimals(value, desde, decimal, Desempate::AlPar);
  for (int d = desde; d <= kMaxDecimales; ++d) {
    std::string t = FormatDecimals(value, d, decimal, Desempate::AlPar);
    if (const std::optional<double> leido = ParseNumber(t); leido && static_cast<float>(*leido) == value) return t;
  }
  // A value below every decimal the fixed form can hold (a denormal).
  return FormatShortest(value, decimal);
}

// ---------------------------------------------------------------------------
// Reading

namespace {

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// The longest decimal number at the start of `t` (after blanks), the way the
// C library reads one, with ',' also taken as the decimal separator.
// Returns the characters used (0 when there is none) and the value.
size_t LeerNumero(std::string_view t, double& valor, bool& desborde) {
  valor = 0;
  desborde = false;
  size_t i = 0;
  while (i < t.size() && EsBlanco(t[i])) ++i;
  std::string norm;
  size_t j = i;
  if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
    if (t[j] == '-') norm.push_back('-');
    ++j;
  }
  size_t cifras = 0;
  while (j < t.size() && EsDigito(t[j])) {
    norm.push_back(t[j++]);
    ++cifras;
  }
  if (j < t.size() && (t[j] == '.' || t[j] == ',')) {
    size_t k = j + 1;
    size_t frac = 0;
    while (k < t.size() && EsDigito(t[k])) ++k, ++frac;
    if (cifras + frac > 0) {
      norm.push_back('.');
      norm.append(t.substr(j + 1, frac));
      cifras += frac;
      j = k;
    }
  }
  if (cifras == 0) return 0;
  if (j < t.size() && (t[j] == 'e' || t[j] == 'E')) {
    size_t k = j + 1;
    if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
    size_t inicio = k;
    while (k < t.size() && EsDigito(t[k])) ++k;
    if (k > inicio) {
      norm.push_back('e');
      norm.append(t.substr(j + 1, k - j - 1));
      j = k;
    }
  }
  auto r = std::from_chars(norm.data(), norm.data() + norm.size(), valor, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large gives infinity, too small gives zero, as the C library does.
    // Decide by the magnitude: the position of the first nonzero digit plus
    // the written exponent.
    size_t p = norm.find_first_of("123456789");
    size_t punto = norm.find('.');
    size_t fin = norm.find('e');
    if (punto == std::string::npos) punto = fin == std::string::npos ? norm.size() : fin;
    long long magnitud = p == std::string::npos ? 0
                         : p < punto             ? static_cast<long long>(punto - p)
                                                 : -static_cast<long long>(p - punto - 1);
    long long expo = 0;
    if (fin != std::string::npos) {
      std::string_view e(norm.data() + fin + 1, norm.size() - fin - 1);
      bool neg = !e.empty() && e[0] == '-';
      if (!e.empty() && (e[0] == '-' || e[0] == '+')) e.remove_prefix(1);
      for (char c : e) {
        expo = expo * 10 + (c - '0');
        if (expo > 100000) break;
      }
      if (neg) expo = -expo;
    }
    bool neg = !norm.empty() && norm[0] == '-';
    if (magnitud + expo > 0) {
      valor = neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
      desborde = true;
    } else {
      valor = neg ? -0.0 : 0.0;
    }
  }
  return j;
}

std::string_view SinBlancos(std::string_view t) {
  while (!t.empty() && EsBlanco(t.front())) t.remove_prefix(1);
  while (!t.empty() && EsBlanco(t.back())) t.remove_suffix(1);
  return t;
}

}  // namespace

double ParseNumberPrefix(std::string_view text) {
  double v = 0;
  bool desborde = false;
  LeerNumero(text, v, desborde);
  return v;
}

std::optional<double> ParseNumber(std::string_view text) {
  std::string_view t = SinBlancos(text);
  if (t.empty()) return std::nullopt;
  double v = 0;
  bool desborde = false;
  size_t usados = LeerNumero(t, v, desborde);
  if (usados != t.size() || desborde) return std::nullopt;
  return v;
}

float ComoSeMuestra(long double value, int digits) {
  return static_cast<float>(ParseNumber(FormatVentana(value, 5, digits)).value_or(0.0));
}

std::optional<long long> ParseInteger(std::string_view text) {
  std::string_view t = SinBlancos(text);
  if (t.empty()) return std::nullopt;
  if (t[0] == '+') {
    t.remove_prefix(1);
    if (t.empty() || t[0] == '-' || t[0] == '+') return std::nullopt;
  }
  long long v = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v, 10);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

long long ParseIntegerPrefix(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && EsBlanco(text[i])) ++i;
  bool neg = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
  unsigned long long acc = 0;
  constexpr unsigned long long kLimitePos = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
  const unsigned long long limite = neg ? kLimitePos + 1 : kLimitePos;
  bool saturado = false;
  for (; i < text.size() && EsDigito(text[i]); ++i) {
    unsigned d = static_cast<unsigned>(text[i] - '0');
    if (saturado || acc > (limite - d) / 10) {
      saturado = true;
      continue;
    }
    acc = acc * 10 + d;
  }
  if (saturado) acc = limite;
  if (neg) return acc == kLimitePos + 1 ? std::numeric_limits<long long>::min() : -static_cast<long long>(acc);
  return static_cast<long long>(acc);
}

}  // namespace rtl
