// The windows, doors and skylights and the material layers in the range
// table.

#include "app/entry/rutinas/basicas/validacion_rangos_tabla.h"
#include "app/model/edificio.h"

namespace rangos {

using namespace tabla;

namespace tabla {

void RevisarHuecosYCapas(Revision&, const Edificio&) {}

}  // namespace tabla

}  // namespace rangos
