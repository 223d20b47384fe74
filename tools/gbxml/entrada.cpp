#include "tools/gbxml/entrada.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/os/procesos.h"
#include "platform/rtl/ficheros.h"
#include "tools/comun/archivos_propios.h"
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

// The files no path the program writes may name: the program itself and
// the archiver.
std::vector<herramientas::Propio> Propios() {
  return {{herramientas::ProgramaActual(), "el propio programa tooZUKs"},
          {os::BuscarPrograma("7za"), "el archivador 7za"}};
}

// The package is written where it is named, and is never a folder, the
// exchange file, a work file or one of the program's files.
void CompruebaPaquete(const std::string& paquete, const std::string* intercambio, std::string& message) {
  if (herramientas::EsCarpeta(paquete))
    FallarCon(message, "Output:error:" + paquete + ":es una carpeta; indique el nombre del paquete, por ejemplo " +
                           (fs::path(paquete) / "casa.oZUK").lexically_normal().string() + "\n");
  std::vector<herramientas::Propio> propios = Propios();
  if (intercambio) propios.push_back({*intercambio, "el propio archivo de intercambio de entrada"});
  for (const char* trabajo : {FileNameVORDAoZUK, FileNameVORDAgbXML})
    propios.push_back({trabajo, "el archivo de trabajo " + std::string(trabajo) + " del programa"});
  if (std::optional<herramientas::Propio> p = herramientas::Nombra(paquete, propios))
    FallarCon(message, "Output:error:" + paquete + ":es " + p->nombre +
                           ": no se sobrescribe; indique otro nombre para el paquete\n");
}

// A free name for 7za's work on the package, in the folder of the file the
// package names: hidden, unique, and ending in ".oZUK" so that 7za adds no
// extension of its own.
fs::path PaqueteTemporal(const fs::path& destino) {
  std::random_device azar;
  std::error_code ec;
  for (;;) {
    const fs::path p = destino.parent_path() / ("." + destino.filename().string() + ".tmp-" +
                                                 std::to_string(::getpid()) + "-" + std::to_string(azar()) + ".oZUK");
    if (!fs::exists(fs::symlink_status(p, ec))) return p;
  }
}

// Runs 7za with `orden` on the package and the two interface files, in the
// current folder, and waits for it. 7za works on a copy beside the package,
// which then replaces it: the package named is the one written, and a failed
// run leaves an earlier package as it was.
void Empaquetar(const std::string& orden, const std::string& paquete, std::string& message) {
  std::cout << "7za " << orden << " \"" << paquete << "\" " << FileNameVORDAoZUK << " " << FileNameVORDAgbXML;
  std::cout.flush();
  const fs::path destino = herramientas::Destino(paquete), temporal = PaqueteTemporal(destino);
  std::error_code ec;
  auto noSeEscribe = [&](int codigo) {
    fs::remove(temporal, ec);
    FallarCon(message, "Output:error:No se pudo escribir el paquete " + paquete + ": " +
                           rtl::DescripcionError(codigo) + "\n");
  };
  if (fs::exists(destino, ec) && !fs::copy_file(destino, temporal, ec)) noSeEscribe(ec.value());
  os::Resultado r = os::Ejecutar("7za", {orden, temporal.string(), FileNameVORDAoZUK, FileNameVORDAgbXML});
  if (!r.Correcto()) {
    fs::remove(temporal, ec);
    std::string texto = "Output:error:when zipping to oZUK return code " + std::to_string(r.codigo);
    if (r.fin != os::Fin::Terminado) texto += "\n" + r.error + "\n";
    FallarCon(message, texto);
  }
  if (::rename(temporal.c_str(), destino.c_str()) != 0) noSeEscribe(errno);
  std::cout << "\nPaquete escrito: " << fs::absolute(paquete).lexically_normal().string() << "\n";
}

void Crear(const std::string& paquete, const std::string& intercambio, std::string& message) {
  std::error_code ec;
  if (!fs::exists(intercambio, ec)) FallarCon(message, "Input:error:" + intercambio + ":File does not exists\n");
  if (fs::is_directory(intercambio, ec))
    FallarCon(message, "Input:error:" + intercambio + ":es una carpeta, no un archivo de intercambio\n");
  // The interface files are written over in the current folder: an exchange
  // file that is one of them would be lost, and so would a program file one
  // of them is a link to.
  for (const char* trabajo : {FileNameVORDAoZUK, FileNameVORDAgbXML}) {
    if (herramientas::MismoFichero(intercambio, trabajo))
      FallarCon(message, "Input:error:" + intercambio + ":es el archivo de trabajo " + trabajo +
                             " del programa, que se sobrescribe: copie el archivo de intercambio con otro nombre\n");
    if (std::optional<herramientas::Propio> p = herramientas::Nombra(trabajo, Propios()))
      FallarCon(message, "Output:error:" + std::string(trabajo) + ":es " + p->nombre + ": no se sobrescribe\n");
  }
  CompruebaPaquete(paquete, &intercambio, message);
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
  CompruebaPaquete(paquete, nullptr, message);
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
