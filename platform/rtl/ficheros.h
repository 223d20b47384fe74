#pragma once
// Whole-file reads and safe writes: every file the program writes goes to a
// temporary file in the same folder and is renamed over the target, so a
// failed write never leaves a half-written file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rtl {

// The whole content of a file; nothing when it cannot be read (missing,
// a folder, no permission).
std::optional<std::string> LeerFichero(const std::filesystem::path& ruta);

// What a write does with a link at the target: `Seguir` replaces the file
// the link names (a file the user chose); `Sustituir` replaces the link
// itself with a fresh file and leaves what it named as it was (a program's
// own work file).
enum class Enlace { Seguir, Sustituir };

// Writes `contenido` to `ruta` through a temporary file in the same folder
// (unique name, flushed to disk) renamed over the target. A replaced file
// keeps its permissions; a link is followed and the file it names replaced,
// unless `enlace` says otherwise. On failure returns false, removes the
// temporary file, leaves the target as it was and, when `error` is given,
// stores the Spanish message "No se pudo escribir el fichero <ruta>: <motivo>".
bool EscribirFicheroSeguro(const std::filesystem::path& ruta, std::string_view contenido, std::string* error = nullptr,
                           Enlace enlace = Enlace::Seguir);

// Temporary files being written: each safe write lists its own while it
// exists, and a program lists its own temporary files the same way. A
// listing ends with its holder; the file itself is not touched.
class TemporalListado {
 public:
  TemporalListado() = default;
  explicit TemporalListado(const std::filesystem::path& ruta) { Listar(ruta); }
  ~TemporalListado();
  TemporalListado(const TemporalListado&) = delete;
  TemporalListado& operator=(const TemporalListado&) = delete;
  void Listar(const std::filesystem::path& ruta);

 private:
  int plaza_ = -1;
};

// Creates the new file `ruta` (it must not exist) for writing and lists it
// in `listado`, with no signal handled in between; the descriptor, or -1
// with errno set.
int CrearTemporal(const std::filesystem::path& ruta, TemporalListado& listado);

// Removes every temporary file listed now. Async-signal-safe: for the
// handler of a signal that stops the program.
void BorrarTemporales() noexcept;

// A short Spanish description of a system error number ("permiso denegado").
std::string DescripcionError(int codigo);

}  // namespace rtl
