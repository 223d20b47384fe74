#pragma once
// What the readers of the data tables share: where a table lies, how an open
// that failed is told, and how a missing piece is named.
//
// The readers open their file on every call (an edited file is seen at the
// next one), show nothing and never end the program: an open that failed
// comes back as an ErrorTabla, which the caller shows under the caption
// XML_PARSING_ERROR_CAPTION before it abandons the operation under way. A row,
// element or attribute the table lacks comes back as absent with a Spanish
// text naming the file and the piece; it is never read as 0.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/xml/xml.h"

// A table that could not be opened: missing, broken or with another root.
struct ErrorTabla {
  std::filesystem::path ruta;
  XMLErrorInfo codigo = eXMLErrorNone;
  int linea = 0;
  int columna = 0;
  std::string texto;  // XMLNode::openFileErrorText
};

// An element looked up in a table: the node, or the text of what is missing.
struct ElementoTabla {
  XMLNode nodo;
  std::string falta;  // empty when found
  bool Existe() const { return !nodo.isEmpty(); }
};

// "\database\<fichero>" resolved for reading: the writable data root's copy
// first, then the program folder.
std::filesystem::path RutaTablaDatos(std::string_view fichero);

// Opens a table with its expected root. On failure returns the empty node and
// fills `error`.
XMLNode AbrirTablaDatos(const std::filesystem::path& ruta, const char* raiz, std::optional<ErrorTabla>& error);

// "<fichero>: <que>": the text of a missing piece, naming the file.
std::string FaltaEnTabla(const std::filesystem::path& ruta, std::string_view que);

// Texts compared as the XML library compares names: ASCII letters without
// regard to case.
bool IgualesSinMayusculas(std::string_view a, std::string_view b);
