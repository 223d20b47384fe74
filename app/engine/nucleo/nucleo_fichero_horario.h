#pragma once
// The engine's hourly results file of a building variant, the zones and
// installations companion of its work file: "PruebaBis.xml" (base
// building), "PruebaBisR1.xml" .. "PruebaBisR5.xml" (variants) and
// "PruebaBisReferencia.xml" (reference building) in the data folder
// `database`. Root `DatosVORDA6.1`, one `Item` per hour in hour order; the
// values of the zones and of every system's installation outputs are
// attributes of the items.

#include <filesystem>
#include <string>
#include <string_view>

#include "app/engine/nucleo/nucleo_fichero_trabajo.h"

class Edificio;

namespace motor {

// The hourly results file of a building of the main window's project, under
// the writable data root. A building the project does not hold has none:
// the run stops with a message.
std::filesystem::path RutaFicheroHorario(const Edificio* e);

}  // namespace motor
