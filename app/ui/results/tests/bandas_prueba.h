#pragma once
// Reading a rating scale as its user reads it: the numbers of a band text
// ("B: 0,0010 < 0,0017" in the results window, "0,0010 <= B <0,0017" in the
// certificate, "A: < 12,3", "E: >= 45,6") and of the figure beside its
// letter, and whether that figure lies inside the band.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/engine/base_calculo.h"

namespace bandas_prueba {

// A number as printed, decimal comma; 18 significant digits read back
// apart and in order.
inline long double Numero(std::string t) {
  for (char& c : t)
    if (c == ',') c = '.';
  return std::strtold(t.c_str(), nullptr);
}

// The decimals a figure is printed with.
inline int Decimales(const std::string& cifra) {
  const std::size_t c = cifra.find(',');
  return c == std::string::npos ? 0 : static_cast<int>(cifra.size() - c - 1);
}

// The numbers of a text, as printed.
inline std::vector<std::string> Numeros(const std::string& t) {
  static const std::regex r("-?[0-9]+(,[0-9]+)?");
  std::vector<std::string> v;
  for (std::sregex_iterator it(t.begin(), t.end(), r), fin; it != fin; ++it) v.push_back(it->str());
  return v;
}

// A band as its text prints it: from a number (included) up to another (not
// included); the first band has no lower end, the last no upper one.
struct Banda {
  std::optional<std::string> desde, hasta;
  bool Contiene(const std::string& cifra) const {
    const long double x = Numero(cifra);
    return (!desde || x >= Numero(*desde)) && (!hasta || x < Numero(*hasta));
  }
};

// The band of a text: ">=" opens it above its number, one number alone
// closes it there, two bound it.
inline std::optional<Banda> LeerBanda(const std::string& texto) {
  const std::vector<std::string> n = Numeros(texto);
  if (n.empty() || n.size() > 2) return std::nullopt;
  if (texto.find(">=") != std::string::npos) return n.size() == 1 ? std::optional<Banda>(Banda{n[0], {}}) : std::nullopt;
  if (n.size() == 1) return Banda{{}, n[0]};
  return Banda{n[0], n[1]};
}

// A letter's box as the results window writes it ("C 0,0020"): the letter
// and the figure.
struct Rotulo {
  std::string letra, cifra;
};
inline std::optional<Rotulo> LeerRotulo(const std::string& texto) {
  static const std::regex r("^([A-G]) (-?[0-9]+,[0-9]+)$");
  std::smatch m;
  if (!std::regex_match(texto, m, r)) return std::nullopt;
  return Rotulo{m[1].str(), m[2].str()};
}

// Whether a printed figure is `valor` to the decimals it is printed with:
// within half a unit of its last decimal.
inline bool EsLaCifra(const std::string& cifra, float valor) {
  const long double media = 0.5L * std::pow(10.0L, -Decimales(cifra));
  return std::fabs(Numero(cifra) - static_cast<long double>(valor)) <= media * (1 + 1e-9L);
}

// The figures a scale of limits `L` gives its letters hardest, its bands
// printed with `decimales` decimals: each limit and the floats beside it,
// the values those decimals round onto its printed number from either side,
// that number and the value halfway between it and the limit, the middle of
// each band, one figure below the first limit and one above the last.
inline std::vector<float> Sondas(const std::array<float, 6>& L, int decimales) {
  std::vector<float> v;
  const long double paso = std::pow(10.0L, -decimales);
  for (float l : L) {
    const long double n = std::round(static_cast<long double>(l) / paso) * paso;
    for (long double x : {static_cast<long double>(l), n - 0.4L * paso, n + 0.4L * paso, n, (n + l) / 2})
      v.push_back(static_cast<float>(x));
    v.push_back(std::nextafter(l, -INFINITY));
    v.push_back(std::nextafter(l, INFINITY));
  }
  for (std::size_t k = 1; k < 6; ++k) v.push_back((L[k - 1] + L[k]) / 2);
  v.push_back(L[0] - std::fabs(L[0]) - 1);
  v.push_back(L[5] * 1.5f + 1);
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// The rating's indicators in the order of its limits (basicas::
// IndiceIndicador): where a block keeps each figure and letter (lighting's
// letter is not kept: the rating gives it when asked), and the study's
// block of each.
struct Indicador {
  const char* nombre;
  BaseCalculo::RegistroMensual BaseCalculo::*anual;  // null for a total
  float BaseCalculo::*total;
  std::string BaseCalculo::*letra;
  int bloqueEstudio;
};
inline const std::array<Indicador, 12>& Indicadores() {
  using B = BaseCalculo;
  static const std::array<Indicador, 12> i = {{
      {"EmisionesTotales", nullptr, &B::EmisionesTotales, &B::LetraEmisionesTotales, 44},
      {"DemandaCalefaccion", &B::DemandaCalefaccion, nullptr, &B::LetraDemandaCalefaccion, 1},
      {"DemandaRefrigeracion", &B::DemandaRefrigeracion, nullptr, &B::LetraDemandaRefrigeracion, 3},
      {"EmisionesCalefaccion", &B::EmisionesCalefaccion, nullptr, &B::LetraEmisionesCalefaccion, 46},
      {"EmisionesRefrigeracion", &B::EmisionesRefrigeracion, nullptr, &B::LetraEmisionesRefrigeracion, 48},
      {"EmisionesACS", &B::EmisionesACS, nullptr, &B::LetraEmisionesACS, 50},
      {"EPriNoRCalefaccion", &B::EPriNoRCalefaccion, nullptr, &B::LetraEPriNoRCalefaccion, 32},
      {"EPriNoRRefrigeracion", &B::EPriNoRRefrigeracion, nullptr, &B::LetraEPriNoRRefrigeracion, 34},
      {"EPriNoRACS", &B::EPriNoRACS, nullptr, &B::LetraEPriNoRACS, 36},
      {"EPriNoRTotales", nullptr, &B::EPriNoRTotales, &B::LetraEPriNoRTotales, 30},
      {"EmisionesIlu", &B::EmisionesIlu, nullptr, nullptr, 52},
      {"EPriNoRIlu", &B::EPriNoRIlu, nullptr, nullptr, 38},
  }};
  return i;
}
inline float& Figura(BaseCalculo& b, const Indicador& i) { return i.anual != nullptr ? (b.*i.anual)[0] : b.*i.total; }
inline float Figura(const BaseCalculo& b, const Indicador& i) {
  return i.anual != nullptr ? (b.*i.anual)[0] : b.*i.total;
}

// The limits A|B .. F|G of indicator `indicador` on a block.
inline std::array<float, 6> LimitesDe(const BaseCalculo& b, int indicador) {
  std::array<float, 6> L{};
  for (int k = 0; k < 6; ++k) L[static_cast<std::size_t>(k)] = b.LimitesEscala(k)[static_cast<std::size_t>(indicador)];
  return L;
}

}  // namespace bandas_prueba
