#pragma once
// What the systems left uncovered. A building without "Con equipos por
// defecto" charges no equipment with the load its systems do not meet:
// heating and cooling let the zone drift (hours outside the set-point) and
// the hot water stays cold. That is said, not hidden: each service's yearly
// uncovered share is shown with the results, a certification names the
// services above 5 % in one message, and a service with demand but no
// system at all is refused.

#include <array>
#include <string>
#include <vector>

#include "app/engine/nucleo/rechazo_calculo.h"

class Edificio;
class GestorEdifActivo;

namespace instal {

// The share above which a certification names a service.
inline constexpr float kPorcentajeNoCubiertoAviso = 5.0f;

// One service of the last run: its yearly demand and the part the systems
// left uncovered (kWh), and which systems left it.
struct CoberturaServicio {
  const char* servicio = "";  // "calefacción", "refrigeración", "ACS"
  float demanda = 0;
  float noCubierta = 0;
  // The uncovered share of the demand, %; 0 without demand.
  float Porcentaje() const;
  struct Parte {
    std::string sistema;     // the system's name
    std::string generador;   // its first installation's kind
    float porcentaje = 0;    // % of the service's demand
  };
  std::vector<Parte> sistemas;  // the systems that left part of it, in list order
  float sinSistema = 0;         // % from the floor area no system serves
};

// The three services (hot water, heating, cooling) of the building's last
// run; all 0 when it has none.
std::array<CoberturaServicio, 3> CoberturaServicios(const Edificio& edificio);

// A share as the results show it: one decimal and the decimal comma ("82,6 %").
std::string TextoPorcentaje(float porcentaje);

// The results' line of a building without default equipment ("Demanda no
// cubierta por los sistemas: calefacción 82,6 %, refrigeración 70,6 %, ACS
// 0 %"); "" when it uses default equipment or has no results.
std::string TextoCobertura(const Edificio& edificio);

// The message after a certification: for each building named in `edificios`
// (slot names) that has no default equipment, every service whose uncovered
// share is above kPorcentajeNoCubiertoAviso, with the systems that left it;
// "" when there is none.
std::string AvisoCobertura(const GestorEdifActivo& gestor, const std::vector<std::string>& edificios);

// After a run without default equipment: a service with demand (heating or
// cooling) and no system that serves it at all. Hot water is refused before
// the run (its demand is known then).
std::vector<motor::Rechazo> RechazosServiciosSinSistema(const Edificio& edificio);

}  // namespace instal
