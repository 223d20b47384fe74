#include "tools/gbxml/entrada.h"

#include <sys/statvfs.h>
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
// the first gets back what it held before. Each is made afresh: a link in its
// place is replaced, never followed.
void EscribirPar(const std::string& textoOZUK, const std::string& textoGbXML, std::string& message) {
  const fs::path primero = FileNameVORDAoZUK, segundo = FileNameVORDAgbXML;
  std::error_code ec;
  const bool eraEnlace = fs::is_symlink(fs::symlink_status(primero, ec));
  const fs::path enlazado = eraEnlace ? fs::read_symlink(primero, ec) : fs::path();
  const std::optional<std::string> anterior = eraEnlace ? std::nullopt : rtl::LeerFichero(primero);
  std::string error;
  constexpr rtl::Enlace kNuevo = rtl::Enlace::Sustituir;
  if (!rtl::EscribirFicheroSeguro(primero, textoOZUK, &error, kNuevo))
    FallarCon(message, "Output:error:" + error + "\n");
  if (!rtl::EscribirFicheroSeguro(segundo, textoGbXML, &error, kNuevo)) {
    if (eraEnlace) {
      fs::remove(primero, ec);
      fs::create_symlink(enlazado, primero, ec);
    } else if (anterior) {
      rtl::EscribirFicheroSeguro(primero, *anterior, nullptr, kNuevo);
    } else {
      fs::remove(primero, ec);
    }
    FallarCon(message, "Output:error:" + error + "\n");
  }
}

// The package is written where it is named, and is never a folder, the
// exchange file, a work file or one of the program's files.
void CompruebaPaquete(const std::string& paquete, const std::string* intercambio, std::string& message) {
  if (paquete.empty())
    FallarCon(message, "Output:error:el nombre del paquete está vacío; indique el nombre del paquete, por ejemplo "
                       "casa.oZUK\n");
  if (herramientas::EsCarpeta(paquete))
    FallarCon(message, "Output:error:" + paquete + ":es una carpeta; indique el nombre del paquete, por ejemplo " +
                           (fs::path(paquete) / "casa.oZUK").lexically_normal().string() + "\n");
  if (const std::string clase = herramientas::Clase(paquete); !clase.empty())
    FallarCon(message,
              "Output:error:" + paquete + ":es " + clase + ", no un paquete; indique otro nombre para el paquete\n");
  std::vector<herramientas::Propio> propios = herramientas::Programas();
  if (intercambio) propios.push_back({*intercambio, "el propio archivo de intercambio de entrada"});
  for (const char* trabajo : {FileNameVORDAoZUK, FileNameVORDAgbXML})
    propios.push_back({trabajo, "el archivo de trabajo " + std::string(trabajo) + " del programa"});
  if (std::optional<herramientas::Propio> p = herramientas::Nombra(paquete, propios))
    FallarCon(message, "Output:error:" + paquete + ":es " + p->nombre +
                           ": no se sobrescribe; indique otro nombre para el paquete\n");
}

// 7za works on a copy of the package in the folder of the file the package
// names: hidden, of a unique name ending in ".oZUK" (so that 7za adds no
// extension of its own), listed for removal when a signal stops the run
// (with the work file 7za makes beside it), and removed unless it replaced
// the package.
class CopiaDelPaquete {
 public:
  // Made afresh, with the package's bytes when it exists; a new package is
  // made by 7za itself, so only its name is kept. Throws the Spanish reason.
  CopiaDelPaquete(const fs::path& destino, bool existe) {
    std::random_device azar;
    int fd = -1;
    while (fd < 0) {
      ruta_ = destino.parent_path() / ("." + destino.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(azar()) + ".oZUK");
      fd = rtl::CrearTemporal(ruta_, listado_);
      if (fd < 0 && errno != EEXIST) {
        const int e = errno;
        throw Motivo(e == EACCES || e == EPERM || e == EROFS
                         ? "la carpeta del paquete no se puede escribir (" + rtl::DescripcionError(e) + ")"
                         : "no se pudo escribir el paquete (" + rtl::DescripcionError(e) + ")");
      }
    }
    ::close(fd);
    listado7za_.Listar(ruta_.string() + ".tmp");
    std::string fallo;
    if (existe) {
      const herramientas::EstadoEntrada e = herramientas::ComprobarEntrada(destino, true);
      std::error_code ec;
      if (e.estado != herramientas::Entrada::Legible)
        fallo = "no se puede leer" + (e.detalle.empty() ? std::string() : " (" + e.detalle + ")");
      else if (!fs::copy_file(destino, ruta_, fs::copy_options::overwrite_existing, ec))
        fallo = "no se pudo escribir el paquete (" + rtl::DescripcionError(ec.value()) + ")";
    }
    if (!existe || !fallo.empty()) ::unlink(ruta_.c_str());
    if (!fallo.empty()) {
      ruta_.clear();
      throw Motivo(fallo);
    }
  }
  ~CopiaDelPaquete() {
    if (ruta_.empty()) return;
    ::unlink(ruta_.c_str());
    ::unlink((ruta_.string() + ".tmp").c_str());
  }
  CopiaDelPaquete(const CopiaDelPaquete&) = delete;
  CopiaDelPaquete& operator=(const CopiaDelPaquete&) = delete;

  const fs::path& Ruta() const { return ruta_; }
  // Renames it over the package.
  void Colocar(const fs::path& destino) {
    if (::rename(ruta_.c_str(), destino.c_str()) != 0)
      throw Motivo("no se pudo escribir el paquete (" + rtl::DescripcionError(errno) + ")");
    ruta_.clear();
  }

  struct Motivo {
    std::string texto;
  };

 private:
  fs::path ruta_;
  rtl::TemporalListado listado_, listado7za_;
};

// `texto` with every mention of `oculto` replaced by `nombre`.
std::string Sustituir(std::string texto, const std::string& oculto, const std::string& nombre) {
  for (size_t p = texto.find(oculto); p != std::string::npos; p = texto.find(oculto, p + nombre.size()))
    texto.replace(p, oculto.size(), nombre);
  return texto;
}

// Runs 7za with `orden` on the package and the two interface files, in the
// current folder, and waits for it. 7za works on a copy beside the package,
// which then replaces it: the package named is the one written, and a failed
// run leaves an earlier package as it was. 7za's lines name the package as
// the user did; a failure is one line that says what went wrong, followed by
// 7za's own words when they are the only explanation.
void Empaquetar(const std::string& orden, const std::string& paquete, std::string& message) {
  std::cout << "7za " << orden << " \"" << paquete << "\" " << FileNameVORDAoZUK << " " << FileNameVORDAgbXML;
  std::cout.flush();
  const fs::path destino = herramientas::Destino(paquete);
  const std::string nombre = fs::absolute(paquete).lexically_normal().string();
  auto falla = [&](const std::string& motivo, const std::string& detalle = {}) {
    std::cout.flush();
    FallarCon(message, "Output:error:" + paquete + ":" + motivo + "\n" + detalle);
  };
  std::error_code ec;
  const bool existe = fs::exists(destino, ec);
  try {
    CopiaDelPaquete copia(destino, existe);
    os::Opciones o;
    o.capturarSalida = o.capturarErrores = true;
    const os::Resultado r =
        os::Ejecutar("7za", {orden, copia.Ruta().string(), FileNameVORDAoZUK, FileNameVORDAgbXML}, o);
    const std::string oculta = copia.Ruta().string();
    std::cout << Sustituir(r.salida, oculta, nombre);
    const std::string errores = Sustituir(r.errores, oculta, nombre);
    if (r.fin == os::Fin::NoIniciado) falla("no se pudo escribir el paquete (" + r.error + ")");
    if (!r.Correcto()) {
      if (existe && !os::Ejecutar("7za", {"l", destino.string()}, o).Correcto())
        falla("no es un paquete: 7-Zip no lo reconoce como archivo comprimido; indique otro nombre para el paquete");
      // A disk with no room left is the reason, whatever 7-Zip says.
      struct statvfs disco {};
      if (::statvfs(destino.parent_path().c_str(), &disco) == 0 && disco.f_bavail == 0)
        falla("no se pudo escribir el paquete (" + rtl::DescripcionError(ENOSPC) + ")");
      falla("no se pudo escribir el paquete (" + r.error + ")", errores);
    }
    std::cerr << errores;
    copia.Colocar(destino);
  } catch (const CopiaDelPaquete::Motivo& m) {
    falla(m.texto);
  }
  std::cout << "\nPaquete escrito: " << nombre << "\n";
}

void Crear(const std::string& paquete, const std::string& intercambio, std::string& message) {
  const herramientas::EstadoEntrada e = herramientas::ComprobarEntrada(intercambio);
  const std::string error = "Input:error:" + intercambio + ":";
  if (e.estado == herramientas::Entrada::NoExiste) FallarCon(message, error + "File does not exists\n");
  if (const std::optional<std::string> porque = herramientas::PorQueNoSeLee(e, "un archivo de intercambio"))
    FallarCon(message, error + *porque + "\n");
  // The interface files are made afresh in the current folder: an exchange
  // file that is one of them would be lost.
  for (const char* trabajo : {FileNameVORDAoZUK, FileNameVORDAgbXML})
    if (herramientas::MismoFichero(intercambio, trabajo))
      FallarCon(message, "Input:error:" + intercambio + ":es el archivo de trabajo " + trabajo +
                             " del programa, que se sobrescribe: copie el archivo de intercambio con otro nombre\n");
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
  if (paquete.empty()) CompruebaPaquete(paquete, nullptr, message);
  if (!fs::exists(paquete, ec)) FallarCon(message, "Input:warning:File " + paquete + " does not exists");
  CompruebaPaquete(paquete, nullptr, message);
  // 7za reads the interface files as they lie: one that is a pipe would keep it waiting.
  for (const char* trabajo : {FileNameVORDAoZUK, FileNameVORDAgbXML}) {
    if (const std::optional<std::string> porque =
            herramientas::PorQueNoSeLee(herramientas::ComprobarEntrada(trabajo, true), "un archivo de trabajo"))
      FallarCon(message, "Input:error:" + std::string(trabajo) + ":" + *porque + "\n");
  }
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
