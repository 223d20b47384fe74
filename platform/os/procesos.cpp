#include "platform/os/procesos.h"

#include <fcntl.h>
#include <pthread.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <cstdlib>
#include <cstring>

#include "platform/rtl/ficheros.h"
#include "platform/rtl/numeros.h"

extern char** environ;

namespace fs = std::filesystem;

namespace os {

namespace {

constexpr size_t kMaxCaptura = size_t{64} << 20;  // beyond this the output is read and dropped

// The program Ejecutar waits for (its process group has the same number).
std::atomic<pid_t> enEspera{0};

std::string Entero(long long n) { return rtl::FormatDecimals(static_cast<long double>(n), 0); }

std::string NoSeInicio(const std::string& programa, const std::string& motivo) {
  return "No se pudo iniciar el programa " + programa + ": " + motivo;
}

bool EsEjecutable(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

// The argument vector for exec: the program name first, then the arguments.
struct Argv {
  std::vector<std::string> textos;
  std::vector<char*> punteros;
  Argv(const std::string& programa, const std::vector<std::string>& argumentos) {
    textos.reserve(argumentos.size() + 1);
    textos.push_back(programa);
    textos.insert(textos.end(), argumentos.begin(), argumentos.end());
    for (std::string& t : textos) punteros.push_back(t.data());
    punteros.push_back(nullptr);
  }
};

// Resolves the program and checks the folder, so that the usual failures get
// a clear message before anything is started.
bool Preparar(const std::string& programa, const fs::path& carpeta, fs::path& ruta, std::string& error) {
  if (programa.empty()) {
    error = NoSeInicio(programa, "no se ha indicado ningún programa");
    return false;
  }
  ruta = BuscarPrograma(programa);
  if (ruta.empty()) {
    error = NoSeInicio(programa, "no se encuentra el programa");
    return false;
  }
  std::error_code ec;
  if (ruta.is_relative()) ruta = fs::absolute(ruta, ec);
  if (!carpeta.empty() && !fs::is_directory(carpeta, ec)) {
    error = NoSeInicio(programa, "no existe la carpeta de trabajo " + carpeta.string());
    return false;
  }
  return true;
}

// Signals a program starts with in their default disposition, whatever this
// program does with them.
constexpr int kSenales[] = {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD, SIGXFSZ, SIGUSR1, SIGUSR2, SIGALRM};

int AbrirPidfd(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

struct Tubo {
  int leer = -1;
  int escribir = -1;
  std::string* destino = nullptr;
  bool Abrir(std::string* d) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    leer = fds[0];
    escribir = fds[1];
    destino = d;
    ::fcntl(leer, F_SETFL, ::fcntl(leer, F_GETFL) | O_NONBLOCK);
    return true;
  }
  void CerrarEscritura() {
    if (escribir >= 0) ::close(escribir);
    escribir = -1;
  }
  void Cerrar() {
    CerrarEscritura();
    if (leer >= 0) ::close(leer);
    leer = -1;
  }
  // Reads what is there; false at the end of the data or on an error.
  bool Leer() {
    char buf[65536];
    for (;;) {
      ssize_t n = ::read(leer, buf, sizeof buf);
      if (n > 0) {
        if (destino->size() < kMaxCaptura) destino->append(buf, static_cast<size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
      Cerrar();
      return false;
    }
  }
  ~Tubo() { Cerrar(); }
};

}  // namespace

fs::path BuscarPrograma(const std::string& programa) {
  if (programa.empty()) return {};
  if (programa.find('/') != std::string::npos) return programa;
  const char* path = std::getenv("PATH");
  std::string_view carpetas = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t i = 0;
  while (i <= carpetas.size()) {
    size_t fin = carpetas.find(':', i);
    if (fin == std::string_view::npos) fin = carpetas.size();
    std::string_view c = carpetas.substr(i, fin - i);
    i = fin + 1;
    fs::path candidato = fs::path(c.empty() ? "." : std::string(c)) / programa;
    if (EsEjecutable(candidato)) return candidato;
  }
  return {};
}

Resultado Ejecutar(const std::string& programa, const std::vector<std::string>& argumentos, const Opciones& opciones) {
  Resultado r;
  fs::path ruta;
  if (!Preparar(programa, opciones.carpeta, ruta, r.error)) return r;

  Tubo salida, errores;
  if ((opciones.capturarSalida && !salida.Abrir(&r.salida)) ||
      (opciones.capturarErrores && !errores.Abrir(&r.errores))) {
    r.error = NoSeInicio(programa, rtl::DescripcionError(errno));
    return r;
  }

  posix_spawn_file_actions_t acciones;
  posix_spawnattr_t atributos;
  posix_spawn_file_actions_init(&acciones);
  posix_spawnattr_init(&atributos);
  posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
  if (salida.escribir >= 0) posix_spawn_file_actions_adddup2(&acciones, salida.escribir, 1);
  if (errores.escribir >= 0) posix_spawn_file_actions_adddup2(&acciones, errores.escribir, 2);
  posix_spawn_file_actions_addclosefrom_np(&acciones, 3);
  if (!opciones.carpeta.empty()) posix_spawn_file_actions_addchdir_np(&acciones, opciones.carpeta.c_str());
  // Its own process group, so that the time limit stops whatever it started.
  sigset_t vacio, porDefecto;
  sigemptyset(&vacio);
  sigemptyset(&porDefecto);
  for (int s : kSenales) sigaddset(&porDefecto, s);
  posix_spawnattr_setsigmask(&atributos, &vacio);
  posix_spawnattr_setsigdefault(&atributos, &porDefecto);
  posix_spawnattr_setpgroup(&atributos, 0);
  posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  Argv argv(programa, argumentos);
  pid_t pid = -1;
  // No signal is handled between the start and the note of the program, so
  // that a handler finds it to stop (the program starts with no signal blocked).
  sigset_t todas, antes;
  sigfillset(&todas);
  ::pthread_sigmask(SIG_BLOCK, &todas, &antes);
  int fallo = ::posix_spawn(&pid, ruta.c_str(), &acciones, &atributos, argv.punteros.data(), environ);
  if (fallo == 0) enEspera.store(pid);
  ::pthread_sigmask(SIG_SETMASK, &antes, nullptr);
  posix_spawn_file_actions_destroy(&acciones);
  posix_spawnattr_destroy(&atributos);
  salida.CerrarEscritura();
  errores.CerrarEscritura();
  if (fallo != 0) {
    r.error = NoSeInicio(programa, fallo == ENOEXEC ? "no es un programa ejecutable" : rtl::DescripcionError(fallo));
    return r;
  }

  using Reloj = std::chrono::steady_clock;
  const bool conLimite = opciones.limite.count() > 0;
  const Reloj::time_point plazo = Reloj::now() + opciones.limite;
  int pidfd = AbrirPidfd(pid);
  int estado = 0;
  bool terminado = false, agotado = false;
  for (;;) {
    pid_t w = ::waitpid(pid, &estado, WNOHANG);
    if (w == pid || (w < 0 && errno == ECHILD)) {
      terminado = true;
      break;
    }
    int espera = -1;
    if (conLimite) {
      auto quedan = std::chrono::ceil<std::chrono::milliseconds>(plazo - Reloj::now()).count();
      if (quedan <= 0) {
        ::kill(-pid, SIGKILL);
        ::kill(pid, SIGKILL);
        agotado = true;
        break;
      }
      espera = static_cast<int>(std::min<long long>(quedan, 1 << 30));
    }
    if (pidfd < 0) espera = espera < 0 ? 10 : std::min(espera, 10);  // no process handle: look again soon
    pollfd fds[3];
    nfds_t n = 0;
    if (pidfd >= 0) fds[n++] = {pidfd, POLLIN, 0};
    if (salida.leer >= 0) fds[n++] = {salida.leer, POLLIN, 0};
    if (errores.leer >= 0) fds[n++] = {errores.leer, POLLIN, 0};
    if (::poll(fds, n, espera) < 0 && errno != EINTR) {
      ::usleep(1000);
      continue;
    }
    if (salida.leer >= 0) salida.Leer();
    if (errores.leer >= 0) errores.Leer();
  }
  if (!terminado) {
    while (::waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
    }
  }
  enEspera.store(0);
  if (pidfd >= 0) ::close(pidfd);
  // Everything the program wrote is in the pipes now; what a process it left
  // running writes later is not waited for.
  if (salida.leer >= 0) salida.Leer();
  if (errores.leer >= 0) errores.Leer();

  if (agotado) {
    r.fin = Fin::TiempoAgotado;
    r.error = "El programa " + programa + " no terminó en " +
              rtl::FormatGeneral(static_cast<long double>(opciones.limite.count()) / 1000) +
              " segundos y se ha detenido";
  } else if (WIFEXITED(estado)) {
    r.fin = Fin::Terminado;
    r.codigo = WEXITSTATUS(estado);
    if (r.codigo != 0) r.error = "El programa " + programa + " terminó con el código " + Entero(r.codigo);
  } else if (WIFSIGNALED(estado)) {
    r.fin = Fin::Senal;
    r.senal = WTERMSIG(estado);
    r.error = "El programa " + programa + " terminó por la señal " + Entero(r.senal);
  }
  return r;
}

void DetenerProgramaEnEspera() noexcept {
  const pid_t pid = enEspera.exchange(0);
  if (pid <= 0) return;
  ::kill(-pid, SIGTERM);
  ::kill(pid, SIGTERM);
  const timespec pausa{0, 50 * 1000 * 1000};
  for (int i = 0; i < 100; ++i) {  // five seconds
    int estado = 0;
    const pid_t w = ::waitpid(pid, &estado, WNOHANG);
    if (w == pid || (w < 0 && errno != EINTR)) return;
    ::nanosleep(&pausa, nullptr);
  }
  ::kill(-pid, SIGKILL);
  ::kill(pid, SIGKILL);
  int estado = 0;
  while (::waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
  }
}

bool Lanzar(const std::string& programa, const std::vector<std::string>& argumentos, std::string* error,
            const fs::path& carpeta) {
  std::string problema;
  fs::path ruta;
  auto fallo = [&](const std::string& texto) {
    if (error) *error = texto;
    return false;
  };
  if (!Preparar(programa, carpeta, ruta, problema)) return fallo(problema);

  // Everything the child processes use is made before fork: after it only
  // async-signal-safe calls are made.
  Argv argv(programa, argumentos);
  std::string rutaTexto = ruta.string();
  std::string carpetaTexto = carpeta.string();
  sigset_t vacio;
  sigemptyset(&vacio);
  int aviso[2];  // the grandchild reports a failed exec through it
  if (::pipe2(aviso, O_CLOEXEC) != 0) return fallo(NoSeInicio(programa, rtl::DescripcionError(errno)));

  pid_t hijo = ::fork();
  if (hijo < 0) {
    int e = errno;
    ::close(aviso[0]);
    ::close(aviso[1]);
    return fallo(NoSeInicio(programa, rtl::DescripcionError(e)));
  }
  if (hijo == 0) {
    ::close(aviso[0]);
    pid_t nieto = ::fork();
    if (nieto < 0) {
      int e = errno;
      (void)!::write(aviso[1], &e, sizeof e);
      ::_exit(1);
    }
    if (nieto > 0) ::_exit(0);  // the grandchild is adopted and reaped by init
    ::setsid();
    struct sigaction porDefecto {};
    porDefecto.sa_handler = SIG_DFL;
    for (int s : kSenales) ::sigaction(s, &porDefecto, nullptr);
    ::sigprocmask(SIG_SETMASK, &vacio, nullptr);
    int nulo = ::open("/dev/null", O_RDWR);
    if (nulo >= 0) {
      ::dup2(nulo, 0);
      ::dup2(nulo, 1);
      ::dup2(nulo, 2);
      if (nulo > 2) ::close(nulo);
    }
#ifdef SYS_close_range
    ::syscall(SYS_close_range, 3U, ~0U, 4U /* CLOSE_RANGE_CLOEXEC */);
#endif
    int e = 0;
    if (!carpetaTexto.empty() && ::chdir(carpetaTexto.c_str()) != 0) e = errno;
    if (e == 0) {
      ::execve(rutaTexto.c_str(), argv.punteros.data(), environ);
      e = errno;
    }
    (void)!::write(aviso[1], &e, sizeof e);
    ::_exit(127);
  }

  ::close(aviso[1]);
  int estado = 0;
  while (::waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {
  }
  int e = 0;
  ssize_t n;
  while ((n = ::read(aviso[0], &e, sizeof e)) < 0 && errno == EINTR) {
  }
  ::close(aviso[0]);
  if (n == static_cast<ssize_t>(sizeof e)) {
    return fallo(NoSeInicio(programa, e == ENOEXEC ? "no es un programa ejecutable" : rtl::DescripcionError(e)));
  }
  return true;
}

bool AbrirDocumento(const fs::path& documento, std::string* error) {
  std::error_code ec;
  if (!fs::exists(documento, ec)) {
    if (error) *error = "No existe el documento " + documento.string();
    return false;
  }
  // An absolute path, so that a name starting with "-" is never an option.
  fs::path absoluta = fs::absolute(documento, ec);
  return Lanzar("xdg-open", {absoluta.string()}, error);
}

}  // namespace os
