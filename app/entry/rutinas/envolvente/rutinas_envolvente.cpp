#include "app/entry/rutinas/envolvente/rutinas_envolvente.h"
