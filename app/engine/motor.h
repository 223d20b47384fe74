#pragma once
// Installs the calculation engine into the building model: from then on
// every building the model makes gets its own calculation object, the model
// can clear a building's stored results, and the engineering routines can
// read a building's rating scale and study settings. The program calls
// InstalarMotorCalculo once at start-up, before it makes its first
// building; tests use MotorCalculoActual.

#include "app/entry/rutinas/basicas/lector_calculo.h"
#include "app/model/edificio.h"

void InstalarMotorCalculo();

// The engine's hooks, for callers that install them for a scope.
GanchosCalculo GanchosMotorCalculo();
LectorBaseCalculo LectorMotorCalculo();

// Installs the engine for a scope and puts back what was installed before.
class MotorCalculoActual {
 public:
  MotorCalculoActual() : ganchos_(GanchosMotorCalculo()), lector_(LectorMotorCalculo()) {}

 private:
  GanchosCalculoActuales ganchos_;
  LectorBaseCalculoActual lector_;
};
