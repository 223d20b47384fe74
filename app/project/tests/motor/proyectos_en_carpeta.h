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
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/model/ventana_principal.h"
#include "app/project/abrir.h"
#include "app/project/escritor/fuente_resultados.h"
#include "app/project/escritor/guardar.h"
#include "app/project/lectores_del_programa.h"
#include "app/project/operaciones_ventana.h"
#include "platform/os/procesos.h"
#include "platform/rtl/rutas.h"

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

  // Every weather year of the build in the test's folder, for projects of
  // any place.
  void CopiarTodosLosClimas() {
    for (const auto& t : std::filesystem::directory_iterator(CarpetaProgramaConstruida() / "databaseCTE"))
      if (t.is_regular_file()) {
        ASSERT_TRUE(CopiarDeLaConstruccion("databaseCTE/" + t.path().filename().string()));
      }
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

// Projects certified and saved as the program does: the program and data
// folders the test's, and what the writer takes from the main window (the
// certificate's date, one cadastral row).
class GuardadosDelPrograma : public ProyectosEnCarpeta {
 protected:
  void SetUp() override {
    ProyectosEnCarpeta::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    rtl::FijarCarpetaPrograma(Carpeta());
    rtl::FijarRaizDatos(Carpeta());
    Ventana().PonerTexto("DateTimePicker1", "03/02/2026");
    Ventana().PonerFilas("SGCatastro", 1);
  }
  ~GuardadosDelPrograma() override { rtl::FijarCarpetaPrograma(rtl::CarpetaEjecutable()); }

  std::filesystem::path Proyecto(const std::string& nombre) { return Carpeta() / "proyectos" / nombre; }

  // Every building certified, "Viejo" active before and after.
  void Certificar() {
    ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
    host.Limpiar();
    Certificacion certificacion;
    ASSERT_EQ(certificacion.CertificarVariantes(), Certificacion::Resultado::Completa)
        << ::testing::PrintToString(host.Textos());
    ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
  }

  // Saved from the results window, whose source is registered.
  std::string GuardarCertificado(const std::filesystem::path& fichero) {
    RegistroFuenteResultados ventanaDeResultados;
    host.Limpiar();
    EXPECT_TRUE(TGuardar().GuardarProyectoXML(fichero.string())) << ::testing::PrintToString(host.Textos());
    return Leer(fichero);
  }

  // Saved as the main window saves: no results window, so no source registered.
  std::string GuardarComoLaVentanaPrincipal(const std::filesystem::path& fichero) {
    EXPECT_EQ(FuenteResultadosRegistrada(), nullptr);
    host.Limpiar();
    EXPECT_TRUE(TGuardar().GuardarProyectoXML(fichero.string())) << ::testing::PrintToString(host.Textos());
    return Leer(fichero);
  }
};

}  // namespace prueba
