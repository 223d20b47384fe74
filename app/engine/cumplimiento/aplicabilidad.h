#pragma once
// Which of the sections HE0, HE1 and HE4 apply to a building as it stands,
// by the same rules the compliance checks use, so that the title page and
// the compliance window tell the same.

#include <string>

class Edificio;

namespace cumplimiento {

struct Aplicabilidad {
  bool he0 = false;
  bool he1 = true;  // the envelope limits hold for every building
  bool he4 = false;
};
// HE0 by the kind of work; HE4 by the kind of work and the building's
// daily hot-water litres (AplicaHE4; none without a calculation object).
Aplicabilidad SeccionesAplicables(const Edificio& e);
// "HE0  HE1  HE4", or those of them that apply.
std::string TextoAplicabilidad(const Aplicabilidad& a);

}  // namespace cumplimiento
