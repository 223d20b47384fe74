#include "platform/rtl/rutas.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/codificacion.h"
#include "platform/rtl/ficheros.h"

namespace fs = std::filesystem;

namespace rtl {

namespace {

std::vector<std::string> Componentes(std::string_view relativa) {
  std::vector<std::string> comps;
  size_t i = 0;
  bool primero = true;
  while (i <= relativa.size()) {
    size_t fin = relativa.find_first_of("\\/", i);
    if (fin == std::string_view::npos) fin = relativa.size();
    std::string_view c = relativa.substr(i, fin - i);
    i = fin + 1;
    if (c.empty() || c == ".") continue;
    if (c == "..") {
      // Goes up within the relative path, never above the base.
      if (!comps.empty()) comps.pop_back();
      primero = false;
      continue;
    }
    // A drive ("C:") at the start of a Windows absolute path is dropped.
    if (primero && c.size() == 2 && c[1] == ':') {
      primero = false;
      continue;
    }
    primero = false;
    comps.emplace_back(c);
  }
  return comps;
}

// The entry of `carpeta` whose name equals `nombre` ignoring case; the first
// in name order when several do.
std::optional<fs::path> BuscarSinCaja(const fs::path& carpeta, const std::string& nombre) {
  std::error_code ec;
  std::optional<std::string> elegido;
  fs::directory_iterator it(carpeta, ec), fin;
  for (; !ec && it != fin; it.increment(ec)) {
    std::string n = it->path().filename().string();
    if (EqualsIgnoreCase(n, nombre) && (!elegido || n < *elegido)) elegido = n;
  }
  if (!elegido) return std::nullopt;
  return carpeta / *elegido;
}

// Copies the content of `origen` into the existing folder `destino`. The
// installed tables may be read-only; the copy is the user's, so its folders
// get the usual permissions and its files the owner's write permission.
void CopiarCarpeta(const fs::path& origen, const fs::path& destino, std::error_code& ec) {
  fs::recursive_directory_iterator it(origen, fs::directory_options::none, ec), fin;
  for (; !ec && it != fin; it.increment(ec)) {
    fs::path rel = it->path().lexically_relative(origen);
    fs::path a = destino / rel;
    if (it->is_directory(ec)) {
      fs::create_directory(a, ec);
    } else if (it->is_regular_file(ec)) {
      fs::copy_file(it->path(), a, ec);
      if (!ec) fs::permissions(a, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    }
    if (ec) return;
  }
}

struct Estado {
  std::mutex m;
  std::optional<fs::path> programa;
  std::optional<fs::path> raiz;
  std::string problemaRaiz;
};

Estado& estado() {
  static Estado e;
  return e;
}

}  // namespace

fs::path ResolverRuta(const fs::path& base, std::string_view relativa) {
  fs::path actual = base;
  std::error_code ec;
  bool buscar = fs::is_directory(actual, ec);
  for (const std::string& c : Componentes(relativa)) {
    fs::path exacto = actual / c;
    if (!buscar) {
      actual = std::move(exacto);
      continue;
    }
    if (fs::exists(fs::symlink_status(exacto, ec))) {
      actual = std::move(exacto);
    } else if (auto hallado = BuscarSinCaja(actual, c)) {
      actual = std::move(*hallado);
    } else {
      actual = std::move(exacto);
      buscar = false;
      continue;
    }
    buscar = fs::is_directory(actual, ec);
  }
  return actual;
}

fs::path CarpetaEjecutable() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return fs::current_path(ec);
  return exe.parent_path();
}

fs::path CarpetaPrograma() {
  Estado& e = estado();
  std::lock_guard lock(e.m);
  if (!e.programa) e.programa = CarpetaEjecutable();
  return *e.programa;
}

void FijarCarpetaPrograma(const fs::path& carpeta) {
  Estado& e = estado();
  std::lock_guard lock(e.m);
  e.programa = carpeta;
  e.raiz.reset();
  e.problemaRaiz.clear();
}

bool CarpetaEscribible(const fs::path& carpeta) {
  std::error_code ec;
  if (!fs::is_directory(carpeta, ec)) return false;
  if (::access(carpeta.c_str(), W_OK | X_OK) != 0) return false;
  // The permission bits do not tell everything (root, read-only mounts):
  // make and remove a file to be sure.
  std::string plantilla = (carpeta / ".pvordar-prueba-XXXXXX").string();
  int fd = ::mkstemp(plantilla.data());
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(plantilla.c_str());
  return true;
}

fs::path CarpetaDatosUsuario() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  fs::path base;
  if (xdg && *xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
      if (const passwd* pw = ::getpwuid(::getuid())) home = pw->pw_dir;
    }
    base = fs::path(home && *home ? home : "/tmp") / ".local" / "share";
  }
  return base / "PVORDAR";
}

fs::path PrepararRaizDatos(const fs::path& programa, bool programaEscribible, const fs::path& usuario,
                           std::string* problema) {
  if (programaEscribible) return programa;
  std::error_code ec;
  auto fallo = [&](const fs::path& donde, const std::error_code& e) {
    if (problema)
      *problema = "No se pudo preparar la carpeta de datos " + donde.string() + ": " + DescripcionError(e.value());
    return programa;
  };
  fs::create_directories(usuario, ec);
  if (ec) return fallo(usuario, ec);
  fs::path database = usuario / "database";
  if (!fs::exists(database, ec)) {
    fs::path origen = programa / "database";
    if (fs::is_directory(origen, ec)) {
      // Copied to a temporary folder and renamed, so an interrupted copy is
      // never taken for a complete one.
      std::string plantilla = (usuario / "database.copia-XXXXXX").string();
      if (!::mkdtemp(plantilla.data())) return fallo(usuario, std::error_code(errno, std::generic_category()));
      fs::path temporal = plantilla;
      CopiarCarpeta(origen, temporal, ec);
      if (!ec) fs::rename(temporal, database, ec);
      if (ec) {
        std::error_code ignorar;
        fs::remove_all(temporal, ignorar);
        return fallo(database, ec);
      }
    } else {
      fs::create_directories(database, ec);
      if (ec) return fallo(database, ec);
    }
  }
  fs::create_directories(usuario / "proyectos", ec);
  if (ec) return fallo(usuario / "proyectos", ec);
  return usuario;
}

fs::path RaizDatos() {
  fs::path programa = CarpetaPrograma();
  Estado& e = estado();
  std::lock_guard lock(e.m);
  if (!e.raiz) {
    std::string problema;
    e.raiz = PrepararRaizDatos(programa, CarpetaEscribible(programa), CarpetaDatosUsuario(), &problema);
    e.problemaRaiz = problema;
  }
  return *e.raiz;
}

void FijarRaizDatos(const fs::path& raiz) {
  Estado& e = estado();
  std::lock_guard lock(e.m);
  e.raiz = raiz;
  e.problemaRaiz.clear();
}

std::string ProblemaRaizDatos() {
  RaizDatos();
  Estado& e = estado();
  std::lock_guard lock(e.m);
  return e.problemaRaiz;
}

fs::path RutaLectura(std::string_view relativa) {
  fs::path raiz = RaizDatos();
  fs::path enRaiz = ResolverRuta(raiz, relativa);
  fs::path programa = CarpetaPrograma();
  if (raiz == programa) return enRaiz;
  std::error_code ec;
  if (fs::exists(enRaiz, ec)) return enRaiz;
  return ResolverRuta(programa, relativa);
}

fs::path RutaEscritura(std::string_view relativa) {
  fs::path raiz = RaizDatos();
  fs::path ruta = ResolverRuta(raiz, relativa);
  if (raiz != CarpetaPrograma() && ruta.has_parent_path()) {
    // The per-user copy starts with `database` and `proyectos` only; other
    // folders the program writes into (`bmp` ...) are made when needed.
    std::error_code ec;
    fs::create_directories(ruta.parent_path(), ec);
  }
  return ruta;
}

}  // namespace rtl
