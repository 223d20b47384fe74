// Photovoltaics and solar heat in the range table.

#include "app/entry/rutinas/basicas/validacion_rangos_tabla.h"
#include "app/model/edificio.h"

namespace rangos {

using namespace tabla;

const std::vector<Campo<DatosGenerales>>& CamposRenovables() {
  static const std::vector<Campo<DatosGenerales>> t = {};
  return t;
}

namespace tabla {

void RevisarRenovables(Revision&, const Edificio&) {}

}  // namespace tabla

}  // namespace rangos
