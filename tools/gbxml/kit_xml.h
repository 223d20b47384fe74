#pragma once
// The converter's XML kit on pugixml: element names compared without regard
// to ASCII letter case, texts trimmed when a file is read, and files written
// as UTF-8 with a byte-order mark, one element per line, indented by tabs.

#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace tooZUKs {

// True when two names are equal but for the case of ASCII letters.
bool MismoNombre(std::string_view a, std::string_view b);

// The index-th child element (from 0) named `nombre`; an empty node when
// there is none.
pugi::xml_node Hijo(pugi::xml_node padre, std::string_view nombre, int indice = 0);
// The number of child elements, in all and of one name.
int NumeroHijos(pugi::xml_node padre);
int NumeroHijos(pugi::xml_node padre, std::string_view nombre);
// The first text part of an element (empty when it has none).
std::string Texto(pugi::xml_node elemento);

// How a file is read: `Recortado` trims every text and drops texts made only
// of blanks, tabs and line ends; `Completo` keeps texts as written and keeps
// comments, for an exact copy of the content.
enum class Lectura { Recortado, Completo };

// The deepest nesting of elements a file may have (the root element is level
// 1); deeper files are refused, as the system's own XML library does.
inline constexpr int kProfundidadMaxima = 256;

// Opens and parses `ruta` and returns its document, whose root element is
// named `raiz` (compared without regard to case). A file that cannot be read
// or parsed, or has another root, throws ErrorParseo with the text
// "XML Parsing error inside file '<ruta>'.\n<error>\nAt line <l>, column
// <c>.\n", plus "First Tag should be '<raiz>'.\n" for another root. A file
// nested deeper than kProfundidadMaxima is refused the same way.
std::unique_ptr<pugi::xml_document> AbrirFichero(const std::filesystem::path& ruta, std::string_view raiz,
                                                 Lectura lectura = Lectura::Recortado);

// A new document holding only the declaration <?xml version="1.0"?>.
std::unique_ptr<pugi::xml_document> DocumentoNuevo();

// The document as the bytes of its file: byte-order mark, the document's own
// declaration, one element per line indented by tabs, lines ended by "\n".
std::string TextoFichero(const pugi::xml_document& documento);

}  // namespace tooZUKs
