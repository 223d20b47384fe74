#include "platform/rtl/ficheros.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <cerrno>
#include <charconv>
#include <atomic>
#include <random>

namespace fs = std::filesystem;

namespace rtl {

std::string DescripcionError(int codigo) {
  switch (codigo) {
    case 0: return "error desconocido";
    case ENOENT: return "no existe la carpeta o el fichero";
    case EACCES:
    case EPERM: return "permiso denegado";
    case ENOSPC: return "no queda espacio en el disco";
    case EDQUOT: return "se ha superado la cuota de disco";
    case EROFS: return "el disco es de solo lectura";
    case ENOTDIR: return "una parte de la ruta no es una carpeta";
    case EISDIR: return "es una carpeta";
    case ENAMETOOLONG: return "el nombre es demasiado largo";
    case EIO: return "error de entrada/salida";
    case EMFILE:
    case ENFILE: return "hay demasiados ficheros abiertos";
    case EBUSY:
    case ETXTBSY: return "el fichero está en uso";
    case EXDEV: return "el fichero temporal y el destino están en discos distintos";
    case ELOOP: return "demasiados enlaces simbólicos en la ruta";
    case EFBIG: return "el fichero es demasiado grande";
    case ENOMEM: return "no hay memoria suficiente";
    default: {
      char buf[16];
      auto r = std::to_chars(buf, buf + sizeof buf, codigo);
      return "error del sistema " + std::string(buf, r.ptr);
    }
  }
}

std::optional<std::string> LeerFichero(const fs::path& ruta) {
  int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string datos;
  if (S_ISREG(st.st_mode) && st.st_size > 0) datos.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    datos.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return datos;
}

namespace {

// The list of temporary files: fixed places a signal handler can read. A
// place is taken (1), then filled, then listed (2).
struct Plaza {
  std::atomic<int> estado{0};
  char ruta[PATH_MAX];
};
constexpr int kPlazas = 64;
Plaza plazas[kPlazas];

}  // namespace

void TemporalListado::Listar(const fs::path& ruta) {
  if (plaza_ >= 0) plazas[plaza_].estado.store(0);
  plaza_ = -1;
  std::error_code ec;
  const std::string absoluta = fs::absolute(ruta, ec).string();
  if (ec || absoluta.size() >= PATH_MAX) return;
  for (int i = 0; i < kPlazas; ++i) {
    int libre = 0;
    if (!plazas[i].estado.compare_exchange_strong(libre, 1)) continue;
    std::memcpy(plazas[i].ruta, absoluta.c_str(), absoluta.size() + 1);
    plazas[i].estado.store(2);
    plaza_ = i;
    return;
  }
}

TemporalListado::~TemporalListado() {
  if (plaza_ >= 0) plazas[plaza_].estado.store(0);
}

int CrearTemporal(const fs::path& ruta, TemporalListado& listado) {
  sigset_t todas, antes;
  sigfillset(&todas);
  ::pthread_sigmask(SIG_BLOCK, &todas, &antes);
  const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  const int codigo = errno;
  if (fd >= 0) listado.Listar(ruta);
  ::pthread_sigmask(SIG_SETMASK, &antes, nullptr);
  errno = codigo;
  return fd;
}

void BorrarTemporales() noexcept {
  for (Plaza& p : plazas)
    if (p.estado.load() == 2) ::unlink(p.ruta);
}

namespace {

bool EscribirTodo(int fd, std::string_view datos) {
  while (!datos.empty()) {
    ssize_t n = ::write(fd, datos.data(), datos.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    datos.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool EscribirFicheroSeguro(const fs::path& ruta, std::string_view contenido, std::string* error, Enlace enlace) {
  auto fallo = [&](int codigo) {
    if (error) *error = "No se pudo escribir el fichero " + ruta.string() + ": " + DescripcionError(codigo);
    return false;
  };
  if (ruta.empty() || !ruta.has_filename()) return fallo(EISDIR);

  // A link is followed, so that the file it names is the one replaced; or
  // it is the entry replaced, and a fresh file gets the usual permissions.
  fs::path destino = ruta;
  std::error_code ec;
  if (enlace == Enlace::Seguir && fs::is_symlink(destino, ec)) {
    fs::path enlazado = fs::read_symlink(destino, ec);
    if (!ec) destino = enlazado.is_absolute() ? enlazado : destino.parent_path() / enlazado;
  }
  struct stat st {};
  bool existe = (enlace == Enlace::Seguir ? ::stat(destino.c_str(), &st) : ::lstat(destino.c_str(), &st)) == 0;
  if (existe && S_ISDIR(st.st_mode)) return fallo(EISDIR);
  if (existe && S_ISLNK(st.st_mode)) existe = false;

  fs::path carpeta = destino.parent_path();
  // A new file of a unique name beside the target; created with the usual
  // permissions (the process umask applies).
  std::string plantilla;
  TemporalListado listado;
  int fd = -1;
  static std::atomic<unsigned> contador{0};
  std::random_device azar;
  for (int intento = 0; intento < 100 && fd < 0; ++intento) {
    char buf[48];
    char* p = buf;
    p = std::to_chars(p, buf + 16, static_cast<long>(::getpid())).ptr;
    *p++ = '-';
    p = std::to_chars(p, buf + 32, contador++).ptr;
    *p++ = '-';
    p = std::to_chars(p, buf + sizeof buf, azar(), 36).ptr;
    plantilla = (carpeta / ("." + destino.filename().string() + ".tmp-" + std::string(buf, p))).string();
    fd = CrearTemporal(plantilla, listado);
    if (fd < 0 && errno != EEXIST) return fallo(errno);
  }
  if (fd < 0) return fallo(EEXIST);

  auto abandonar = [&](int codigo) {
    ::close(fd);
    ::unlink(plantilla.c_str());
    return fallo(codigo);
  };
  // The new file keeps the permissions of the one it replaces.
  if (existe && ::fchmod(fd, st.st_mode & 07777) != 0) return abandonar(errno);
  if (!EscribirTodo(fd, contenido)) return abandonar(errno);
  if (::fsync(fd) != 0) return abandonar(errno);
  if (::close(fd) != 0) {
    int codigo = errno;
    ::unlink(plantilla.c_str());
    return fallo(codigo);
  }
  if (::rename(plantilla.c_str(), destino.c_str()) != 0) {
    int codigo = errno;
    ::unlink(plantilla.c_str());
    return fallo(codigo);
  }
  // Make the rename itself durable; a failure here leaves a complete file.
  int dir = ::open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace rtl
