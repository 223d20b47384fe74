#include "app/entry/rutinas/basicas/tablas_datos.h"

#include "common/xml/aviso_fichero.h"
#include "platform/rtl/rutas.h"

std::filesystem::path RutaTablaDatos(std::string_view fichero) {
  std::string relativa = "\\database\\";
  relativa += fichero;
  return rtl::RutaLectura(relativa);
}

XMLNode AbrirTablaDatos(const std::filesystem::path& ruta, const char* raiz, std::optional<ErrorTabla>& error) {
  error.reset();
  XMLResults r;
  XMLNode nodo = XMLNode::openFileHelper(ruta, raiz, &r);
  if (nodo.isEmpty()) {
    // openFileHelper leaves no code when the file held nothing to parse.
    if (r.error == eXMLErrorNone) r.error = eXMLErrorEmpty;
    error = ErrorTabla{ruta, r.error, r.line, r.column,
                       TextoErrorFicheroXML(ClaseFicheroXML::Datos, ruta.string(), raiz, r)};
  }
  return nodo;
}

std::string FaltaEnTabla(const std::filesystem::path& ruta, std::string_view que) {
  std::string t = ruta.filename().string();
  t += ": ";
  t += que;
  return t;
}

bool IgualesSinMayusculas(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}
