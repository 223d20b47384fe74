#pragma once
// The roofs page ("Cubiertas") without a window: its tables of elements and
// controls, its fill, its two stores and its type selectors. The form
// (cubiertas.cpp) creates the controls these tables name and wires them.
//
// The page shows up to three horizontal and three inclined exterior roof
// types (every area with its part permanently in shade) and two groups of
// other roofs (the ceiling under a ventilated loft and the loft's roof, the
// party roof, the buried roof and the two kinds of interior partition).

#include <array>
#include <span>
#include <string>

#include "app/ui/building/envolvente.h"

namespace editor::cubiertas {

// --- Tables --------------------------------------------------------------------

// Horizontal types 1 to 3 (in use: Construccion::CubiertasHz + 1).
struct TipoHorizontal {
  FilaElemento fila;
  const char* grupo;   // group box
  const char* total;   // total area edit
  const char* sombra;  // its part in shade
};
std::span<const TipoHorizontal> TiposHorizontales();

// Inclined types 1 to 3 (in use: Construccion::CubiertasIncl + 1).
struct TipoInclinado {
  FilaElemento fila;
  const char* grupo;
};
std::span<const TipoInclinado> TiposInclinados();

// The orientations of the inclined areas: "ACUBIERTA" + sufijo + "1", then
// the type number for types 2 and 3; the shaded part adds "Sombra".
struct Orientacion {
  const char* sufijo;
  const char* titulo;
  std::array<float, 3> Recinto::*total;
  std::array<float, 3> Recinto::*sombra;
};
std::span<const Orientacion> Orientaciones();
std::string EditArea(const Orientacion& o, int tipo);
std::string EditSombra(const Orientacion& o, int tipo);

// The other roofs: six rows with their element in group 1 and group 2
// (groups in use: Construccion::CubiertasOtras + 1).
using FilaOtraCubierta = FilaOtros;
std::span<const FilaOtraCubierta> FilasOtrasCubiertas();

struct GrupoOtrasCubiertas {
  const char* grupo;   // group box
  const char* nivel;   // "Nivel estanquidad" of the loft
  const char* uLocal;  // equivalent U of the ceiling under the loft
};
std::span<const GrupoOtrasCubiertas> GruposOtrasCubiertas();

std::span<const EditLimite> Limites();
std::span<const ComprobacionU> Comprobaciones();
// Every element row of the page (18): horizontal, inclined, group 1, group 2.
std::span<const FilaElemento> Filas();

// --- Fill and stores -------------------------------------------------------------

LimitesPagina LeerLimites(const Edificio& e);
// Everything the page shows (types and groups not in use filled too).
VistaPagina Rellenar(const Edificio& e, const LimitesPagina& limites);
// The U values and the airtightness levels of the types and groups in use.
void GuardarU(Formulario& f, Edificio& e);
// The "Reh." marks and the areas of the types and groups in use.
void GuardarAreas(Formulario& f, Edificio& e);

// The type selectors (an index below 0 changes nothing): a type given up
// loses its constructions and areas; a dropped second group keeps its level
// and marks.
void CambiarHorizontales(Edificio& e, int tipos, int color);
void CambiarInclinados(Edificio& e, int tipos);
void CambiarOtras(Edificio& e, int grupos);
// "Nivel estanquidad" of the loft of a group (0 or 1): stored at once.
void CambiarNivel(Edificio& e, int grupo, int nivel);

}  // namespace editor::cubiertas
