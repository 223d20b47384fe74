#include "platform/rtl/ficheros.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "platform/rtl/tests/carpeta_temporal.h"

namespace fs = std::filesystem;

namespace rtl {
namespace {

using prueba::CarpetaTemporal;

int Entradas(const fs::path& carpeta) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(carpeta)) ++n;
  return n;
}

TEST(LeerFichero, Contenido) {
  CarpetaTemporal dir;
  std::string binario("a\0b\r\n\xFF", 6);
  fs::path f = dir.Fichero("f.bin", binario);
  EXPECT_EQ(LeerFichero(f), binario);
  EXPECT_EQ(LeerFichero(dir.Fichero("vacio", "")), "");
  EXPECT_FALSE(LeerFichero(dir / "no-existe").has_value());
  EXPECT_FALSE(LeerFichero(dir.ruta()).has_value());
}

TEST(EscribirFicheroSeguro, NuevoYReemplazo) {
  CarpetaTemporal dir;
  fs::path f = dir / "Proyecto.xml";
  std::string error;
  ASSERT_TRUE(EscribirFicheroSeguro(f, "uno", &error)) << error;
  EXPECT_EQ(LeerFichero(f), "uno");
  mode_t mascara = ::umask(022);
  ::umask(mascara);
  EXPECT_EQ(fs::status(f).permissions(), static_cast<fs::perms>(0666 & ~mascara));

  fs::permissions(f, static_cast<fs::perms>(0640));
  std::string grande(3 << 20, 'z');
  ASSERT_TRUE(EscribirFicheroSeguro(f, grande, &error)) << error;
  EXPECT_EQ(LeerFichero(f), grande);
  EXPECT_EQ(fs::status(f).permissions(), static_cast<fs::perms>(0640));
  EXPECT_TRUE(EscribirFicheroSeguro(f, ""));
  EXPECT_EQ(LeerFichero(f), "");
  EXPECT_EQ(Entradas(dir.ruta()), 1);  // no temporary file left behind
}

TEST(EscribirFicheroSeguro, EnlaceSeSigue) {
  CarpetaTemporal dir;
  fs::path real = dir.Fichero("real.xml", "viejo");
  fs::create_symlink("real.xml", dir / "enlace.xml");
  ASSERT_TRUE(EscribirFicheroSeguro(dir / "enlace.xml", "nuevo"));
  EXPECT_TRUE(fs::is_symlink(dir / "enlace.xml"));
  EXPECT_EQ(LeerFichero(real), "nuevo");
}

// A work file made afresh: the link, or the second name of a file, is
// replaced, and what it named keeps its bytes.
TEST(EscribirFicheroSeguro, EnlaceSustituido) {
  CarpetaTemporal dir;
  fs::path real = dir.Fichero("real.xml", "viejo");
  fs::create_symlink("real.xml", dir / "enlace.xml");
  fs::create_hard_link(real, dir / "duro.xml");
  for (const char* nombre : {"enlace.xml", "duro.xml"}) {
    ASSERT_TRUE(EscribirFicheroSeguro(dir / nombre, "nuevo", nullptr, Enlace::Sustituir)) << nombre;
    EXPECT_FALSE(fs::is_symlink(dir / nombre));
    EXPECT_EQ(LeerFichero(dir / nombre), "nuevo");
    EXPECT_EQ(LeerFichero(real), "viejo");
  }
  EXPECT_EQ(fs::hard_link_count(real), 1u);
}

// Runs in a child process: a signal stops a write while its temporary file
// and one of the caller's are listed; the handler removes both. Exit code 0
// when the folder holds only what it held before.
extern "C" void BorrarYSalir(int) {
  BorrarTemporales();
  ::_exit(0);
}
void DetenidoConTemporales(const fs::path& carpeta) {
  const fs::path propio = carpeta / ".propio.tmp-1";
  std::ofstream(propio) << "a medias";
  const TemporalListado listado(propio);
  ::signal(SIGXFSZ, BorrarYSalir);
  rlimit lim{4096, 4096};
  ::setrlimit(RLIMIT_FSIZE, &lim);
  EscribirFicheroSeguro(carpeta / "datos.txt", std::string(100000, 'n'));
  std::exit(1);
}

TEST(TemporalListado, LaSenalLosBorra) {
  CarpetaTemporal dir;
  dir.Fichero("datos.txt", "original");
  EXPECT_EXIT(DetenidoConTemporales(dir.ruta()), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(LeerFichero(dir / "datos.txt"), "original");
  EXPECT_EQ(Entradas(dir.ruta()), 1);
}

// A listing ends with its holder: a file no longer listed is not removed.
TEST(TemporalListado, SoloLosListados) {
  CarpetaTemporal dir;
  const fs::path f = dir.Fichero(".f.tmp-2", "x");
  { const TemporalListado listado(f); }
  BorrarTemporales();
  EXPECT_TRUE(fs::exists(f));
  const TemporalListado listado(f);
  BorrarTemporales();
  EXPECT_FALSE(fs::exists(f));
}

TEST(EscribirFicheroSeguro, FallosDejanElDestino) {
  CarpetaTemporal dir;
  fs::path fichero = dir.Fichero("datos.txt", "original");
  dir.Fichero("carpeta/dentro.txt", "dentro");
  struct Caso {
    fs::path ruta;
    const char* motivo;
  };
  const Caso casos[] = {
      {dir / "no-existe/f.xml", "no existe la carpeta o el fichero"},
      {dir / "datos.txt/f.xml", "una parte de la ruta no es una carpeta"},
      {dir / "carpeta", "es una carpeta"},
  };
  for (const Caso& c : casos) {
    std::string error;
    EXPECT_FALSE(EscribirFicheroSeguro(c.ruta, "nuevo", &error)) << c.ruta;
    EXPECT_EQ(error, "No se pudo escribir el fichero " + c.ruta.string() + ": " + c.motivo);
  }
  EXPECT_EQ(LeerFichero(fichero), "original");
  EXPECT_EQ(LeerFichero(dir / "carpeta/dentro.txt"), "dentro");
  EXPECT_EQ(Entradas(dir.ruta()), 2);
  EXPECT_FALSE(EscribirFicheroSeguro(dir / "no-existe/f.xml", "x"));  // no error text asked for
}

// Runs in a child process: with the file size limit at 4 KiB a large write
// fails half way, as when the disk fills up. Exit code 0 when the write was
// reported as failed with the expected message.
void EscribirConLimite(const fs::path& f) {
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit lim{4096, 4096};
  ::setrlimit(RLIMIT_FSIZE, &lim);
  std::string error;
  bool ok = EscribirFicheroSeguro(f, std::string(100000, 'n'), &error);
  bool mensaje = error == "No se pudo escribir el fichero " + f.string() + ": el fichero es demasiado grande";
  std::exit(!ok && mensaje ? 0 : 1);
}

// A write that fails half way leaves the old file whole and no temporary file.
TEST(EscribirFicheroSeguro, EscrituraInterrumpida) {
  CarpetaTemporal dir;
  fs::path f = dir.Fichero("Proyecto.xml", "original");
  EXPECT_EXIT(EscribirConLimite(f), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(LeerFichero(f), "original");
  EXPECT_EQ(Entradas(dir.ruta()), 1);
}

void EscribirSinPermiso(const fs::path& f) {
  if (!prueba::SinPrivilegios()) std::exit(2);
  std::string error;
  bool ok = EscribirFicheroSeguro(f, "nuevo", &error);
  std::exit(!ok && error == "No se pudo escribir el fichero " + f.string() + ": permiso denegado" ? 0 : 1);
}

TEST(EscribirFicheroSeguro, CarpetaDeSoloLectura) {
  CarpetaTemporal dir;
  fs::path f = dir.Fichero("ro/datos.txt", "original");
  fs::permissions(dir.ruta(), static_cast<fs::perms>(0755));
  fs::permissions(dir / "ro", static_cast<fs::perms>(0555));
  fs::permissions(f, static_cast<fs::perms>(0666));
  EXPECT_EXIT(EscribirSinPermiso(f), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(LeerFichero(f), "original");
  EXPECT_EQ(Entradas(dir / "ro"), 1);
}

TEST(DescripcionError, Desconocido) {
  EXPECT_EQ(DescripcionError(EACCES), "permiso denegado");
  EXPECT_EQ(DescripcionError(99999), "error del sistema 99999");
}

}  // namespace
}  // namespace rtl
