#pragma once
// A share of the hot-water demand covered by solar collectors at a fixed
// rate, with no collector field simulated: an improvement study's solar
// measure, or the share a certifier types for a building whose solar-thermal
// field has no collectors. The building's own hot-water installations serve
// the rest of the demand; the share's energy, free of any carrier, counts as
// primary energy only (no final energy, no non-renewable energy, no CO2).
// The certified run and the study go through these same functions.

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

// The share (0 to 1) a run of block `b` on a building with data `d` rates
// as covered: the study's solar case by its carrier code; else the share
// typed for a building without collectors (in per cent); 0 with collectors,
// for the reference building, or when nothing is typed.
float Cuota(const BaseCalculo& b, const DatosGenerales& d, bool referencia);

// Before the carriers are converted: every hot-water register of the
// building's installations (fuels, electricity, ambient heat, default
// equipment, losses, collectors, pumps) times 1 - cuota.
void DescontarInstalaciones(BaseCalculo& b, float cuota);

// After the carriers are converted: cuota times the hot-water demand added
// to hot water's total and renewable primary energy, each month in kWh
// (floor area A) and the year per m2.
void SumarPrimaria(BaseCalculo& b, float cuota, double A);

// The share's energy in month m (1 to 12), kWh: cuota times the month's
// hot-water demand over the floor area A. The renewable checks count it as
// solar-thermal energy.
float EnergiaDelMes(const BaseCalculo& b, float cuota, double A, std::size_t m);

// The share's energy in month m of the last run of building `e` (its share,
// floor area of its first zone), kWh: what the solar table, the primary
// energy tables, the certificate's list and the file show as its
// solar-thermal energy beside the collectors' (the final energy tables show
// none). 0 without a run.
float EnergiaDelEdificio(const Edificio& e, std::size_t m);

}  // namespace aporte_solar
