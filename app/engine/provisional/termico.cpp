// Provisional: the build takes this file only while the engine has no
// thermal model sources (termico_*.cpp). Without a thermal model a run
// simulates nothing; the driver goes on with the steps after it.

#include "app/engine/calculo.h"

void calculo::SimularVariante(Registrador*) {}
