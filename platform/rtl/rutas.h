#pragma once
// Paths. The system names data files with backslash paths relative to the
// program folder ("\database\Capitales.xml"); they are resolved here.

#include <filesystem>
#include <string>
#include <string_view>

namespace rtl {

// Resolves a backslash (or slash) relative path under `base`. Each component
// that does not exist with that exact case is matched case-insensitively
// against the existing names (the first in name order when several match);
// when nothing matches, the component is kept as written (so the result can
// name a file to be created). The result never leaves `base`: empty and "."
// components are skipped, ".." goes up only within the relative path, a
// leading separator or drive ("C:") is dropped.
std::filesystem::path ResolverRuta(const std::filesystem::path& base, std::string_view relativa);

// The folder of the running executable, from /proc/self/exe.
std::filesystem::path CarpetaEjecutable();

// The program folder: the executable's folder unless a program or a test
// fixed another one. Fixing it also forgets the data root worked out before.
std::filesystem::path CarpetaPrograma();
void FijarCarpetaPrograma(const std::filesystem::path& carpeta);

// The writable data root: the program folder when it is writable; otherwise
// a per-user copy under $XDG_DATA_HOME (default ~/.local/share)/PVORDAR,
// created from the program folder on first use. Worked out once per program
// folder. When the copy cannot be made the program folder is returned and
// ProblemaRaizDatos() says why (Spanish; empty when there was no problem).
std::filesystem::path RaizDatos();
std::string ProblemaRaizDatos();
// Fixes the data root (a program option or a test); FijarCarpetaPrograma
// goes back to working it out.
void FijarRaizDatos(const std::filesystem::path& raiz);

// The steps RaizDatos is made of.
// True when a file can really be created in `carpeta`.
bool CarpetaEscribible(const std::filesystem::path& carpeta);
// $XDG_DATA_HOME/PVORDAR, or ~/.local/share/PVORDAR when that variable is
// unset or not an absolute path.
std::filesystem::path CarpetaDatosUsuario();
// The data root for a program folder: the folder itself when writable; else
// `usuario`, made on first use with a copy of the program's `database` folder
// (copied whole when the copy has none; never overwritten afterwards) and an
// empty `proyectos`. On failure returns `programa` and fills `problema`.
std::filesystem::path PrepararRaizDatos(const std::filesystem::path& programa, bool programaEscribible,
                                        const std::filesystem::path& usuario, std::string* problema = nullptr);

// Resolves a relative path for reading: under the writable root when the file
// exists there, else under the program folder.
std::filesystem::path RutaLectura(std::string_view relativa);
// Resolves a relative path for writing: always under the writable root.
// Under a per-user root the file's folder is created when missing.
std::filesystem::path RutaEscritura(std::string_view relativa);

}  // namespace rtl
