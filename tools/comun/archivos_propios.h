#pragma once
// The console programs read a user's file and write others (a log, an
// output, work files). Before any of them is opened for writing it is checked
// against the files that must stay whole: the input and the program's own
// files (its executable, its template, its decoder, its log, the other
// programs of its folder, the archiver). A path names such a file however it
// is written: "./", "../", "//", absolute, through a symbolic link to the
// file or to a folder above it, or as a hard link. An input is read only
// when it is a regular file that can be read; an output is never a pipe, a
// socket or a device.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace herramientas {

namespace fs = std::filesystem;

// Where a write to `ruta` lands: absolute, "." and ".." resolved, and every
// symbolic link followed, also one whose target does not exist yet.
fs::path Destino(const fs::path& ruta);

// True when `a` and `b` name one file: the same existing file (through links
// or hard links), or, when neither exists yet, the same place.
bool MismoFichero(const fs::path& a, const fs::path& b);

// True when `ruta` names a folder (a link to one included), or ends in a
// separator, so that it can name no file.
bool EsCarpeta(const fs::path& ruta);

// A file a program must not write over, and how a message names it
// ("la plantilla EPC_base.xml del programa").
struct Propio {
  fs::path ruta;
  std::string nombre;
};

// The first of `propios` that `ruta` names; nothing when none.
std::optional<Propio> Nombra(const fs::path& ruta, const std::vector<Propio>& propios);

// The running program's own executable.
fs::path ProgramaActual();

// The programs no output may name, as a message names them: the running
// program ("el propio programa tooZUKs"), every other program of its folder
// ("el programa oZUK_to_EPC de la carpeta del programa"), the archiver 7za
// as PATH finds it, the one the programs start, and the programs that a 7za
// which is a script runs ("el archivador 7za"); and the certificate
// converter's template beside them ("la plantilla EPC_base.xml de
// vorda2EPCv3").
std::vector<Propio> Programas();

// The programs a script (a file that starts with "#!") names by absolute
// path and that are there to run, such as the one Debian's 7za script
// starts; none for any other file.
std::vector<fs::path> ProgramasDelGuion(const fs::path& guion);

// What a path is when it is not a regular file, as a message says it ("una
// carpeta", "una tubería (FIFO)", "un socket", "un dispositivo"); empty for
// a regular file or when nothing is there. Links are followed.
std::string Clase(const fs::path& ruta);

// Whether an input can be read, checked without waiting (a pipe is never
// opened) and without reading it all.
enum class Entrada { Legible, NoExiste, Carpeta, Especial, NoSeLee, Vacia };
struct EstadoEntrada {
  Entrada estado = Entrada::Legible;
  std::string detalle;  // Carpeta, Especial: Clase(); NoSeLee: "permiso denegado"
};
// A file of 0 bytes is Vacia unless `vaciaVale`.
EstadoEntrada ComprobarEntrada(const fs::path& ruta, bool vaciaVale = false);
// Why an input that is there cannot be read, as the end of a message about
// it, `queEs` naming what it should be ("un archivo XML"): "es una carpeta,
// no un archivo XML", "no se puede leer: permiso denegado", "está vacío, no
// es un archivo XML"; nothing when it is Legible or NoExiste.
std::optional<std::string> PorQueNoSeLee(const EstadoEntrada& e, const std::string& queEs);

// Why the XML a program generates may not be written at `salida`, as the
// one line that refuses it; nothing when it may. It is refused when it is
// the input (`esLaEntrada` says so: "el propio archivo de entrada: no se
// sobrescribe el proyecto"), one of `propios`, a folder, or a pipe, a socket
// or a device, and when its name is empty.
std::optional<std::string> SalidaXMLRechazada(const fs::path& entrada, const std::string& salida,
                                              const std::vector<Propio>& propios, const std::string& esLaEntrada);

// A log or work file is made afresh: whatever is at `ruta` but a folder (a
// link, a file with other names, a pipe) is removed first, never followed.
void QuitarParaCrear(const fs::path& ruta);

}  // namespace herramientas
