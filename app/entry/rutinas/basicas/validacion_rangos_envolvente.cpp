// The envelope: bridges, walls, roofs, floors, windows and layers in the range table.

#include "app/entry/rutinas/basicas/validacion_rangos_tabla.h"
#include "app/model/edificio.h"

namespace rangos {

using namespace tabla;

namespace tabla {

void RevisarEnvolvente(Revision&, const Edificio&) {}

}  // namespace tabla

}  // namespace rangos
