#pragma once
// Fixture of the results-window tests: a temporary copy of the program
// folder with what a certification reads, the engine installed, a main
// window on that folder and the certified building of the engine's tests
// (100 m2 in zone C2, residential or tertiary). Messages go to a
// RecordingHost.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/motor.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/ui/main/form1.h"
#include "app/ui/main/tests/ventana_prueba.h"
#include "app/ui/results/resultados.h"
#include "platform/rtl/rutas.h"
#include "platform/ui/prueba/arnes.h"

namespace resultados_prueba {

namespace fs = std::filesystem;

// The files of the program folder the tests read.
inline const std::vector<std::string>& FicherosDelPrograma() {
  static const std::vector<std::string> f = [] {
    std::vector<std::string> v = {"database/ZONACLIMATICATEMPYRAD.xml", "database/Certificador.xml",
                                  "databaseCTE/ZonaB3.met", "databaseCTE/ZonaD1.met", "bmp/caratulaglobal.bmp"};
    for (const char* p : proyecto_prueba::kFicherosDelPrograma) v.emplace_back(p);
    return v;
  }();
  return f;
}

inline bool HayDatosDePrograma() {
  for (const std::string& f : FicherosDelPrograma())
    if (!fs::exists(fs::path(PV_BIN_DIR) / f)) return false;
  return true;
}

// A copy of <build>/bin with those files, less the ones in `sin`.
inline fs::path CopiarCarpetaPrograma(const std::string& nombre, const std::vector<std::string>& sin = {}) {
  const fs::path origen = PV_BIN_DIR;
  const fs::path destino =
      fs::temp_directory_path() / ("pv_resultados_" + nombre + "_" + std::to_string(::getpid()));
  fs::remove_all(destino);
  fs::create_directories(destino / "proyectos");
  for (const std::string& f : FicherosDelPrograma()) {
    bool omitir = false;
    for (const std::string& s : sin) omitir = omitir || s == f;
    if (omitir) continue;
    fs::create_directories((destino / f).parent_path());
    fs::copy_file(origen / f, destino / f, fs::copy_options::overwrite_existing);
  }
  return destino;
}

class VentanaResultadosTest : public principal::prueba::VentanaPrincipalTest {
 protected:
  static void SetUpTestSuite() {
    if (HayDatosDePrograma()) carpeta_ = CopiarCarpetaPrograma("comun");
  }

  void SetUp() override {
    VentanaPrincipalTest::SetUp();
    host.Limpiar();
  }
  void TearDown() override {
    ventana.reset();
    VentanaPrincipalTest::TearDown();
    for (int p = 0; p < kNumPaginasResultados; ++p) RegistrarPaginaResultados(static_cast<PaginaResultados>(p), {});
    RegistrarMostrarComparacion(nullptr);
  }

  // A new main window (a new project) on the folder.
  void AbrirPrincipal(const fs::path& carpeta) {
    ventana.reset();
    Abrir(carpeta);
    host.Limpiar();
  }

  GestorEdifActivo& Gestor() { return *form->Gestor; }
  Edificio& Edif(const std::string& nombre) { return *form->Gestor->GetEdificio(nombre); }

  // "Viejo" of use `perfil` and `mejoras` improvements with better walls;
  // the main window's list and buttons as after an open, "Viejo" chosen.
  void Proyecto(int perfil, int mejoras = 0, const std::string& tiposimulacion = "Certificacion") {
    proyecto_prueba::PrepararEdificio(Edif("Viejo"), perfil);
    DatosGenerales d = Edif("Viejo").GetDatosGenerales();
    d.Tiposimulacion = tiposimulacion;
    Edif("Viejo").SetDatosGenerales(d);
    for (int i = 0; i < mejoras; ++i) {
      ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
      ASSERT_TRUE(Gestor().DuplicarActivo());
      Activo().AsegurarCalculo();
    }
    for (int i = 1; i <= mejoras; ++i) proyecto_prueba::MejorarMuros(Edif("Mejora_" + std::to_string(i)), i);
    ListaPrincipal();
  }
  // The main window's building list for the project, "Viejo" active.
  void ListaPrincipal() {
    Gestor().ActivarEdificio("Viejo");
    form->ActualizandoListaEdificios = "Si";
    form->MostrarListaEdificios();
    form->ActualizandoListaEdificios = "No";
    form->BotonesEdificios(Gestor().NumEdificios());
  }

  // Every building holds results (made up), so that a creation's run
  // simulates nothing.
  void ResultadosFingidos() {
    for (const char* n : {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"})
      if (Edificio* e = Gestor().GetEdificio(n)) {
        BaseCalculo b = e->GetCalculo()->Base();
        b.EmisionesTotales = 12;
        b.DemandaCalefaccion[0] = 30;
        b.DemandaACS[0] = 15;
        e->GetCalculo()->Base() = b;
      }
  }

  // Creates the window as the router does (the creation certifies the
  // project); `mostrar` shows it as the router's modal show would.
  TResultadosT& AbrirResultados(const std::string& pagina = "Resultados", bool mostrar = true) {
    form->PaginaSiguiente = pagina;
    ventana = std::make_unique<TResultadosT>();
    if (mostrar) ventana->Show();
    return *ventana;
  }

  // Every result block of the project's buildings, by name.
  std::map<std::string, BaseCalculo> Bloques() {
    std::map<std::string, BaseCalculo> m;
    for (const char* n : {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"})
      if (Edificio* e = Gestor().GetEdificio(n)) m[n] = e->GetCalculo()->Base();
    return m;
  }
  std::map<std::string, DatosGenerales> Generales() {
    std::map<std::string, DatosGenerales> m;
    for (const char* n : {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"})
      if (Edificio* e = Gestor().GetEdificio(n)) m[n] = e->GetDatosGenerales();
    return m;
  }

  MotorCalculoActual motor_;
  std::unique_ptr<TResultadosT> ventana;
};

// The same with the program folder holding every weather year and table,
// and the windows the router opens registered.
class ConProgramaCompleto : public VentanaResultadosTest {
 protected:
  void SetUp() override {
    VentanaResultadosTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(principal::prueba::CarpetaCompletaDelPrograma().empty())
        << "Faltan las tablas de datos en " << PV_BIN_DIR;
    RegistrarVentanaResultados();
  }
};

// The program folder of a picture test (which runs outside the window
// tests' fixture), the engine installed; removed at the end.
class CarpetaDeCaptura {
 public:
  explicit CarpetaDeCaptura(const std::string& nombre) : carpeta_(CopiarCarpetaPrograma(nombre)) {
    rtl::FijarCarpetaPrograma(carpeta_);
    CarpetaProgramaGlobal = carpeta_.string();
  }
  ~CarpetaDeCaptura() {
    std::error_code ec;
    fs::remove_all(carpeta_, ec);
  }
  CarpetaDeCaptura(const CarpetaDeCaptura&) = delete;
  CarpetaDeCaptura& operator=(const CarpetaDeCaptura&) = delete;
  const fs::path& ruta() const { return carpeta_; }

 private:
  fs::path carpeta_;
  MotorCalculoActual motor_;
};

// The results window of a new project whose base building is the certified
// building of use `perfil`, shown at the pictures' size.
struct VentanaDeCaptura {
  explicit VentanaDeCaptura(int perfil = 0) : form(std::make_unique<TForm1>()) {
    proyecto_prueba::PrepararEdificio(*form->Gestor->GetEdificio("Viejo"), perfil);
    r = std::make_unique<TResultadosT>();
    r->SetWindowState(ui::wsNormal);
    r->SetBounds(0, 0, 1280, 900);
    r->Show();
  }
  std::unique_ptr<TForm1> form;
  std::unique_ptr<TResultadosT> r;
};

// The comparison page's charts with their copy and preview buttons.
struct BotonesGrafica {
  ui::TBitBtn* copiar;
  ui::TBitBtn* previa;
  ui::TChart* grafica;
};
inline std::vector<BotonesGrafica> BotonesDeLasGraficasDeComparacion(TResultadosT& r) {
  return {{r.BitBtn42, r.BitBtn43, r.ChartDemandaCale},     {r.BitBtn46, r.BitBtn47, r.ChartDemandaRefri},
          {r.BitBtn44, r.BitBtn45, r.ChartEmisionesCale},   {r.BitBtn48, r.BitBtn49, r.ChartEmisionesRefri},
          {r.BitBtn50, r.BitBtn51, r.ChartEmisionesACS},    {r.BitBtn13, r.BitBtn14, r.ChartEmisionesVent},
          {r.BitBtn52, r.BitBtn53, r.ChartEmisionesTotales}};
}

}  // namespace resultados_prueba
