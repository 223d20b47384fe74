#pragma once
// Hourly series of the installations kept in the first zone's
// SalidasInstalaciones (Recinto), by position, and named accessors of the
// engine's working sums of an installation record.
//
// The positions follow the zone's array numbering of the run driver (array
// 22 + position): the three pump series first, then the series that only the
// installations fill, the total and sensible cooling at 31 and 33.

#include <initializer_list>
#include <string>

#include "app/model/recinto.h"
#include "app/model/sistema_residencial.h"

namespace instal {

// True when `s` is one of `textos` (installation kinds, schemes and feeds are texts).
inline bool Es(const std::string& s, std::initializer_list<const char*> textos) {
  for (const char* t : textos)
    if (s == t) return true;
  return false;
}

enum SalidaInstalacion : int {
  ConsumoBombasACSHora = 0,                  // W, pumps of the hot-water circuits
  ConsumoBombasRefrigeracionHora = 1,        // W, pumps of the cooling circuits
  ConsumoBombasHora = 2,                     // W, pumps of the heating circuits
  ACSEntregadaHora = 3,                      // kWh, hot-water heat delivered
  ConsumoVentiladoresHora = 4,               // W, emitter fans of the heating side
  CalefaccionEntregadaHora = 5,              // W, heat delivered to heating
  ConsumoCalefaccionHora = 6,                // W, final energy for heating
  CalefaccionCalderaHora = 7,                // W, heat of the back-up boiler of a hybrid
  ConsumoCalderaHora = 8,                    // W, final energy of that boiler
  RefrigeracionTotalHora = 9,                // W, total cooling (sensible and latent)
  ConsumoVentiladoresRefrigeracionHora = 10, // W, fans of cooling units and emitters
  RefrigeracionEntregadaHora = 11,           // W, sensible cooling delivered
  ConsumoRefrigeracionHora = 12,             // W, final energy for cooling
  ResistenciaApoyoACSHora = 13,              // W, back-up resistance of a hot-water heat pump
  PerdidaDepositoSolarHora = 14,             // W, loss of the solar tank
};
static_assert(PerdidaDepositoSolarHora < Recinto::NumSalidasInstalaciones);

inline SerieHoraria& Serie(Recinto& zona, SalidaInstalacion s) { return zona.SalidasInstalaciones[s]; }

// Working sums of an installation (Instalaciones::EnergiaGenerador,
// SumasInstalacion): final energy and heat delivered by service and generator,
// and the totals of all services. kWh summed over a run.
inline float& ConsumoACS(Instalaciones& i) { return i.EnergiaGenerador[0]; }
inline float& ProduccionACS(Instalaciones& i) { return i.EnergiaGenerador[1]; }
inline float& ConsumoCalefaccion(Instalaciones& i) { return i.EnergiaGenerador[2]; }
inline float& ProduccionCalefaccion(Instalaciones& i) { return i.EnergiaGenerador[3]; }
inline float& ConsumoRefrigeracion(Instalaciones& i) { return i.EnergiaGenerador[4]; }
inline float& ProduccionRefrigeracion(Instalaciones& i) { return i.EnergiaGenerador[5]; }
inline float& ConsumoACS2(Instalaciones& i) { return i.EnergiaGenerador[6]; }
inline float& ProduccionACS2(Instalaciones& i) { return i.EnergiaGenerador[7]; }
inline float& ConsumoCalefaccion2(Instalaciones& i) { return i.EnergiaGenerador[8]; }
inline float& ProduccionCalefaccion2(Instalaciones& i) { return i.EnergiaGenerador[9]; }
inline float& ConsumoTotal(Instalaciones& i) { return i.SumasInstalacion[0]; }
inline float& ProduccionTotal(Instalaciones& i) { return i.SumasInstalacion[1]; }
inline float& DemandaCubiertaTotal(Instalaciones& i) { return i.SumasInstalacion[2]; }
// Heat the installation's hot-water stores and loops lost (kWh over a run).
inline float& PerdidaACS(Instalaciones& i) { return i.PerdidaACS; }

// State carried by the hot-water hour between hours: the main tank's layers
// (top first) and the four control states.
inline std::array<float, 5>& TempDeposito(Instalaciones& i) { return i.EstadoDepositoACS; }
inline float& EstadoCaudalGenerador(Instalaciones& i) { return i.EstadoACS[0]; }      // kg/s
inline float& EstadoCaudalSerpentin(Instalaciones& i) { return i.EstadoACS[1]; }      // kg/s
inline float& EstadoResistencia(Instalaciones& i) { return i.EstadoACS[2]; }          // W
inline float& EstadoCaudalIntercambiador(Instalaciones& i) { return i.EstadoACS[3]; } // kg/s

// The hour's draw (l/s) at the supply temperature (see calculo::CaudalACSHora).
float CaudalACS(float porcentaje, float demandaDiaria, float Tred, const Instalaciones& inst, bool desdeDeposito,
                float temperaturaDeposito, bool desdeSolar, float temperaturaSolar, float& temperaturaUsada);

// Atmospheric pressure (Pa) at an altitude (m).
float PresionAltitud(float altitud);

}  // namespace instal
