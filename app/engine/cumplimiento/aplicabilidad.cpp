#include "app/engine/cumplimiento/aplicabilidad.h"

#include <utility>

#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/resultados/demanda_acs.h"
#include "app/entry/rutinas/basicas/reglas.h"
#include "app/model/edificio.h"

namespace cumplimiento {

Aplicabilidad SeccionesAplicables(const Edificio& e) {
  const DatosGenerales d = e.GetDatosGenerales();
  Aplicabilidad a;
  a.he0 = basicas::SeccionHEAplica("HE0", d.ModoTrabajo, d.Reforma) == "SI";
  // The litres of this building, as its HE4 check reads them.
  a.he4 = AplicaHE4(resultados::LitrosACSDiaUsados(e), basicas::SeccionHEAplica("HE4", d.ModoTrabajo, d.Reforma));
  return a;
}

std::string TextoAplicabilidad(const Aplicabilidad& a) {
  std::string t;
  for (auto [aplica, seccion] : {std::pair{a.he0, "HE0"}, std::pair{a.he1, "HE1"}, std::pair{a.he4, "HE4"}})
    if (aplica) t += (t.empty() ? "" : "  ") + std::string(seccion);
  return t;
}

}  // namespace cumplimiento
