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

// Writes `contenido` to `ruta` through a temporary file in the same folder
// (unique name, flushed to disk) renamed over the target. A replaced file
// keeps its permissions; a link is followed and the file it names replaced.
// On failure returns false, removes the temporary file, leaves the target as
// it was and, when `error` is given, stores the Spanish message
// "No se pudo escribir el fichero <ruta>: <motivo>".
bool EscribirFicheroSeguro(const std::filesystem::path& ruta, std::string_view contenido,
                           std::string* error = nullptr);

// A short Spanish description of a system error number ("permiso denegado").
std::string DescripcionError(int codigo);

}  // namespace rtl
