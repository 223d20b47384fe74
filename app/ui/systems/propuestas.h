#pragma once
// What the systems window proposes for a building, as its data stand: each
// installation's equipment as "Crear" sizes it for its kind, the collector
// field its fed installations ask for and the fans' power on the design
// flow. When the data a proposal is sized on change (the dwellings of a
// block, the daily hot water, the floor, the design flow), every figure that
// still holds the proposal made for the old data follows to the proposal for
// the new; a figure typed by the certifier, or set by a later choice, stays.
// The pumps of a generator whose power follows carry their flows along.

#include <vector>

#include "app/model/edificio.h"
#include "app/ui/systems/bombas.h"
#include "app/ui/systems/opciones.h"
#include "app/ui/systems/ventilacion.h"

namespace equipos {

struct Propuestas {
  const Edificio* edificio = nullptr;
  struct DeInstalacion {
    const Instalaciones* instalacion = nullptr;
    Instalaciones guardada;   // as it stood
    Instalaciones propuesta;  // what "Crear" gives it
    PotenciasDefecto potencias;  // the building's powers one unit of it was sized on
  };
  std::vector<DeInstalacion> instalaciones;
  SolarTermicaDefecto campo;
  Consumo ventiladores{};
};

// The equipment "Crear" gives installation `i` of a system of service
// `servicio` in the building as it stands, with the choices `i` holds on the
// panel's lists and the refill those that decide the equipment bring, as
// the project file keeps it.
Instalaciones PropuestaDe(const Edificio& e, const std::string& servicio, const Instalaciones& i);

// The proposals for the building as it stands.
Propuestas PropuestasDe(const Edificio& e);

// After the building's data changed since `antes` was taken: the figures
// that held their proposal follow. An installation made, deleted or given
// another kind or typology since is left alone. True when a figure changed
// (the results are cleared then).
bool SeguirPropuestas(Edificio& e, const Propuestas& antes);

// The fans' part alone: a power that held the proposal `antes` follows to
// the proposal for the building as it stands. True when one changed.
bool SeguirVentiladores(Edificio& e, const Consumo& antes);

}  // namespace equipos
