// The envelope in the range table: thermal bridges, walls, roofs and
// floors.

#include "app/entry/rutinas/basicas/validacion_rangos_tabla.h"
#include "app/model/edificio.h"

namespace rangos {

using namespace tabla;

namespace tabla {

void RevisarEnvolvente(Revision&, const Edificio&) {}

}  // namespace tabla

}  // namespace rangos
