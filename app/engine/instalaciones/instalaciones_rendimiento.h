#pragma once
// Boilers that cannot burn: a boiler's hourly efficiency is its nominal
// efficiency times its part-load curve times its temperature curve. With a
// nominal efficiency of 0, or a curve whose coefficients are all 0 (a boiler
// type that has no default curve and no catalogue model), the boiler
// delivers nothing, and unless the default equipment covers what is left
// (Equipos_Defecto "SI") the building is rated as if it used no energy.
// A seasonal-efficiency generator with an efficiency of 0 likewise leaves
// its load unmet (and a negative one would give negative consumption).
// These checks find such generators before a run, so that the certification
// is not started with them.

#include <string>
#include <vector>

#include "app/engine/nucleo/rechazo_calculo.h"

class Edificio;
class GestorEdifActivo;
struct Instalaciones;

namespace instal {

enum class Equipo;

// The generator that is a boiler in each kind: 1, 2, or 0 for none.
int GeneradorCaldera(Equipo e);

// Why a generator has no efficiency.
enum class FaltaRendimiento {
  Ninguna,
  RendimientoNominal,   // boiler: nominal efficiency 0 (or not a number)
  Curvas,               // boiler: part-load or temperature curve all 0
  EstacionalCalor,      // seasonal-efficiency generator: heating efficiency not above 0
  EstacionalFrio,       // seasonal-efficiency generator: cooling efficiency not above 0
};

// The boiler of generator `generador` (1 or 2) of installation `i` of a
// system whose service is `servicio`: what it lacks, or Ninguna when it has
// its data, when that generator is not a boiler, or when the service gives
// no heat.
FaltaRendimiento FaltaRendimientoCaldera(const std::string& servicio, const Instalaciones& i, int generador);

// What a seasonal-efficiency generator ("Rend. estacional …") of a system
// whose service is `servicio` lacks: its heating efficiency first when the
// service heats, then its cooling efficiency when it cools; Ninguna for other
// kinds and when both are above 0.
std::vector<FaltaRendimiento> FaltaRendimientoEstacional(const std::string& servicio, const Instalaciones& i);

// One generator without efficiency data.
struct GeneradorSinRendimiento {
  std::string sistema;      // the system's name
  int instalacion = 1;      // installation of the system, from 1
  int instalaciones = 1;    // installations the system holds
  int generador = 1;        // 1 or 2
  std::string seleccion;    // generator kind ("1 Caldera" ...)
  std::string tipo;         // boiler type (TipoGenerador1 or TipoGenerador2)
  FaltaRendimiento falta = FaltaRendimiento::Ninguna;
};

// The boilers and seasonal-efficiency generators of a building, in system
// and installation order, that deliver
// nothing while nothing else covers their load; none when the building
// calculates with default equipment.
std::vector<GeneradorSinRendimiento> GeneradoresSinRendimiento(const Edificio& edificio);

// The warning for a building ("" when it has no such boiler): one line per
// boiler, naming system, generator, kind and type, then what to do, ending
// in "No se calcula".
std::string AvisoGeneradoresSinRendimiento(const Edificio& edificio);

// The same over every building a certification calculates ("Viejo",
// "Mejora_1" ...); with more than one building each line names its building
// as the building lists do ("Base", "Mejora_1" ...).
std::string AvisoGeneradoresSinRendimiento(const GestorEdifActivo& gestor);

// The same generators as refusals of a run: building, system,
// installation, generator, and the field of the systems window to mend.
std::vector<motor::Rechazo> RechazosGeneradores(const Edificio& edificio);

// The smallest storage volume a run accepts, litres: the least the tank's
// volume edit accepts (key "VolumenAcu").
float VolumenMinimoDeposito();

// The lowest temperature a store hands its water out at for use, ºC: its
// lower set-point, never below the least the set-point's edit accepts (key
// "Tbaja"). Water drawn cooler is not covered.
float TemperaturaUsoDeposito(const Instalaciones& i);

// Installations whose hot water the run would draw from a storage tank of
// less than VolumenMinimoDeposito litres, and a solar tank of no volume.
std::vector<motor::Rechazo> RechazosDepositos(const Edificio& edificio);

// Installations whose hot-water scheme cannot be calculated
// (EsquemaNoProducible), and the figures a scheme uses at 0: the exchanger's
// efficiency, a coil's area, an electric tank's resistance, a dedicated heat
// pump's SCOP, a heat pump's or air-to-air unit's electric input. With any
// of them the generator would deliver nothing, or deliver it for free. Last,
// a second central hot-water system, or a central one beside individual
// ones (RepartoACS::doble), which would heat the draw twice.
std::vector<motor::Rechazo> RechazosEsquemas(const Edificio& edificio);

// Everything that stops the run of a building before it starts: the
// generators without efficiency, the tanks, then the schemes.
std::vector<motor::Rechazo> RechazosInstalaciones(const Edificio& edificio);
// The same over every building a certification calculates ("Viejo",
// "Mejora_1" ...), building by building.
std::vector<motor::Rechazo> RechazosInstalaciones(const GestorEdifActivo& gestor);

}  // namespace instal
