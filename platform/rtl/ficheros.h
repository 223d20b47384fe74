#pragma once
// Whole-file reads and safe writes: every file the program writes goes to a
// temporary file in the same folder and is renamed over the target, so a
// failed write never leaves a half-written file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rtl {

std::optional<std::string> LeerFichero(const std::filesystem::path& ruta);

// Writes `contenido` to `ruta` through a temporary file and a rename. On
// failure returns false, leaves the target as it was and, when `error` is
// given, stores a Spanish description of the failure.
bool EscribirFicheroSeguro(const std::filesystem::path& ruta, std::string_view contenido,
                           std::string* error = nullptr);

}  // namespace rtl
