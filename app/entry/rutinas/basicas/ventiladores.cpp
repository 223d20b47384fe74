// Part-load curves of ventilation fans.

#include "app/entry/rutinas/basicas/rutinas_basicas.h"

float RutinasBasicas::FactorCargaVentilador(float porcentaje, std::string control) {
  if (porcentaje == 0.0f) return 0.0f;
  // Below 30 % the fan runs as at 30 %; there is no upper limit.
  const float x = porcentaje >= 30.0f ? porcentaje * 0.01f : 0.3f;
  if (control == "Variador de frecuencia") return 3.5417f * x * x * x - 5.125f * x * x + 3.0333f * x - 0.45f;
  if (control == "Control por compuertas") return 0.8333f * x * x * x - 2.5f * x * x + 2.5667f * x + 0.1f;
  return 0.0f;
}
