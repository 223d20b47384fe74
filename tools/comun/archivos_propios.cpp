#include "tools/comun/archivos_propios.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "platform/os/procesos.h"
#include "platform/rtl/ficheros.h"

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

std::vector<fs::path> ProgramasDelGuion(const fs::path& guion) {
  std::vector<fs::path> r;
  std::ifstream f(guion, std::ios::binary);
  std::string texto(8192, '\0');
  f.read(texto.data(), static_cast<std::streamsize>(texto.size()));
  texto.resize(static_cast<std::size_t>(f.gcount()));
  if (texto.rfind("#!", 0) != 0) return r;
  // The interpreter's line is not the program the script runs.
  const std::size_t fin = texto.find('\n');
  if (fin == std::string::npos) return r;
  std::string palabra;
  const auto tomar = [&] {
    struct stat st {};
    if (!palabra.empty() && palabra[0] == '/' && ::stat(palabra.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        (st.st_mode & 0111) != 0 && !MismoFichero(palabra, guion) &&
        std::none_of(r.begin(), r.end(), [&](const fs::path& p) { return MismoFichero(p, palabra); }))
      r.emplace_back(palabra);
    palabra.clear();
  };
  for (std::size_t i = fin + 1; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ';' || c == '"' || c == '\'' || c == '|' ||
        c == '&' || c == '(' || c == ')' || c == '`')
      tomar();
    else
      palabra += c;
  }
  tomar();
  return r;
}

std::vector<Propio> Programas() {
  std::vector<Propio> r;
  const fs::path propio = ProgramaActual();
  if (!propio.empty()) r.push_back({propio, "el propio programa " + propio.filename().string()});
  if (const fs::path archivador = os::BuscarPrograma("7za"); !archivador.empty()) {
    r.push_back({archivador, "el archivador 7za"});
    // Debian's 7za is a script that runs the archiver itself.
    for (const fs::path& p : ProgramasDelGuion(archivador)) r.push_back({p, "el archivador 7za"});
  }
  if (propio.empty()) return r;
  // The certificate converter's template lies beside the programs.
  r.push_back({propio.parent_path() / "EPC_base.xml", "la plantilla EPC_base.xml de vorda2EPCv3"});
  // The programs themselves, not links to them (a link names what it names).
  std::error_code ec;
  for (fs::directory_iterator it(propio.parent_path(), ec), fin; !ec && it != fin; it.increment(ec)) {
    const fs::path& p = it->path();
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 0111) == 0) continue;
    if (!MismoFichero(p, propio))
      r.push_back({p, "el programa " + p.filename().string() + " de la carpeta del programa"});
  }
  return r;
}

namespace {

std::string ClaseDe(mode_t modo) {
  if (S_ISREG(modo)) return {};
  if (S_ISDIR(modo)) return "una carpeta";
  if (S_ISFIFO(modo)) return "una tubería (FIFO)";
  if (S_ISSOCK(modo)) return "un socket";
  if (S_ISCHR(modo) || S_ISBLK(modo)) return "un dispositivo";
  return "un archivo especial";
}

}  // namespace

std::string Clase(const fs::path& ruta) {
  struct stat st {};
  return ::stat(ruta.c_str(), &st) == 0 ? ClaseDe(st.st_mode) : std::string();
}

EstadoEntrada ComprobarEntrada(const fs::path& ruta, bool vaciaVale) {
  auto noSeLee = [](int codigo) { return EstadoEntrada{Entrada::NoSeLee, rtl::DescripcionError(codigo)}; };
  struct stat st {};
  if (ruta.empty()) return {Entrada::NoExiste, {}};
  if (::stat(ruta.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? EstadoEntrada{Entrada::NoExiste, {}} : noSeLee(errno);
  if (S_ISDIR(st.st_mode)) return {Entrada::Carpeta, ClaseDe(st.st_mode)};
  if (!S_ISREG(st.st_mode)) return {Entrada::Especial, ClaseDe(st.st_mode)};
  // Opened without waiting, in case it became a pipe since.
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return noSeLee(errno);
  EstadoEntrada r;
  char byte;
  ssize_t n = -1;
  if (::fstat(fd, &st) != 0) {
    r = noSeLee(errno);
  } else if (!S_ISREG(st.st_mode)) {
    r = {Entrada::Especial, ClaseDe(st.st_mode)};
  } else {
    while ((n = ::read(fd, &byte, 1)) < 0 && errno == EINTR) {
    }
    if (n < 0) r = noSeLee(errno);
    if (n == 0 && !vaciaVale) r = {Entrada::Vacia, {}};
  }
  ::close(fd);
  return r;
}

std::optional<std::string> PorQueNoSeLee(const EstadoEntrada& e, const std::string& queEs) {
  switch (e.estado) {
    case Entrada::Legible:
    case Entrada::NoExiste: return std::nullopt;
    case Entrada::Carpeta:
    case Entrada::Especial: return "es " + e.detalle + ", no " + queEs;
    case Entrada::NoSeLee: return "no se puede leer: " + e.detalle;
    case Entrada::Vacia: return "está vacío, no es " + queEs;
  }
  return std::nullopt;
}

std::optional<std::string> SalidaXMLRechazada(const fs::path& entrada, const std::string& salida,
                                              const std::vector<Propio>& propios, const std::string& esLaEntrada) {
  const std::string es = "El archivo de salida " + salida + " es ";
  const std::string otroNombre = " Indique otro nombre para el archivo XML que se generará.";
  if (salida.empty())
    return "El nombre del archivo de salida está vacío. Indique el nombre del archivo XML que se generará.";
  if (MismoFichero(entrada, salida)) return es + esLaEntrada + "." + otroNombre;
  if (std::optional<Propio> p = Nombra(salida, propios)) return es + p->nombre + ": no se sobrescribe." + otroNombre;
  if (EsCarpeta(salida)) return es + "una carpeta. Indique el nombre del archivo XML que se generará.";
  if (const std::string clase = Clase(salida); !clase.empty())
    return es + clase + ", no un archivo: no se sobrescribe." + otroNombre;
  return std::nullopt;
}

void QuitarParaCrear(const fs::path& ruta) {
  struct stat st {};
  if (::lstat(ruta.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(ruta.c_str());
}

}  // namespace herramientas
