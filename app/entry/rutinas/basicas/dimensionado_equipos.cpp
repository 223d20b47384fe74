#include "app/entry/rutinas/basicas/dimensionado_equipos.h"

#include <algorithm>
#include <array>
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

float CalorHoraPuntaACS(const Edificio& e, float litrosDia) {
  const DatosGenerales& d = e.ConsultarDatosGenerales();
  float parte = 0;  // %
  std::array<bool, DatosGenerales::NumTiposDia> usado{};
  for (std::size_t dia = 1; dia < d.TipoDia.size(); ++dia)
    if (d.TipoDia[dia] >= 1 && d.TipoDia[dia] <= DatosGenerales::NumTiposDia) usado[d.TipoDia[dia] - 1] = true;
  for (int tipo = 0; tipo < DatosGenerales::NumTiposDia; ++tipo)
    if (usado[tipo])
      for (std::size_t h = 1; h <= 24; ++h) parte = std::max(parte, d.Perfil(7, tipo)[h]);
  // From water at 0 ºC: no place's mains is colder for long, and a run's
  // own mains figures are not data the proposal may move with.
  const float calor = parte * 0.01f * std::max(litrosDia, 0.0f) * 4.184f * 60.0f / 3600.0f;
  return std::isfinite(calor) ? calor : 0.0f;
}

float ApoyoElectricoDeposito(float volumen, float calorPunta) {
  const float porVolumen = std::min(std::trunc(volumen * 0.01f + 1), 3.0f);
  return std::max(porVolumen, calorPunta);
}

}  // namespace equipos
