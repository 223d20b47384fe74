#pragma once
// The gbXML document writer: the filled gbXML model as a gbXML 6.01
// document. Every value is a fixed text or a property text of the model.
// Values that the schema would refuse are not written: an optional attribute
// or a value element whose value is empty is left out, a value that is not a
// decimal number, an empty required attribute of an object, or a campus of
// one to three surfaces fails with a text that begins "gbXML_:".

#include <memory>
#include <pugixml.hpp>
#include <string>

#include "tools/gbxml/modelo_gbxml.h"

namespace tooZUKs {

// The namespace of gbXML and the published address of its 6.01 schema.
inline constexpr const char* kNamespaceGbXML = "http://www.gbxml.org/schema";
inline constexpr const char* kEsquemaGbXML = "http://www.gbxml.org/schema/6-01/GreenBuildingXML_Ver6.01.xsd";

// The document of the model. Throws TextoError ("gbXML_:error:...") when the
// model has no Campus, Location or Building, or holds a value the schema refuses.
std::unique_ptr<pugi::xml_document> gbXML_(const gbXML::CgbXML& modelo);

// The units, version, namespaces and schema location that the gbXML root and
// the package interface root share, in their order; `xmlns` is the document's namespace.
void AtributosDeRaiz(pugi::xml_node raiz, const char* xmlns);

// Whether a text is an xs:decimal: optional sign, digits with at most one
// point, at least one digit; blanks around it allowed.
bool EsDecimal(const std::string& texto);

}  // namespace tooZUKs
