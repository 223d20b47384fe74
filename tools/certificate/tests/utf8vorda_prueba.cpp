// A stand-in for the decoder utf8vorda in the converter's tests while the
// tree does not build the real one: rewrites a file with every numeric
// character reference as UTF-8, except inside the DatosPersonalizados blocks
// and for the references that would break the XML (markup characters,
// characters XML does not allow). Arguments: input, output.

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string Utf8(std::uint32_t c) {
  std::string r;
  if (c < 0x80) {
    r += static_cast<char>(c);
  } else if (c < 0x800) {
    r += static_cast<char>(0xC0 | (c >> 6));
    r += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    r += static_cast<char>(0xE0 | (c >> 12));
    r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    r += static_cast<char>(0xF0 | (c >> 18));
    r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (c & 0x3F));
  }
  return r;
}

bool Permitido(std::uint32_t c) {
  if (c == '<' || c == '>' || c == '&' || c == '"' || c == '\'') return false;
  if (c < 0x20) return c == 0x9 || c == 0xA || c == 0xD;
  return !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
}

std::string Decodificar(const std::string& t) {
  std::string r;
  for (std::size_t i = 0; i < t.size();) {
    if (t.compare(i, 2, "&#") == 0) {
      std::size_t j = i + 2;
      const bool hex = j < t.size() && t[j] == 'x';
      if (hex) ++j;
      const std::size_t inicio = j;
      while (j < t.size() && (hex ? std::isxdigit(static_cast<unsigned char>(t[j])) : std::isdigit(static_cast<unsigned char>(t[j])))) ++j;
      if (j > inicio && j - inicio <= 8 && j < t.size() && t[j] == ';') {
        const std::uint32_t c = static_cast<std::uint32_t>(std::stoul(t.substr(inicio, j - inicio), nullptr, hex ? 16 : 10));
        if (Permitido(c)) {
          r += Utf8(c);
          i = j + 1;
          continue;
        }
      }
    }
    r += t[i++];
  }
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "Uso:\n  utf8vorda entrada.xml salida.xml\n";
    return 1;
  }
  std::ifstream f(argv[1], std::ios::binary);
  if (!f) {
    std::cerr << "No se puede abrir: " << argv[1] << "\n";
    return 1;
  }
  std::stringstream s;
  s << f.rdbuf();
  f.close();
  const std::string t = s.str();
  std::string r;
  std::size_t p = 0;
  for (;;) {
    const std::size_t a = t.find("<DatosPersonalizados", p);
    if (a == std::string::npos) break;
    const std::size_t b = t.find("</DatosPersonalizados>", a);
    if (b == std::string::npos) break;
    r += Decodificar(t.substr(p, a - p));
    r += t.substr(a, b + 22 - a);
    p = b + 22;
  }
  r += Decodificar(t.substr(p));
  const std::string temporal = std::string(argv[2]) + ".tmp";
  std::ofstream o(temporal, std::ios::binary | std::ios::trunc);
  o << r;
  o.close();
  if (!o || std::rename(temporal.c_str(), argv[2]) != 0) {
    std::remove(temporal.c_str());
    std::cerr << "No se puede crear: " << argv[2] << "\n";
    return 1;
  }
  std::cout << "Conversion completada.\n";
  return 0;
}
