#pragma once
// The share of the hot-water demand that an improvement study's solar
// collectors cover, named by the study's hot-water carrier code ("60",
// "70"); 0 for an energy carrier. The building's own hot-water
// installations serve the rest.

#include <string>

// In per cent, as the systems window takes the share («Fracción de aporte
// solar a la demanda de ACS (%)»): the figure the measure's text names.
inline float PorcentajeSolarEstudio(const std::string& combustible) {
  return combustible == "60" ? 60.0f : combustible == "70" ? 70.0f : 0.0f;
}

// As a fraction, as a typed share is taken (per cent over 100).
inline float CuotaSolarEstudio(const std::string& combustible) { return PorcentajeSolarEstudio(combustible) / 100.0f; }
