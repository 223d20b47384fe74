#include "tools/gbxml/interfaz_ozuk.h"

#include "tools/gbxml/escritor_gbxml.h"
#include "tools/gbxml/kit_xml.h"

namespace tooZUKs {

std::unique_ptr<pugi::xml_document> oZUK_(const std::filesystem::path& fichero) {
  auto doc = DocumentoNuevo();
  pugi::xml_node raiz = doc->append_child("oZUKxml");
  AtributosDeRaiz(raiz, kNamespaceOZUK);
  pugi::xml_node vorda = raiz.append_child("Spain").append_child("EPC").append_child("VORDA");

  auto intercambio = AbrirFichero(fichero, "DatosEnergeticosDelEdificio", Lectura::Completo);
  vorda.append_copy(intercambio->document_element());
  return doc;
}

}  // namespace tooZUKs
