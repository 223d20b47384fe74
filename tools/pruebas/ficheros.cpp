#include "tools/pruebas/ficheros.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "platform/rtl/ficheros.h"

extern char** environ;

namespace prueba {

CarpetaTemporal::CarpetaTemporal() {
  std::string plantilla = (fs::temp_directory_path() / "pv-prueba-XXXXXX").string();
  if (!::mkdtemp(plantilla.data())) throw std::runtime_error("mkdtemp");
  ruta_ = plantilla;
}

CarpetaTemporal::~CarpetaTemporal() {
  std::error_code ec;
  fs::permissions(ruta_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(ruta_, ec);
}

std::vector<std::string> CarpetaTemporal::Nombres() const {
  std::vector<std::string> n;
  for (const auto& e : fs::directory_iterator(ruta_)) n.push_back(e.path().filename().string());
  std::sort(n.begin(), n.end());
  return n;
}

CarpetaActual::CarpetaActual(const fs::path& carpeta) : anterior_(fs::current_path()) { fs::current_path(carpeta); }
CarpetaActual::~CarpetaActual() { fs::current_path(anterior_); }

SalidaCapturada::SalidaCapturada() : anterior_(std::cout.rdbuf(s_.rdbuf())) {}
SalidaCapturada::~SalidaCapturada() { std::cout.rdbuf(anterior_); }

std::string Leer(const fs::path& ruta) { return rtl::LeerFichero(ruta).value_or(""); }

void Escribir(const fs::path& ruta, const std::string& texto) {
  std::ofstream f(ruta, std::ios::binary);
  f << texto;
}

std::map<std::string, std::string> Instantanea(const fs::path& carpeta) {
  std::map<std::string, std::string> r;
  for (const fs::directory_entry& e : fs::directory_iterator(carpeta)) {
    const std::string nombre = e.path().filename().string();
    struct stat st {};
    if (e.is_symlink()) {
      r[nombre] = "-> " + fs::read_symlink(e.path()).string();
    } else if (::stat(e.path().c_str(), &st) != 0) {
      r[nombre] = "<no se ve>";
    } else if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
      r[nombre] = S_ISFIFO(st.st_mode) ? "<tubería>" : S_ISSOCK(st.st_mode) ? "<socket>" : "<dispositivo>";
    } else if (S_ISREG(st.st_mode) && ::access(e.path().c_str(), R_OK) != 0) {
      r[nombre] = "<ilegible, " + std::to_string(st.st_size) + " bytes, " + std::to_string(st.st_mtim.tv_sec) + "." +
                  std::to_string(st.st_mtim.tv_nsec) + ">";
    } else if (e.is_directory()) {
      std::string t = "<carpeta>";
      for (const auto& [n, c] : Instantanea(e.path())) t += "\n" + n + ": " + c;
      r[nombre] = t;
    } else {
      // A big file (a program) by its size and a hash, so that a failure
      // does not print it.
      std::string bytes = Leer(e.path());
      if (bytes.size() > 4096)
        bytes = "<" + std::to_string(bytes.size()) + " bytes, " + std::to_string(std::hash<std::string>{}(bytes)) + ">";
      r[nombre] = bytes;
    }
  }
  return r;
}

std::vector<std::string> Temporales(const fs::path& carpeta) {
  std::vector<std::string> r;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(carpeta, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->path().filename().string().find(".tmp") != std::string::npos)
      r.push_back(fs::relative(it->path(), carpeta).string());
  return r;
}

bool UnaLinea(const std::string& texto) {
  return !texto.empty() && texto.find('\n') == texto.size() - 1;
}

os::Resultado Programa(const std::string& programa, const std::vector<std::string>& argumentos, const fs::path& carpeta,
                       std::chrono::seconds limite) {
  os::Opciones o;
  o.carpeta = carpeta;
  o.capturarSalida = o.capturarErrores = true;
  o.limite = limite;
  return os::Ejecutar(programa, argumentos, o);
}

namespace {

constexpr uid_t kNadie = 65534;

void EscribirTodo(int fd, const std::string& t) {
  for (size_t hecho = 0; hecho < t.size();) {
    const ssize_t n = ::write(fd, t.data() + hecho, t.size() - hecho);
    if (n <= 0) return;
    hecho += static_cast<size_t>(n);
  }
}

// A result as text and back, for the child that runs without privileges.
std::string Texto(const os::Resultado& r) {
  std::string t;
  for (const std::string* s : {&r.salida, &r.errores, &r.error}) t += std::to_string(s->size()) + "\n" + *s;
  return t + std::to_string(static_cast<int>(r.fin)) + " " + std::to_string(r.codigo) + " " + std::to_string(r.senal);
}

os::Resultado DeTexto(const std::string& t) {
  os::Resultado r;
  std::istringstream s(t);
  for (std::string* campo : {&r.salida, &r.errores, &r.error}) {
    size_t n = 0;
    s >> n;
    s.get();
    campo->resize(n);
    s.read(campo->data(), static_cast<std::streamsize>(n));
  }
  int fin = static_cast<int>(os::Fin::NoIniciado);
  s >> fin >> r.codigo >> r.senal;
  r.fin = static_cast<os::Fin>(fin);
  return r;
}

}  // namespace

os::Resultado SinPrivilegios(const std::string& programa, const std::vector<std::string>& argumentos,
                             const fs::path& carpeta, std::chrono::seconds limite) {
  if (::geteuid() != 0) return Programa(programa, argumentos, carpeta, limite);
  auto darAlUsuario = [](const fs::path& c) {
    ::lchown(c.c_str(), kNadie, kNadie);
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(c)) ::lchown(e.path().c_str(), kNadie, kNadie);
  };
  darAlUsuario(carpeta);
  // A program outside `carpeta` runs from a copy that user can reach (the
  // build may lie in a folder only root enters).
  std::string ejecutable = programa;
  std::optional<CarpetaTemporal> aparte;
  if (fs::relative(fs::absolute(programa), fs::absolute(carpeta)).string().rfind("..", 0) == 0) {
    aparte.emplace();
    ejecutable = (aparte->ruta() / fs::path(programa).filename()).string();
    fs::copy_file(programa, ejecutable);
    darAlUsuario(aparte->ruta());
  }
  int tubo[2];
  if (::pipe(tubo) != 0) throw std::runtime_error("pipe");
  const pid_t hijo = ::fork();
  if (hijo < 0) throw std::runtime_error("fork");
  if (hijo == 0) {
    ::close(tubo[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNadie) != 0 || ::setuid(kNadie) != 0) ::_exit(2);
    EscribirTodo(tubo[1], Texto(Programa(ejecutable, argumentos, carpeta, limite)));
    ::_exit(0);
  }
  ::close(tubo[1]);
  std::string t;
  char buf[65536];
  for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    t.append(buf, static_cast<size_t>(n));
  }
  ::close(tubo[0]);
  int estado = 0;
  ::waitpid(hijo, &estado, 0);
  if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) throw std::runtime_error("no se pudo dejar de ser root");
  return DeTexto(t);
}

Detenido DetenidoAlEscribir(const std::string& programa, const std::vector<std::string>& argumentos,
                            const fs::path& carpeta) {
  Detenido d;
  const int aviso = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (aviso < 0 || ::inotify_add_watch(aviso, carpeta.c_str(), IN_CREATE) < 0) throw std::runtime_error("inotify");
  std::vector<std::string> textos{programa};
  textos.insert(textos.end(), argumentos.begin(), argumentos.end());
  std::vector<char*> argv;
  for (std::string& t : textos) argv.push_back(t.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addchdir_np(&acciones, carpeta.c_str());
  posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int fallo = ::posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acciones);
  if (fallo != 0) throw std::runtime_error("posix_spawn");
  int estado = 0;
  for (;;) {
    if (::waitpid(pid, &estado, WNOHANG) == pid) break;
    pollfd p{aviso, POLLIN, 0};
    if (::poll(&p, 1, 10) <= 0) continue;
    alignas(inotify_event) char buf[4096];
    const ssize_t n = ::read(aviso, buf, sizeof buf);
    for (ssize_t i = 0; i < n && !d.detenido;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buf + i);
      if (e->len > 0 && std::string(e->name).find(".tmp") != std::string::npos) {
        ::kill(pid, SIGTERM);
        d.detenido = true;
      }
      i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
    }
    if (d.detenido) {
      ::waitpid(pid, &estado, 0);
      break;
    }
  }
  ::close(aviso);
  if (WIFEXITED(estado)) {
    d.r.fin = os::Fin::Terminado;
    d.r.codigo = WEXITSTATUS(estado);
  } else if (WIFSIGNALED(estado)) {
    d.r.fin = os::Fin::Senal;
    d.r.senal = WTERMSIG(estado);
  }
  return d;
}

void CrearTuberia(const fs::path& ruta) {
  if (::mkfifo(ruta.c_str(), 0644) != 0) throw std::runtime_error("mkfifo " + ruta.string());
}

void CrearSocket(const fs::path& ruta) {
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un dir{};
  dir.sun_family = AF_UNIX;
  const std::string t = ruta.string();
  if (s < 0 || t.size() >= sizeof dir.sun_path) throw std::runtime_error("socket " + t);
  t.copy(dir.sun_path, t.size());
  const bool hecho = ::bind(s, reinterpret_cast<const sockaddr*>(&dir), sizeof dir) == 0;
  ::close(s);
  if (!hecho) throw std::runtime_error("bind " + t);
}

std::vector<EntradaQueNoSeLee> EntradasQueNoSeLeen(const fs::path& carpeta, const std::string& contenido) {
  CrearTuberia(carpeta / "tuberia.xml");
  fs::create_symlink("tuberia.xml", carpeta / "enlace_tuberia.xml");
  CrearSocket(carpeta / "socket.xml");
  Escribir(carpeta / "vacio.xml", "");
  Escribir(carpeta / "ilegible.xml", contenido);
  fs::permissions(carpeta / "ilegible.xml", fs::perms::none);
  return {
      {"tubería", "tuberia.xml", Motivo::Especial, "una tubería (FIFO)"},
      {"enlace a una tubería", "enlace_tuberia.xml", Motivo::Especial, "una tubería (FIFO)"},
      {"socket", "socket.xml", Motivo::Especial, "un socket"},
      {"dispositivo", "/dev/null", Motivo::Especial, "un dispositivo"},
      {"vacío", "vacio.xml", Motivo::Vacia, ""},
      {"sin permiso de lectura", "ilegible.xml", Motivo::NoSeLee, "permiso denegado"},
  };
}

std::vector<std::pair<std::string, std::string>> SalidasQueNoSonArchivos(const fs::path& carpeta) {
  CrearTuberia(carpeta / "salida_tuberia.xml");
  fs::create_symlink("salida_tuberia.xml", carpeta / "salida_enlace.xml");
  CrearSocket(carpeta / "salida_socket.xml");
  return {{"salida_tuberia.xml", "una tubería (FIFO)"},
          {"salida_enlace.xml", "una tubería (FIFO)"},
          {"salida_socket.xml", "un socket"},
          {"/dev/null", "un dispositivo"}};
}

os::Resultado Probar(const EntradaQueNoSeLee& caso, const std::string& programa,
                     const std::vector<std::string>& argumentos, const fs::path& carpeta) {
  const std::chrono::seconds limite(30);
  return caso.motivo == Motivo::NoSeLee ? SinPrivilegios(programa, argumentos, carpeta, limite)
                                        : Programa(programa, argumentos, carpeta, limite);
}

SalidasQueNoSeEscriben::SalidasQueNoSeEscriben(const fs::path& carpeta, const std::string& nombre) {
  const fs::path ro = carpeta / "solo_lectura";
  fs::create_directories(ro);
  fs::permissions(ro, fs::perms(0555));
  casos_.push_back({"carpeta de solo lectura", "solo_lectura/" + nombre, rtl::DescripcionError(EACCES), true});
  const fs::path lleno = carpeta / "lleno";
  fs::create_directories(lleno);
  if (::geteuid() != 0) {
    sinDisco_ = "sin disco lleno: montar un tmpfs pide ser root";
    return;
  }
  if (::mount("tmpfs", lleno.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0777") != 0) {
    sinDisco_ = "sin disco lleno: no se pudo montar un tmpfs (" + rtl::DescripcionError(errno) + ")";
    return;
  }
  montado_ = lleno;
  // Filled to the last block.
  const int fd = ::open((lleno / "relleno").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::string bloque(4096, 'x');
  while (fd >= 0 && ::write(fd, bloque.data(), bloque.size()) > 0) {
  }
  for (int i = 0; fd >= 0 && i < 4096 && ::write(fd, "x", 1) == 1; ++i) {
  }
  if (fd >= 0) ::close(fd);
  casos_.push_back({"disco lleno", "lleno/" + nombre, rtl::DescripcionError(ENOSPC), false});
}

SalidasQueNoSeEscriben::~SalidasQueNoSeEscriben() {
  if (!montado_.empty()) ::umount2(montado_.c_str(), MNT_DETACH);
}

os::Resultado SalidasQueNoSeEscriben::Probar(const SalidaQueNoSeEscribe& caso, const std::string& programa,
                                             const std::vector<std::string>& argumentos, const fs::path& carpeta) {
  return caso.sinPrivilegios ? SinPrivilegios(programa, argumentos, carpeta)
                             : Programa(programa, argumentos, carpeta, std::chrono::seconds(60));
}

ArchivadorEnElPath::ArchivadorEnElPath(const fs::path& carpeta, const std::string& guion) : ruta_(carpeta / "7za") {
  fs::create_directories(carpeta);
  Escribir(ruta_, "#!/bin/sh\n" + guion + "\n");
  fs::permissions(ruta_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
  const char* path = std::getenv("PATH");
  path_ = path ? path : "";
  ::setenv("PATH", (carpeta.string() + ":" + path_).c_str(), 1);
}

ArchivadorEnElPath::~ArchivadorEnElPath() { ::setenv("PATH", path_.c_str(), 1); }

std::vector<std::string> ProgramasDelBin() {
  std::vector<std::string> r;
  for (const fs::directory_entry& e : fs::directory_iterator(PV_BIN_DIR)) {
    struct stat st {};
    if (::stat(e.path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0)
      r.push_back(e.path().filename().string());
  }
  std::sort(r.begin(), r.end());
  return r;
}

void ProgramasAlLado(const fs::path& carpeta) {
  for (const std::string& nombre : ProgramasDelBin()) {
    const fs::path aqui = carpeta / nombre;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(aqui, ec))) fs::copy_file(fs::path(PV_BIN_DIR) / nombre, aqui);
  }
}

os::Resultado DelPrograma(const std::string& nombre, const std::vector<std::string>& argumentos,
                          const fs::path& carpeta) {
  return Programa((fs::path(PV_BIN_DIR) / nombre).string(), argumentos, carpeta);
}

fs::path CopiaDelPrograma(const std::string& nombre, const fs::path& carpeta) {
  const fs::path copia = carpeta / nombre;
  fs::copy_file(fs::path(PV_BIN_DIR) / nombre, copia);
  return copia;
}

os::Resultado SieteZip(const std::vector<std::string>& argumentos) { return Programa("7za", argumentos); }

std::vector<std::string> ContenidoPaquete(const fs::path& paquete) {
  std::vector<std::string> nombres;
  os::Resultado r = SieteZip({"l", "-slt", paquete.string()});
  std::istringstream s(r.salida);
  bool enLista = false;
  for (std::string linea; std::getline(s, linea);) {
    if (linea.rfind("----------", 0) == 0) enLista = true;
    if (enLista && linea.rfind("Path = ", 0) == 0) nombres.push_back(linea.substr(7));
  }
  std::sort(nombres.begin(), nombres.end());
  return nombres;
}

std::vector<ProgramaComoSalida> ProgramasComoSalida(const fs::path& carpeta, const ArchivadorEnElPath& archivador,
                                                    const std::vector<std::string>& fuera, const std::string& rodeo) {
  ProgramasAlLado(carpeta);
  fs::create_symlink(archivador.Ruta(), carpeta / "siete");
  // Debian's layout: the 7za of PATH is a script that runs the archiver.
  const fs::path binario = carpeta / "lib7za" / "7za";
  fs::create_directories(binario.parent_path());
  fs::copy_file(archivador.Ruta(), binario);
  Escribir(archivador.Ruta(), "#! /bin/sh\nexec " + binario.string() + " \"$@\"\n");
  std::vector<ProgramaComoSalida> r = {{archivador.Ruta().string(), "el archivador 7za"},
                                       {"siete", "el archivador 7za"},
                                       {rodeo + "bin7za/7za", "el archivador 7za"},
                                       {binario.string(), "el archivador 7za"},
                                       {rodeo + "lib7za/7za", "el archivador 7za"}};
  // The converter's template beside the programs, unless the converter is
  // the program run (which names it its own).
  if (std::find(fuera.begin(), fuera.end(), "vorda2EPCv3") == fuera.end()) {
    std::error_code ec;
    if (!fs::exists(carpeta / "EPC_base.xml", ec)) fs::copy_file(fs::path(PV_BIN_DIR) / "EPC_base.xml", carpeta / "EPC_base.xml");
    r.push_back({"EPC_base.xml", "la plantilla EPC_base.xml de vorda2EPCv3"});
    r.push_back({rodeo + "EPC_base.xml", "la plantilla EPC_base.xml de vorda2EPCv3"});
  }
  for (const std::string& p : ProgramasDelBin())
    if (std::find(fuera.begin(), fuera.end(), p) == fuera.end()) {
      r.push_back({p, "el programa " + p + " de la carpeta del programa"});
      r.push_back({rodeo + p, "el programa " + p + " de la carpeta del programa"});
    }
  return r;
}

}  // namespace prueba
