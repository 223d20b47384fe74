#pragma once
// Fixture of the main-window tests: a temporary copy of the program folder
// (tables, certifier file and weather years of the build), the program
// pointed at it, and a fresh main window for each test. Messages go to a
// RecordingHost.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/engine/motor.h"
#include "app/ui/main/form1.h"
#include "common/xml/xml.h"
#include "platform/rtl/rutas.h"
#include "platform/ui/prueba/arnes.h"

namespace principal::prueba {

namespace fs = std::filesystem;

// A copy of <build>/bin with what the main window reads.
inline fs::path CopiarCarpetaPrograma(const std::string& nombre, bool conCapitales = true,
                                      bool conCertificador = true) {
  const fs::path origen = PV_BIN_DIR;
  const fs::path destino = fs::temp_directory_path() / ("pv_ventana_principal_" + nombre + "_" + std::to_string(::getpid()));
  fs::remove_all(destino);
  fs::create_directories(destino / "database");
  fs::create_directories(destino / "proyectos");
  for (const char* f : {"Capitales.xml", "ZONACLIMATICATEMPYRAD.xml", "Certificador.xml"}) {
    if (!conCapitales && std::string(f) == "Capitales.xml") continue;
    if (!conCertificador && std::string(f) == "Certificador.xml") continue;
    if (fs::exists(origen / "database" / f)) fs::copy_file(origen / "database" / f, destino / "database" / f);
  }
  if (fs::exists(origen / "databaseCTE"))
    fs::copy(origen / "databaseCTE", destino / "databaseCTE", fs::copy_options::recursive);
  return destino;
}

// A copy of the whole of <build>/bin (every table, weather year, template
// and picture) with an empty "proyectos", made on first use and removed at
// exit; empty when the build has not laid the data out.
inline const fs::path& CarpetaCompletaDelPrograma() {
  static const fs::path carpeta = [] {
    const fs::path origen = PV_BIN_DIR;
    if (!fs::exists(origen / "database" / "Certificador.xml") || !fs::exists(origen / "databaseCTE")) return fs::path();
    const fs::path c = fs::temp_directory_path() / ("pv_programa_completo_" + std::to_string(::getpid()));
    fs::remove_all(c);
    fs::create_directories(c / "proyectos");
    for (const char* d : {"database", "databaseCTE", "bmp"})
      if (fs::exists(origen / d)) fs::copy(origen / d, c / d, fs::copy_options::recursive);
    static struct Borrar {
      fs::path c;
      ~Borrar() {
        std::error_code ec;
        fs::remove_all(c, ec);
      }
    } borrar{c};
    return c;
  }();
  return carpeta;
}

inline bool HayDatosDePrograma() {
  const fs::path origen = PV_BIN_DIR;
  return fs::exists(origen / "database" / "Capitales.xml") && fs::exists(origen / "database" / "ZONACLIMATICATEMPYRAD.xml") &&
         fs::exists(origen / "databaseCTE" / "ZonaB3.met");
}

class VentanaPrincipalTest : public ui::prueba::PruebaVentanas {
 protected:
  static void SetUpTestSuite() {
    if (HayDatosDePrograma()) carpeta_ = CopiarCarpetaPrograma("comun");
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    if (!carpeta_.empty()) fs::remove_all(carpeta_, ec);
  }

  void SetUp() override {
    ASSERT_FALSE(carpeta_.empty()) << "Faltan las tablas de datos en " << PV_BIN_DIR
                                   << ": la construcción debe generar la carpeta del programa (datos)";
    Abrir(carpeta_);
  }
  void TearDown() override {
    form.reset();
    InstalarPasosProyecto({});
    for (auto v : {VentanaRuteada::DefEdificio, VentanaRuteada::TEquipos, VentanaRuteada::ResultadosT,
                   VentanaRuteada::HE1})
      RegistrarVentanaRuteada(v, nullptr);
  }

  void Abrir(const fs::path& carpeta) {
    form.reset();
    rtl::FijarCarpetaPrograma(carpeta);
    CarpetaProgramaGlobal = carpeta.string();
    form = std::make_unique<TForm1>();
  }

  Edificio& Activo() { return *form->Gestor->activo; }

  // Shows the window on a page of the "Titulo" tab, so that its controls
  // can take the focus as the user's clicks and keys need.
  void Ver(ui::TTabSheet* pagina) {
    if (!form->Visible()) form->Show();
    form->Panel44->Hide();
    form->PageControl1->SetActivePage(form->TSTituloAutor);
    form->PageControl3->SetActivePage(pagina);
  }

  // Makes the active building pass the project check: floors, habitable
  // floor and volume in proportion, and a construction for the ground floor.
  void EdificioCorrecto(bool conAcs = true) {
    Edificio& e = Activo();
    Recinto& r = *e.GetRecinto(0);
    r.Suelo_habitable_m2 = 100;
    r.Volumen_total_m3 = 300;
    r.Suelo_al_terreno_m2[0] = 100;
    e.GetComposicion(31)->U = 0.5f;
    if (conAcs) {
      auto* s = new SistemaResidencial("ACS1", 100, 0, 0, "ACS");
      Instalaciones ins;
      ins.NEquipos = 1;
      ins.Seleccion = "1 Caldera";
      ins.Distribucion = "Directo";
      ins.Alimentacion = "Alimentación agua red";
      s->AnadirInstalaciones(ins);
      e.AnadirSistemaResidencial(s);
    }
  }

  std::vector<std::string> Textos() const { return host.Textos(); }

  static fs::path carpeta_;
  std::unique_ptr<TForm1> form;
};

inline fs::path VentanaPrincipalTest::carpeta_;

// A main window over a copy of the whole program folder, with the engine
// installed so that its buildings certify; NuevaVentana gives a fresh one
// (a new project), shown without its cover.
class VentanaQueCertifica : public ui::prueba::PruebaVentanas {
 protected:
  void SetUp() override {
    carpeta = CarpetaCompletaDelPrograma();
    ASSERT_FALSE(carpeta.empty()) << "Faltan las tablas de datos en " << PV_BIN_DIR;
  }
  void TearDown() override { form.reset(); }

  void NuevaVentana() {
    form.reset();
    rtl::FijarCarpetaPrograma(carpeta);
    CarpetaProgramaGlobal = carpeta.string();
    form = std::make_unique<TForm1>();
    form->Show();
    form->Panel44->Hide();
    host.Limpiar();
  }

  fs::path carpeta;
  MotorCalculoActual motor;
  std::unique_ptr<TForm1> form;
};

// A leaf of the first building of a project file ("" when absent).
inline std::string Guardado(const fs::path& fichero, const char* hoja) {
  XMLNode raiz = XMLNode::openFileHelper(fichero.string().c_str(), "DatosEnergeticosDelEdificio");
  const char* v = raiz.getChildNode("DatosPersonalizados")
                      .getChildNode("Vorda")
                      .getChildNode("Datos_Generales")
                      .getChildNode(hoja)
                      .getAttribute("name");
  return v ? v : "";
}

// True when the text holds the parts one after the other.
inline bool EnOrden(const std::string& texto, std::initializer_list<std::string> partes) {
  std::size_t desde = 0;
  for (const std::string& p : partes) {
    const std::size_t i = texto.find(p, desde);
    if (i == std::string::npos) return false;
    desde = i + p.size();
  }
  return true;
}

}  // namespace principal::prueba
