#pragma once
// Small helpers shared by the data generators: reading the compiled CSV
// facts and writing XML text in the form the system's XML library writes it.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace datos {

// A CSV file with a header row. Lines that begin with '#' are comments.
// Fields may be quoted ("a, b"); quotes inside a quoted field are doubled.
// A row with another number of fields than the header, or a quote left open,
// is refused (Leer throws naming the file and the line).
class Csv {
 public:
  static Csv Leer(const std::filesystem::path& ruta);  // throws std::runtime_error
  const std::vector<std::string>& Cabecera() const { return cabecera_; }
  size_t Filas() const { return filas_.size(); }
  const std::string& Valor(size_t fila, std::string_view columna) const;  // throws when absent
  double Numero(size_t fila, std::string_view columna) const;            // throws when not a number
  bool Vacio(size_t fila, std::string_view columna) const;

 private:
  std::filesystem::path ruta_;
  std::vector<std::string> cabecera_;
  std::map<std::string, size_t, std::less<>> indice_;
  std::vector<std::vector<std::string>> filas_;
};

// Escapes a UTF-8 text for an XML attribute or element text: the five markup
// characters as named entities and every non-ASCII character as a numeric
// character reference, written as the system's XML library writes the
// accented letters of its entity table (for example "&#241;" for ñ,
// "&#x000E0;" for à), so the files are plain ASCII.
std::string EscaparXml(std::string_view utf8);

// Number text with a decimal point and at most `decimales` decimals,
// trailing zeros removed ("2.15", "20", "0").
std::string NumeroCorto(double valor, int decimales);

// Writes a text file, creating its folder; throws on failure.
void EscribirTexto(const std::filesystem::path& ruta, std::string_view contenido);

}  // namespace datos
