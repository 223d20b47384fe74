#include "tools/gbxml/entrada.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/procesos.h"
#include "platform/rtl/ficheros.h"
#include "tools/gbxml/errores.h"
#include "tools/gbxml/escritor_gbxml.h"
#include "tools/gbxml/interfaz_ozuk.h"
#include "tools/gbxml/kit_xml.h"
#include "tools/gbxml/lector_epcv3.h"
#include "tools/gbxml/mapping.h"

namespace fs = std::filesystem;

namespace tooZUKs {

namespace {

[[noreturn]] void FallarCon(std::string& message, std::string texto) {
  message = std::move(texto);
  throw TextoError{message};
}

// Writes both interface files, or neither: when the second cannot be written
// the first gets back what it held before.
void EscribirPar(const std::string& textoOZUK, const std::string& textoGbXML, std::string& message) {
  const fs::path primero = FileNameVORDAoZUK, segundo = FileNameVORDAgbXML;
  std::optional<std::string> anterior = rtl::LeerFichero(primero);
  std::string error;
  if (!rtl::EscribirFicheroSeguro(primero, textoOZUK, &error)) FallarCon(message, "Output:error:" + error + "\n");
  if (!rtl::EscribirFicheroSeguro(segundo, textoGbXML, &error)) {
    std::error_code ec;
    if (anterior)
      rtl::EscribirFicheroSeguro(primero, *anterior);
    else
      fs::remove(primero, ec);
    FallarCon(message, "Output:error:" + error + "\n");
  }
}

// Runs 7za with `orden` on the package and the two interface files, in the
// current folder, and waits for it.
void Empaquetar(const std::string& orden, std::string paquete, std::string& message) {
  // A path that 7za would take for a switch or a list file.
  if (!paquete.empty() && (paquete[0] == '-' || paquete[0] == '@')) paquete = "./" + paquete;
  std::cout << "7za " << orden << " \"" << paquete << "\" " << FileNameVORDAoZUK << " " << FileNameVORDAgbXML;
  std::cout.flush();
  os::Resultado r = os::Ejecutar("7za", {orden, paquete, FileNameVORDAoZUK, FileNameVORDAgbXML});
  if (r.Correcto()) return;
  std::string texto = "Output:error:when zipping to oZUK return code " + std::to_string(r.codigo);
  if (r.fin != os::Fin::Terminado) texto += "\n" + r.error + "\n";
  FallarCon(message, texto);
}

void Crear(const std::string& paquete, const std::string& intercambio, std::string& message) {
  std::error_code ec;
  if (!fs::exists(intercambio, ec)) FallarCon(message, "Input:error:" + intercambio + ":File does not exists\n");
  // The interface files are written over in the current folder: an exchange
  // file that is one of them would be lost.
  for (const char* trabajo : {FileNameVORDAoZUK, FileNameVORDAgbXML})
    if (fs::equivalent(intercambio, trabajo, ec) && !ec)
      FallarCon(message, "Input:error:" + intercambio + ":es el archivo de trabajo " + trabajo +
                             " del programa, que se sobrescribe: copie el archivo de intercambio con otro nombre\n");
  const std::string textoOZUK = TextoFichero(*oZUK_(intercambio));
  std::unique_ptr<EPCv3> modelo = EPCv3_(intercambio, message);
  gbXML::CgbXML gb;
  fEPCv3_gbXML(modelo.get(), &gb, message);
  const std::string textoGbXML = TextoFichero(*gbXML_(gb));
  modelo.reset();
  EscribirPar(textoOZUK, textoGbXML, message);
  std::cout << "\nCompresion zip:--> .oZUK:\n";
  Empaquetar("a", paquete, message);
}

void Anadir(const std::string& paquete, std::string& message) {
  std::cout << "Append: ";
  std::error_code ec;
  if (!fs::exists(paquete, ec)) FallarCon(message, "Input:warning:File " + paquete + " does not exists");
  Empaquetar("u", paquete, message);
}

}  // namespace

int Principal(int argc, const char* const* argv) {
  std::cout << "Start ..." << std::endl;
  if (argc != 4) {
    std::string programa = argc > 0 && argv[0] != nullptr ? fs::path(argv[0]).filename().string() : std::string();
    if (programa.empty()) programa = "tooZUKs";
    std::cout << "USAGE: " << programa << " <command> <output file.oZUK> <file_EPC-v3>.xml"
              << "\n"
              << "<command>:\n"
              << "a\t append to .oZUK file:'a <filename>.oZUK'\n"
              << "c\t create:'c <filename>.oZUK'\n"
              << "Example:\t " << programa << " c nuevo.oZUK EPCv3.xml\n";
    return 1;
  }
  std::string message;
  try {
    const std::string orden = argv[1], paquete = argv[2], intercambio = argv[3];
    switch (orden.empty() ? '\0' : orden[0]) {
      case 'c':
        Crear(paquete, intercambio, message);
        break;
      case 'a':
        Anadir(paquete, message);
        break;
      default:
        FallarCon(message, "Input:error:Not recognized command " + orden);
    }
    std::cout << "\n" << message << "... done.\n";
    std::cout.flush();
    return 0;
  } catch (const ErrorParseo& e) {
    std::cout.flush();
    std::cerr << e.texto;
    return 255;
  } catch (const TextoError& e) {
    std::cout.flush();
    std::cerr << e.texto;
    return 1;
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "STD exception caught: " << e.what() << "\n";
    return 1;
  } catch (...) {
    std::cout.flush();
    std::cerr << "Uncatched error\n";
    return 1;
  }
}

}  // namespace tooZUKs
