#pragma once
// Tests that open and save projects as the main window does: the program's
// readers installed, its data and the D3 and B3 weather years in the test's
// folder, and a "proyectos" folder for the files written.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/engine/nucleo/nucleo_previa.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/model/ventana_principal.h"
#include "app/project/abrir.h"
#include "app/project/escritor/guardar.h"
#include "app/project/lectores_del_programa.h"
#include "app/project/operaciones_ventana.h"
#include "platform/os/procesos.h"

namespace prueba {

// vorda2EPCv3 of the build on a project file, in the project's folder.
inline os::Resultado ConvertirCertificado(const std::filesystem::path& proyecto,
                                          const std::filesystem::path& intercambio) {
  os::Opciones o;
  o.carpeta = proyecto.parent_path();
  o.limite = std::chrono::seconds(120);
  o.capturarErrores = true;
  o.capturarSalida = true;
  return os::Ejecutar((std::filesystem::path(PV_BIN_DIR) / "vorda2EPCv3").string(),
                      {proyecto.string(), intercambio.string()}, o);
}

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

  // Opened as the open command does: the lines its message names, all of
  // them (the message shows the first ones).
  std::vector<std::string> AbrirGuardado(const std::filesystem::path& fichero) {
    host.Limpiar();
    TAbrir abrir(&operaciones_);
    abrir.AbrirProyecto(fichero.string(), "Nuevo");
    EXPECT_TRUE(abrir.Abierto()) << ::testing::PrintToString(host.Textos());
    return abrir.Anotados();
  }

  // A project file of that text opened; the messages of the open.
  std::vector<std::string> AbrirTexto(const std::string& texto) {
    const std::filesystem::path fichero = Carpeta() / "proyectos" / "abierto.xml";
    Escribir(fichero, texto);
    return Abrir(fichero);
  }

  // The open project saved as the save command does: the file's text.
  std::string Guardado() {
    const std::filesystem::path guardado = Carpeta() / "proyectos" / "guardado.xml";
    host.Limpiar();
    EXPECT_TRUE(TGuardar().GuardarProyectoXML(guardado.string()));
    return Leer(guardado);
  }

  // The certifier the exchange file names, in the active building
  // (descriptive: any results stay).
  void NombrarCertificador() {
    Edificio& e = *Form1->Gestor->activo;
    DatosGenerales d = e.GetDatosGenerales();
    d.Certificador_Nombre = "Marta Soler";
    d.Certificador_NIF = "12345678Z";
    d.Certificador_Provincia = "Valencia/València";
    d.Certificador_Localidad = "Valencia";
    d.Certificador_CP = "46003";
    e.SetDatosGenerales(d);
  }

  // Whether a message names the leaf ("Lux: ...") with that reason.
  static bool Nombra(const std::vector<std::string>& mensajes, const std::string& hoja,
                     const std::string& motivo = {}) {
    for (const std::string& m : mensajes)
      if (m.find(hoja + ": ") != std::string::npos && m.find(motivo) != std::string::npos) return true;
    return false;
  }

  // Whether the check before a run of the open building refuses it for that reason.
  bool Rechaza(const std::string& motivo) {
    Edificio& e = *Form1->Gestor->activo;
    e.InvalidarResultados();
    for (const motor::Rechazo& r : motor::RechazosAntesDeCalcular(e))
      if (r.motivo.find(motivo) != std::string::npos) return true;
    return false;
  }

  OperacionesVentanaPrincipal operaciones_;

 private:
  LectoresAnteriores anteriores_;
};

}  // namespace prueba
