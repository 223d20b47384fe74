#include "app/entry/rutinas/basicas/rutinas_basicas.h"
