// HE0 and HE1 tabs.

#include "app/ui/results/he1.h"

void THE1::ComprobarHE1() {}
