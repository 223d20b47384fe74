#include "data/tools/comun/comun.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/rtl/numeros.h"

namespace datos {

namespace {

// Throws when a quoted field is not closed on its line.
std::vector<std::string> PartirLinea(const std::string& linea) {
  std::vector<std::string> campos;
  std::string actual;
  bool comillas = false;
  for (size_t i = 0; i < linea.size(); ++i) {
    char c = linea[i];
    if (comillas) {
      if (c == '"' && i + 1 < linea.size() && linea[i + 1] == '"') {
        actual += '"';
        ++i;
      } else if (c == '"') {
        comillas = false;
      } else {
        actual += c;
      }
    } else if (c == '"') {
      comillas = true;
    } else if (c == ',') {
      campos.push_back(actual);
      actual.clear();
    } else {
      actual += c;
    }
  }
  if (comillas) throw std::runtime_error("comillas sin cerrar");
  campos.push_back(actual);
  return campos;
}

}  // namespace

Csv Csv::Leer(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) throw std::runtime_error("No se puede abrir " + ruta.string());
  Csv csv;
  csv.ruta_ = ruta;
  std::string linea;
  bool primera = true;
  int numero = 0;
  while (std::getline(f, linea)) {
    ++numero;
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.empty() || linea[0] == '#') continue;
    std::vector<std::string> campos;
    try {
      campos = PartirLinea(linea);
    } catch (const std::exception& e) {
      throw std::runtime_error(ruta.string() + ", línea " + rtl::FormatDecimals(numero, 0) + ": " + e.what());
    }
    if (primera) {
      csv.cabecera_ = campos;
      for (size_t i = 0; i < campos.size(); ++i) csv.indice_[campos[i]] = i;
      primera = false;
    } else {
      // A row with another number of fields than the header does not parse.
      if (campos.size() != csv.cabecera_.size())
        throw std::runtime_error(ruta.string() + ", línea " + rtl::FormatDecimals(numero, 0) + ": " +
                                 rtl::FormatDecimals(static_cast<double>(campos.size()), 0) + " campos, se esperaban " +
                                 rtl::FormatDecimals(static_cast<double>(csv.cabecera_.size()), 0));
      csv.filas_.push_back(std::move(campos));
    }
  }
  return csv;
}

const std::string& Csv::Valor(size_t fila, std::string_view columna) const {
  auto it = indice_.find(columna);
  if (it == indice_.end())
    throw std::runtime_error(ruta_.string() + ": falta la columna " + std::string(columna));
  return filas_.at(fila).at(it->second);
}

double Csv::Numero(size_t fila, std::string_view columna) const {
  const std::string& v = Valor(fila, columna);
  auto n = rtl::ParseNumber(v);
  if (!n)
    throw std::runtime_error(ruta_.string() + ": '" + v + "' no es un número (columna " + std::string(columna) + ")");
  return *n;
}

bool Csv::Vacio(size_t fila, std::string_view columna) const { return Valor(fila, columna).empty(); }

std::string EscaparXml(std::string_view s) {
  std::string r;
  r.reserve(s.size() + 16);
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        case '\'': r += "&apos;"; break;
        default: r += static_cast<char>(c);
      }
      ++i;
      continue;
    }
    // Decode one UTF-8 sequence.
    int n = (c >= 0xF0) ? 4 : (c >= 0xE0) ? 3 : 2;
    if (i + n > s.size()) throw std::runtime_error("Texto UTF-8 incompleto");
    unsigned cp = c & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    // The forms of the library's entity table.
    static const std::map<unsigned, const char*> tabla = {
        {0xE1, "&#225;"},    {0xE0, "&#x000E0;"}, {0xE9, "&#233;"},    {0xE8, "&#x000E8;"},
        {0xED, "&#237;"},    {0xEC, "&#x000EC;"}, {0xF3, "&#243;"},    {0xF2, "&#x000F2;"},
        {0xFA, "&#250;"},    {0xF9, "&#x000F9;"}, {0xF1, "&#241;"},    {0xD1, "&#209;"},
        {0xFC, "&#252;"},    {0xE7, "&#x000E7;"}, {0xC1, "&#x000C1;"}, {0xC0, "&#x000C0;"},
        {0xC8, "&#x000C8;"}, {0xC9, "&#x000C9;"}, {0xCD, "&#x000CD;"}, {0xCC, "&#x000CC;"},
        {0xD3, "&#x000D3;"}, {0xD2, "&#x000D2;"}, {0xDA, "&#x000DA;"}, {0xD9, "&#x000D9;"},
        {0xEF, "&#x000EF;"}, {0xAA, "&#170;"},    {0xBA, "&#186;"},    {0xB0, "&#176;"},
        {0xC7, "&#199;"}};
    auto it = tabla.find(cp);
    if (it != tabla.end()) {
      r += it->second;
    } else {
      r += "&#" + rtl::FormatDecimals(cp, 0, '.') + ";";
    }
  }
  return r;
}

std::string NumeroCorto(double valor, int decimales) {
  std::string t = rtl::FormatDecimals(valor, decimales, '.');
  if (t.find('.') != std::string::npos) {
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
  }
  if (t == "-0") t = "0";
  return t;
}

void EscribirTexto(const std::filesystem::path& ruta, std::string_view contenido) {
  std::filesystem::create_directories(ruta.parent_path());
  std::filesystem::path tmp = ruta;
  tmp += ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("No se puede escribir " + tmp.string());
    f.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
    if (!f) throw std::runtime_error("No se puede escribir " + tmp.string());
  }
  std::filesystem::rename(tmp, ruta);
}

}  // namespace datos
