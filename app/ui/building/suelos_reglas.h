#pragma once
// The floors page ("Suelos") without a window: its tables of elements and
// controls, its fill, its two stores, its type selectors and the perimeter
// insulation. The form (suelos.cpp) creates the controls these tables name
// and wires them.
//
// The page shows up to three ground-floor types (area, exposed perimeter,
// depth and perimeter insulation) and two types of other floors (to outside
// air, over an unconditioned space with that space's enclosure to outside,
// over a crawl space with its perimeter, the party floor and the two kinds
// of interior partition).

#include <array>
#include <span>
#include <string>

#include "app/ui/building/envolvente.h"

namespace editor::suelos {

// --- Tables --------------------------------------------------------------------

// Ground-floor types 1 to 3 (in use: Construccion::SuelosTerreno + 1).
struct TipoTerreno {
  FilaElemento fila;
  const char* grupo;        // group box
  const char* area;         // first zone's Suelo_al_terreno_m2
  const char* perimetro;    // first zone's Perimetro_Ext_Suelo_Terreno_m
  const char* profundidad;  // Profundidad_suelo_enterrado_m
  const char* d;            // D_Longitud_aislamiento_m
  const char* ra;           // Ra_Resitencia_aislante_m2K_W
  const char* etiquetaD;
  const char* etiquetaRa;
  const char* aislamiento;  // its insulation box
  std::array<const char*, 3> botones;  // "Periferico", "Continuo", "SinAislamiento"
  const char* uCte;         // U of the code's method
};
std::span<const TipoTerreno> TiposTerreno();

// The stored texts of the insulation buttons, in their order.
inline constexpr std::array<const char*, 3> kAislamientos = {"Periferico", "Continuo", "SinAislamiento"};

// The other floors: seven rows with their element in type 1 and type 2
// (types in use: Construccion::SuelosOtros + 1).
using FilaOtroSuelo = FilaOtros;
std::span<const FilaOtroSuelo> FilasOtrosSuelos();

struct GrupoOtrosSuelos {
  const char* grupo;           // group box
  const char* nivel;           // "Nivel estanquidad" of the unconditioned space
  const char* perimetroVacio;  // exposed perimeter of the crawl-space floor
  const char* uLocal;          // equivalent U of the floor over the unconditioned space
  const char* uVacio;          // U of the floor over the crawl space
};
std::span<const GrupoOtrosSuelos> GruposOtrosSuelos();

std::span<const EditLimite> Limites();
std::span<const ComprobacionU> Comprobaciones();
// Every element row of the page (17): ground types, type 1, type 2.
std::span<const FilaElemento> Filas();

// --- Fill and stores -------------------------------------------------------------

LimitesPagina LeerLimites(const Edificio& e);
// Everything the page shows (types not in use filled too). The U values of
// the code's method come from the model's values as shown, with the stored
// insulation kind.
VistaPagina Rellenar(const Edificio& e, const LimitesPagina& limites);
// The U values, depths, perimeter insulation and airtightness levels of the
// types in use.
void GuardarU(Formulario& f, Edificio& e);
// The "Reh." marks, the areas and the perimeters of the types in use.
void GuardarAreas(Formulario& f, Edificio& e);
// The insulation kind of each ground type from its buttons (the last one
// ticked; none ticked keeps the stored kind), all three types.
void GuardarAislamientos(Formulario& f, Edificio& e);

// The type selectors: only items 0 to 2 (ground) and 0 to 1 (other floors)
// are stored; a type given up loses its constructions, insulation, areas and
// perimeters (other floors of type 2 also their airtightness level).
void CambiarTerreno(Edificio& e, int tipos);
void CambiarOtros(Edificio& e, int tipos);
// "Nivel estanquidad" of a type of other floors (0 or 1): stored at once.
void CambiarNivel(Edificio& e, int grupo, int nivel);

}  // namespace editor::suelos
