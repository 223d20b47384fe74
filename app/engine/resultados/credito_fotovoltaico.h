#pragma once
// The photovoltaic credit of a month: the share of the panels' production
// each electric service takes off its own electricity.

#include <algorithm>
#include <array>

namespace resultados {

// The services that take a credit, in this order.
enum ServicioFV { FVACS, FVCalefaccion, FVRefrigeracion, FVVentilacion, FVIluminacion, NumServiciosFV };
using ElectricidadServicios = std::array<float, NumServiciosFV>;

// The credits of a month whose panels produce `produccion` kWh for services
// using `e` (lighting counts for tertiary uses only; a dwelling's lighting
// takes its share of the production, uncapped). A month whose production
// covers all the electricity credits each service with all of its own, to
// the last bit, so that none takes less than nothing from the grid;
// otherwise each takes its share of the production, never more than it uses.
inline ElectricidadServicios CreditosFotovoltaicos(float produccion, const ElectricidadServicios& e,
                                                   bool terciario) {
  const float T = e[FVACS] + e[FVCalefaccion] + e[FVRefrigeracion] + e[FVVentilacion] +
                  (terciario ? e[FVIluminacion] : 0.0f);
  const float P = produccion <= T ? produccion : T;
  const bool cubierto = T > 0.0f && produccion >= T;
  auto credito = [&](float x) {
    if (T == 0.0f) return 0.0f;
    if (cubierto) return x;
    return std::min(P * x / T, x);
  };
  ElectricidadServicios c{};
  c[FVACS] = credito(e[FVACS]);
  c[FVCalefaccion] = credito(e[FVCalefaccion]);
  c[FVRefrigeracion] = credito(e[FVRefrigeracion]);
  c[FVVentilacion] = credito(e[FVVentilacion]);
  c[FVIluminacion] = terciario ? credito(e[FVIluminacion]) : (T == 0.0f ? 0.0f : P * e[FVIluminacion] / T);
  return c;
}

}  // namespace resultados
