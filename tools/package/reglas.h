#pragma once
// What the package window does, without the window: the names derived from
// a chosen file, the checks of a choice, and the two commands, which run the
// programs with argument lists and judge them by their exit status and by an
// output file written by this run.

#include <filesystem>
#include <string>

namespace ozuk {

// The text after the last "." of a path; empty when it has none.
std::string ExtensionOf(const std::string& ruta);
// The path up to, not including, its last "." (the whole path without one).
std::string Raiz(const std::string& ruta);
// The package an export makes: beside the certificate XML, its stem + ".oZUK".
std::string PaqueteDeCertificado(const std::string& certificado);
// The certificate XML an import makes: the package's stem + "_EPC_VORDA.xml".
std::string CertificadoDePaquete(const std::string& paquete);
// Whether a file may be exported: its name ends in "_certi.xml", any letter case.
bool EsCertificado(const std::string& ruta);
// Whether a file may be imported: its extension is exactly "oZUK".
bool EsPaquete(const std::string& ruta);

inline constexpr const char* kInterfaz = "interfazVORDA_oZUK.xml";

// The outcome of a command.
struct Resultado {
  bool correcto = false;
  std::string salida;   // the file the command makes
  std::string consola;  // what the programs wrote, in order
  std::string error;    // Spanish, when it failed
};

// Export: tooZUKs (from `programas`) "c" with the package and the certificate,
// in a fresh temporary folder removed afterwards.
Resultado Exportar(const std::filesystem::path& programas, const std::string& certificado);
// Import: 7za (from PATH) extracts only the interface XML, without folder
// names, into a fresh temporary folder; oZUK_to_EPC (from `programas`) writes
// the certificate there from; the folder is removed afterwards. A package
// that is no regular file that can be read is refused before 7za runs.
Resultado Importar(const std::filesystem::path& programas, const std::string& paquete);

}  // namespace ozuk
