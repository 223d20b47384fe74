#pragma once
// The committed list of picture paths.

#include <filesystem>
#include <string>
#include <vector>

namespace dibujos {

// Reads the list: one path per line, relative to the program folder, with
// '/' separators; '#' starts a comment line. Fails (message in `error`) on an
// absolute path, a ".." component, a backslash, or two paths of one folder
// that differ only in letter case (they would clash on a case-blind lookup).
std::vector<std::string> LeerLista(const std::filesystem::path& fichero, std::string& error);

}  // namespace dibujos
