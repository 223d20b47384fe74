#pragma once
// How a residential block's hot-water draw is shared among its individual
// installations: one system per dwelling type, as many units as dwellings,
// the units of a type sharing that type's part wherever they are entered.

#include <optional>

class Edificio;
struct Instalaciones;

namespace instal {

// The part of the building's draw an individual hot-water installation of a
// block heats: its type's occupants (dwellings × occupants of one dwelling)
// over the building's, times its units over every individual unit of that
// type in the building's hot-water systems.
// Nothing for a central installation or another use.
std::optional<float> ParteACSIndividualBloque(const Edificio& e, const Instalaciones& i);

// The units of every installation of the building's hot-water systems (an
// installation without units counts none).
float UnidadesACS(const Edificio& e);

// The part of a tertiary building's draw an individual hot-water
// installation heats: every unit of the building's hot-water systems heats
// an equal share. Nothing for a central installation or another use.
std::optional<float> ParteACSIndividualTerciario(const Edificio& e, const Instalaciones& i);

// The fixed part of the draw an installation's hours heat, whatever floor
// area its system was given (either of the two above); nothing for an
// installation that heats the load its system's area hands it.
std::optional<float> ParteACSFija(const Edificio& e, const Instalaciones& i);

}  // namespace instal
