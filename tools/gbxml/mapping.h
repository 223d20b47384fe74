#pragma once
// The mapping of the exchange model to the gbXML model.

#include <string>

#include "tools/gbxml/modelo_epcv3.h"
#include "tools/gbxml/modelo_gbxml.h"

namespace tooZUKs {

// Fills `gb` from `modelo`. Warnings are appended to `msg`; an error appends
// its text to `msg` and throws the whole text.
void fEPCv3_gbXML(EPCv3* modelo, gbXML::CgbXML* gb, std::string& msg);

}  // namespace tooZUKs
