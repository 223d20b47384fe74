#include "tools/package/extractor.h"
#include "tools/comun/terminacion.h"

int main(int argc, char** argv) {
  herramientas::LimpiarAlTerminar();
  return ozuk_to_epc::Principal(argc, argv);
}
