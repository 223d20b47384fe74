#pragma once
// What the tests of the companion programs share: temporary folders, the
// current folder and standard output for a scope, whole files, programs run
// with their output kept, and the contents of a package.

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os/procesos.h"

namespace prueba {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it.
class CarpetaTemporal {
 public:
  CarpetaTemporal();
  ~CarpetaTemporal();
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;
  const fs::path& ruta() const { return ruta_; }
  fs::path operator/(const std::string& nombre) const { return ruta_ / nombre; }
  // The names of the entries in the folder, sorted.
  std::vector<std::string> Nombres() const;

 private:
  fs::path ruta_;
};

// Makes `carpeta` the current folder for a scope.
class CarpetaActual {
 public:
  explicit CarpetaActual(const fs::path& carpeta);
  ~CarpetaActual();

 private:
  fs::path anterior_;
};

// Keeps what is written to std::cout during its life.
class SalidaCapturada {
 public:
  SalidaCapturada();
  ~SalidaCapturada();
  std::string Texto() const { return s_.str(); }

 private:
  std::ostringstream s_;
  std::streambuf* anterior_;
};

std::string Leer(const fs::path& ruta);
void Escribir(const fs::path& ruta, const std::string& texto);

// Every entry of a folder by name: a file with its bytes (one of more than
// 4 KB by its size and a hash; one that cannot be read by its size and
// time), a link as "-> " and its target, a folder as "<carpeta>" followed by
// its own entries, a pipe, socket or device by its kind (never opened).
std::map<std::string, std::string> Instantanea(const fs::path& carpeta);

// The entries below `carpeta` whose name holds ".tmp", as paths relative to it.
std::vector<std::string> Temporales(const fs::path& carpeta);

// True when `texto` is one line ended by a line end.
bool UnaLinea(const std::string& texto);

// Runs a program with `argumentos` in `carpeta` (the current one when empty),
// standard output and error kept, at most `limite` (two minutes).
os::Resultado Programa(const std::string& programa, const std::vector<std::string>& argumentos,
                       const fs::path& carpeta = {}, std::chrono::seconds limite = std::chrono::seconds(120));

// The same as a user who is not root, so that a file of mode 000 cannot be
// read and a folder of mode 555 cannot be written: as "nobody" when the
// tests run as root (everything below `carpeta` given to that user first),
// else as the user the tests run as.
os::Resultado SinPrivilegios(const std::string& programa, const std::vector<std::string>& argumentos,
                             const fs::path& carpeta, std::chrono::seconds limite = std::chrono::seconds(60));

// How a run that was to be stopped ended.
struct Detenido {
  bool detenido = false;  // SIGTERM was sent while a temporary file existed
  os::Resultado r;        // how it ended (Fin::Senal and SIGTERM when it was stopped)
};
// Runs `programa` in `carpeta` and sends it SIGTERM as soon as a file whose
// name holds ".tmp" is made in `carpeta`.
Detenido DetenidoAlEscribir(const std::string& programa, const std::vector<std::string>& argumentos,
                            const fs::path& carpeta);

// A pipe (FIFO) and a socket at `ruta`.
void CrearTuberia(const fs::path& ruta);
void CrearSocket(const fs::path& ruta);

// The inputs a program must refuse without reading, made in `carpeta`: a
// pipe, a link to it, a socket, a device, a file of 0 bytes and a file of
// mode 000 holding `contenido` (to be run SinPrivilegios). Each with the
// argument that names it and the words the refusal has for it.
enum class Motivo { Especial, NoSeLee, Vacia };
struct EntradaQueNoSeLee {
  std::string caso;
  std::string argumento;
  Motivo motivo;
  std::string detalle;  // "una tubería (FIFO)", "permiso denegado"; "" for Vacia
};
std::vector<EntradaQueNoSeLee> EntradasQueNoSeLeen(const fs::path& carpeta, const std::string& contenido);
// The outputs that are not files: a pipe, a link to it, a socket, a device;
// the argument and the kind ("una tubería (FIFO)").
std::vector<std::pair<std::string, std::string>> SalidasQueNoSonArchivos(const fs::path& carpeta);
// Runs `programa` on a case of those: without privileges for the file of mode
// 000, at most 30 seconds (a program that waits on a pipe is stopped).
os::Resultado Probar(const EntradaQueNoSeLee& caso, const std::string& programa,
                     const std::vector<std::string>& argumentos, const fs::path& carpeta);

// The outputs a program cannot write, made in `carpeta` for the life of
// the object: a name in a folder of mode 555 ("solo_lectura/s.xml", to be
// run SinPrivilegios) and a name on a full disk ("lleno/s.xml", a small
// tmpfs mounted there and filled up). The full disk needs root and tmpfs:
// where it cannot be mounted it is left out and `SinDiscoLleno` says why.
struct SalidaQueNoSeEscribe {
  std::string caso, salida, motivo;  // motivo: rtl::DescripcionError of the failure
  bool sinPrivilegios = false;
};
class SalidasQueNoSeEscriben {
 public:
  explicit SalidasQueNoSeEscriben(const fs::path& carpeta, const std::string& nombre = "s.xml");
  ~SalidasQueNoSeEscriben();
  SalidasQueNoSeEscriben(const SalidasQueNoSeEscriben&) = delete;
  SalidasQueNoSeEscriben& operator=(const SalidasQueNoSeEscriben&) = delete;
  const std::vector<SalidaQueNoSeEscribe>& Casos() const { return casos_; }
  const std::string& SinDiscoLleno() const { return sinDisco_; }
  // Runs `programa` on a case as it asks (SinPrivilegios or not).
  static os::Resultado Probar(const SalidaQueNoSeEscribe& caso, const std::string& programa,
                              const std::vector<std::string>& argumentos, const fs::path& carpeta);

 private:
  fs::path montado_;
  std::vector<SalidaQueNoSeEscribe> casos_;
  std::string sinDisco_;
};

// Puts a stand-in 7za, the shell script `guion`, in `carpeta` and that
// folder first in PATH, for a scope; `Ruta()` is the stand-in.
class ArchivadorEnElPath {
 public:
  ArchivadorEnElPath(const fs::path& carpeta, const std::string& guion);
  ~ArchivadorEnElPath();
  ArchivadorEnElPath(const ArchivadorEnElPath&) = delete;
  ArchivadorEnElPath& operator=(const ArchivadorEnElPath&) = delete;
  const fs::path& Ruta() const { return ruta_; }

 private:
  fs::path ruta_;
  std::string path_;
};

// Every program of build/bin, by name.
std::vector<std::string> ProgramasDelBin();

// The programs an output of a program run from `carpeta` must never be, as
// the refusal names them: the archiver stand-in by its path, by a link
// "siete" made in `carpeta` and by `rodeo` + "bin7za/7za"; the archiver the
// stand-in runs, as Debian's 7za script runs its binary (the stand-in is
// made such a script: it runs "lib7za/7za" in `carpeta` with the stand-in's
// own lines), by its path and by `rodeo` + "lib7za/7za"; unless
// "vorda2EPCv3" is in `fuera`, the certificate converter's template
// EPC_base.xml (copied into `carpeta` when missing) by its name and by
// `rodeo` + its name; and every program of build/bin but those in `fuera`
// (copied into `carpeta` when missing) by its name and by `rodeo` + its name.
struct ProgramaComoSalida {
  std::string salida, es;
};
std::vector<ProgramaComoSalida> ProgramasComoSalida(const fs::path& carpeta, const ArchivadorEnElPath& archivador,
                                                    const std::vector<std::string>& fuera, const std::string& rodeo);
// Copies every program of build/bin that `carpeta` lacks there, so that a
// program run from `carpeta` has them as the other programs of its folder.
void ProgramasAlLado(const fs::path& carpeta);
// A program of build/bin.
os::Resultado DelPrograma(const std::string& nombre, const std::vector<std::string>& argumentos,
                          const fs::path& carpeta = {});

// Copies a program of build/bin into `carpeta`, so that a test may name it
// as a file to write; returns the copy's path.
fs::path CopiaDelPrograma(const std::string& nombre, const fs::path& carpeta);

// Runs 7za (from PATH) with `argumentos`.
os::Resultado SieteZip(const std::vector<std::string>& argumentos);
// The file names that `7za l -slt` lists for a package, sorted.
std::vector<std::string> ContenidoPaquete(const fs::path& paquete);

}  // namespace prueba
