#include "tools/package/decodificador.h"

#include <filesystem>
#include <iostream>

#include "platform/rtl/ficheros.h"
#include "tools/comun/archivos_propios.h"

namespace utf8vorda {

std::string codepointToUTF8(uint32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c <= 0x10FFFF) {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

namespace {

bool EsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }

int ValorHex(char c) {
  if (EsDigito(c)) return c - '0';
  return (c | 0x20) - 'a' + 10;
}

// Code points whose bytes would break the XML file.
bool SeQuedaComoEsta(uint32_t c) {
  const bool control = c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D;
  const bool sustituto = c >= 0xD800 && c <= 0xDFFF;
  const bool marca = c == '<' || c == '&' || c == '>' || c == '"' || c == '\'';
  return control || sustituto || c == 0xFFFE || c == 0xFFFF || marca;
}

}  // namespace

std::optional<uint32_t> NumeroDeReferencia(std::string_view grupo) {
  uint64_t v = 0;
  if (!grupo.empty() && grupo[0] == 'x') {
    for (char c : grupo.substr(1)) {
      v = v * 16 + static_cast<uint64_t>(ValorHex(c));
      if (v > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<uint32_t>(v);
  }
  if (grupo.empty() || !EsDigito(grupo[0])) return std::nullopt;
  for (char c : grupo) {
    if (!EsDigito(c)) break;
    v = v * 10 + static_cast<uint64_t>(c - '0');
    if (v > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<uint32_t>(v);
}

std::string decodeNCR(std::string_view t) {
  std::string r;
  r.reserve(t.size());
  size_t i = 0;
  while (i < t.size()) {
    size_t amp = t.find('&', i);
    if (amp == std::string_view::npos) break;
    r.append(t.substr(i, amp - i));
    // "&#", an optional "x", one or more hexadecimal digits, ";".
    size_t p = amp + 1;
    size_t fin = std::string_view::npos;
    if (p < t.size() && t[p] == '#') {
      size_t q = p + 1;
      if (q < t.size() && t[q] == 'x') ++q;
      size_t digitos = q;
      while (q < t.size() && EsHex(t[q])) ++q;
      if (q > digitos && q < t.size() && t[q] == ';') fin = q;
    }
    if (fin == std::string_view::npos) {
      r += '&';
      i = amp + 1;
      continue;
    }
    const std::string_view referencia = t.substr(amp, fin + 1 - amp);
    const std::string_view grupo = t.substr(amp + 2, fin - amp - 2);
    const bool conX = grupo[0] == 'x';
    std::optional<uint32_t> c = NumeroDeReferencia(grupo);
    if (!c) {
      // Beyond 32 bits it is removed; a decimal group that starts with a letter stays.
      if (!conX && !EsDigito(grupo[0])) r.append(referencia);
    } else if (*c > 0x10FFFF) {
      // removed
    } else if (SeQuedaComoEsta(*c)) {
      r.append(referencia);
    } else {
      r += codepointToUTF8(*c);
    }
    i = fin + 1;
  }
  if (i < t.size()) r.append(t.substr(i));
  return r;
}

std::string Decodificar(std::string_view f) {
  static constexpr std::string_view kAbre = "<DatosPersonalizados", kCierra = "</DatosPersonalizados>";
  std::string r;
  r.reserve(f.size());
  size_t p = 0;
  for (;;) {
    size_t s = f.find(kAbre, p);
    if (s == std::string_view::npos) break;
    size_t e = f.find(kCierra, s);
    if (e == std::string_view::npos) break;
    r += decodeNCR(f.substr(p, s - p));
    r.append(f.substr(s, e + kCierra.size() - s));
    p = e + kCierra.size();
  }
  r += decodeNCR(f.substr(p));
  return r;
}

int Principal(int argc, const char* const* argv) {
  if (argc < 3) {
    std::cerr << "Uso:\n"
              << "  Decodificar NCR EXCEPTO dentro de <DatosPersonalizados>\n"
              << "  utf8vorda entrada.xml salida.xml\n";
    return 1;
  }
  const std::filesystem::path entrada = argv[1], salida = argv[2];
  // Only a regular file is read (a pipe would be waited on); an empty one
  // gives an empty output.
  const herramientas::EstadoEntrada e = herramientas::ComprobarEntrada(entrada, true);
  std::optional<std::string> datos =
      e.estado == herramientas::Entrada::Legible ? rtl::LeerFichero(entrada) : std::nullopt;
  if (!datos) {
    std::cerr << "No se puede abrir: " << argv[1]
              << (e.estado == herramientas::Entrada::Carpeta || e.estado == herramientas::Entrada::Especial
                      ? " (es " + e.detalle + ")"
                  : e.estado == herramientas::Entrada::NoSeLee ? " (" + e.detalle + ")"
                                                               : "")
              << "\n";
    return 1;
  }
  // The same file twice is rewritten in place; a program, a pipe or a
  // device never.
  std::string porque;
  if (std::optional<herramientas::Propio> p = herramientas::Nombra(salida, herramientas::Programas()))
    porque = p->nombre;
  else if (const std::string clase = herramientas::Clase(salida); !clase.empty() && clase != "una carpeta")
    porque = clase;
  if (!porque.empty()) {
    std::cerr << "No se puede crear: " << argv[2] << " (es " << porque << ")\n";
    return 1;
  }
  if (salida.empty()) {
    std::cerr << "No se puede crear: el nombre del archivo de salida está vacío\n";
    return 1;
  }
  // One line with the reason (a folder that cannot be written, a full disk).
  std::string error;
  if (!rtl::EscribirFicheroSeguro(salida, Decodificar(*datos), &error)) {
    const std::size_t dos = error.rfind(": ");
    std::cerr << "No se puede crear: " << argv[2] << (dos == std::string::npos ? "" : " (" + error.substr(dos + 2) + ")")
              << "\n";
    return 1;
  }
  std::cout << "Conversion completada.\n";
  return 0;
}

}  // namespace utf8vorda
