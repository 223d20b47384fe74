#pragma once
// Paths. The system names data files with backslash paths relative to the
// program folder ("\database\Capitales.xml"); they are resolved here.

#include <filesystem>
#include <string_view>

namespace rtl {

// Resolves a backslash (or slash) relative path under `base`. Each component
// that does not exist with that exact case is matched case-insensitively
// against the existing names; when nothing matches, the component is kept as
// written (so the result can name a file to be created). Components "." and
// ".." and absolute paths never leave `base`.
std::filesystem::path ResolverRuta(const std::filesystem::path& base, std::string_view relativa);

// The folder of the running executable, from /proc/self/exe.
std::filesystem::path CarpetaEjecutable();

// The program folder: the executable's folder unless a program or a test
// fixed another one.
std::filesystem::path CarpetaPrograma();
void FijarCarpetaPrograma(const std::filesystem::path& carpeta);

// The writable data root: the program folder when it is writable; otherwise
// a per-user copy under $XDG_DATA_HOME (default ~/.local/share)/PVORDAR,
// created from the program folder on first use.
std::filesystem::path RaizDatos();

// Resolves a relative path for reading: under the writable root when the file
// exists there, else under the program folder.
std::filesystem::path RutaLectura(std::string_view relativa);
// Resolves a relative path for writing: always under the writable root.
std::filesystem::path RutaEscritura(std::string_view relativa);

}  // namespace rtl
