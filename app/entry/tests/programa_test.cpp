// The real program: the executable's command-line check, and a start-up of
// the four real forms on a copy of the program folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <QLibraryInfo>

#include "app/engine/motor.h"
#include "app/entry/programa.h"
#include "app/entry/tfunbas.h"
#include "app/reports/udefinicion.h"
#include "app/ui/building/uedificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/tests/ventana_prueba.h"
#include "platform/os/procesos.h"

namespace fs = std::filesystem;

namespace {

TEST(Programa, TwoArgumentsEndWithOneAfterTheMalUsoBox) {
  const fs::path programa = fs::path(PV_BIN_DIR) / "PVORDAR";
  ASSERT_TRUE(fs::exists(programa)) << programa;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  os::Opciones opciones;
  opciones.capturarErrores = true;
  opciones.limite = std::chrono::seconds(60);
  os::Resultado r = os::Ejecutar(programa.string(), {"a.xml", "b.xml"}, opciones);
  EXPECT_EQ(r.fin, os::Fin::Terminado) << r.error;
  EXPECT_EQ(r.codigo, 1);
  // Without a screen the Qt host writes the box to standard error.
  EXPECT_NE(r.errores.find("AVISO: Mal uso"), std::string::npos) << r.errores;
}

// The real program where Qt's translations are missing: a qt.conf beside a
// link to the executable names a folder that does not exist.
TEST(TraduccionesQt, SinTraduccionesElProgramaArrancaYLoDiceEnLaConsola) {
  const fs::path programa = fs::path(PV_BIN_DIR) / "PVORDAR";
  ASSERT_TRUE(fs::exists(programa)) << programa;
  // In the build tree, on the executable's own disk, so that a hard link works.
  const fs::path carpeta = fs::path(PV_BIN_DIR).parent_path() / ("pv_sin_traducciones_" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  std::error_code ec;
  fs::create_hard_link(programa, carpeta / "PVORDAR", ec);
  if (ec) fs::copy_file(programa, carpeta / "PVORDAR");
  {
    // A qt.conf sets every path it leaves out relative to itself: the plugins stay where Qt has them.
    ui::prueba::AplicacionQt();
    std::ofstream conf(carpeta / "qt.conf");
    conf << "[Paths]\nPrefix=" << QLibraryInfo::path(QLibraryInfo::PrefixPath).toStdString()
         << "\nPlugins=" << QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()
         << "\nTranslations=/no/existe/traducciones\n";
  }
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  os::Opciones opciones;
  opciones.capturarErrores = true;
  opciones.limite = std::chrono::seconds(60);
  const std::string aviso =
      "No se han podido cargar las traducciones de Qt al español (qtbase_es) de la carpeta /no/existe/traducciones";

  // Past the translations to the command-line check and its box.
  os::Resultado r = os::Ejecutar((carpeta / "PVORDAR").string(), {"a.xml", "b.xml"}, opciones);
  EXPECT_EQ(r.fin, os::Fin::Terminado) << r.error;
  EXPECT_EQ(r.codigo, 1);
  EXPECT_NE(r.errores.find(aviso), std::string::npos) << r.errores;
  EXPECT_NE(r.errores.find("AVISO: Mal uso"), std::string::npos) << r.errores;
  EXPECT_LT(r.errores.find(aviso), r.errores.find("AVISO: Mal uso")) << r.errores;

  // With Qt's own folder the translations load without a word.
  r = os::Ejecutar(programa.string(), {"a.xml", "b.xml"}, opciones);
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.errores.find("traducciones"), std::string::npos) << r.errores;
  fs::remove_all(carpeta, ec);
}

class ArranqueReal : public ui::prueba::PruebaVentanas {};

TEST_F(ArranqueReal, TheFourFormsStartOnTheProgramFolderWithViejoActive) {
  if (!principal::prueba::HayDatosDePrograma()) GTEST_SKIP() << "Faltan los datos del programa en " << PV_BIN_DIR;
  const fs::path carpeta = principal::prueba::CopiarCarpetaPrograma("arranque");
  MotorCalculoActual motor;

  std::string orden, activo, pagina;
  bool ventanaInstalada = false;
  FormulariosIniciales f;
  f.principal = [&]() -> std::unique_ptr<ui::TForm> {
    orden += "Form1 ";
    CarpetaProgramaGlobal = DirectorioPrograma;
    auto forma = std::make_unique<TForm1>();
    ventanaInstalada = Form1 == forma.get();
    activo = forma->Gestor->NombreActivo();
    pagina = forma->PageControl1->ActivePage() ? forma->PageControl1->ActivePage()->Name() : "";
    return forma;
  };
  f.funBas = [&]() -> std::unique_ptr<ui::TForm> {
    orden += "FunBas ";
    return std::make_unique<TFunBas>();
  };
  f.definicion = [&]() -> std::unique_ptr<ui::TForm> {
    orden += "FDefinicion ";
    return std::make_unique<TFDefinicion>();
  };
  f.edificio = [&]() -> std::unique_ptr<ui::TForm> {
    orden += "DefEdificio";
    return std::make_unique<TDefEdificio>();
  };
  const char* argv[] = {"PVORDAR", "proyecto.xml"};
  EXPECT_EQ(WinMain(2, argv, f, carpeta.string(), false), 0);
  EXPECT_EQ(orden, "Form1 FunBas FDefinicion DefEdificio");
  EXPECT_TRUE(ventanaInstalada);
  EXPECT_EQ(activo, "Viejo");
  EXPECT_EQ(pagina, "TSTituloAutor");
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(FDefinicion, nullptr);
  EXPECT_EQ(DefEdificio, nullptr);
  for (const auto& m : host.mensajes) ADD_FAILURE() << "Mensaje inesperado: " << m.texto;
  std::error_code ec;
  fs::remove_all(carpeta, ec);
}

}  // namespace
