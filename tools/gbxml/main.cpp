#include "tools/gbxml/entrada.h"
#include "tools/comun/terminacion.h"

int main(int argc, char** argv) {
  herramientas::LimpiarAlTerminar();
  return tooZUKs::Principal(argc, argv);
}
