#pragma once
// The records a building of the program starts with: the general data,
// location and construction the main window writes at start-up and on
// "Nuevo", and the use profiles (schedules, loads, air changes) of the use
// list. The main window, the tests and the benchmarks build their buildings
// with these, so that every building starts as the program starts it.

#include <string>

#include "app/model/edificio.h"

namespace principal {

// Writes a use profile ("Residencial", "8hB" ... "24hA") into the building's
// general data and ventilation.
void AplicarPerfilUso(Edificio& edificio, const std::string& perfil);
// The profile code of an item of the use list (0..15; below 3 "Residencial").
std::string CodigoPerfilDeUso(int perfilUso);

}  // namespace principal

namespace inicio {

// The general data of the building the program starts with (the certifier's
// data come from the certifier file, apart).
void DatosGeneralesDeInicio(DatosGenerales& d);
// What "Nuevo" writes into the general data of the new building, whose
// date is `fecha`.
void DatosGeneralesNuevos(DatosGenerales& d, const std::string& fecha);
// Valencia, 23 m, climate zone B3, standard pressure, summer June to September.
void LocalizacionDeInicio(Localizacion& l);
// One storey, the thermal-bridge options of the start and estimated lengths.
void ConstruccionDeInicio(Construccion& c);

}  // namespace inicio
