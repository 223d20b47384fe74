// Use, lighting and ventilation in the range table.

#include "app/entry/rutinas/basicas/validacion_rangos_tabla.h"
#include "app/model/edificio.h"

namespace rangos {

using namespace tabla;

const std::vector<Campo<DatosGenerales>>& CamposUsoYVentilacion() {
  static const std::vector<Campo<DatosGenerales>> t = {};
  return t;
}

namespace tabla {

void RevisarUsoYVentilacion(Revision&, const Edificio&) {}

}  // namespace tabla

}  // namespace rangos
