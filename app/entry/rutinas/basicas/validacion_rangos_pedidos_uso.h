#pragma once
// Whether the windows ask for a field of the use, lighting, ventilation and
// solar data for a building: the edit is shown for its use profile and the
// kind of its ventilation or solar installation.

#include "app/model/registros.h"

namespace rangos::pedidos {

// The ventilation of a tertiary building by an air handling unit (all-air
// or primary air); otherwise a fresh-air intake in each terminal unit.
bool VentilaConUnidadDeTratamiento(const DatosGenerales& d);

// The ventilation panel.
bool PideTminImp(const DatosGenerales& d);       // free-cooling of the unit
bool PideHRmin(const DatosGenerales& d);         // humidification of the unit
bool PideRendVentToma(const DatosGenerales& d);  // intake in each terminal unit
bool PideNEquiposVent(const DatosGenerales& d);  // the block's mechanical ventilation
// The lighting page (a tertiary building's).
bool PideIluminacion(const DatosGenerales& d);
// The dwellings of the block on the "Global" page.
bool PideViviendasBloque(const DatosGenerales& d);

}  // namespace rangos::pedidos
