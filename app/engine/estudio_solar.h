#pragma once
// The share of the hot-water demand that an improvement study's solar
// collectors cover, named by the study's hot-water carrier code ("60",
// "70"); 0 for an energy carrier. The building's own hot-water
// installations serve the rest.

#include <string>

inline float CuotaSolarEstudio(const std::string& combustible) {
  return combustible == "60" ? 0.6f : combustible == "70" ? 0.7f : 0.0f;
}
