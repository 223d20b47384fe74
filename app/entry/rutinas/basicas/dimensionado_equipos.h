#pragma once
// The sizing rules of a store and its circuits that the systems window
// proposes with and a reader derives with: pure functions of the figures
// they are derived from.

#include "app/model/edificio.h"

namespace equipos {

// Water flow (l/h) that carries `potencia` kW with a temperature difference
// of `salto` K; 0 for a difference of 0 or less.
float Caudal(float potencia, float salto);
// Exchanger area (m2) of a storage volume (litres); beyond the top of the
// parabola (about 3 500 litres) the top value holds.
float AreaIntercambiador(float volumen);
// The return-loop pump's flow (l/h) for the loop's losses, 250 at least.
float CaudalRetorno(const Instalaciones& instalacion);
// Storage loss coefficient UA (W/K) of a cylinder of that volume and
// height-to-diameter ratio; a volume of 0 or less gives 0.
float UADeposito(float volumen, float esbeltez);

// The heat (kW) of the busiest hour of a building's hot-water draw of
// `litrosDia` litres a day at 60 ºC: the largest share of the day its
// schedules draw in one hour (of the day kinds its calendar uses), heated
// from water at 0 ºC to 60 ºC.
float CalorHoraPuntaACS(const Edificio& edificio, float litrosDia);
// The electric back-up (kW) of a store of `volumen` litres that serves
// `calorPunta` kW of its building's busiest hour: a kilowatt per 100 litres
// and one more, at most 3, and never less than that hour's heat, which the
// element then heats alone, whatever the store holds.
float ApoyoElectricoDeposito(float volumen, float calorPunta);

}  // namespace equipos
