#include "app/reports/certificado/modelo_certificado.h"

#include <charconv>

#include "app/model/ventana_principal.h"
#include "app/reports/certificado/conversion_pdf.h"
#include "app/reports/certificado/interno.h"
#include "platform/os/procesos.h"
#include "platform/rtl/rutas.h"

namespace fs = std::filesystem;

namespace certificado {

int PerfilUsoActivo() {
  if (!Form1 || !Form1->Gestor || !Form1->Gestor->activo) return 0;
  return Form1->Gestor->activo->GetDatosGenerales().PerfilUso;
}

std::vector<std::string> LineasPlantilla(std::string_view texto) {
  std::vector<std::string> lineas;
  while (!texto.empty()) {
    size_t fin = texto.find('\n');
    std::string_view linea = texto.substr(0, fin);
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    lineas.emplace_back(linea);
    if (fin == std::string_view::npos) break;
    texto.remove_prefix(fin + 1);
  }
  return lineas;
}

}  // namespace certificado

namespace {

// Percent-encoding of a URL path segment: every byte but the unreserved
// characters.
std::string CodificarUrl(std::string_view texto) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : texto) {
    bool libre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '.' || c == '_' || c == '~';
    if (libre) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

// The last component of a slash or backslash path; a name that could leave
// the pictures folder becomes "imagen".
std::string NombreSimple(std::string_view nombre) {
  size_t corte = nombre.find_last_of("/\\");
  if (corte != std::string_view::npos) nombre.remove_prefix(corte + 1);
  if (nombre.empty() || nombre == "." || nombre == "..") return "imagen";
  return std::string(nombre);
}

}  // namespace

VORDA_TO_MODELOCERTIFICADO::VORDA_TO_MODELOCERTIFICADO(const std::string& plantilla)
    : AbrirPdf([](const fs::path& p, std::string* e) { return os::AbrirDocumento(p, e); }) {
  if (!plantilla.empty()) {
    RutaPlantilla = plantilla;
    return;
  }
  const char* nombre = certificado::PerfilUsoActivo() < 3
                           ? "\\database\\PLANTILLA_CERTIFICADO_VIVIENDA.html"
                           : "\\database\\CERTIFICADO DE EFICIENCIA ENERGÉTICA DE EDIFICIOS EXISTENTES.html";
  RutaPlantilla = rtl::RutaLectura(nombre).string();
}

void VORDA_TO_MODELOCERTIFICADO::NombreDocumento(const fs::path& nombreHtml) { nombreDocumento_ = nombreHtml; }

// "Casa" for "Casa.html": the name the PDF and the pictures folder share.
std::string VORDA_TO_MODELOCERTIFICADO::NombreBaseDocumento() const {
  return certificado::NombrePdf(nombreDocumento_).stem().string();
}

std::string VORDA_TO_MODELOCERTIFICADO::RegistrarImagen(Imagen imagen) {
  std::string url = CodificarUrl(NombreBaseDocumento() + "_imagenes") + "/" + CodificarUrl(imagen.nombre);
  for (Imagen& i : imagenes_)
    if (i.nombre == imagen.nombre) {
      i = std::move(imagen);
      return url;
    }
  imagenes_.push_back(std::move(imagen));
  return url;
}

std::string VORDA_TO_MODELOCERTIFICADO::ImagenPrograma(const std::string& nombre) {
  return RegistrarImagen({NombreSimple(nombre), rtl::RutaLectura("\\bmp\\" + nombre), false, {}});
}

std::string VORDA_TO_MODELOCERTIFICADO::ImagenGenerada(const std::string& nombre, std::vector<unsigned char> datos) {
  return RegistrarImagen({NombreSimple(nombre), {}, true, std::move(datos)});
}

std::string TextoHTML(std::string_view texto) {
  std::string out;
  out.reserve(texto.size());
  for (char c : texto) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

std::string EnteroACadena(int n) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, n);
  return std::string(buf, r.ptr);
}

std::string EntreComillas(std::string_view texto) { return "\"" + std::string(texto) + "\""; }
