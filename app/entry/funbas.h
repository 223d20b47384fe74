#pragma once
// The shared engineering routines. They keep no state: every value comes in as
// an argument or is read from the active building of the main window. The
// hidden form TFunBas of the window application hosts one instance; the core
// and the tests use the default instance until that form exists.

#include "app/entry/rutinas/basicas/rutinas_basicas.h"
#include "app/entry/rutinas/envolvente/rutinas_envolvente.h"

class FunBasRutinas : public RutinasBasicas, public RutinasEnvolvente {
 public:
  ~FunBasRutinas() override = default;
};

// Never null: points to the default instance until the window application
// installs its form.
extern FunBasRutinas* FunBas;
FunBasRutinas& FunBasPorDefecto();
