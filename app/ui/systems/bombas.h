#pragma once
// The circulation pumps of an installation: the one proposal of every
// pump's flow from what it serves, which creation, a refill, a typed power
// and a change of the building all follow; the sizing pass that derives
// each pump's temperature difference (and, for generators known only by a
// seasonal efficiency, a missing flow) from the heat its circuit carries;
// and the texts of a row of the pump table.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/sistema_residencial.h"

namespace equipos {

constexpr double kCaudalMinimo = 0.01;  // L/h; at or below it a pump has no flow

// The five fields of one pump of an installation.
struct CamposBomba {
  float* caudal = nullptr;  // L/h
  float* salto = nullptr;   // temperature difference, ºC
  float* altura = nullptr;  // m.c.a.
  float* rendimiento = nullptr;
  std::string* control = nullptr;
  explicit operator bool() const { return caudal != nullptr; }
};
// By pump name ("BSBZ", "BGEN1", "BGEN2", "BDEP", "BINT", "BRET"); empty for any other name.
CamposBomba Bomba(Instalaciones& instalacion, std::string_view nombre);
// The six pump names in the order the table is filled.
const std::vector<std::string>& NombresBombas();
// The control laws a pump's box offers.
const std::vector<std::string>& LeyesControl();

// The heat (kW) the pump of circuit `bomba` carries for the sizing pass, by
// the service and the generator kind; none for a pump the pass leaves
// alone. The emitters' pump carries the emitters' load (CargaDeZona), a
// generator's pump its generator's power. A pump of a generator known only
// by a seasonal efficiency carries the building's default power and takes a
// flow for a 5 ºC difference when it has none.
struct CargaBomba {
  std::optional<double> potencia;
  bool caudalPorDefecto = false;
};
CargaBomba CargaDeBomba(const Instalaciones& instalacion, const std::string& servicio, std::string_view bomba,
                        float potenciaCalefaccionDefecto, float potenciaRefrigeracionDefecto);

// The sizing pass for the service of the system that shows the installation,
// with the building's default heating and cooling powers (kW). Computed in
// double precision and stored as floats.
void DimensionarBombas(Instalaciones& instalacion, const std::string& servicio, float potenciaCalefaccionDefecto,
                       float potenciaRefrigeracionDefecto);

// The temperature difference (ºC) of a circuit carrying `potencia` kW with
// `caudal` L/h of water.
double SaltoDe(double potencia, double caudal);

// The building's default heating and cooling powers (kW) an installation is
// sized on (PotenciaCalefaccionDefecto, PotenciaRefrigeracionDefecto).
struct PotenciasDefecto {
  float calefaccion = 0;
  float refrigeracion = 0;
};

// The heat (kW) the emitters' pump ("BSBZ") of a generator kind carries: the
// power the installation proposes for the load its emitters serve, from the
// building's default powers, whatever power a generator is typed at. None
// where the service has no emitters (hot water alone, the all-services panel)
// or the kind no water circuit to them.
std::optional<float> CargaDeZona(const std::string& servicio, const std::string& tipo, const PotenciasDefecto& p);

// The flow (L/h) "Crear" and every later change propose for each pump of the
// installation, from what it serves: the emitters' pump on the emitters' load
// (CargaDeZona) for the zone's difference; a generator's own pump on its
// generator's power (a seasonal-efficiency or air unit on the load) for the
// generator's difference (a hot-water boiler's, heater's or hybrid's store
// loop at 20 ºC); the store's and the exchanger's on the first
// generator's; the return loop on its pipe's losses. None for a pump the kind
// sizes no flow for. In the order of NombresBombas().
using CaudalesBombas = std::array<std::optional<float>, 6>;
CaudalesBombas CaudalesPropuestos(const Instalaciones& instalacion, const std::string& servicio,
                                  const PotenciasDefecto& potencias);

// "Crear": every pump with a proposal takes it.
void ProponerBombas(Instalaciones& instalacion, const std::string& servicio, const PotenciasDefecto& potencias);

// After the installation (or the building it is sized on) changed from
// `antes`: each pump whose flow held its proposal for `antes` (the table
// showed it as the proposal's) takes its proposal as the installation stands,
// kept as the project file keeps it; so a pump whose proposal did not change
// keeps its flow, and a flow typed or stopped stays. A pump the kind did not
// size before takes its proposal. True when a flow changed.
bool SeguirBombas(Instalaciones& instalacion, const Instalaciones& antes, const std::string& servicio,
                  const PotenciasDefecto& ahora, const PotenciasDefecto& previas);

// The flow a certifier typed (`tecleado`, L/h) for pump `bomba`: its
// proposal as the file keeps it where the table shows the two alike, so that
// the proposal's text typed back leaves the proposal; else as typed.
float CaudalTecleado(const Instalaciones& instalacion, const std::string& servicio, const PotenciasDefecto& potencias,
                     std::string_view bomba, float tecleado);

// A flow or a temperature difference of one of the six pumps.
bool EsCaudalOSaltoDeBomba(float Instalaciones::*campo);

// A running pump whose flow cannot carry its circuit's heat within the
// highest temperature difference a pump takes, or whose flow is past the
// highest a pump takes.
struct SaltoImposible {
  std::string bomba;
  double potencia = 0;  // kW
  double caudal = 0;    // L/h
  double salto = 0;     // ºC
  double caudalMinimo = 0;  // the least flow that carries it, L/h
};
std::vector<SaltoImposible> SaltosImposibles(const Instalaciones& instalacion, const std::string& servicio,
                                             float potenciaCalefaccionDefecto, float potenciaRefrigeracionDefecto);
// The box's reason for the first pump of `ahora` that is not in `antes`;
// empty when there is none.
std::string MotivoSaltoNuevo(const std::vector<SaltoImposible>& antes, const std::vector<SaltoImposible>& ahora);

// The texts of a pump's row: flow (0 decimals, 6 significant digits), head
// (0 decimals), efficiency (2 decimals), temperature difference (1 decimal).
struct TextosBomba {
  std::string caudal, altura, rendimiento, salto;
};
TextosBomba TextosFilaBomba(float caudal, float altura, float rendimiento, float salto);

}  // namespace equipos
