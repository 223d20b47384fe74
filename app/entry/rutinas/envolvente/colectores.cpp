// Solar collector heat, minimum solar fraction and the reduction factor of
// unheated spaces.

#include <algorithm>
#include <cmath>

#include "app/entry/rutinas/envolvente/rutinas_envolvente.h"

float RutinasEnvolvente::CalorColectorSolar(float numero, float areaColector, float eta0, float a1, float a2,
                                            float caudalPorArea, float tEntrada, float G, float tExterior,
                                            float saltoMinimo, float cp) const {
  if (G == 0.0f || numero == 0.0f || areaColector == 0.0f || caudalPorArea == 0.0f) return 0.0f;
  // A fluid without heat capacity carries no heat.
  if (!(cp > 0.0f)) return 0.0f;
  const float A = numero * areaColector;
  const float capacidad = caudalPorArea * A * cp / 3600.0f;  // W/K of the loop
  if (!(capacidad > 0.0f)) return 0.0f;
  auto eta = [&](float tm) {
    const float dt = tm - tExterior;
    return eta0 - a1 * dt / G - a2 * dt * dt / G;
  };

  float tm = tEntrada;
  float tSalida = tEntrada;
  float Q = 0.0f;
  if (eta(tEntrada) > 0.0f) {
    bool asentado = false;
    for (int pasada = 0; pasada < kMaxPasadasColector; ++pasada) {
      const float previa = tm;
      Q = eta(tm) * G * A;
      tSalida = tEntrada + Q / capacidad;
      tm = (tSalida + tEntrada) / 2.0f;
      if (std::fabs(previa - tm) <= 0.1f) {
        asentado = true;
        break;
      }
    }
    if (!asentado) {
      // With a small flow per area the passes overshoot instead of settling.
      // Solve the balance Tm = Tin + Q(Tm) / (2 C) directly: with x = Tm - Ta,
      // d = Tin - Ta and k = A / (2 C),  k a2 x^2 + (1 + k a1) x - (d + k eta0 G) = 0.
      const double k = static_cast<double>(A) / (2.0 * capacidad);
      const double d = static_cast<double>(tEntrada) - tExterior;
      const double b = 1.0 + k * a1;
      const double c = d + k * eta0 * G;
      double x;
      if (std::fabs(k * a2) < 1e-12) {
        x = c / b;
      } else {
        const double disc = b * b + 4.0 * k * a2 * c;
        x = disc >= 0.0 ? (2.0 * c) / (b + std::sqrt(disc)) : d;
      }
      tm = static_cast<float>(tExterior + x);
      Q = std::max(0.0f, eta(tm) * G * A);
      tSalida = tEntrada + Q / capacidad;
    }
  }
  if (!std::isfinite(Q) || !std::isfinite(tSalida)) return 0.0f;
  if (tEntrada + saltoMinimo >= tSalida) return 0.0f;
  return Q;
}

float RutinasEnvolvente::ContribucionSolarMinima(std::string_view zona, float demandaDiaria) const {
  if (!(demandaDiaria > 50.0f)) return 0.0f;
  int col;
  if (zona == "I") col = 0;
  else if (zona == "II") col = 1;
  else if (zona == "III") col = 2;
  else if (zona == "IV") col = 3;
  else if (zona == "V") col = 4;
  // A zone outside the list is given the requirement that every zone has at
  // least (that of zone "I").
  else col = 0;
  static constexpr int kPorcentaje[3][5] = {
      {30, 30, 40, 50, 60},
      {30, 40, 50, 60, 70},
      {30, 50, 60, 70, 70},
  };
  const int fila = demandaDiaria <= 5000.0f ? 0 : (demandaDiaria <= 10000.0f ? 1 : 2);
  return static_cast<float>(kPorcentaje[fila][col]) * 0.01f;
}

float RutinasEnvolvente::FactorReduccionNoHabitable(float Hiu, float Hue, int nivel) const {
  const float suma = Hiu + Hue;
  if (!(suma > 0.0f)) return 0.0f;
  // Air changes per hour of each airtightness level; a level outside the list
  // takes the nearest one.
  static constexpr float kRenovaciones[5] = {0.0f, 0.5f, 1.0f, 5.0f, 10.0f};
  const float n = kRenovaciones[std::clamp(nivel, 0, 4)];
  const float hue = Hue * (1.0f + 0.15f * n);
  float b = hue / (Hiu + hue);
  if (b > 1.0f) b = 1.0f;
  if (!(b >= 0.28f)) b = 0.28f;
  return b;
}
