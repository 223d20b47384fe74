#pragma once
// Reading a rating scale as its user reads it: the numbers of a band text
// ("B: 0,0010 < 0,0017" in the results window, "0,0010 <= B <0,0017" in the
// certificate, "A: < 12,3", "E: >= 45,6") and of the figure beside its
// letter, and whether that figure lies inside the band.

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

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

}  // namespace bandas_prueba
