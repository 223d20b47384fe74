// Movable solar protections: solar factor while in use, fraction in use and
// closure fractions by hour and season.
//
// Control indices outside the lists of the windows page are read as the
// list's "Defecto (30% activa)" entry, which is also what summer control 9
// stands for.

#include "app/entry/rutinas/envolvente/rutinas_envolvente.h"

namespace {

constexpr float kDefecto = 0.3f;

// Columns: kind 0, kind 1, kinds 2-4, U > 5, 3 <= U <= 5, 1.6 <= U < 3, U < 1.6.
constexpr float kFactorSolar[14][7] = {
    {1, 1, 1, 1, 1, 1, 1},
    {0.06f, 0.05f, 0.03f, 0.06f, 0.05f, 0.03f, 0.03f},
    {0.11f, 0.08f, 0.05f, 0.11f, 0.08f, 0.05f, 0.05f},
    {0.15f, 0.11f, 0.08f, 0.15f, 0.11f, 0.08f, 0.06f},
    {0.22f, 0.20f, 0.17f, 0.22f, 0.20f, 0.17f, 0.13f},
    {0.27f, 0.23f, 0.20f, 0.27f, 0.23f, 0.20f, 0.15f},
    {0.31f, 0.26f, 0.22f, 0.31f, 0.26f, 0.22f, 0.16f},
    {0.34f, 0.34f, 0.34f, 0.34f, 0.34f, 0.34f, 0.30f},
    {0.43f, 0.43f, 0.42f, 0.43f, 0.43f, 0.42f, 0.34f},
    {0.54f, 0.53f, 0.51f, 0.54f, 0.53f, 0.51f, 0.38f},
    {0.53f, 0.51f, 0.49f, 0.53f, 0.51f, 0.49f, 0.37f},
    {0.59f, 0.56f, 0.53f, 0.59f, 0.56f, 0.53f, 0.38f},
    {0.65f, 0.61f, 0.58f, 0.65f, 0.61f, 0.58f, 0.40f},
    {0.06f, 0.05f, 0.03f, 0.06f, 0.05f, 0.03f, 0.03f},
};

// Daytime: the hours of the day 9 to 19 (the hour h ends at h o'clock).
bool EsDia(int h) { return 8 < h && h < 20; }

// Hour of the year or of the day to hour of the day; 24, 48, ... count as 0.
int HoraDelDia(int hora) {
  const int h = hora % 24;
  return h < 0 ? h + 24 : h;
}

float FraccionInvierno(int control) {
  switch (control) {
    case 0: return 0.5f;
    case 1: return 0.7f;
    case 2: return 0.9f;
    case 3: return 1.0f;
    default: return kDefecto;
  }
}

}  // namespace

float RutinasEnvolvente::FactorSolarProteccionActivada(int proteccion, int tipoCristal, float uCristal) const {
  if (proteccion < 1 || proteccion > 13) return 1.0f;
  int col;
  if (tipoCristal == 0) col = 0;
  else if (tipoCristal == 1) col = 1;
  else if (tipoCristal >= 2 && tipoCristal <= 4) col = 2;
  else if (uCristal > 5.0f) col = 3;
  else if (uCristal >= 3.0f) col = 4;
  else if (static_cast<double>(uCristal) >= 1.6) col = 5;
  else col = 6;
  return kFactorSolar[proteccion][col];
}

float RutinasEnvolvente::FraccionProteccionActivada(int hora, std::string_view estacion, int controlVerano,
                                                    int controlInvierno, float I) const {
  const int h = HoraDelDia(hora);
  if (estacion == "Verano") {
    // The automatic controls follow the sun at any hour.
    switch (controlVerano) {
      case 6: return I > 0.0f ? 0.5f : 0.0f;
      case 7: return I > 0.0f ? 0.7f : 0.0f;
      case 8: return I > 0.0f ? 0.9f : 0.0f;
      default: break;
    }
    if (!EsDia(h)) return 0.0f;
    switch (controlVerano) {
      case 0: return I > 300.0f ? 0.5f : 0.0f;
      case 1: return I > 500.0f ? 0.5f : 0.0f;
      case 2: return I > 300.0f ? 0.7f : 0.0f;
      case 3: return I > 500.0f ? 0.7f : 0.0f;
      case 4: return I > 300.0f ? 0.9f : 0.0f;
      case 5: return I > 500.0f ? 0.9f : 0.0f;
      default: return 0.0f;
    }
  }
  if (I > 0.0f) return 0.0f;
  return FraccionInvierno(controlInvierno);
}

float RutinasEnvolvente::FraccionCierreProteccion(int hora, std::string_view estacion, int controlVerano,
                                                  int controlInvierno) const {
  if (estacion == "Verano") {
    if (!EsDia(hora)) return 0.0f;
    switch (controlVerano) {
      case 0: return 0.1f;
      case 1: return 0.2f;
      case 2: return 0.3f;
      case 3: return 0.2f;
      case 4: return 0.3f;
      case 5: return 0.4f;
      case 6: return 0.3f;
      case 7: return 0.4f;
      case 8: return 0.5f;
      default: return kDefecto;
    }
  }
  if (!EsDia(hora)) return 1.0f;
  return FraccionInvierno(controlInvierno);
}

float RutinasEnvolvente::FraccionCierreHoraria(int hora, std::string_view estacion) const {
  const bool dia = EsDia(HoraDelDia(hora));
  if (estacion == "Verano") return dia ? kDefecto : 0.0f;
  // Any other season text closes as in winter.
  return dia ? 0.0f : 1.0f;
}
