#pragma once
// A fresh temporary folder for a test, removed with everything in it.

#include <grp.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace rtl::prueba {

class CarpetaTemporal {
 public:
  CarpetaTemporal() {
    std::string plantilla = (std::filesystem::temp_directory_path() / "pv-rtl-XXXXXX").string();
    if (::mkdtemp(plantilla.data())) ruta_ = plantilla;
  }
  ~CarpetaTemporal() {
    std::error_code ec;
    // Give back write permission first, so that read-only folders go too.
    for (auto it = std::filesystem::recursive_directory_iterator(ruta_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                   ec);
    std::filesystem::remove_all(ruta_, ec);
  }
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

  const std::filesystem::path& ruta() const { return ruta_; }
  std::filesystem::path operator/(std::string_view rel) const { return ruta_ / rel; }

  // Writes a file (making its folders) and returns its path.
  std::filesystem::path Fichero(std::string_view rel, std::string_view contenido = "x") const {
    std::filesystem::path p = ruta_ / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << contenido;
    return p;
  }

 private:
  std::filesystem::path ruta_;
};

// For checks that need permissions to bite: run by root, the process (a
// child made for the check) gives up root and becomes "nobody". False when
// that fails.
inline bool SinPrivilegios() {
  if (::geteuid() != 0) return true;
  return ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

}  // namespace rtl::prueba
