#pragma once
// A share of the hot-water demand covered by solar collectors at a fixed
// rate, with no collector field simulated: an improvement study's solar
// measure, or the share a certifier types for a building whose solar-thermal
// field has no collectors. It is booked as a collector field that delivers
// that heat with no losses: the building's own hot-water installations
// serve the rest of the demand, and the share's energy is the field's
// captured energy, so that it counts as solar-thermal final energy and from
// there in every table, document and file as any field's heat does. The
// field's physical figures (radiation, area, power) stay 0. The certified
// run and the study go through these same functions.

#include <cstddef>

#include "app/engine/base_calculo.h"
#include "app/model/registros.h"

class Edificio;

namespace aporte_solar {

// True when the building's solar-thermal field has collectors (a count and
// an area): its simulated field holds and a typed share is not used.
bool TieneCaptadores(const DatosGenerales& d);

// The share typed for a building without collectors, in per cent, as a run
// takes it: 0 with collectors or when nothing (or no share from 0 to 100)
// is typed.
float PorCienTecleado(const DatosGenerales& d);

// Whether the solar heat the building's run books is a typed share: the
// certificate and the compliance document say so («aporte solar declarado»).
bool Declarado(const Edificio& e);
// The words they add to the solar-thermal figures of such a building; empty
// for any other.
const char* TextoDeclarado(const Edificio& e);

// The share (0 to 1) a run of block `b` on a building with data `d` rates
// as covered: the study's solar case by its carrier code; else the share
// typed for a building without collectors (in per cent); 0 with collectors,
// for the reference building, or when nothing is typed.
float Cuota(const BaseCalculo& b, const DatosGenerales& d, bool referencia);

// Before the carriers are converted: every hot-water register of the
// building's installations (fuels, electricity, ambient heat, default
// equipment, losses, collectors, pumps, the pumps' year too) times
// 1 - cuota, then the share's heat of each month added to the collectors'
// captured energy (floor area A).
void ComoCampo(BaseCalculo& b, float cuota, double A);

// The hot-water sums the run left in each installation of building `e`
// (what its generators consumed and produced for hot water, its stores'
// losses and solar heat, and the pumps of a hot-water system) times
// 1 - cuota, each system's totals less that part: the lists of systems show
// what the installations serve beside the share.
void InstalacionesComoCampo(Edificio& e, float cuota);

// The share's energy in month m (1 to 12), kWh: cuota times the month's
// hot-water demand over the floor area A.
float EnergiaDelMes(const BaseCalculo& b, float cuota, double A, std::size_t m);

}  // namespace aporte_solar
