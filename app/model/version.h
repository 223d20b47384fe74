#pragma once
// The program's version: what the main window shows, what the project files
// and the certificate data carry, and what the documents print.

#include <string>
#include <string_view>

namespace version {

inline constexpr std::string_view kNombre = "VORDA";
inline constexpr std::string_view kNumero = "2026.09.30";
// "VORDA 2026.09.30".
inline constexpr std::string_view kTexto = "VORDA 2026.09.30";
static_assert(kTexto.starts_with(kNombre) && kTexto.ends_with(kNumero) &&
              kTexto.size() == kNombre.size() + 1 + kNumero.size());

// The hint of the tool bars' "Acerca" button.
inline std::string Pista() { return "Versión " + std::string(kNumero) + "."; }

}  // namespace version
