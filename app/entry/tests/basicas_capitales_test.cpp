// The province lookups of the capitals table.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/entry/funbas.h"
#include "app/model/ventana_principal.h"
#include "platform/rtl/host.h"

namespace {

namespace fs = std::filesystem;

class Capitales : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta_ = fs::temp_directory_path() / ("pv_capitales_" + std::to_string(::getpid()));
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_ / "database");
    ventana_.CarpetaPrograma = carpeta_.string();
  }
  void TearDown() override { fs::remove_all(carpeta_); }

  void Tabla(const std::string& contenido) {
    std::ofstream(carpeta_ / "database" / "Capitales.xml") << contenido;
  }

  fs::path carpeta_;
  VentanaPrincipal ventana_;
  Form1Actual form_{ventana_};
  rtl::RecordingHost host_;
  rtl::HostActual hostActual_{host_};
};

TEST_F(Capitales, FilaExactaLaUltimaCuenta) {
  Tabla(
      "<CAPITALES><F P=\"Valencia\" C=\"Valencia\" CA=\"Comunitat Valenciana\"/>"
      "<F P=\"Madrid\" C=\"Madrid\" CA=\"Madrid\"/><F P=\"Madrid\" C=\"Madrid\" CA=\"Comunidad de Madrid\"/>"
      "<F P=\"Lugo\" C=\"Lugo\"/></CAPITALES>");
  EXPECT_EQ(FunBas->ComunidadAutonomaDeProvincia("Valencia"), "Comunitat Valenciana");
  EXPECT_EQ(FunBas->CapitalDeProvincia("Valencia"), "Valencia");
  EXPECT_EQ(FunBas->ComunidadAutonomaDeProvincia("Madrid"), "Comunidad de Madrid");
  EXPECT_EQ(FunBas->ComunidadAutonomaDeProvincia("madrid"), "");
  EXPECT_EQ(FunBas->ComunidadAutonomaDeProvincia("Lugo"), "");
  EXPECT_EQ(FunBas->ComunidadAutonomaDeProvincia("Narnia"), "");
  EXPECT_TRUE(host_.mensajes.empty());
}

TEST_F(Capitales, TablaQueFaltaOMalFormada) {
  // Missing: empty text, the parse message once per run.
  EXPECT_EQ(FunBas->ComunidadAutonomaDeProvincia("Madrid"), "");
  EXPECT_EQ(FunBas->CapitalDeProvincia("Madrid"), "");
  ASSERT_EQ(host_.mensajes.size(), 1u);
  EXPECT_EQ(host_.mensajes[0].titulo, "XML Parsing error");
  EXPECT_NE(host_.mensajes[0].texto.find("Capitales.xml"), std::string::npos);

  // With an error slot the caller gets the text and nothing is shown.
  Tabla("<CAPITALES><F P=\"Madrid\"");
  std::string error;
  EXPECT_EQ(FunBas->ComunidadAutonomaDeProvincia("Madrid", &error), "");
  EXPECT_NE(error.find("Capitales.xml"), std::string::npos);
  EXPECT_EQ(host_.mensajes.size(), 1u);
}

}  // namespace
