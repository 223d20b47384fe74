// Which fields the windows ask for, per record: where a field's 0 stands for
// "none" only while the record leaves it unused.

#include <string_view>

#include "app/entry/rutinas/basicas/validacion_rangos.h"

namespace rangos {

bool PedidoEnInstalacion(std::string_view, const Instalaciones&, std::string_view) { return false; }

}  // namespace rangos
