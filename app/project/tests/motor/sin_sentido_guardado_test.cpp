// The project files that make no sense but open (sin_sentido_casos.h):
// opened, saved and opened again they are the same building, and a second
// save writes the very same file.

#include <gtest/gtest.h>

#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/project/abrir.h"
#include "app/project/escritor/guardar.h"
#include "app/project/lectores_del_programa.h"
#include "app/project/operaciones_ventana.h"
#include "app/project/tests/sin_sentido_casos.h"

namespace {

namespace fs = std::filesystem;

class FicherosSinSentido : public prueba::ConDatosDelPrograma {
 protected:
  FicherosSinSentido() : anteriores_(InstalarLectoresAnteriores(LectoresDelPrograma())) {}
  ~FicherosSinSentido() override { InstalarLectoresAnteriores(anteriores_); }

  void SetUp() override {
    ConDatosDelPrograma::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(CopiarDeLaConstruccion("databaseCTE/ZonaB3.met"));  // the fixture lies in Valencia, B3
    fs::create_directories(Carpeta() / "proyectos");
  }

  // Opens a file as the open command does; the messages of the open.
  std::vector<std::string> Abrir(const fs::path& fichero) {
    host.Limpiar();
    TAbrir abrir(&operaciones_);
    abrir.AbrirProyecto(fichero.string(), "Nuevo");
    EXPECT_TRUE(abrir.Abierto()) << ::testing::PrintToString(host.Textos());
    return host.Textos();
  }

  void Guardar(const fs::path& fichero) {
    host.Limpiar();
    ASSERT_TRUE(TGuardar().GuardarProyectoXML(fichero.string()));
    EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  }

  OperacionesVentanaPrincipal operaciones_;

 private:
  LectoresAnteriores anteriores_;
};

TEST_F(FicherosSinSentido, GuardadosYReabiertosSonIguales) {
  const std::string base = sin_sentido::Base();
  for (const sin_sentido::SinSentido& c : sin_sentido::CasosSinSentido()) {
    if (!c.abre) continue;
    SCOPED_TRACE(c.fichero);
    const fs::path fichero = Carpeta() / "proyectos" / c.fichero;
    prueba::Escribir(fichero, c.cambio(base));
    Abrir(fichero);
    const fs::path primero = Carpeta() / "proyectos" / "primero.xml", segundo = Carpeta() / "proyectos" / "segundo.xml";
    Guardar(primero);
    const std::vector<std::string> reabierto = Abrir(primero);
    Guardar(segundo);
    EXPECT_EQ(prueba::Leer(segundo), prueba::Leer(primero));
    // What was read as it stood is named again; what was taken in its place
    // is now the building's own value and opens without a word.
    for (const std::string& m : reabierto) EXPECT_EQ(m.find("se toma un valor de"), std::string::npos) << m;
  }
}

}  // namespace
