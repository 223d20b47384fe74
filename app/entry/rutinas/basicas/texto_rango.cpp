#include "app/entry/rutinas/basicas/texto_rango.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/rtl/numeros.h"

namespace entrada {

namespace {

std::string ConUnidad(const std::string& numero, std::string_view unidad) {
  return unidad.empty() ? numero : numero + " " + std::string(unidad);
}

// The units the windows' captions write, and the pieces of the compound
// ones ("W/m2K" is "W" over "m2K").
constexpr std::array<std::string_view, 48> kUnidades = {
    "m",   "m2",   "m²",   "m3",    "m³",  "mm",   "cm",    "km",     "kW",   "kWp", "W",     "MW",
    "Pa",  "kPa",  "%",    "ºC",    "º",   "°C",   "°",     "K",      "l",    "L",   "litros", "h",
    "kWh", "lux",  "kg",   "J",     "m.c.a", "mca", "persona", "m2K",  "m²K",  "mK",  "mºC",  "hm2",
    "hm",  "día",  "año",  "Renov", "renov", "s",   "MNs",   "gm",     "kgK",  "h-1", "mes",  "kWh/año"};

bool EsUnidad(std::string_view t) {
  while (!t.empty() && t.back() == '.' && t != "m.c.a.") t.remove_suffix(1);
  if (t == "m.c.a.") t = "m.c.a";
  if (t.empty()) return false;
  std::size_t i = 0;
  while (i <= t.size()) {
    const std::size_t j = std::min(t.find('/', i), t.size());
    const std::string_view pieza = t.substr(i, j - i);
    if (std::find(kUnidades.begin(), kUnidades.end(), pieza) == kUnidades.end()) return false;
    i = j + 1;
  }
  return true;
}

// The unit of one part of a caption: its last word, or the last group in
// parentheses ("(W/m2) sensible").
std::optional<std::string> UnidadDeParte(std::string_view parte) {
  while (!parte.empty() && parte.back() == ' ') parte.remove_suffix(1);
  const std::size_t blanco = parte.rfind(' ');
  std::string_view ultima = blanco == std::string_view::npos ? parte : parte.substr(blanco + 1);
  if (ultima.size() >= 2 && ultima.front() == '(' && ultima.back() == ')') ultima = ultima.substr(1, ultima.size() - 2);
  // A caption of one word names no unit of its own ("m2/persona" is the field).
  if (blanco != std::string_view::npos && EsUnidad(ultima)) return std::string(ultima);
  const std::size_t cierra = parte.rfind(')');
  if (cierra == std::string_view::npos) return std::nullopt;
  const std::size_t abre = parte.rfind('(', cierra);
  if (abre == std::string_view::npos) return std::nullopt;
  const std::string_view dentro = parte.substr(abre + 1, cierra - abre - 1);
  if (EsUnidad(dentro)) return std::string(dentro);
  return std::nullopt;
}

}  // namespace

std::string TextoRango(const RangoTomado& r, std::string_view unidad, const std::function<std::string(float)>& numero) {
  while (!unidad.empty() && unidad.front() == ' ') unidad.remove_prefix(1);
  while (!unidad.empty() && unidad.back() == ' ') unidad.remove_suffix(1);
  const bool conMinimo = std::isfinite(r.minimo), conMaximo = std::isfinite(r.maximo);
  const std::string minimo = conMinimo ? ConUnidad(numero(r.minimo), unidad) : std::string();
  const std::string maximo = conMaximo ? ConUnidad(numero(r.maximo), unidad) : std::string();
  // "estar entre ..." or "ser ...", after "debe" (and after "ser 0 o").
  std::string frase;
  if (conMinimo && conMaximo && r.minimoIncluido) {
    frase = "estar entre " + minimo + " y " + maximo;
  } else if (conMinimo && conMaximo) {
    frase = "ser mayor que " + minimo + " y menor o igual que " + maximo;
  } else if (conMinimo) {
    frase = std::string(r.minimoIncluido ? "ser mayor o igual que " : "ser mayor que ") + minimo;
  } else if (conMaximo) {
    frase = "ser menor o igual que " + maximo;
  } else {
    return "debe ser un número";
  }
  if (!r.cero) return "debe " + frase;
  return "debe ser " + ConUnidad(numero(0.0f), unidad) + " o " + (frase.rfind("ser ", 0) == 0 ? frase.substr(4) : frase);
}

RangoTomado RangoMostrable(RangoTomado r, int decimales) {
  const auto escrito = [&](float v) {
    return static_cast<float>(rtl::ParseNumber(rtl::FormatDecimals(v, decimales)).value_or(v));
  };
  const float paso = static_cast<float>(std::pow(10.0, -decimales));
  if (std::isfinite(r.minimo)) {
    if (r.minimo > 0.0f && escrito(r.minimo) == 0.0f) {
      r.minimo = 0.0f;
      r.minimoIncluido = false;
    } else if (const float m = escrito(r.minimo); m < r.minimo) {
      r.minimo = escrito(m + paso);
    } else {
      r.minimo = m;
    }
  }
  if (std::isfinite(r.maximo)) {
    float m = escrito(r.maximo);
    if (m > r.maximo) m = escrito(m - paso);
    r.maximo = m;
  }
  return r;
}

std::optional<std::string> UnidadDeRotulo(std::string_view rotulo) {
  // The parts of "row · column": the column's first, then the row's.
  std::vector<std::string_view> partes;
  static constexpr std::string_view kPunto = " · ";
  for (std::size_t i = 0;;) {
    const std::size_t j = rotulo.find(kPunto, i);
    partes.push_back(rotulo.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i));
    if (j == std::string_view::npos) break;
    i = j + kPunto.size();
  }
  for (auto p = partes.rbegin(); p != partes.rend(); ++p)
    if (auto u = UnidadDeParte(*p)) return u;
  return std::nullopt;
}

}  // namespace entrada
