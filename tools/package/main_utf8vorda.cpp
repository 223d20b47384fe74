#include "tools/package/decodificador.h"

int main(int argc, char** argv) { return utf8vorda::Principal(argc, argv); }
