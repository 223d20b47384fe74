#pragma once
// The readers of the earlier project formats that the program installs at
// start-up (InstalarLectoresAnteriores).

#include "app/project/abrir.h"

LectoresAnteriores LectoresDelPrograma();
