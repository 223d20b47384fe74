#pragma once
// The equipment of an installation: "Crear" sizes a new system's first
// installation from the building (heating and cooling powers from the default
// sizing, hot-water power from the daily demand, dwellings and habitable
// area) and writes the fixed defaults of its generator kind; "Rellenar"
// keeps the stored powers and recomputes what depends on the choices
// (temperatures, storage, fuels). The pumps and the emitter units' fans are
// sized on what they serve, whatever a generator's power is typed at. Both
// end by putting the installation back on the default catalogue curves.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/entry/rutinas/basicas/dimensionado_equipos.h"
#include "app/model/edificio.h"
#include "app/ui/systems/bombas.h"

namespace equipos {

// Caudal, AreaIntercambiador, CaudalRetorno and UADeposito: the store's and
// the circuits' sizing rules (dimensionado_equipos.h), which a reader
// derives with too.

// What the sizing reads of the building.
struct EntradasEquipos {
  int perfilUso = 0;
  bool existente = false;     // building state "Existente"
  float viviendasBloque = 0;  // NVBloqueF
  float demandaAcs = 0;       // daily hot-water demand, litres (resultados::LitrosACSDiaUsados)
  int viviendas = 0;          // dwellings over the six typologies
  int cuartosHumedos = 0;     // wet rooms of a dwelling of typology A
  float area = 0;             // habitable floor area of the first zone, m2
  float calorPuntaAcs = 0;    // heat of the busiest hour of that demand, kW (CalorHoraPuntaACS)
};
EntradasEquipos EntradasDeEdificio(const Edificio& edificio);

// The boiler "Crear" proposes for a load of `potencia` kW: 16 kW at least.
float CalderaPropuesta(float potencia);
// The heat pump "Crear" proposes, beside its back-up boiler, for a load of
// `potencia` kW.
float BombaCalorDelHibrido(float potencia);
// The air flow (m3/h) of each emitter unit's fan (fan-coils, ducts) that
// "Crear" and every later change propose: 250 m3/h per kW of the load the
// emitters of one unit of the installation carry, the power it proposes
// from the building's default powers (the larger of its heat and its total
// cold; on the combined panel its heat, the hot water never passing through
// them), whatever power a generator is typed at, shared by as many emitters
// a unit as keep each within the rule book. None for a
// service without emitter units (hot water alone, all services).
std::optional<float> CaudalVentiladoresPropuesto(const Instalaciones& instalacion, const EntradasEquipos& entradas,
                                                 float potenciaCalefaccion, float potenciaRefrigeracion);

// The building's default powers one unit of the installation carries,
// the plant split into as many like units as keep every figure of one
// unit (a generator's power, a store's volume, a pump's flow) one the rule
// book takes; its count of units (NEquipos) is that many times the
// dwellings it serves. The pumps are proposed on it.
PotenciasDefecto PotenciasDeCadaUnidad(const Instalaciones& instalacion, const EntradasEquipos& entradas,
                                       float potenciaCalefaccion, float potenciaRefrigeracion);
PotenciasDefecto PotenciasDeCadaUnidad(const Edificio& edificio, std::string_view servicio,
                                       const Instalaciones& instalacion);

// Whether the figure is one unit's that like units share (a generator's
// power or input, a store's volume or back-up, a pipe's length, a pump's
// flow): a unit's figure times its count is what the plant gives.
bool EsCifraDeCadaUnidad(float Instalaciones::*campo);

// The figures a refill derives from an installation's choices (its
// generator's kind and types, its emitters) and from its store's volume and
// shape: the outdoor unit's distance, the generator's and the zone's
// temperature differences, the supply temperature, the fans' pressure, the
// store's loss, coil areas and set-points, the first generator's fuel.
struct CifraDelRelleno {
  float Instalaciones::*real = nullptr;
  std::string Instalaciones::*texto = nullptr;  // or a text
};
const std::vector<CifraDelRelleno>& CifrasDelRelleno();

// Runs mode `modo` ("Crear" or "Rellenar"; any other text changes nothing) on
// the installation, whose ServicioInstalacion chooses the service block.
// `potenciaCalefaccion` and `potenciaRefrigeracion` are the default sizing
// of the installation (kW); `tipoPanel` is the generator kind the service's
// panel shows, which "Crear" takes. Both end with the figures proposed on
// what they serve, the pumps' flows (CaudalesPropuestos) and the emitter
// units' fan flow (CaudalVentiladoresPropuesto): "Crear", and a refill given
// no `antes`, give each its proposal; a refill given the installation as it
// stood before the change that asks for it lets a figure that held its
// proposal follow (SeguirBombas, SeguirCifrasDelRelleno), so a typed one
// stays, and keeps the equipment chosen from the catalogue unless the kind
// changed. Returns the messages a refill raises (hot-water minimums), in
// order.
std::vector<std::string> CrearEquipos(Instalaciones& instalacion, std::string_view modo,
                                      const EntradasEquipos& entradas, float potenciaCalefaccion,
                                      float potenciaRefrigeracion, const std::string& tipoPanel,
                                      const Instalaciones* antes = nullptr);

// The figures of CifrasDelRelleno after the installation changed from
// `antes` (a choice made, a store's volume or shape typed): each whose
// proposal for the installation as it stands differs from the one for
// `antes` follows to it where it held the one for `antes`; a figure typed,
// now or before, is kept, and one the new choices leave unused keeps what it
// holds, so that it comes back with the choice that uses it. The proposal
// is the refill's, or "Crear"'s for the kind where the refill derives none.
// A follow that would break a rule tying two fields is not made. True when
// one changed.
bool SeguirCifrasDelRelleno(Instalaciones& instalacion, const Instalaciones& antes, const EntradasEquipos& entradas,
                            float potenciaCalefaccion, float potenciaRefrigeracion);

// The figures derived from a generator's power (rangos::FigurasDerivadas:
// a heat pump's or a cold unit's electric input, the sensible cold) after
// the power changed from `antes`: each that held its proposal for the power
// it had (the kind's ratio, rangos::ValorDerivado) follows to the proposal
// for the power it has, as its edit writes it; `propuesta`, the installation
// the window proposes (PropuestaDe), gives back its very figure where the
// power is its own again. A figure typed, now or before, is kept. True when
// one changed.
bool SeguirDerivadas(Instalaciones& instalacion, const Instalaciones& antes, std::string_view servicio,
                     const Instalaciones* propuesta = nullptr);

// What the run needs of an installation that a figure just typed or a
// choice just made asks for (`antes` is the installation before the
// change): a heat pump's or a cold unit's capacity curves of its kind where
// it has none, once it is given its first power; its electric input with its
// power, and the sensible cold with the total (SeguirDerivadas); a store's
// coil area or exchanger efficiency once a distribution, a feed or a kind
// asks for them. What the certifier typed is kept.
void CompletarLoQueElCalculoPide(Instalaciones& instalacion, const Instalaciones& antes, std::string_view servicio,
                                 const Instalaciones* propuesta = nullptr);

}  // namespace equipos
