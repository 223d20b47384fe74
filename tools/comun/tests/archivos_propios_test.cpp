// What the console programs say of an input they cannot read, for each kind
// of path on disk.

#include "tools/comun/archivos_propios.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

class PorQueNoSeLee : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta_ = fs::temp_directory_path() / ("archivos_propios_" + std::to_string(::getpid()));
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
  }
  void TearDown() override { fs::remove_all(carpeta_); }
  fs::path Escrito(const char* nombre, const std::string& texto) {
    const fs::path p = carpeta_ / nombre;
    std::ofstream(p, std::ios::binary) << texto;
    return p;
  }
  fs::path carpeta_;
};

TEST_F(PorQueNoSeLee, CadaClaseDeEntradaDiceLoQueEs) {
  const fs::path tuberia = carpeta_ / "tuberia";
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
  struct Caso {
    fs::path ruta;
    bool vaciaVale;
    std::optional<std::string> esperado;
  };
  const std::string xml = "un archivo XML";
  const Caso casos[] = {
      {Escrito("lleno.xml", "<a/>"), false, std::nullopt},
      {carpeta_ / "no_existe.xml", false, std::nullopt},
      {Escrito("vacio.xml", ""), false, "está vacío, no es " + xml},
      {Escrito("vacio_vale.xml", ""), true, std::nullopt},
      {carpeta_, false, "es una carpeta, no " + xml},
      {tuberia, true, "es una tubería (FIFO), no " + xml},
      {"/dev/null", true, "es un dispositivo, no " + xml},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta.string());
    EXPECT_EQ(herramientas::PorQueNoSeLee(herramientas::ComprobarEntrada(c.ruta, c.vaciaVale), xml), c.esperado);
  }
}

TEST_F(PorQueNoSeLee, UnArchivoSinPermisoDiceElMotivo) {
  const fs::path p = Escrito("cerrado.xml", "<a/>");
  ASSERT_EQ(::chmod(p.c_str(), 0), 0);
  if (::access(p.c_str(), R_OK) == 0) GTEST_SKIP() << "quien ejecuta las pruebas lee cualquier archivo";
  EXPECT_EQ(herramientas::PorQueNoSeLee(herramientas::ComprobarEntrada(p), "un archivo XML"),
            "no se puede leer: permiso denegado");
}

}  // namespace
