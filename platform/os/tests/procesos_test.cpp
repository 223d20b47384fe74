#include "platform/os/procesos.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/rtl/numeros.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace os {
namespace {

const std::string kAyudante = PV_AYUDANTE;

class CarpetaTemporal {
 public:
  CarpetaTemporal() {
    std::string plantilla = (fs::temp_directory_path() / "pv-os-XXXXXX").string();
    if (::mkdtemp(plantilla.data())) ruta = plantilla;
  }
  ~CarpetaTemporal() {
    std::error_code ec;
    fs::remove_all(ruta, ec);
  }
  fs::path ruta;
};

std::vector<std::string> PartesNul(const std::string& s) {
  std::vector<std::string> partes;
  size_t i = 0;
  while (i < s.size()) {
    size_t fin = s.find('\0', i);
    if (fin == std::string::npos) fin = s.size();
    partes.push_back(s.substr(i, fin - i));
    i = fin + 1;
  }
  return partes;
}

// Waits for a file another process writes.
std::optional<std::string> EsperarFichero(const fs::path& f, std::chrono::milliseconds plazo = 10s) {
  auto fin = std::chrono::steady_clock::now() + plazo;
  while (std::chrono::steady_clock::now() < fin) {
    if (fs::exists(f)) {
      std::ifstream in(f, std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      return ss.str();
    }
    std::this_thread::sleep_for(10ms);
  }
  return std::nullopt;
}

// True when this process has no child left, not even a zombie.
bool SinHijos() { return ::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD; }

bool Vivo(pid_t pid) {
  if (::kill(pid, 0) != 0) return false;
  std::ifstream st(fs::path("/proc") / rtl::FormatDecimals(pid, 0) / "stat");
  std::string linea;
  std::getline(st, linea);
  size_t p = linea.rfind(')');
  return p != std::string::npos && p + 2 < linea.size() && linea[p + 2] != 'Z';
}

TEST(Ejecutar, CodigosDeSalida) {
  struct Caso {
    std::string programa;
    std::vector<std::string> argumentos;
    int codigo;
  };
  const Caso casos[] = {
      {"/bin/true", {}, 0}, {"/bin/false", {}, 1},  {"true", {}, 0},
      {kAyudante, {"salir", "3"}, 3}, {kAyudante, {"salir", "255"}, 255},
  };
  for (const Caso& c : casos) {
    Resultado r = Ejecutar(c.programa, c.argumentos);
    EXPECT_EQ(r.fin, Fin::Terminado) << c.programa;
    EXPECT_EQ(r.codigo, c.codigo) << c.programa;
    EXPECT_EQ(r.Correcto(), c.codigo == 0);
    EXPECT_EQ(r.error.empty(), c.codigo == 0) << r.error;
  }
  EXPECT_EQ(Ejecutar("/bin/false", {}).error, "El programa /bin/false terminó con el código 1");
  EXPECT_TRUE(SinHijos());
}

TEST(Ejecutar, ArgumentosLiterales) {
  const std::vector<std::string> argumentos = {
      "eco", "dos palabras", "\"comillas\"", "'simples'", "a;b", "x && y", "$HOME", "`id`", "$(id)", "*",
      "", "barra\\invertida", "ñandú €", "-n", "línea\nnueva", "> f", "| cat"};
  Opciones o;
  o.capturarSalida = true;
  Resultado r = Ejecutar(kAyudante, argumentos, o);
  ASSERT_TRUE(r.Correcto()) << r.error;
  std::vector<std::string> esperado(argumentos.begin() + 1, argumentos.end());
  EXPECT_EQ(PartesNul(r.salida), esperado);

  r = Ejecutar("/bin/echo", {"a;b", "$HOME", "*"}, o);
  ASSERT_TRUE(r.Correcto());
  EXPECT_EQ(r.salida, "a;b $HOME *\n");
}

TEST(Ejecutar, NoIniciadoDistintoDeFallo) {
  CarpetaTemporal dir;
  std::ofstream(dir.ruta / "texto.sh") << "echo hola\n";  // not executable
  fs::path sinShebang = dir.ruta / "sin-cabecera";
  std::ofstream(sinShebang) << "echo hola\n";
  fs::permissions(sinShebang, fs::perms::owner_all);
  struct Caso {
    std::string programa;
    Opciones opciones;
    std::string error;
  };
  Opciones enCarpetaInexistente;
  enCarpetaInexistente.carpeta = dir.ruta / "no-existe";
  const Caso casos[] = {
      {"/no/existe/programa", {}, "No se pudo iniciar el programa /no/existe/programa: no existe la carpeta o el fichero"},
      {"programa-que-no-existe-pv", {}, "No se pudo iniciar el programa programa-que-no-existe-pv: no se encuentra el programa"},
      {(dir.ruta / "texto.sh").string(), {}, "No se pudo iniciar el programa " + (dir.ruta / "texto.sh").string() + ": permiso denegado"},
      {sinShebang.string(), {}, "No se pudo iniciar el programa " + sinShebang.string() + ": no es un programa ejecutable"},
      {"/bin/true", enCarpetaInexistente,
       "No se pudo iniciar el programa /bin/true: no existe la carpeta de trabajo " + (dir.ruta / "no-existe").string()},
      {"", {}, "No se pudo iniciar el programa : no se ha indicado ningún programa"},
  };
  for (const Caso& c : casos) {
    Resultado r = Ejecutar(c.programa, {}, c.opciones);
    EXPECT_EQ(r.fin, Fin::NoIniciado) << c.programa;
    EXPECT_FALSE(r.Correcto());
    EXPECT_EQ(r.error, c.error);
  }
  EXPECT_TRUE(SinHijos());
}

TEST(Ejecutar, LimiteDeTiempo) {
  Opciones o;
  o.limite = 200ms;
  auto inicio = std::chrono::steady_clock::now();
  Resultado r = Ejecutar("/bin/sleep", {"20"}, o);
  auto duracion = std::chrono::steady_clock::now() - inicio;
  EXPECT_EQ(r.fin, Fin::TiempoAgotado);
  EXPECT_FALSE(r.Correcto());
  EXPECT_EQ(r.error, "El programa /bin/sleep no terminó en 0,2 segundos y se ha detenido");
  EXPECT_GE(duracion, 200ms);
  EXPECT_LT(duracion, 5s);
  EXPECT_TRUE(SinHijos());

  // A program that ends in time is not affected by the limit.
  o.limite = 10s;
  r = Ejecutar(kAyudante, {"dormir", "50"}, o);
  EXPECT_TRUE(r.Correcto()) << r.error;
}

TEST(Ejecutar, LimiteDetieneLoQueArranco) {
  Opciones o;
  o.limite = 300ms;
  o.capturarSalida = true;
  // The helper's child keeps the output open; the limit stops it too.
  auto inicio = std::chrono::steady_clock::now();
  Resultado r = Ejecutar(kAyudante, {"familia", "30000"}, o);
  EXPECT_EQ(r.fin, Fin::TiempoAgotado);
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, 5s);
  pid_t nieto = static_cast<pid_t>(std::atol(r.salida.c_str()));
  ASSERT_GT(nieto, 0) << r.salida;
  auto fin = std::chrono::steady_clock::now() + 5s;
  while (Vivo(nieto) && std::chrono::steady_clock::now() < fin) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(Vivo(nieto));
}

// Runs in a child process: while Ejecutar waits for a shell whose own child
// sleeps, a signal's handler stops both. Exit code 0 when Ejecutar was
// waiting and nothing of the group is left.
extern "C" void DetenerYSalir(int) {
  DetenerProgramaEnEspera();
  ::_exit(0);
}
void DetenidoDesdeUnaSenal(const fs::path& pid) {
  ::signal(SIGALRM, DetenerYSalir);
  ::alarm(1);
  Ejecutar("sh", {"-c", "sleep 30 & echo $! > \"$0\"; wait", pid.string()});
  std::exit(1);
}

TEST(DetenerProgramaEnEspera, DesdeElManejadorDeUnaSenal) {
  CarpetaTemporal dir;
  const fs::path pid = dir.ruta / "pid";
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_EXIT(DetenidoDesdeUnaSenal(pid), ::testing::ExitedWithCode(0), "");
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, 5s);
  std::ifstream f(pid);
  pid_t dormido = 0;
  f >> dormido;
  ASSERT_GT(dormido, 0);
  auto fin = std::chrono::steady_clock::now() + 5s;
  while (Vivo(dormido) && std::chrono::steady_clock::now() < fin) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(Vivo(dormido));
  DetenerProgramaEnEspera();  // nothing waited for: nothing happens
}

TEST(Ejecutar, NoEsperaAProcesosQueDejaAtras) {
  Opciones o;
  o.capturarSalida = true;
  auto inicio = std::chrono::steady_clock::now();
  Resultado r = Ejecutar(kAyudante, {"nieto", "20000"}, o);
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, 5s);
  ASSERT_TRUE(r.Correcto()) << r.error;
  pid_t nieto = static_cast<pid_t>(std::atol(r.salida.c_str()));
  ASSERT_GT(nieto, 0);
  ::kill(nieto, SIGKILL);
}

TEST(Ejecutar, Senal) {
  Resultado r = Ejecutar(kAyudante, {"senal"});
  EXPECT_EQ(r.fin, Fin::Senal);
  EXPECT_EQ(r.senal, SIGKILL);
  EXPECT_EQ(r.error, "El programa " + kAyudante + " terminó por la señal 9");
}

TEST(Ejecutar, CarpetaYEntrada) {
  CarpetaTemporal dir;
  Opciones o;
  o.capturarSalida = true;
  o.carpeta = dir.ruta;
  Resultado r = Ejecutar(kAyudante, {"carpeta"}, o);
  ASSERT_TRUE(r.Correcto()) << r.error;
  EXPECT_EQ(fs::path(r.salida), fs::canonical(dir.ruta));

  // A relative program path is taken from this program's folder, not the child's.
  fs::path antes = fs::current_path();
  fs::current_path(fs::path(kAyudante).parent_path());
  r = Ejecutar("./" + fs::path(kAyudante).filename().string(), {"eco", "x"}, o);
  fs::current_path(antes);
  ASSERT_TRUE(r.Correcto()) << r.error;

  r = Ejecutar(kAyudante, {"entrada"}, o);
  EXPECT_EQ(r.salida, "0");
}

TEST(Ejecutar, SalidasGrandes) {
  Opciones o;
  o.capturarSalida = true;
  o.capturarErrores = true;
  o.limite = 30s;
  Resultado r = Ejecutar(kAyudante, {"mucho", "1000000"}, o);
  ASSERT_TRUE(r.Correcto()) << r.error;
  EXPECT_EQ(r.salida, std::string(1000000, 'o'));
  EXPECT_EQ(r.errores, std::string(1000000, 'e'));
}

TEST(Lanzar, SinEsperarYSinZombis) {
  CarpetaTemporal dir;
  fs::path nota = dir.ruta / "nota";
  std::string error;
  ASSERT_TRUE(Lanzar(kAyudante, {"anotar", nota.string(), "a b", "c;d", "$HOME"}, &error)) << error;
  auto contenido = EsperarFichero(nota);
  ASSERT_TRUE(contenido.has_value());
  auto partes = PartesNul(*contenido);
  ASSERT_EQ(partes.size(), 4u);
  EXPECT_NE(std::atol(partes[0].c_str()), static_cast<long>(::getpid()));  // not our child
  EXPECT_EQ(std::vector<std::string>(partes.begin() + 1, partes.end()),
            (std::vector<std::string>{"a b", "c;d", "$HOME"}));
  EXPECT_TRUE(SinHijos());
}

TEST(Lanzar, NoIniciado) {
  CarpetaTemporal dir;
  std::string error;
  EXPECT_FALSE(Lanzar("/no/existe/programa", {}, &error));
  EXPECT_EQ(error, "No se pudo iniciar el programa /no/existe/programa: no existe la carpeta o el fichero");
  std::ofstream(dir.ruta / "texto") << "x\n";
  fs::permissions(dir.ruta / "texto", fs::perms::owner_all);
  EXPECT_FALSE(Lanzar((dir.ruta / "texto").string(), {}, &error));
  EXPECT_EQ(error, "No se pudo iniciar el programa " + (dir.ruta / "texto").string() + ": no es un programa ejecutable");
  EXPECT_FALSE(Lanzar("/bin/true", {}, &error, dir.ruta / "no"));
  EXPECT_TRUE(SinHijos());
}

TEST(Lanzar, EnCarpeta) {
  CarpetaTemporal dir;
  std::string error;
  ASSERT_TRUE(Lanzar(kAyudante, {"anotar", "nota-relativa"}, &error, dir.ruta)) << error;
  EXPECT_TRUE(EsperarFichero(dir.ruta / "nota-relativa").has_value());
}

// Sets an environment variable for the scope of a test.
class Variable {
 public:
  Variable(const char* nombre, const std::string& valor) : nombre_(nombre) {
    if (const char* v = ::getenv(nombre)) antes_ = v;
    ::setenv(nombre, valor.c_str(), 1);
  }
  ~Variable() {
    if (antes_) ::setenv(nombre_, antes_->c_str(), 1);
    else ::unsetenv(nombre_);
  }

 private:
  const char* nombre_;
  std::optional<std::string> antes_;
};

TEST(AbrirDocumento, ConElVisorDelEscritorio) {
  CarpetaTemporal dir;
  fs::create_directory(dir.ruta / "bin");
  fs::create_symlink(kAyudante, dir.ruta / "bin/xdg-open");
  fs::path documento = dir.ruta / "-certificado con espacios;.pdf";
  std::ofstream(documento) << "%PDF";
  Variable path("PATH", (dir.ruta / "bin").string());
  Variable nota("PV_AYUDANTE_NOTA", (dir.ruta / "nota").string());

  std::string error;
  ASSERT_TRUE(AbrirDocumento(documento, &error)) << error;
  auto contenido = EsperarFichero(dir.ruta / "nota");
  ASSERT_TRUE(contenido.has_value());
  auto partes = PartesNul(*contenido);
  ASSERT_EQ(partes.size(), 2u);
  EXPECT_EQ(partes[1], documento.string());

  EXPECT_FALSE(AbrirDocumento(dir.ruta / "no-existe.pdf", &error));
  EXPECT_EQ(error, "No existe el documento " + (dir.ruta / "no-existe.pdf").string());
}

TEST(AbrirDocumento, SinVisor) {
  CarpetaTemporal dir;
  std::ofstream(dir.ruta / "a.pdf") << "%PDF";
  Variable path("PATH", (dir.ruta).string());
  std::string error;
  EXPECT_FALSE(AbrirDocumento(dir.ruta / "a.pdf", &error));
  EXPECT_EQ(error, "No se pudo iniciar el programa xdg-open: no se encuentra el programa");
}

TEST(BuscarPrograma, Path) {
  CarpetaTemporal dir;
  fs::create_symlink(kAyudante, dir.ruta / "mi-programa");
  std::ofstream(dir.ruta / "no-ejecutable") << "x";
  Variable path("PATH", "/no/existe::" + dir.ruta.string());
  EXPECT_EQ(BuscarPrograma("mi-programa"), dir.ruta / "mi-programa");
  EXPECT_TRUE(BuscarPrograma("no-ejecutable").empty());
  EXPECT_EQ(BuscarPrograma("./x/y"), fs::path("./x/y"));
}

}  // namespace
}  // namespace os
