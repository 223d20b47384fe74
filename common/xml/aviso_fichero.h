#pragma once
// The text of the "XML Parsing error" box: first one Spanish sentence that
// names the file, says what happened and what to do, then the library's own
// detail (XMLNode::openFileErrorText). A project that cannot be read at all
// (a folder, no permission, missing) is said as such, without the detail.

#include <string>
#include <string_view>

#include "common/xml/xml.h"

enum class ClaseFicheroXML {
  Proyecto,  // a project the user chose to open
  Datos,     // a table, catalogue, library or template of the data folder
  Trabajo,   // a file the calculation writes and reads back
};

// Why the file cannot be opened for reading, as the end of a sentence about
// it ("es una carpeta, no un fichero", "no tiene permiso para leerlo", "no
// existe"); empty when it can.
std::string MotivoFicheroIlegible(std::string_view ruta);

// The sentence about a project the user chose that cannot be read at all,
// with the reason MotivoFicheroIlegible gave.
std::string TextoProyectoIlegible(std::string_view ruta, std::string_view motivo);

std::string TextoErrorFicheroXML(ClaseFicheroXML clase, std::string_view ruta, const char* raiz,
                                 const XMLResults& resultado);
