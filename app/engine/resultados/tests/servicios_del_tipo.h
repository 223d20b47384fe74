#pragma once
// Test support: a result type's yearly figures per m2, service by service.

#include <array>

#include "app/engine/base_calculo.h"

namespace resultados_prueba {

// Heating, cooling, hot water, fans and lighting, in that order, of result
// type 0 (final energy), 1 (total primary), 2 (non-renewable primary),
// 3 (renewable primary) or 4 (emissions).
inline std::array<float, 5> ServiciosDelTipo(const BaseCalculo& b, int tipo) {
  switch (tipo) {
    case 0:
      return {b.EFinalCalefaccion[0], b.EFinalRefrigeracion[0], b.EFinalACS[0], b.EFinalVentilacion[0],
              b.EFinalIlu[0]};
    case 1:
      return {b.EPTotalCalefaccion[0], b.EPTotalRefrigeracion[0], b.EPTotalACS[0], b.EPTotalVentilacion[0],
              b.EPTotalIlu[0]};
    case 2:
      return {b.EPriNoRCalefaccion[0], b.EPriNoRRefrigeracion[0], b.EPriNoRACS[0], b.EPriNoRVentilacion[0],
              b.EPriNoRIlu[0]};
    case 3:
      return {b.EPRCalefaccion[0], b.EPRRefrigeracion[0], b.EPRACS[0], b.EPRVentilacion[0], b.EPRIlu[0]};
    default:
      return {b.EmisionesCalefaccion[0], b.EmisionesRefrigeracion[0], b.EmisionesACS[0], b.EmisionesVentilacion[0],
              b.EmisionesIlu[0]};
  }
}

}  // namespace resultados_prueba
