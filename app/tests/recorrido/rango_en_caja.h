#pragma once
// What a box about an entry says: the fields it names and the range it
// states, read from its text.

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/entry/rutinas/basicas/entrada.h"

namespace recorrido {

// The field a box names: the text between its first «».
inline std::string NombreEnCaja(const std::string& texto) {
  const auto a = texto.find("«"), b = texto.find("»");
  if (a == std::string::npos || b == std::string::npos || b < a) return {};
  return texto.substr(a + 2, b - a - 2);
}

// Every field a box names, in order (a box about two fields that must agree
// names both: «Total · O» y «Fuera 1º plano · O»).
inline std::vector<std::string> NombresEnCaja(const std::string& texto) {
  std::vector<std::string> v;
  for (std::size_t a = texto.find("«"); a != std::string::npos; a = texto.find("«", a + 1)) {
    const std::size_t b = texto.find("»", a);
    if (b == std::string::npos) break;
    v.push_back(texto.substr(a + 2, b - a - 2));
  }
  return v;
}

// A range as a box words it: "debe estar entre A y B", "debe ser mayor que
// A y menor o igual que B", "debe ser mayor o igual que A", "debe ser mayor
// que A", "debe ser menor o igual que B", each after "debe ser 0 o" where 0
// is taken too; the unit written after each number.
struct RangoLeido {
  std::optional<float> minimo, maximo;
  bool minimoIncluido = true;
  bool cero = false;
  std::string unidad;
  std::string texto;  // the words, for comparing two boxes
};

inline std::optional<RangoLeido> LeerRango(const std::string& caja) {
  const std::size_t a = caja.find(", debe "), b = caja.find(", se toma un valor de:");
  if (a == std::string::npos || b == std::string::npos || b < a) return std::nullopt;
  RangoLeido r;
  std::string t = caja.substr(a + 7, b - a - 7);
  r.texto = t;
  // "12,5 l/h" → the number and its unit.
  const auto numero = [&](const std::string& x, std::optional<float>& v) {
    const std::size_t blanco = x.find(' ');
    v = entrada::LeerTecleado(x.substr(0, blanco));
    const std::string u = blanco == std::string::npos ? std::string() : x.substr(blanco + 1);
    if (!u.empty()) r.unidad = u;
    return v.has_value();
  };
  const std::regex cero("^ser 0( [^ ]+)? o (.*)$");
  std::smatch m;
  if (std::regex_match(t, m, cero)) {
    r.cero = true;
    t = m[2].str();
    if (t.rfind("estar ", 0) != 0) t = "ser " + t;
  }
  std::optional<float> x, y;
  if (std::regex_match(t, m, std::regex("^estar entre (.+) y (.+)$"))) {
    if (!numero(m[1], x) || !numero(m[2], y)) return std::nullopt;
    r.minimo = x;
    r.maximo = y;
  } else if (std::regex_match(t, m, std::regex("^ser mayor que (.+) y menor o igual que (.+)$"))) {
    if (!numero(m[1], x) || !numero(m[2], y)) return std::nullopt;
    r.minimo = x;
    r.minimoIncluido = false;
    r.maximo = y;
  } else if (std::regex_match(t, m, std::regex("^ser mayor o igual que (.+)$"))) {
    if (!numero(m[1], x)) return std::nullopt;
    r.minimo = x;
  } else if (std::regex_match(t, m, std::regex("^ser mayor que (.+)$"))) {
    if (!numero(m[1], x)) return std::nullopt;
    r.minimo = x;
    r.minimoIncluido = false;
  } else if (std::regex_match(t, m, std::regex("^ser menor o igual que (.+)$"))) {
    if (!numero(m[1], y)) return std::nullopt;
    r.maximo = y;
  } else {
    return std::nullopt;
  }
  return r;
}

}  // namespace recorrido
