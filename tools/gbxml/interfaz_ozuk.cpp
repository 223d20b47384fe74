#include "tools/gbxml/interfaz_ozuk.h"

#include <string>
#include <utility>

#include "tools/gbxml/escritor_gbxml.h"
#include "tools/gbxml/kit_xml.h"

namespace tooZUKs {

std::unique_ptr<pugi::xml_document> oZUK_(const std::filesystem::path& fichero) {
  auto doc = DocumentoNuevo();
  pugi::xml_node raiz = doc->append_child("oZUKxml");
  const std::pair<const char*, const char*> atributos[] = {
      {"areaUnit", "SquareMeters"},
      {"lengthUnit", "Meters"},
      {"temperatureUnit", "C"},
      {"useSIUnitsForResults", "true"},
      {"version", "6.01"},
      {"volumeUnit", "CubicMeters"},
      {"xmlns", kNamespaceOZUK},
      {"xmlns:xhtml", "http://www.w3.org/1999/xhtml"},
      {"xmlns:xsd", "http://www.w3.org/2001/XMLSchema"},
      {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
  };
  for (const auto& [n, v] : atributos) raiz.append_attribute(n) = v;
  raiz.append_attribute("xsi:schemaLocation") = (std::string(kNamespaceGbXML) + " " + kEsquemaGbXML).c_str();
  pugi::xml_node vorda = raiz.append_child("Spain").append_child("EPC").append_child("VORDA");

  auto intercambio = AbrirFichero(fichero, "DatosEnergeticosDelEdificio", Lectura::Completo);
  vorda.append_copy(intercambio->document_element());
  return doc;
}

}  // namespace tooZUKs
