#include "platform/rtl/rutas.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/rtl/ficheros.h"
#include "platform/rtl/tests/carpeta_temporal.h"

namespace fs = std::filesystem;

namespace rtl {
namespace {

using prueba::CarpetaTemporal;

class ResolverRutaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Fichero("database/Capitales.xml");
    dir.Fichero("database/Sub/Tabla.TXT");
    dir.Fichero("bmp/imagePlano.jpg");
    dir.Fichero("Dos/abc");
    dir.Fichero("Dos/ABC");
  }
  CarpetaTemporal dir;
};

TEST_F(ResolverRutaTest, Casos) {
  struct Caso {
    const char* relativa;
    const char* esperada;  // relative to the base
  };
  const Caso casos[] = {
      {"\\database\\Capitales.xml", "database/Capitales.xml"},
      {"database\\capitales.XML", "database/Capitales.xml"},
      {"DATABASE/sub\\tabla.txt", "database/Sub/Tabla.TXT"},
      {"\\BMP\\IMAGEPLANO.JPG", "bmp/imagePlano.jpg"},
      // Missing components are kept as written, the rest as found.
      {"\\database\\Nuevo.xml", "database/Nuevo.xml"},
      {"\\Database\\Nueva\\Otra.xml", "database/Nueva/Otra.xml"},
      {"\\proyectos\\Casa.xml", "proyectos/Casa.xml"},
      // Empty, "." and doubled separators.
      {"\\\\database\\.\\\\Capitales.xml", "database/Capitales.xml"},
      {"", ""},
      // Several names differing only in case: the exact one, else the first in order.
      {"Dos\\abc", "Dos/abc"},
      {"Dos\\Abc", "Dos/ABC"},
      // Never outside the base.
      {"..\\..\\etc\\passwd", "etc/passwd"},
      {"database\\..\\..\\bmp\\imageplano.jpg", "bmp/imagePlano.jpg"},
      {"/etc/passwd", "etc/passwd"},
      {"C:\\Archivos\\x.xml", "Archivos/x.xml"},
      {"database\\Capitales.xml\\mas", "database/Capitales.xml/mas"},
  };
  for (const Caso& c : casos) {
    fs::path r = ResolverRuta(dir.ruta(), c.relativa);
    EXPECT_EQ(r, std::string(c.esperada).empty() ? dir.ruta() : dir.ruta() / c.esperada) << c.relativa;
    EXPECT_EQ(r.lexically_relative(dir.ruta()).string().rfind("..", 0), std::string::npos) << c.relativa;
  }
}

TEST_F(ResolverRutaTest, BaseInexistente) {
  fs::path base = dir / "no/existe";
  EXPECT_EQ(ResolverRuta(base, "\\database\\X.xml"), base / "database/X.xml");
}

TEST(CarpetaEjecutable, EsLaDelPrograma) {
  fs::path c = CarpetaEjecutable();
  EXPECT_TRUE(c.is_absolute());
  EXPECT_TRUE(fs::exists(c / "rtl_tests")) << c;
  // It does not depend on the working folder.
  fs::path antes = fs::current_path();
  fs::current_path(fs::temp_directory_path());
  EXPECT_EQ(CarpetaEjecutable(), c);
  fs::current_path(antes);
}

// Restores an environment variable at the end of a test.
class Entorno {
 public:
  explicit Entorno(const char* nombre) : nombre_(nombre) {
    if (const char* v = ::getenv(nombre)) valor_ = v;
  }
  ~Entorno() {
    if (valor_) ::setenv(nombre_, valor_->c_str(), 1);
    else ::unsetenv(nombre_);
  }
  void Poner(const char* v) { ::setenv(nombre_, v, 1); }
  void Quitar() { ::unsetenv(nombre_); }

 private:
  const char* nombre_;
  std::optional<std::string> valor_;
};

TEST(CarpetaDatosUsuario, SegunElEntorno) {
  Entorno xdg("XDG_DATA_HOME"), home("HOME");
  home.Poner("/home/pepe");
  xdg.Poner("/datos/xdg");
  EXPECT_EQ(CarpetaDatosUsuario(), fs::path("/datos/xdg/PVORDAR"));
  xdg.Poner("relativa");  // not absolute: ignored
  EXPECT_EQ(CarpetaDatosUsuario(), fs::path("/home/pepe/.local/share/PVORDAR"));
  xdg.Quitar();
  EXPECT_EQ(CarpetaDatosUsuario(), fs::path("/home/pepe/.local/share/PVORDAR"));
}

class RaizDatosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    instalado.Fichero("database/Capitales.xml", "capitales");
    instalado.Fichero("database/Plantillas/cert.html", "<html>");
    instalado.Fichero("bmp/logo.bmp", "BM");
  }
  void TearDown() override { FijarCarpetaPrograma(CarpetaEjecutable()); }
  CarpetaTemporal instalado, usuario;
};

TEST_F(RaizDatosTest, CarpetaEscribibleSeUsaTalCual) {
  std::string problema;
  EXPECT_EQ(PrepararRaizDatos(instalado.ruta(), true, usuario / "PVORDAR", &problema), instalado.ruta());
  EXPECT_FALSE(fs::exists(usuario / "PVORDAR"));
  EXPECT_TRUE(problema.empty());
  EXPECT_TRUE(CarpetaEscribible(instalado.ruta()));
  EXPECT_FALSE(CarpetaEscribible(instalado / "no-existe"));
  EXPECT_FALSE(CarpetaEscribible(instalado / "database/Capitales.xml"));
}

TEST_F(RaizDatosTest, CopiaDelUsuarioEnElPrimerUso) {
  fs::permissions(instalado / "database/Capitales.xml", fs::perms::owner_read | fs::perms::group_read);
  fs::path raiz = usuario / "PVORDAR";
  std::string problema;
  ASSERT_EQ(PrepararRaizDatos(instalado.ruta(), false, raiz, &problema), raiz) << problema;
  EXPECT_EQ(LeerFichero(raiz / "database/Capitales.xml"), "capitales");
  EXPECT_EQ(LeerFichero(raiz / "database/Plantillas/cert.html"), "<html>");
  EXPECT_TRUE(fs::is_directory(raiz / "proyectos"));
  EXPECT_FALSE(fs::exists(raiz / "bmp"));
  // The copy is writable although the installed table was not.
  EXPECT_NE(fs::status(raiz / "database/Capitales.xml").permissions() & fs::perms::owner_write, fs::perms::none);
  for (const auto& e : fs::directory_iterator(raiz))
    EXPECT_EQ(e.path().filename().string().find("copia"), std::string::npos) << e.path();

  // Later starts keep what the user changed.
  ASSERT_TRUE(EscribirFicheroSeguro(raiz / "database/Capitales.xml", "cambiado"));
  EXPECT_EQ(PrepararRaizDatos(instalado.ruta(), false, raiz), raiz);
  EXPECT_EQ(LeerFichero(raiz / "database/Capitales.xml"), "cambiado");
}

TEST_F(RaizDatosTest, SinCopiaPosibleSeQuedaEnElPrograma) {
  fs::path bloqueo = usuario.Fichero("fichero");
  std::string problema;
  EXPECT_EQ(PrepararRaizDatos(instalado.ruta(), false, bloqueo / "PVORDAR", &problema), instalado.ruta());
  EXPECT_EQ(problema.rfind("No se pudo preparar la carpeta de datos ", 0), 0u) << problema;
}

TEST_F(RaizDatosTest, RutasDeLecturaYEscritura) {
  FijarCarpetaPrograma(instalado.ruta());
  EXPECT_EQ(RaizDatos(), instalado.ruta());  // writable: used as it is
  EXPECT_EQ(RutaEscritura("\\database\\capitales.xml"), instalado / "database/Capitales.xml");

  fs::path raiz = PrepararRaizDatos(instalado.ruta(), false, usuario / "PVORDAR");
  FijarRaizDatos(raiz);
  EXPECT_EQ(RaizDatos(), raiz);
  // Found in the copy.
  EXPECT_EQ(RutaLectura("\\DATABASE\\Capitales.xml"), raiz / "database/Capitales.xml");
  // Only in the installed folder: read from there.
  EXPECT_EQ(RutaLectura("\\bmp\\LOGO.bmp"), instalado / "bmp/logo.bmp");
  // Writes always go to the copy, making the folder when needed.
  fs::path plano = RutaEscritura("\\bmp\\imagePlano.jpg");
  EXPECT_EQ(plano, raiz / "bmp/imagePlano.jpg");
  EXPECT_TRUE(fs::is_directory(raiz / "bmp"));
  EXPECT_EQ(RutaEscritura("\\proyectos\\Casa.xml"), raiz / "proyectos/Casa.xml");

  FijarCarpetaPrograma(instalado.ruta());
  EXPECT_EQ(RaizDatos(), instalado.ruta());
}

// In a child without privileges: the installed folder cannot be written, so
// the data root is the per-user copy.
void RaizSinPermiso(const fs::path& instalado, const fs::path& usuario) {
  if (!prueba::SinPrivilegios()) std::exit(2);
  ::setenv("XDG_DATA_HOME", usuario.c_str(), 1);
  FijarCarpetaPrograma(instalado);
  if (RaizDatos() != usuario / "PVORDAR") std::exit(3);
  if (!ProblemaRaizDatos().empty()) std::exit(4);
  if (LeerFichero(RutaLectura("\\database\\Capitales.xml")) != "capitales") std::exit(5);
  if (RutaLectura("\\database\\Capitales.xml") != usuario / "PVORDAR/database/Capitales.xml") std::exit(6);
  if (!EscribirFicheroSeguro(RutaEscritura("\\proyectos\\Casa.xml"), "casa")) std::exit(7);
  std::exit(0);
}

TEST_F(RaizDatosTest, CarpetaDeSoloLectura) {
  for (const auto& e : fs::recursive_directory_iterator(instalado.ruta()))
    fs::permissions(e.path(), e.is_directory() ? static_cast<fs::perms>(0555) : static_cast<fs::perms>(0444));
  fs::permissions(instalado.ruta(), static_cast<fs::perms>(0555));
  fs::permissions(usuario.ruta(), static_cast<fs::perms>(0777));
  EXPECT_EXIT(RaizSinPermiso(instalado.ruta(), usuario.ruta()), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(LeerFichero(usuario / "PVORDAR/proyectos/Casa.xml"), "casa");
  EXPECT_EQ(LeerFichero(instalado / "database/Capitales.xml"), "capitales");
}

}  // namespace
}  // namespace rtl
