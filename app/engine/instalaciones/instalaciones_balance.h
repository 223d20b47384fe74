#pragma once
// The energy balance of a run, which the engine checks at its end, before
// anything is rated: a run that does not close is a fault of the program,
// and nothing is rated or kept from it.

#include <string>

namespace instal {

// A balance closes within this part of its service's yearly demand.
inline constexpr double kToleranciaBalance = 0.005;
// Differences below this (kWh) close whatever the demand.
inline constexpr double kBalanceMinimoKWh = 1.0;

// A balance that does not close, kWh over the year.
struct FaltaBalance {
  enum class Tipo {
    Instalacion,  // delivered + what the stores gave up = load + losses - solar - uncovered
    Reparto,      // the hot-water shares and the floor without system = the draw
    Combustible,  // the fuel booked to the carriers = the generators' consumption
    SinConsumo,   // an installation that delivers consumes
  };
  Tipo tipo = Tipo::Instalacion;
  std::string edificio;  // as the building lists name it
  int servicio = 0;      // 0 hot water, 1 heating, 2 cooling
  std::string sistema;   // the system's name (Instalacion, SinConsumo)
  int instalacion = 0;   // from 1 (Instalacion, SinConsumo)
  double demanda = 0;    // the load the installation was handed; the draw shared (Reparto)
  double entregado = 0;  // heat (or cold) it delivered; what the shares add up to (Reparto)
  double perdidas = 0;   // its stores and loops
  double solar = 0;      // solar heat it received
  double noCubierto = 0;
  double almacen = 0;    // heat its stores gave up over the year (below 0 when they gained)
  double consumo = 0;    // the generators' final energy (Combustible, SinConsumo)
  double facturado = 0;  // the final energy booked to the carriers (Combustible)
  double demandaServicio = 0;  // the building's yearly demand of the service
  double diferencia = 0;       // what the balance misses
};

// The text of the box: one paragraph per fault.
std::string TextoBalance(const FaltaBalance& falta);

}  // namespace instal
