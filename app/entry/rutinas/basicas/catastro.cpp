// Material picture codes and the structure of cadastral references (lengths
// and character classes only; no check character is computed).

#include <string>
#include <string_view>

#include "app/entry/rutinas/basicas/rutinas_basicas.h"

namespace {

constexpr const char* kCodigosDibujo[] = {
    "AC", "AE", "AF", "AI", "AL", "AP", "AR", "AS", "BA", "BC", "BE", "BH", "BM", "BR", "BT", "BU", "BX", "CA",
    "CC", "CD", "CS", "CL", "CX", "CG", "CM", "CN", "CO", "CR", "CU", "CV", "CZ", "ED", "EE", "EP", "ES", "EY",
    "FA", "FC", "FD", "FE", "FH", "FM", "FS", "GN", "GR", "HA", "HL", "HM", "LA", "LC", "LI", "LH", "LM", "LN",
    "LP", "LS", "MB", "MC", "MF", "MH", "MN", "MO", "MP", "MR", "MS", "MT", "MU", "MV", "MW", "MY", "NE", "NI",
    "PA", "PB", "PC", "PD", "PE", "PF", "PI", "PL", "PM", "PN", "PP", "PR", "PS", "PT", "PU", "PV", "PX", "RA",
    "RC", "RD", "RE", "RF", "RH", "RM", "RP", "RS", "RT", "SC", "SF", "SG", "SI", "SL", "SX", "TC", "TD", "TH",
    "TI", "TP", "TV", "TR", "TT", "VI", "XP", "XX", "ZI"};
static_assert(sizeof(kCodigosDibujo) / sizeof(kCodigosDibujo[0]) == 117);

// Classes of the C library's default locale: bytes outside ASCII (every byte
// of an accented letter in UTF-8) belong to none.
bool Digito(char c) { return c >= '0' && c <= '9'; }
bool Mayuscula(char c) { return c >= 'A' && c <= 'Z'; }
bool Minuscula(char c) { return c >= 'a' && c <= 'z'; }

// Positions from 1 to `hasta`, inclusive, all digits.
bool Digitos(std::string_view s, size_t desde, size_t hasta) {
  for (size_t p = desde; p <= hasta; ++p)
    if (!Digito(s[p - 1])) return false;
  return true;
}
bool Mayusculas(std::string_view s, size_t desde, size_t hasta) {
  for (size_t p = desde; p <= hasta; ++p)
    if (!Mayuscula(s[p - 1])) return false;
  return true;
}

}  // namespace

bool RutinasBasicas::ExisteDibujoMaterial(const std::string& codigo) {
  for (const char* c : kCodigosDibujo)
    if (codigo == c) return true;
  return false;
}

std::string RutinasBasicas::ValidarReferenciaCatastral(std::string referencia, std::string registro,
                                                       std::string tipo) {
  const std::string_view r = referencia;
  const size_t L = r.size();
  size_t D = 0, U = 0, W = 0;
  for (char c : r) {
    if (Digito(c))
      ++D;
    else if (Mayuscula(c))
      ++U;
    else if (Minuscula(c))
      ++W;
  }
  const size_t S = (r.find('-') != std::string_view::npos ? 1 : 0) + (r.find('_') != std::string_view::npos ? 1 : 0);

  if (tipo == "Parte") {
    const size_t total = D + U + W + S;
    return (total != L || total < 3 || total > 36) ? "incorrecto" : "correcto";
  }
  if (D + U + W != L) return "incorrecto";

  bool bien = true;
  if (tipo == "Parcela") {
    if (registro == "DGC")
      bien = D + U == 14;
    else if (registro == "AFA")
      bien = D == 8;
    else if (registro == "BFA")
      bien = D == 12;
    else if (registro == "GFA")
      bien = D == 9;
    else if (registro == "RRTN")
      bien = D == 9;
  } else if (tipo == "Inmueble") {
    if (registro == "DGC") {
      bien = L == 6 && Digitos(r, 1, 4) && Mayusculas(r, 5, 6);
    } else if (registro == "AFA") {
      bien = L == 12 && (Digito(r[0]) || Mayuscula(r[0])) && (Digito(r[1]) || Mayuscula(r[1])) && Digitos(r, 3, 10) &&
             Mayusculas(r, 11, 12);
    } else if (registro == "BFA") {
      bien = L == 4 && Digitos(r, 1, 4);
    } else if (registro == "GFA") {
      bien = L == 8 && Digitos(r, 1, 7) && Mayusculas(r, 8, 8);
    } else if (registro == "RRTN") {
      bien = L == 20 && Digitos(r, 1, 18) && Mayusculas(r, 19, 20);
    }
  }
  return bien ? "correcto" : "incorrecto";
}
