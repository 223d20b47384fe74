#pragma once
// What a run cannot rate, found before it starts. A building without floor
// area, without envelope (or enclosed by adiabatic elements only) or without
// occupied hours, with an area that is not a real size, a U of 0 or a layer
// of conductivity 0 would run to results of 0
// (letter "A") or to figures divided by 0; a service with a demand that no
// generator covers would be rated as using no energy. Such a building is not
// run: the check lists every problem, each naming the building, the system
// where there is one, the datum, and the window and tab where it is mended,
// and the run shows them in one box with the generators without efficiency.

#include <string>
#include <vector>

#include "app/engine/nucleo/rechazo_calculo.h"

class Edificio;
class GestorEdifActivo;

namespace motor {

// One reason why a building cannot be rated.
struct Problema {
  std::string edificio;  // as the building lists name it ("Base", "Mejora_1" ...)
  std::string sistema;   // the system concerned, "" for the building's own data
  std::string campo;     // the datum
  std::string donde;     // window and tab where it is mended
  std::string motivo;    // what is wrong
  std::string elemento;  // the part it lies in ("hueco «Ventana»"); "" for the building's own data
  int instalacion = 0;   // installation of the system, from 1; 0 names none
  bool fueraDeRango = false;  // a number outside its range (or against a rule tying two)
};

// The hours of the year with occupants, as the schedules and calendar of
// the building give them (a day kind without schedules counts as occupied:
// the run takes the residential table for it).
int HorasOcupadasPrevistas(const Edificio& e);

// The building's own data: its climate zone (a code of the program, of its
// province's territory), floor area of the first zone, an envelope with
// area and through which heat leaves, occupied hours (and a tertiary
// occupant load), layers without conductivity nor resistance, windows that
// would let no heat through. `nombre` names the building. The numbers out
// of their range, and against the rules that tie them, are the rule book's
// (rangos::ValoresFueraDeRango), which the check of a user's building adds.
std::vector<Problema> EdificioSinCalculo(const Edificio& e, const std::string& nombre);

// Services with a demand and nothing that covers it: hot water with no
// system that serves it, boilers, electric radiators and heat pumps of no
// power (0, negative: named as given) or whose capacity curves are all 0.
// None when the building calculates with default equipment. `litrosACS` is
// the building's daily hot-water demand.
std::vector<Problema> ServiciosSinCubrir(const Edificio& e, const std::string& nombre, float litrosACS);

// The whole check before the run of one building, with the installations'
// refusals (generators without efficiency, tanks without volume), in the
// form every refusal of a run takes.
std::vector<Rechazo> RechazosAntesDeCalcular(Edificio& e);
// The same over every building a certification calculates, with the weather
// year of each one's zone, which must be there before any of them (or the
// reference building made from it) runs.
std::vector<Rechazo> RechazosAntesDeCalcular(GestorEdifActivo& gestor);

// What the check names before a run and the run takes as it is, in the form
// of a refusal: a facade larger than every other vertical element of the
// envelope together, a slab or a flat roof larger than the floor
// (rangos::PocoHabituales), of one building (none for
// the reference building) or of every building a certification calculates.
std::vector<Rechazo> AvisosAntesDeCalcular(Edificio& e);
std::vector<Rechazo> AvisosAntesDeCalcular(GestorEdifActivo& gestor);
// Their box: a heading, one paragraph each and the closing "Se calcula así";
// empty for none. Shown with Ok, and the run goes on; false when none.
std::string TextoAvisos(const std::vector<Rechazo>& avisos);
bool MostrarAvisos(const std::vector<Rechazo>& avisos);

// The whole check before the run of one building (the building of `nombre`
// "Base" when it is not in a project): its problems and its generators
// without efficiency, in one text; "" when it can be run.
std::string AvisoAntesDeCalcular(Edificio& e);

// The same over every building a certification calculates (those without
// stored results: the others are not run again).
std::string AvisoAntesDeCalcular(GestorEdifActivo& gestor);

}  // namespace motor
