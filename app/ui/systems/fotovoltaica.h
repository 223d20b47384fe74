#pragma once
// The photovoltaic tab's arithmetic: panel areas from peak powers, the
// monthly and annual yield sums over the hourly model, the total losses and
// the visibility of the loss group and its eye buttons.

#include <array>
#include <functional>
#include <string>

#include "app/model/registros.h"

namespace equipos {

// m2 of panel per installed kWp (0.17 kWp per m2).
inline constexpr double kSuperficiePorKWp = 5.88235294117647;

float SuperficieFV(float potenciaPico);

// Sets Super_FV, Super_FV2 and Super_FV3 from the three peak powers.
void DerivarSuperficiesFV(DatosGenerales& d);

float PerdidasTotalesFV(const DatosGenerales& d);

struct ProduccionFV {
  std::array<float, 12> meses{};  // January to December, kWh
  float anual = 0;
};

// Sums `energiaHora(h)` for h = 1 … 8760 into its month and the year, each
// addition in single precision. An empty function gives zeros.
ProduccionFV SumarProduccionFV(const std::function<float(int)>& energiaHora);

// The visible state of the loss group and of the two eye buttons.
struct VistaDetalleFV {
  bool verDetalle = false;  // the tab's detail flag
  bool ojoAbierto = true;
  bool ojoCerrado = true;
  bool perdidas = false;  // the loss group
};

enum class AccionDetalleFV { MostrarPestana, AbrirOjo, CerrarOjo, SalirPestana };

// The state after `accion`, from the state before it and the working mode
// (only the exact text "Simplificado" selects the simplified behaviour).
VistaDetalleFV AplicarDetalleFV(VistaDetalleFV v, AccionDetalleFV accion, const std::string& modoVision);

}  // namespace equipos
