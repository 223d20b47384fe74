#pragma once
// The walls page ("Muros") without a window: its tables of elements and
// controls, its fill, its two stores and its type selectors. The form
// (muros.cpp) creates the controls these tables name and wires them.
//
// The page shows up to five exterior wall types, each with its areas by
// orientation and the part of each area outside the first plane of the
// facade, and two groups of other walls (to an unconditioned space and that
// space's walls to the outside, to the ground, party walls and the two kinds
// of interior partition). Areas and "Reh." marks live in the first zone, U
// values in the construction slots, the rest in Construccion.

#include <array>
#include <span>
#include <string>

#include "app/ui/building/envolvente.h"

namespace editor::muros {

// --- Tables --------------------------------------------------------------------

// Exterior wall types 1 to 5 (types in use: Construccion::MurosExt + 1).
struct TipoExterior {
  FilaElemento fila;
  const char* grupo;  // group box
};
std::span<const TipoExterior> TiposExteriores();

// The orientations of the exterior areas: the edit of type n is
// "AMURO" + sufijo + n, its outside-first-plane edit the same + "Var".
struct Orientacion {
  const char* sufijo;
  const char* titulo;                         // column heading
  std::array<float, 5> Recinto::*total;
  std::array<float, 5> Recinto::*fuera;       // nullptr for north
};
std::span<const Orientacion> Orientaciones();
std::string EditArea(const Orientacion& o, int tipo);
std::string EditFuera(const Orientacion& o, int tipo);

// The other walls: six rows, each with its element in group 1 and group 2
// (groups in use: Construccion::MurosOtros + 1).
using FilaOtroMuro = FilaOtros;
std::span<const FilaOtroMuro> FilasOtrosMuros();

// The controls of each group of other walls.
struct GrupoOtrosMuros {
  const char* grupo;         // group box
  const char* profundidad;   // depth of its walls to the ground
  const char* nivel;         // "Nivel estanquidad"
  const char* orientacion;   // orientation of the unconditioned space (hidden)
  const char* uLocal;        // equivalent U to the unconditioned space
  const char* uTerreno;      // equivalent U of the wall to the ground
};
std::span<const GrupoOtrosMuros> GruposOtrosMuros();

std::span<const EditLimite> Limites();
std::span<const ComprobacionU> Comprobaciones();
// Every element row of the page (17), exterior types first.
std::span<const FilaElemento> Filas();

inline constexpr std::array<const char*, 6> kOrientacionesOtroLocal = {"Norte", "Oeste",   "SurOeste",
                                                                       "Sur",   "SurEste", "Este"};

// --- Fill and stores -------------------------------------------------------------

// The maximum U values of the building's zone for the page (reported once).
LimitesPagina LeerLimites(const Edificio& e);
// Everything the page shows of the building. Types and groups not in use
// are filled too (their group boxes hidden), so no text of another building
// stays on the page; the equivalent U values are worked out from the model's
// values as the page shows them.
VistaPagina Rellenar(const Edificio& e, const LimitesPagina& limites);

// The U values, buried depths and airtightness levels of the types and
// groups in use.
void GuardarU(Formulario& f, Edificio& e);
// The "Reh." marks and the areas of the types and groups in use.
void GuardarAreas(Formulario& f, Edificio& e);

// The type selectors: the number of exterior types and the colour; the
// number of groups of other walls and the orientations. A type or group
// given up loses its areas and constructions (a dropped second group also
// its depth, level and orientation). An index below 0 changes nothing.
void CambiarTipos(Edificio& e, int tipos, int color);
void CambiarOtros(Edificio& e, int grupos, int orientacion1, int orientacion2);

// "Nivel estanquidad" of a group (0 or 1): stored at once.
void CambiarNivel(Edificio& e, int grupo, int nivel);

}  // namespace editor::muros
