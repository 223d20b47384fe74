#pragma once
// Tests that open and save projects as the main window does: the program's
// readers installed, its data and the D3 and B3 weather years in the test's
// folder, and a "proyectos" folder for the files written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/project/abrir.h"
#include "app/project/lectores_del_programa.h"
#include "app/project/operaciones_ventana.h"

namespace prueba {

class ProyectosEnCarpeta : public ConDatosDelPrograma {
 protected:
  ProyectosEnCarpeta() : anteriores_(InstalarLectoresAnteriores(LectoresDelPrograma())) {}
  ~ProyectosEnCarpeta() override { InstalarLectoresAnteriores(anteriores_); }

  void SetUp() override {
    ConDatosDelPrograma::SetUp();
    if (IsSkipped()) return;
    for (const char* z : {"databaseCTE/ZonaB3.met", "databaseCTE/ZonaD3.met"}) ASSERT_TRUE(CopiarDeLaConstruccion(z));
    std::filesystem::copy(CarpetaProgramaConstruida() / "database", Carpeta() / "database",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    std::filesystem::create_directories(Carpeta() / "proyectos");
  }

  // Opens a file as the open command does; the messages of the open.
  std::vector<std::string> Abrir(const std::filesystem::path& fichero) {
    host.Limpiar();
    TAbrir abrir(&operaciones_);
    abrir.AbrirProyecto(fichero.string(), "Nuevo");
    EXPECT_TRUE(abrir.Abierto()) << ::testing::PrintToString(host.Textos());
    return host.Textos();
  }

  OperacionesVentanaPrincipal operaciones_;

 private:
  LectoresAnteriores anteriores_;
};

}  // namespace prueba
