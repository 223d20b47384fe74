#pragma once
// Runs of the road's project files as the program opens them: the built
// program folder's tables in the test's folder, and a fixture of the road
// copied there and opened as "Abrir" does.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/project/abrir.h"
#include "app/project/operaciones_ventana.h"

namespace prueba {

class ProyectosDelRecorrido : public Motor {
 protected:
  // Every data table of the program folder, the files a run reads and the
  // weather years `climas`.
  void CopiarDatos(std::initializer_list<const char*> climas) {
    namespace fs = std::filesystem;
    const fs::path origen = CarpetaProgramaConstruida() / "database";
    ASSERT_TRUE(fs::exists(origen / "Capitales.xml")) << "Faltan las tablas de datos en " << origen;
    fs::copy(origen, Carpeta() / "database", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const char* t : proyecto_prueba::kFicherosDelPrograma) ASSERT_TRUE(CopiarDeLaConstruccion(t)) << t;
    for (const char* c : climas) ASSERT_TRUE(CopiarDeLaConstruccion(c)) << c;
  }

  // The road's fixture `fichero` copied into the test's projects (over an
  // earlier copy) and opened, its base building active.
  void AbrirDelRecorrido(const std::string& fichero) {
    namespace fs = std::filesystem;
    const fs::path proyecto = Carpeta() / "proyectos" / fichero;
    fs::create_directories(proyecto.parent_path());
    fs::copy_file(RaizFuentes() / "app/tests/recorrido/fixtures" / fichero, proyecto,
                  fs::copy_options::overwrite_existing);
    TAbrir abrir(&operaciones_);
    abrir.AbrirProyecto(proyecto.string(), "Nuevo");
    ASSERT_TRUE(abrir.Abierto()) << (host.mensajes.empty() ? "" : host.Textos().back());
    ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
  }

 private:
  OperacionesVentanaPrincipal operaciones_;
};

}  // namespace prueba
