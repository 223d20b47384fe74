#include "tools/gbxml/kit_xml.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "platform/rtl/ficheros.h"
#include "tools/gbxml/errores.h"

namespace fs = std::filesystem;

namespace tooZUKs {

namespace {

char Minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string ErrorApertura(const fs::path& ruta, std::string_view descripcion, long long linea, long long columna,
                          std::string_view raiz = {}) {
  std::string t = "XML Parsing error inside file '" + ruta.string() + "'.\n" + std::string(descripcion) + "\nAt line " +
                  std::to_string(linea) + ", column " + std::to_string(columna) + ".\n";
  if (!raiz.empty()) t += "First Tag should be '" + std::string(raiz) + "'.\n";
  return t;
}

// Finds the first node deeper than the limit.
struct Profundidad : pugi::xml_tree_walker {
  bool excedida = false;
  bool for_each(pugi::xml_node&) override {
    if (depth() >= kProfundidadMaxima) excedida = true;
    return !excedida;
  }
};

}  // namespace

bool MismoNombre(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Minuscula(a[i]) != Minuscula(b[i])) return false;
  return true;
}

pugi::xml_node Hijo(pugi::xml_node padre, std::string_view nombre, int indice) {
  if (indice < 0) return {};
  for (pugi::xml_node h = padre.first_child(); h; h = h.next_sibling()) {
    if (h.type() != pugi::node_element || !MismoNombre(h.name(), nombre)) continue;
    if (indice-- == 0) return h;
  }
  return {};
}

int NumeroHijos(pugi::xml_node padre) {
  int n = 0;
  for (pugi::xml_node h = padre.first_child(); h; h = h.next_sibling())
    if (h.type() == pugi::node_element) ++n;
  return n;
}

int NumeroHijos(pugi::xml_node padre, std::string_view nombre) {
  int n = 0;
  for (pugi::xml_node h = padre.first_child(); h; h = h.next_sibling())
    if (h.type() == pugi::node_element && MismoNombre(h.name(), nombre)) ++n;
  return n;
}

std::string Texto(pugi::xml_node elemento) {
  for (pugi::xml_node h = elemento.first_child(); h; h = h.next_sibling())
    if (h.type() == pugi::node_pcdata || h.type() == pugi::node_cdata) return h.value();
  return {};
}

std::unique_ptr<pugi::xml_document> AbrirFichero(const fs::path& ruta, std::string_view raiz, Lectura lectura) {
  std::optional<std::string> datos = rtl::LeerFichero(ruta);
  if (!datos) {
    std::error_code ec;
    bool existe = fs::exists(ruta, ec);
    throw ErrorParseo{ErrorApertura(ruta, existe ? "Error reading from file/stream" : "File was not found", 0, 0)};
  }
  unsigned opciones = pugi::parse_default;
  opciones |= lectura == Lectura::Recortado ? pugi::parse_trim_pcdata : pugi::parse_comments;
  auto doc = std::make_unique<pugi::xml_document>();
  pugi::xml_parse_result r = doc->load_buffer(datos->data(), datos->size(), opciones);
  if (!r) {
    // Counted wide: a file of several gigabytes on one line.
    long long linea = 1, columna = 1;
    size_t fin = std::min(datos->size(), static_cast<size_t>(std::max<ptrdiff_t>(r.offset, 0)));
    for (size_t i = 0; i < fin; ++i) {
      if ((*datos)[i] == '\n') {
        ++linea;
        columna = 1;
      } else {
        ++columna;
      }
    }
    throw ErrorParseo{ErrorApertura(ruta, r.description(), linea, columna)};
  }
  Profundidad profundidad;
  doc->traverse(profundidad);
  if (profundidad.excedida)
    throw ErrorParseo{
        ErrorApertura(ruta, "Elements nested deeper than " + std::to_string(kProfundidadMaxima) + " levels", 0, 0)};
  if (!MismoNombre(doc->document_element().name(), raiz))
    throw ErrorParseo{ErrorApertura(ruta, "First tag not found", 0, 0, raiz)};
  return doc;
}

std::unique_ptr<pugi::xml_document> DocumentoNuevo() {
  auto doc = std::make_unique<pugi::xml_document>();
  pugi::xml_node decl = doc->append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  return doc;
}

std::string TextoFichero(const pugi::xml_document& documento) {
  std::ostringstream s;
  documento.save(s, "\t", pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf8);
  return s.str();
}

}  // namespace tooZUKs
