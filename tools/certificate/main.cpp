// vorda2EPCv3: the certificate exchange converter. Arguments: the project
// XML and, optionally, the exchange XML to write (by default the project path
// followed by "certi.xml"). After the conversion the decoder utf8vorda,
// beside this program, rewrites the output with its character references as
// UTF-8.
//
// The output is built in a temporary file beside it and renamed over it only
// when the conversion and the decoder both succeeded, so a failed run leaves
// an earlier output as it was; a run stopped by a signal removes it too. The
// log is made afresh when it opens (a link in its place is removed): an
// argument that names it is refused before. An input that is not a regular
// file that can be read and holds something is refused in one line. An
// output that is the input file itself, the log, the template, the decoder,
// the program, another program of its folder or the archiver (by any path or
// link), a folder, a pipe, a socket or a device, or an empty name, is refused
// before anything is written.
//
// Exit status: 0 after success; 1 on a bad call (no arguments or more than
// two), when the input is refused, an argument or the output is refused as
// above, the conversion failed, the output could not be written or the
// decoder failed; 255 when the template or the project does not parse.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/os/procesos.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/rutas.h"
#include "tools/certificate/epc_conversor.h"
#include "tools/comun/archivos_propios.h"
#include "tools/comun/terminacion.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kNombreLog = "log_vorda2EPCv3.txt";
constexpr const char* kAbortado = "Proceso abortado: No se ha podido generar el archivo _EPC.xml";
constexpr const char* kGenerado = "Se ha generado el archivo _EPC.xml";

// The log goes to the current folder when it is writable, else to the writable data root.
fs::path RutaLog() {
  std::error_code ec;
  const fs::path actual = fs::current_path(ec);
  if (!ec && rtl::CarpetaEscribible(actual)) return actual / kNombreLog;
  return rtl::RutaEscritura(kNombreLog);
}

std::string Uso(const char* argv0) {
  std::string nombre = argv0 != nullptr ? fs::path(argv0).filename().string() : std::string();
  if (nombre.empty()) nombre = "vorda2EPCv3";
  return "Uso: " + nombre +
         " <proyecto.xml> [<certificado.xml>]\n"
         "  <proyecto.xml>     el proyecto guardado por PVORDAR que se convierte\n"
         "  <certificado.xml>  el XML de intercambio del certificado que se escribe (si falta, el nombre del "
         "proyecto seguido de \"certi.xml\"); no puede ser el propio proyecto\n";
}

[[noreturn]] void NoSeEscribe(const std::string& salida, int codigo) {
  throw epc::FalloConversion("No se pudo escribir el archivo " + salida + ": " + rtl::DescripcionError(codigo) + ".");
}

// The temporary file of the output: a new file of a unique name in the
// folder of the file the output names (a link is followed), removed unless
// it was put in place.
class SalidaTemporal {
 public:
  explicit SalidaTemporal(const std::string& salida) : salida_(salida), destino_(salida) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(destino_, ec))) {
      destino_ = fs::weakly_canonical(destino_, ec);
      if (ec) NoSeEscribe(salida_, ec.value());
    }
    std::random_device azar;
    for (int intento = 0; intento < 100 && ruta_.empty(); ++intento) {
      const fs::path p = destino_.parent_path() / ("." + destino_.filename().string() + ".tmp-" +
                                                   std::to_string(::getpid()) + "-" + std::to_string(azar()));
      const int fd = rtl::CrearTemporal(p, listado_);
      if (fd >= 0) {
        ::close(fd);
        ruta_ = p;
      } else if (errno != EEXIST) {
        NoSeEscribe(salida_, errno);
      }
    }
    if (ruta_.empty()) NoSeEscribe(salida_, EEXIST);
  }
  ~SalidaTemporal() {
    if (!ruta_.empty()) ::unlink(ruta_.c_str());
  }
  SalidaTemporal(const SalidaTemporal&) = delete;
  SalidaTemporal& operator=(const SalidaTemporal&) = delete;

  std::string Ruta() const { return ruta_.string(); }

  // Renames it over the output, which keeps its permissions when it existed.
  void Colocar() {
    struct stat st {};
    if (::stat(destino_.c_str(), &st) == 0 && ::chmod(ruta_.c_str(), st.st_mode & 07777) != 0)
      NoSeEscribe(salida_, errno);
    if (::rename(ruta_.c_str(), destino_.c_str()) != 0) NoSeEscribe(salida_, errno);
    ruta_.clear();
  }

 private:
  std::string salida_;
  fs::path destino_, ruta_;
  rtl::TemporalListado listado_;
};

// The program's own files, which no output may name.
std::vector<herramientas::Propio> Propios(const fs::path& log) {
  const fs::path carpeta = rtl::CarpetaEjecutable();
  std::vector<herramientas::Propio> r = {{log, std::string("el registro ") + kNombreLog + " del programa"},
                                         {carpeta / "EPC_base.xml", "la plantilla EPC_base.xml del programa"},
                                         {carpeta / "utf8vorda", "el descodificador utf8vorda del programa"}};
  for (herramientas::Propio& p : herramientas::Programas()) r.push_back(std::move(p));
  return r;
}

// Why an input that exists is refused, in one line; nothing when it can be
// converted.
std::optional<std::string> EntradaRechazada(const std::string& entrada, const herramientas::EstadoEntrada& e) {
  const std::optional<std::string> porque = herramientas::PorQueNoSeLee(e, "un proyecto guardado por PVORDAR");
  if (!porque) return std::nullopt;
  return "El archivo de entrada " + entrada + " " + *porque + ".";
}

// The log is emptied when it opens: an argument that names it, whatever the
// number of arguments, or a log that is one of the program's files, is
// refused before. Returns the line that says so, or nothing.
std::optional<std::string> LogQueNoSeAbre(int argc, char** argv, const fs::path& log) {
  for (int i = 1; i < argc; ++i) {
    if (!herramientas::MismoFichero(argv[i], log)) continue;
    const bool deSalida = argc == 3 && i == 2;
    const std::string papel = argc > 3 ? "El archivo " : deSalida ? "El archivo de salida " : "El archivo de entrada ";
    return papel + argv[i] + " es el registro " + kNombreLog + " del programa, que se vacía al empezar: no se " +
           (deSalida ? "sobrescribe. Indique otro nombre para el archivo XML que se generará."
                     : "toca. Cópielo con otro nombre.");
  }
  std::vector<herramientas::Propio> propios = Propios(log);
  propios.erase(propios.begin());
  if (std::optional<herramientas::Propio> p = herramientas::Nombra(log, propios))
    return "El registro " + log.string() + " es " + p->nombre + ": no se sobrescribe.";
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  herramientas::LimpiarAlTerminar();
  const fs::path rutaLog = RutaLog();
  if (std::optional<std::string> error = LogQueNoSeAbre(argc, argv, rutaLog)) {
    std::cerr << *error << std::endl;
    return 1;
  }
  herramientas::QuitarParaCrear(rutaLog);
  std::ofstream fichero(rutaLog, std::ios::binary | std::ios::trunc);
  if (!fichero) std::cerr << "No se pudo abrir el archivo log.txt" << std::endl;
  epc::Log log(fichero ? &fichero : nullptr);

  log.Linea("Inicio del programa para generar el EPC.");
  std::string entrada, salida;
  if (argc == 2 || argc == 3) {
    entrada = argv[1];
    log.Linea("El archivo XML proporcionado es: " + entrada);
    if (argc == 3) {
      salida = argv[2];
      log.Linea("El archivo XML que se generará será: " + salida);
    }
  } else {
    log.Linea("No se proporciona ningún archivo XML como argumento. Se toma el archivo " + entrada);
    std::cerr << Uso(argc > 0 ? argv[0] : nullptr);
    return 1;
  }
  // A refusal of the arguments: logged and on the error stream.
  auto rechazo = [&](const std::string& texto) {
    log.Linea(texto);
    std::cerr << texto << std::endl;
    return 1;
  };
  const std::string porDefecto = entrada + "certi.xml";
  if (argc == 3 && salida.empty())
    return rechazo("El nombre del archivo de salida está vacío. Indique el nombre del archivo XML que se generará, "
                   "o dé solo el proyecto para generar " + porDefecto + ".");
  if (salida.empty()) salida = porDefecto;

  const herramientas::EstadoEntrada estado = herramientas::ComprobarEntrada(entrada);
  if (estado.estado == herramientas::Entrada::NoExiste) {
    std::cerr << "No existe el archivo de entrada: " << entrada << std::endl;
    return 1;
  }
  if (std::optional<std::string> error = EntradaRechazada(entrada, estado)) return rechazo(*error);
  if (std::optional<std::string> error = herramientas::SalidaXMLRechazada(
          entrada, salida, Propios(rutaLog), "el propio archivo de entrada: no se sobrescribe el proyecto"))
    return rechazo(*error);

  const fs::path programa = rtl::CarpetaEjecutable();
  try {
    SalidaTemporal temporal(salida);
    epc::Conversor conversor(log, std::cout, std::cerr, programa / "EPC_base.xml");
    conversor.GenerarEPCv3(entrada, temporal.Ruta(), salida);

    const os::Resultado r = os::Ejecutar((programa / "utf8vorda").string(), {temporal.Ruta(), temporal.Ruta()});
    if (!r.Correcto()) throw epc::FalloConversion("No se pudo descodificar el archivo " + salida + ": " + r.error + ".");
    temporal.Colocar();

    log.Linea(kGenerado);
    std::cout << kGenerado << std::endl;
    return 0;
  } catch (const epc::ErrorLectura& e) {
    std::cerr << e.what() << std::endl;
    return 255;
  } catch (const std::exception& e) {
    log.Linea(kAbortado);
    std::cout << kAbortado << std::endl;
    std::cerr << e.what() << std::endl;
    return 1;
  }
}
