#include "tools/comun/archivos_propios.h"

#include <sys/stat.h>

namespace herramientas {

fs::path Destino(const fs::path& ruta) {
  std::error_code ec;
  fs::path p = fs::absolute(ruta, ec);
  if (ec) p = ruta;
  // The kernel gives up after 40 links; so does this.
  for (int i = 0; i < 40; ++i) {
    if (!fs::is_symlink(fs::symlink_status(p, ec))) break;
    const fs::path destino = fs::read_symlink(p, ec);
    if (ec) break;
    p = destino.is_absolute() ? destino : p.parent_path() / destino;
  }
  fs::path r = fs::weakly_canonical(p, ec);
  return ec ? p.lexically_normal() : r;
}

bool MismoFichero(const fs::path& a, const fs::path& b) {
  if (a.empty() || b.empty()) return false;
  struct stat sa {}, sb {};
  const bool ea = ::stat(a.c_str(), &sa) == 0, eb = ::stat(b.c_str(), &sb) == 0;
  if (ea && eb) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  if (ea || eb) return false;
  return Destino(a) == Destino(b);
}

bool EsCarpeta(const fs::path& ruta) {
  std::error_code ec;
  if (fs::is_directory(ruta, ec)) return true;
  const std::string t = ruta.string();
  return !t.empty() && t.back() == '/';
}

std::optional<Propio> Nombra(const fs::path& ruta, const std::vector<Propio>& propios) {
  for (const Propio& p : propios)
    if (!p.ruta.empty() && MismoFichero(ruta, p.ruta)) return p;
  return std::nullopt;
}

fs::path ProgramaActual() {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : p;
}

}  // namespace herramientas
