#pragma once
// The console programs read a user's file and write others (a log, an
// output, work files). Before any of them is opened for writing it is checked
// against the files that must stay whole: the input and the program's own
// files (its executable, its template, its decoder, its log). A path names
// such a file however it is written: "./", "../", "//", absolute, through a
// symbolic link to the file or to a folder above it, or as a hard link.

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

}  // namespace herramientas
