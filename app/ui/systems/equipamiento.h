#pragma once
// The equipment of an installation: "Crear" sizes a new system's first
// installation from the building (heating and cooling powers from the default
// sizing, hot-water power from the daily demand, dwellings and habitable
// area) and writes the fixed defaults of its generator kind; "Rellenar"
// keeps the stored powers and recomputes what depends on them (flows,
// temperatures, storage, fuels). Both end by putting the installation back on
// the default catalogue curves.

#include <string>
#include <string_view>
#include <vector>

#include "app/model/edificio.h"

namespace equipos {

// What the sizing reads of the building.
struct EntradasEquipos {
  int perfilUso = 0;
  bool existente = false;     // building state "Existente"
  float viviendasBloque = 0;  // NVBloqueF
  float demandaAcs = 0;       // daily hot-water demand, litres (resultados::LitrosACSDiaUsados)
  int viviendas = 0;          // dwellings over the six typologies
  int cuartosHumedos = 0;     // wet rooms of a dwelling of typology A
  float area = 0;             // habitable floor area of the first zone, m2
};
EntradasEquipos EntradasDeEdificio(const Edificio& edificio);

// Water flow (l/h) that carries `potencia` kW with a temperature difference
// of `salto` K; 0 for a difference of 0 or less.
float Caudal(float potencia, float salto);
// Exchanger area (m2) of a storage volume (litres); beyond the top of the
// parabola (about 3 500 litres) the top value holds.
float AreaIntercambiador(float volumen);
// The boiler "Crear" proposes for a load of `potencia` kW: 16 kW at least.
float CalderaPropuesta(float potencia);
// The heat pump "Crear" proposes, beside its back-up boiler, for a load of
// `potencia` kW.
float BombaCalorDelHibrido(float potencia);
// The return-loop pump's flow (l/h) for the loop's losses, 250 at least.
float CaudalRetorno(const Instalaciones& instalacion);
// Storage loss coefficient UA (W/K) of a cylinder of that volume and
// height-to-diameter ratio; a volume of 0 or less gives 0.
float UADeposito(float volumen, float esbeltez);

// Runs mode `modo` ("Crear" or "Rellenar"; any other text changes nothing) on
// the installation, whose ServicioInstalacion chooses the service block.
// `potenciaCalefaccion` and `potenciaRefrigeracion` are the default sizing
// of the installation (kW); `tipoPanel` is the generator kind the service's
// panel shows, which "Crear" takes. Both end with the pumps' proposals
// (CaudalesPropuestos): "Crear", and a refill given no `antes`, give every
// pump its proposal; a refill given the installation as it stood before the
// change that asks for it lets the pumps follow (SeguirBombas), so a typed
// flow stays. Returns the messages a refill raises (hot-water minimums), in
// order.
// What the run needs of an installation that a figure just typed or a
// choice just made asks for, given the window's proposal where it is still
// 0 (`antes` is the installation before the change): a heat pump's or an
// air unit's capacity curves and electric input once it is given its first
// power; a store's coil area or exchanger efficiency once a distribution, a
// feed or a kind asks for them. What the certifier typed is kept.
void CompletarLoQueElCalculoPide(Instalaciones& instalacion, const Instalaciones& antes, std::string_view servicio);

std::vector<std::string> CrearEquipos(Instalaciones& instalacion, std::string_view modo,
                                      const EntradasEquipos& entradas, float potenciaCalefaccion,
                                      float potenciaRefrigeracion, const std::string& tipoPanel,
                                      const Instalaciones* antes = nullptr);

}  // namespace equipos
