#pragma once
// Which envelope and layer fields the building window asks for, per record:
// where one of them is asked, a 0 is held to its range like any other value.

#include <string_view>

#include "app/model/registros.h"

class Huecos;
class material;

namespace rangos {

// The bridges page shows the pillar width for a typical set with pillars, for
// a set of given or default values with pillars, and never for continuous
// insulation.
bool PideAnchuraPilar(const Construccion& c);

// The windows page shows the shutter box's panel (its height among it) only
// for a group with a box.
bool PideAlturaCajaPersiana(const Huecos& h);

// A layer of the groups the composer gives by their thermal resistance
// ("Sin inercia" and the air gaps); every other group's layer is given by its
// conductivity, with its specific heat.
bool GrupoPorResistencia(std::string_view grupo);
bool PideConductividad(const material& m);
bool PideCalorEspecifico(const material& m);
bool PideResistenciaTermica(const material& m);

}  // namespace rangos
