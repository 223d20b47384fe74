#pragma once
// The tree of hourly variables of a building: eight fixed groups, one
// branch per system with the installation outputs its run wrote, and the
// solar-thermal and photovoltaic groups. The results window copies the
// nodes, in order, into its tree view; a node is only its text and level
// (0 groups and systems, 1 variables of the groups and installation
// nodes, 2 installation variables).

#include <string>
#include <vector>

#include "common/xml/xml.h"

class Edificio;

namespace horarios {

struct NodoVariable {
  std::string texto;
  int nivel = 0;
  bool operator==(const NodoVariable&) const = default;
};
using ArbolVariables = std::vector<NodoVariable>;

// The tree of `e` from the first hour item of its hourly results file (an
// empty item offers no installation output and no conditional solar node).
ArbolVariables ArbolDeVariables(const Edificio& e, const XMLNode& primeraHora);

// Opens the hourly results file of `e` and builds its tree into `arbol`. A
// file that is missing, does not parse or has another root shows "XML
// Parsing error" with the detail; a building outside the project says it has
// no hourly results. Either way the result is false and `arbol` is left as
// it was.
bool ConstruirArbolVariables(const Edificio& e, ArbolVariables* arbol);

}  // namespace horarios
