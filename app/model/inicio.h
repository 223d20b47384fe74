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
// The lighting limit (VEEI, W/m2 per 100 lux) a new building of the use list's
// item gets: by the internal load of a tertiary profile; 0 for a dwelling.
float LimiteVEEIDeUso(int perfilUso);

}  // namespace principal

namespace inicio {

// The certifier's degree a building holds when none was given: the first
// entry of the degree list.
inline constexpr const char* kTitulacionPorDefecto = "Arquitectura";
// The choices of the "Titulo" tab a new building starts with, each one an
// entry its list offers, so that the tab shows what the building holds:
// certificate type (and kind of work), default equipment, reform kind,
// working mode, tertiary use, scope, regulations, protection and use kind.
void EleccionesTituloNuevas(DatosGenerales& d);
// The general data of the building the program starts with (the certifier's
// data come from the certifier file, apart).
void DatosGeneralesDeInicio(DatosGenerales& d);
// What "Nuevo" writes into the general data of the new building, whose
// date is `fecha`: the choices of the "Titulo" tab, the full certification
// as objective and the default degree, besides the texts it empties.
void DatosGeneralesNuevos(DatosGenerales& d, const std::string& fecha);
// Valencia, 23 m, climate zone B3, standard pressure, summer June to September.
void LocalizacionDeInicio(Localizacion& l);
// One storey, the thermal-bridge options of the start and estimated lengths.
void ConstruccionDeInicio(Construccion& c);

}  // namespace inicio
