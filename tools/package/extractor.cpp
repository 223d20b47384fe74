#include "tools/package/extractor.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "common/xml/xml.h"

namespace ozuk_to_epc {

namespace {

namespace fs = std::filesystem;

// The log and the console: progress goes to the log and standard output,
// failures to the log and standard error.
class Registro {
 public:
  Registro() : log_("log.txt", std::ios::trunc) {}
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

bool ExisteArchivo(const std::string& ruta) { return ::access(ruta.c_str(), F_OK) == 0; }

// True when both paths name one existing file, however written (through
// links, "./" or "../").
bool MismoArchivo(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

}  // namespace

int Principal(int argc, const char* const* argv) {
  // The log is emptied when it opens: an input that is the log itself is
  // refused before that.
  if (argc == 3 && MismoArchivo(argv[1], "log.txt")) {
    std::cerr << "El archivo oZUK.xml de entrada " << argv[1]
              << " es el propio log.txt del programa: no se sobrescribe. Cópielo con otro nombre." << std::endl;
    return 1;
  }
  Registro registro;
  if (!registro.Abierto()) {
    std::cerr << "No se pudo abrir el archivo log.txt" << std::endl;
    return 1;
  }
  registro.SoloLog("Inicio del programa para generar el EPC.");
  if (argc != 3) return registro.Fallo("No se proporcionan los argumentos necesarios");
  const std::string entrada = argv[1], salida = argv[2];
  if (entrada.empty()) return registro.Fallo("No se proporciona el archivo oZUK.xml");
  if (!ExisteArchivo(entrada)) return registro.Fallo("No existe el archivo oZUK.xml de entrada: " + entrada);
  if (MismoArchivo(entrada, salida))
    return registro.Fallo("El archivo de salida " + salida +
                          " es el propio archivo oZUK.xml de entrada: no se sobrescribe. Indique otro nombre para "
                          "el archivo XML que se generará.");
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
    if (certificado.writeToFile(fs::path(salida), nullptr, 1) != eXMLErrorNone) return registro.Fallo(error);
  } catch (...) {
    return registro.Fallo(error);
  }
  registro.Progreso("Se ha generado el archivo " + salida);
  return 0;
}

}  // namespace ozuk_to_epc
