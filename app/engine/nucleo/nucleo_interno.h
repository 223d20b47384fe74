#pragma once
// Steps shared by the weather reader, the climate pre-processing of a run and
// the readers of the work file.

#include "app/engine/nucleo/nucleo_clima.h"
#include "app/engine/nucleo/nucleo_fichero_trabajo.h"

class Edificio;
class calculo;

namespace motor {

// Reads the weather file of the building's climate zone and data set. A zone
// that is not one of the program's zone codes names no file. False after a
// message; in a run (`enCalculo`) the message is the refusal of the run,
// naming the building and the field to mend.
bool LeerClimaEdificio(const Edificio& e, LecturaClima& lectura, bool enCalculo = false);

// Shows the file's header in the main window (only for the active building,
// the one the window shows) and stores the header latitude, validated with
// the key "Latitud", in the building's location.
void AplicarCabeceraClima(Edificio& e, const CabeceraClima& cabecera);

// Pressure (Pa) of the psychrometric routines for the building's weather:
// at the building's altitude when the main window's "RBPresiontotal" is
// checked, else 101325; for a building of an added origin, by its base's own
// choice and altitude.
float PresionClima(const Edificio& e);

// TSE, WE, THE, AZIMUTS, CENITS, IDIRECTA and IDIFUSA of hours 1..8760 from
// the file's values.
void SeriesClima(calculo& c, const HorasClima& horas, float presion);

// The series of every work-file attribute: the object's own series, and the
// three the file keeps besides them (relative humidity, sky temperature,
// irradiance on the horizontal). CLIGEROSS takes the CLIGEROS series.
FuentesTrabajo FuentesTrabajoDe(const calculo& c, const float* fie, const float* tcie, const float* radh);

// The envelope responses of the work file, MLIGEROS to COND, each into the
// object's series of the same name.
DestinosTrabajo RespuestasTrabajo(calculo& c);

}  // namespace motor
