// The province lookups of the capitals table.

#include "app/entry/rutinas/basicas/rutinas_basicas.h"
#include "app/model/ventana_principal.h"
#include "common/xml/aviso_fichero.h"
#include "common/xml/xml.h"
#include "platform/rtl/host.h"

namespace {

constexpr const char* kCapitales = "\\database\\Capitales.xml";
constexpr const char* kRaiz = "CAPITALES";

std::filesystem::path TablaCapitales() {
  return Form1 != nullptr ? Form1->RutaPrograma(kCapitales) : std::filesystem::path();
}

}  // namespace

std::string RutinasBasicas::DatoDeProvincia(const std::filesystem::path& tabla, const std::string& provincia,
                                            const char* campo, std::string* error) {
  XMLResults r;
  XMLNode t = XMLNode::openFileHelper(tabla, kRaiz, &r);
  if (t.isEmpty()) {
    const std::string texto = TextoErrorFicheroXML(ClaseFicheroXML::Datos, tabla.string(), kRaiz, r);
    if (error != nullptr)
      *error = texto;
    else
      rtl::host().AvisoUnaVez(tabla.string(), texto, XML_PARSING_ERROR_CAPTION);
    return {};
  }
  std::string dato;
  for (int i = 0; i < t.nChildNode(); ++i) {
    XMLNode fila = t.getChildNode(i);
    const char* p = fila.getAttribute("P");
    if (provincia != (p != nullptr ? p : "")) continue;
    const char* v = fila.getAttribute(campo);
    dato = v != nullptr ? v : "";
  }
  return dato;
}

std::string RutinasBasicas::CapitalDeProvincia(const std::string& provincia, std::string* error) {
  return DatoDeProvincia(TablaCapitales(), provincia, "C", error);
}

std::string RutinasBasicas::ComunidadAutonomaDeProvincia(const std::string& provincia, std::string* error) {
  return DatoDeProvincia(TablaCapitales(), provincia, "CA", error);
}
