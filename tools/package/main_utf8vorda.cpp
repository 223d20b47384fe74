#include "tools/package/decodificador.h"
#include "tools/comun/terminacion.h"

int main(int argc, char** argv) {
  herramientas::LimpiarAlTerminar();
  return utf8vorda::Principal(argc, argv);
}
