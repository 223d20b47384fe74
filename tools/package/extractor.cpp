#include "tools/package/extractor.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "common/xml/xml.h"
#include "platform/rtl/ficheros.h"
#include "tools/comun/archivos_propios.h"

namespace ozuk_to_epc {

namespace {

namespace fs = std::filesystem;

constexpr const char* kLog = "log.txt";

// The log and the console: progress goes to the log and standard output,
// failures to the log and standard error.
class Registro {
 public:
  Registro() : log_(kLog, std::ios::trunc) {}
  bool Abierto() const { return static_cast<bool>(log_); }
  void SoloLog(const std::string& linea) { Escribir(log_, linea); }
  void Progreso(const std::string& linea) {
    Escribir(log_, linea);
    Escribir(std::cout, linea);
  }
  int Fallo(const std::string& linea, int codigo = 1) {
    Escribir(log_, linea);
    Escribir(std::cerr, linea);
    return codigo;
  }

 private:
  static void Escribir(std::ostream& s, const std::string& linea) { s << linea << std::endl; }
  std::ofstream log_;
};

// The log is made afresh when it opens (a link in its place is removed): an
// argument that names it, whatever the number of arguments, or a log that is
// a program of the program's folder or the archiver, is refused before, with
// one line on standard error. Returns that line, or nothing.
std::optional<std::string> LogQueNoSeAbre(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    if (!herramientas::MismoFichero(argv[i], kLog)) continue;
    const std::string papel =
        argc != 3 ? "El archivo " : i == 1 ? "El archivo oZUK.xml de entrada " : "El archivo de salida ";
    return papel + argv[i] + " es el propio " + kLog + " del programa: no se sobrescribe. " +
           (argc == 3 && i == 2 ? "Indique otro nombre para el archivo XML que se generará."
                                : "Cópielo con otro nombre.");
  }
  if (std::optional<herramientas::Propio> p = herramientas::Nombra(kLog, herramientas::Programas()))
    return std::string("El archivo ") + kLog + " de la carpeta actual es " + p->nombre + ": no se sobrescribe.";
  return std::nullopt;
}

}  // namespace

int Principal(int argc, const char* const* argv) {
  if (std::optional<std::string> error = LogQueNoSeAbre(argc, argv)) {
    std::cerr << *error << std::endl;
    return 1;
  }
  herramientas::QuitarParaCrear(kLog);
  Registro registro;
  if (!registro.Abierto()) {
    std::cerr << "No se pudo abrir el archivo log.txt" << std::endl;
    return 1;
  }
  registro.SoloLog("Inicio del programa para generar el EPC.");
  if (argc != 3) return registro.Fallo("No se proporcionan los argumentos necesarios");
  const std::string entrada = argv[1], salida = argv[2];
  if (entrada.empty()) return registro.Fallo("No se proporciona el archivo oZUK.xml");
  const std::string deEntrada = "El archivo oZUK.xml de entrada " + entrada;
  switch (const herramientas::EstadoEntrada e = herramientas::ComprobarEntrada(entrada); e.estado) {
    case herramientas::Entrada::Legible: break;
    case herramientas::Entrada::NoExiste: return registro.Fallo("No existe el archivo oZUK.xml de entrada: " + entrada);
    case herramientas::Entrada::NoSeLee: return registro.Fallo(deEntrada + " no se puede leer: " + e.detalle + ".");
    case herramientas::Entrada::Carpeta:
    case herramientas::Entrada::Especial: return registro.Fallo(deEntrada + " es " + e.detalle + ", no un archivo.");
    case herramientas::Entrada::Vacia: return registro.Fallo(deEntrada + " está vacío, no es un archivo oZUK.xml.");
  }
  if (std::optional<std::string> error = herramientas::SalidaXMLRechazada(
          entrada, salida, herramientas::Programas(), "el propio archivo oZUK.xml de entrada: no se sobrescribe"))
    return registro.Fallo(*error);
  registro.Progreso("El archivo oZUK.xml proporcionado es: " + entrada);

  const std::string error = "Ha ocurrido algún error al generar el archivo " + salida;
  try {
    XMLResults r;
    XMLNode raiz = XMLNode::openFileHelper(fs::path(entrada), "oZUKxml", &r);
    if (raiz.isEmpty()) {
      std::string texto = XMLNode::openFileErrorText(entrada, "oZUKxml", r);
      if (!texto.empty() && texto.back() == '\n') texto.pop_back();
      return registro.Fallo(texto, 255);
    }
    XMLNode vorda = raiz.getChildNode("Spain").getChildNode("EPC").getChildNode("VORDA");
    if (vorda.isEmpty()) return registro.Fallo("El archivo no tiene el nodo VORDA");
    // The first exchange root below VORDA, written through a temporary file.
    XMLNode certificado = vorda.getChildNode("DatosEnergeticosDelEdificio");
    if (certificado.isEmpty()) return registro.Fallo(error);
    // The reason the write failed (a folder that cannot be written, a full disk).
    if (std::string motivo; !rtl::EscribirFicheroSeguro(salida, certificado.createFileText(nullptr, 1), &motivo)) {
      const std::size_t dos = motivo.rfind(": ");
      return registro.Fallo(error + (dos == std::string::npos ? "" : motivo.substr(dos)) + ".");
    }
  } catch (...) {
    return registro.Fallo(error);
  }
  registro.Progreso("Se ha generado el archivo " + salida);
  return 0;
}

}  // namespace ozuk_to_epc
