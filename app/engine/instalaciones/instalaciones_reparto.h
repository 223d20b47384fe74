#pragma once
// How a building's hot-water draw is divided among its installations, once
// per run, before the first hour: every installation heats its share and no
// more, whatever order the systems were made in.

#include <optional>
#include <string>
#include <vector>

class Edificio;
struct Instalaciones;

namespace instal {

// Two hot-water installations that would heat the same draw: two central
// ones, or a central one beside an individual one. The systems window never
// makes either; a file that holds one is named at open and refused before a
// run. The systems named, and the fault as a sentence about the second
// central one (or the central one).
struct ACSDoble {
  std::string central;
  int instalacion = 1;  // the central installation named, within its system, from 1
  std::string otro;     // the other system that heats the draw
  std::string motivo;
  std::string remedio;  // what the user does about it
};

// The division of the draw.
//
// The floor the hot-water systems serve is the sum of their areas (Sup_ACS),
// at most the habitable floor of the first zone; the rest of the floor has
// no system. The served part goes:
// - to the one central installation, whole;
// - to individual installations by the rule of their building: in a block
//   of dwellings, each dwelling type its occupants' part (dwellings × the
//   occupants of one), the installations of a type sharing it by their
//   units; in any other building, each installation its units over all
//   units (an installation counts one unit at least).
// A building the check before a run refuses (ACSDoble) still gets shares
// that add up to what its systems serve: central installations by their
// systems' areas, individual ones by their rule within their typology's
// part of the areas.
struct RepartoACS {
  // The share of the draw of installation k of system s; 0 for a system
  // without hot water.
  std::vector<std::vector<float>> partes;
  float sinSistema = 1.0f;  // the floor no system serves
  std::optional<ACSDoble> doble;

  float Parte(int sistema, int instalacion) const;
  // Every share and the part without system: 1 for any building.
  double Suma() const;
};
RepartoACS RepartirACS(const Edificio& e);

// The share of `i`, an installation of the building's systems; 1 for an
// installation the building does not hold.
float ParteACSDe(const Edificio& e, const Instalaciones& i);

// The units of an installation as the shares count them.
float UnidadesACS(const Instalaciones& i);

}  // namespace instal
