#include "app/engine/cumplimiento/aplicabilidad.h"

#include <utility>

#include "app/engine/calculo.h"
#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/model/edificio.h"

namespace cumplimiento {

Aplicabilidad SeccionesAplicables(const Edificio& e) {
  const DatosGenerales d = e.GetDatosGenerales();
  Aplicabilidad a;
  a.he0 = basicas::SeccionHEAplica("HE0", d.ModoTrabajo, d.Reforma) == "SI";
  const calculo* c = e.GetCalculo();
  a.he4 = c != nullptr && AplicaHE4(c->LitrosACSDiaUsados(), basicas::SeccionHEAplica("HE4", d.ModoTrabajo, d.Reforma));
  return a;
}

std::string TextoAplicabilidad(const Aplicabilidad& a) {
  std::string t;
  for (auto [aplica, seccion] : {std::pair{a.he0, "HE0"}, std::pair{a.he1, "HE1"}, std::pair{a.he4, "HE4"}})
    if (aplica) t += (t.empty() ? "" : "  ") + std::string(seccion);
  return t;
}

}  // namespace cumplimiento
