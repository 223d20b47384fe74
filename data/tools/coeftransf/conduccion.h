#pragma once
// One-dimensional transient conduction through a layered element: the hourly
// response factors of the heat flow into the room for a unit triangular
// pulse of the outdoor (sol-air) temperature.

#include <vector>

namespace conduccion {

struct Capa {
  double espesor;  // m
  double k;        // W/mK
  double den;      // kg/m3
  double cp;       // J/kgK
};

// Steady transmittance, W/m2K.
double Transmitancia(const std::vector<Capa>& capas, double he, double hi);

// Y[0..horas-1], W/m2K: the heat flow into the room k hours after a
// triangular pulse of the outdoor temperature (0 at -1 h, 1 K at 0 h, 0 at
// +1 h), with the room at a constant temperature. Control-volume finite
// differences, at most 5 mm per volume, fully implicit with 30 s steps.
// The sum over all hours equals the steady transmittance.
std::vector<double> FactoresRespuesta(const std::vector<Capa>& capas, double he, double hi, int horas);

}  // namespace conduccion
