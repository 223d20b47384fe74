#include "tools/gbxml/entrada.h"

int main(int argc, char** argv) { return tooZUKs::Principal(argc, argv); }
