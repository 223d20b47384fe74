#pragma once
// Fixture of the compliance window's tests: a temporary copy of the program
// folder (tables, pictures and the C2 weather year of the build), the
// engine installed, a fresh main window for each test and the compliance
// window registered with its router. Messages go to a RecordingHost.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/motor.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"
#include "app/ui/main/form1.h"
#include "app/ui/results/he1.h"
#include "platform/rtl/ficheros.h"
#include "platform/rtl/rutas.h"
#include "platform/ui/prueba/arnes.h"

namespace he1_prueba {

namespace fs = std::filesystem;

inline fs::path CarpetaConstruida() { return fs::path(PV_BIN_DIR); }

// A copy of <build>/bin with the tables, the cover picture and the C2
// weather year (no other zone: a building of another zone has no weather).
inline fs::path CopiarCarpetaPrograma(const std::string& nombre) {
  const fs::path origen = CarpetaConstruida();
  const fs::path destino = fs::temp_directory_path() / ("pv_he1_" + nombre + "_" + std::to_string(::getpid()));
  fs::remove_all(destino);
  fs::create_directories(destino / "databaseCTE");
  fs::create_directories(destino / "bmp");
  fs::create_directories(destino / "proyectos");
  fs::copy(origen / "database", destino / "database", fs::copy_options::recursive);
  fs::copy_file(origen / "databaseCTE" / "ZonaC2.met", destino / "databaseCTE" / "ZonaC2.met");
  fs::copy_file(origen / "bmp" / "caratulaglobal.bmp", destino / "bmp" / "caratulaglobal.bmp");
  return destino;
}

inline bool HayDatosDePrograma() {
  const fs::path o = CarpetaConstruida();
  for (const char* f : {"database/Klimite.xml", "database/RadJulio.xml", "database/Accesorios.xml",
                        "database/ValorMaximoU.xml", "database/PuentesTermicos.xml", "database/Capitales.xml",
                        "databaseCTE/ZonaC2.met", "bmp/caratulaglobal.bmp"})
    if (!fs::exists(o / f)) return false;
  for (const char* f : proyecto_prueba::kFicherosDelPrograma)
    if (!fs::exists(o / f)) return false;
  return true;
}

// Stored results of a building without a run: the certification passes it
// by, as it passes by any building that holds results.
inline void ResultadosFicticios(Edificio& e, float calefaccion = 20, float refrigeracion = 5) {
  BaseCalculo& b = e.GetCalculo()->Base();
  b.EmisionesTotales = 10;
  b.DemandaCalefaccion[0] = calefaccion;
  b.DemandaRefrigeracion[0] = refrigeracion;
  b.DemandaACSAnual = 15;
  e.MarcarConResultados();
}

class VentanaHE1Test : public ui::prueba::PruebaVentanas {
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
    RegistrarVentanaRuteada(VentanaRuteada::HE1, nullptr);
  }

  void Abrir(const fs::path& carpeta) {
    form.reset();
    rtl::FijarCarpetaPrograma(carpeta);
    CarpetaProgramaGlobal = carpeta.string();
    form = std::make_unique<TForm1>();
    form->Panel44->Hide();
    RegistrarVentanaHE1();
  }

  fs::path Database(const std::string& nombre) const { return fs::path(form->CarpetaPrograma) / "database" / nombre; }

  GestorEdifActivo& Gestor() { return *form->Gestor; }
  Edificio& Edif(const std::string& nombre) { return *form->Gestor->GetEdificio(nombre); }

  // "Viejo" prepared as the program makes it (`perfil` its use) and
  // `mejoras` copies of it with better walls; the main window's list shows
  // them and chooses `elegido` (0 "Base"), whose building is active.
  void Proyecto(int perfil, int mejoras = 0, int elegido = 0) {
    proyecto_prueba::PrepararEdificio(Edif("Viejo"), perfil);
    for (int i = 0; i < mejoras; ++i) {
      ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
      ASSERT_TRUE(Gestor().DuplicarActivo());
    }
    for (int i = 1; i <= mejoras; ++i) proyecto_prueba::MejorarMuros(Edif("Mejora_" + std::to_string(i)), i);
    Elegir(elegido);
    // What the main window said at its start (no weather for its default
    // building) is not the window's.
    host.mensajes.clear();
  }

  // The main window's list shows the project and chooses building `i`.
  void Elegir(int i) {
    form->BotonesEdificios(form->MostrarEdificioBase());
    {
      TForm1::Relleno relleno(*form);
      form->RGEdificio->SetItemIndex(i);
    }
    form->ActivarEdificioElegido();
  }

  // The window as the router creates it for the page "HE1", shown.
  std::unique_ptr<THE1> AbrirVentana() {
    form->PaginaSiguiente = "HE1";
    auto v = std::make_unique<THE1>();
    v->Show();
    return v;
  }

  static fs::path carpeta_;
  MotorCalculoActual motor_;
  std::unique_ptr<TForm1> form;
};

inline fs::path VentanaHE1Test::carpeta_;

}  // namespace he1_prueba
