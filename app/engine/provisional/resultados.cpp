// Provisional: the build takes this file only while the engine has no
// results sources (resultados_*.cpp). Without them a run sets no limits, no
// climate-zone references and no rating; the balance is left as it is
// (factor 1).

#include "app/engine/calculo.h"

void calculo::LimitesHE0() {}
void calculo::LeerZonaClimatica() {}
float calculo::FactorAjusteBalance() { return 1.0f; }
void calculo::CalificarVariante() {}
