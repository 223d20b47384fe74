#pragma once
// The photovoltaic tab's arithmetic: panel areas from peak powers, the
// monthly and annual yield sums over the hourly model, the total losses and
// the visibility of the loss group and its eye buttons.

#include <array>
#include <functional>
#include <string>

#include "app/model/registros.h"

namespace equipos {

// The panel area of a peak power (rangos::SuperficieFVPropuesta).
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

class Edificio;

namespace equipos {

// The eleven inputs of the photovoltaic tab, in kWp, degrees and per cent.
struct EntradasFV {
  float potPico[3] = {0, 0, 0};
  float azimut[3] = {0, 0, 0};
  float inclinacion[3] = {0, 0, 0};
  float suciedad = 0;
  float conversor = 0;
};

EntradasFV EntradasDe(const DatosGenerales& d);

struct ResultadoFV {
  ProduccionFV produccion;
  float perdidaTemperatura = 0;  // per cent, also stored in PTcelula_FV
  float perdidasTotales = 0;     // with the temperature loss held before the computation
};

// Stores the inputs and the derived panel areas into the building (the
// hourly model reads them from there), then sums the yields of the 8760 hours
// and computes the temperature loss. Without a calculation object the yields
// and the loss are 0 and nothing else changes.
ResultadoFV CalcularProduccionFV(Edificio& e, const EntradasFV& entradas);

// The yields and loss of the building as stored, storing nothing but the
// temperature loss the model writes.
ResultadoFV ProduccionFVGuardada(Edificio& e);

}  // namespace equipos
