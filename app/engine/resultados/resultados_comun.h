#pragma once
// Helpers of the results sources: the project's active building and guarded
// divisions.

#include <algorithm>
#include <cmath>
#include <string>

#include "app/engine/nucleo/nucleo_clima.h"
#include "app/model/edificio.h"
#include "app/model/gestor_edif_activo.h"
#include "app/model/ventana_principal.h"

namespace resultados {

// The active building of the main window's project; `propio` when there is
// no main window or no active building (a calculation object used on its
// own, as in a few tests).
inline Edificio& Activo(Edificio& propio) {
  if (Form1 != nullptr && Form1->Gestor && Form1->Gestor->activo != nullptr) return *Form1->Gestor->activo;
  return propio;
}

// a / b, or 0 when b is 0 or the quotient is not a finite number.
inline float Cociente(float a, float b) {
  if (b == 0.0f) return 0.0f;
  const float q = a / b;
  return std::isfinite(q) ? q : 0.0f;
}

// The electricity a service takes from the grid: its own less its
// photovoltaic credit, never below 0.
inline float ElectricidadDeRed(float electricidad, float credito) {
  return std::max(electricidad - credito, 0.0f);
}

// The floor area of a building's first zone (0 without zones).
inline float SuperficiePrimerRecinto(const Edificio& e) {
  return e.NumRecintos() > 0 ? e.GetRecinto(0)->Suelo_habitable_m2 : 0.0f;
}

// The territory of a province chooses the grid electricity and the
// extra-peninsular HE0 factors (one lookup with the zones it offers).
using Territorio = motor::Territorio;
using motor::TerritorioDeProvincia;

}  // namespace resultados
