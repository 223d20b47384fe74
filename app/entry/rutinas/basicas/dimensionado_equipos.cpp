#include "app/entry/rutinas/basicas/dimensionado_equipos.h"

#include <algorithm>
#include <cmath>

namespace equipos {

float CaudalRetorno(const Instalaciones& i) {
  const float e = i.Long_tuberias * i.Pot_perdida_m_tub * 0.001f * (i.TimpACS - 20.0f);
  const float caudal = Caudal(e, 2);
  return caudal < 250 ? 250.0f : caudal;
}

float Caudal(float potencia, float salto) {
  if (!(salto > 0)) return 0;
  return potencia * 3600.0f / (4.18f * salto);
}

float AreaIntercambiador(float volumen) {
  // The top of -0.0051 x² + 0.3569 x + 0.2701.
  constexpr float kCima = 0.3569f / (2 * 0.0051f);
  const float x = std::min(volumen / 100.0f, kCima);
  return -0.0051f * x * x + 0.3569f * x + 0.2701f;
}

float UADeposito(float volumen, float esbeltez) {
  const float v = volumen * 0.001f;
  if (!(v > 0) || !(esbeltez > 0)) return 0;
  const float r = std::pow(v / (6.28f * esbeltez), 1.0f / 3.0f);
  const float h = 2 * r * esbeltez;
  const float s = 6.28f * r * r + 6.28f * h * r;
  return 1.01f * s;
}

}  // namespace equipos
