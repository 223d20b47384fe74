#include "app/entry/funbas.h"

FunBasRutinas& FunBasPorDefecto() {
  static FunBasRutinas rutinas;
  return rutinas;
}

FunBasRutinas* FunBas = &FunBasPorDefecto();
