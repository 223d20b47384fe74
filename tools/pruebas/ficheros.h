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
// 4 KB by its size and a hash), a link as "-> " and its target, a folder as
// "<carpeta>" followed by its own entries.
std::map<std::string, std::string> Instantanea(const fs::path& carpeta);

// True when `texto` is one line ended by a line end.
bool UnaLinea(const std::string& texto);

// Runs a program with `argumentos` in `carpeta` (the current one when empty),
// standard output and error kept, at most two minutes.
os::Resultado Programa(const std::string& programa, const std::vector<std::string>& argumentos,
                       const fs::path& carpeta = {});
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
