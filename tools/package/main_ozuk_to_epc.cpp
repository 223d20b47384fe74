#include "tools/package/extractor.h"

int main(int argc, char** argv) { return ozuk_to_epc::Principal(argc, argv); }
