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

// The calculation that made a run's figures, written beside the version
// text in every project file saved: a file's figures are this program's
// only where it names this revision. Raised by every change that moves a
// figure a run writes (the version text stays as the format's peers read it).
inline constexpr int kRevisionCalculo = 1;

// The hint of the tool bars' "Acerca" button.
inline std::string Pista() { return "Versión " + std::string(kNumero) + "."; }

}  // namespace version
