#pragma once
// The text of the "XML Parsing error" box: first one Spanish sentence that
// names the file, says what happened and what to do, then the library's own
// detail (XMLNode::openFileErrorText).

#include <string>
#include <string_view>

#include "common/xml/xml.h"

enum class ClaseFicheroXML {
  Proyecto,  // a project the user chose to open
  Datos,     // a table, catalogue, library or template of the data folder
  Trabajo,   // a file the calculation writes and reads back
};

std::string TextoErrorFicheroXML(ClaseFicheroXML clase, std::string_view ruta, const char* raiz,
                                 const XMLResults& resultado);
