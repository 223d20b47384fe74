#include "tools/gbxml/mapping.h"

#include "tools/gbxml/errores.h"

namespace tooZUKs {

void fEPCv3_gbXML(EPCv3*, gbXML::CgbXML*, std::string& msg) { Fallar(msg, "mapping not built"); }

}  // namespace tooZUKs
