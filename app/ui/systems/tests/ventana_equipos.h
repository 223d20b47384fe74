#pragma once
// Fixture of the systems-window tests: a temporary copy of the program
// folder (tables, weather years and pictures of the build), a fresh main
// window for each test, and the systems window opened on its active
// building as the router opens it. Messages go to a RecordingHost.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/model/edificio.h"
#include "app/ui/main/form1.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/uequipos.h"
#include "platform/rtl/rutas.h"
#include "platform/ui/prueba/arnes.h"

namespace equipos::prueba {

namespace fs = std::filesystem;

inline bool HayDatosDePrograma() {
  const fs::path origen = PV_BIN_DIR;
  return fs::exists(origen / "database" / "Capitales.xml") && fs::exists(origen / "bmp" / "Equipos") &&
         fs::exists(origen / "bmp" / "Eurovent1.bmp");
}

// A copy of <build>/bin with what the main window and this window read; made
// once per test program.
inline const fs::path& CarpetaPrograma() {
  static const fs::path carpeta = [] {
    const fs::path origen = PV_BIN_DIR;
    const fs::path destino = fs::temp_directory_path() / ("pv_equipos_" + std::to_string(::getpid()));
    fs::remove_all(destino);
    fs::create_directories(destino / "proyectos");
    fs::copy(origen / "database", destino / "database", fs::copy_options::recursive);
    if (fs::exists(origen / "databaseCTE"))
      fs::copy(origen / "databaseCTE", destino / "databaseCTE", fs::copy_options::recursive);
    fs::create_directories(destino / "bmp");
    fs::copy(origen / "bmp" / "Equipos", destino / "bmp" / "Equipos", fs::copy_options::recursive);
    for (const auto& f : fs::directory_iterator(origen / "bmp"))
      if (f.is_regular_file()) fs::copy_file(f.path(), destino / "bmp" / f.path().filename());
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(fs::temp_directory_path() / ("pv_equipos_" + std::to_string(::getpid())), ec);
    });
    return destino;
  }();
  return carpeta;
}

// A system with one installation, appended to the building.
inline Instalaciones& AnadirSistema(Edificio& e, const std::string& servicio, const Instalaciones& ins, float acs = 100,
                                    float calef = 100, float refri = 100, const std::string& nombre = "") {
  auto* s = new SistemaResidencial(nombre.empty() ? servicio : nombre, acs, calef, refri, servicio);
  s->AnadirInstalaciones(ins);
  e.AnadirSistemaResidencial(s);
  return *s->GetInstalaciones(0);
}

inline Instalaciones Instalacion(const std::string& seleccion, const std::string& tipologia = "Individual/Vivienda") {
  Instalaciones i;
  i.Seleccion = seleccion;
  i.TipoInstalacionesG = tipologia;
  i.NEquipos = 1;
  return i;
}

// An installation whose every number lies within its key's range, as the
// program writes them: a store without edits keeps it as it is.
inline Instalaciones InstalacionValida(const std::string& seleccion,
                                       const std::string& tipologia = "Individual/Vivienda") {
  Instalaciones i = Instalacion(seleccion, tipologia);
  i.SeleccionLeida = seleccion;
  i.RendCalor1 = i.RendCalor2 = 0.9f;
  i.RendCalorEst = i.RendFrioEst = i.RendACSEst = 0.9f;
  i.SCOP = 2.65f;
  i.rendVent = 0.6f;
  i.RendSBZ = i.RendGEN1 = i.RendGEN2 = i.RendDEP = i.RendINT = i.RendRET = 0.55f;
  i.controlSBZ = i.controlGEN1 = i.controlGEN2 = i.controlDEP = i.controlINT = i.controlRET = "Cte";
  i.TimpCalor = 50;
  i.TimpFrio = 7;
  i.TimpACS = 55;
  i.TaltaD = 60;
  i.TbajaD = 45;
  i.LD_deposito = 2;
  i.QFrioSen1 = i.QFrioSen2 = 1;
  i.QFrioTot1 = i.QFrioTot2 = 1.4f;
  i.WeFrio1 = i.WeFrio2 = 0.5f;
  i.EfiIntercamb = 75;
  return i;
}

class VentanaEquiposTest : public ui::prueba::PruebaVentanas {
 protected:
  void SetUp() override {
    if (!HayDatosDePrograma()) GTEST_SKIP() << "Faltan las tablas y dibujos en " << PV_BIN_DIR;
    rtl::FijarCarpetaPrograma(CarpetaPrograma());
    CarpetaProgramaGlobal = CarpetaPrograma().string();
    form = std::make_unique<TForm1>();
    form->Panel44->Hide();
    host.Limpiar();
  }
  void TearDown() override {
    ventana.reset();
    form.reset();
    InstalarPasosProyecto({});
    RegistrarVentanaRuteada(VentanaRuteada::TEquipos, nullptr);
  }

  Edificio& Activo() { return *form->Gestor->activo; }

  // Opens a project of tests/fixtures as the main window's open command does.
  void AbrirProyecto(const std::string& fixture) {
    host.FicheroAbrir(std::string(PV_SOURCE_DIR) + "/app/ui/systems/tests/fixtures/" + fixture);
    form->ModoApertura = "Nuevo";
    ASSERT_TRUE(form->CargarProyecto()) << fixture << ": "
                                        << (host.mensajes.empty() ? "" : host.mensajes.back().texto);
    host.Limpiar();
  }

  // Makes the active building pass the project check.
  void EdificioCorrecto() {
    Edificio& e = Activo();
    Recinto& r = *e.GetRecinto(0);
    r.Suelo_habitable_m2 = 100;
    r.Volumen_total_m3 = 300;
    r.Suelo_al_terreno_m2[0] = 100;
    e.GetComposicion(31)->U = 0.5f;
  }

  // The building's default heating power for installation `ins` at `kW`
  // (zone C2's 50 W/m2 over the first zone's floor): the load the emitters'
  // pump of a heating installation carries.
  void CargaDeCalefaccion(const Instalaciones& ins, float kW) {
    Localizacion l = Activo().GetLocalizacion();
    l.ZonaClimatica = "C2";
    Activo().SetLocalizacion(l);
    Recinto& r = *Activo().GetRecinto(0);
    r.Suelo_habitable_m2 = 1;
    r.Suelo_habitable_m2 = kW / equipos::PotenciaCalefaccionDefecto(Activo(), ins);
    ASSERT_NEAR(equipos::PotenciaCalefaccionDefecto(Activo(), ins), kW, 1e-4f * kW);
  }

  // The main window's building list as the main window leaves it after its commands.
  void ListaPrincipal() {
    form->ActualizandoListaEdificios = "Si";
    form->MostrarListaEdificios();
    form->BotonesEdificios(form->Gestor->NumEdificios());
    form->ActualizandoListaEdificios = "No";
  }

  void Modo(const std::string& modo) {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.Modo_Vision = modo;
    Activo().SetDatosGenerales(d);
  }

  void Perfil(int perfil) {
    DatosGenerales d = Activo().GetDatosGenerales();
    d.PerfilUso = perfil;
    Activo().SetDatosGenerales(d);
  }

  // The window as the router opens it: created for the page "Equipos" and shown.
  template <typename V = TTEquipos>
  V& Abrir() {
    form->PaginaSiguiente = "Equipos";
    auto v = std::make_unique<V>();
    V& r = *v;
    ventana = std::move(v);
    ventana->Show();
    return r;
  }

  // The window opened on a system of service `s` with one installation of
  // kind `tipo` and typology `tipologia`: made as the user makes it (the
  // add-service group) for the first five services; an all-services system,
  // which that group does not make, from the building's data.
  void AbrirConInstalacion(const Servicio& s, const std::string& tipo, int tipologia) {
    const bool creada = s.posicion <= 4;
    if (!creada) AnadirSistema(Activo(), s.texto, Instalacion(tipo, TextoTipologia(tipologia)));
    Abrir();
    if (creada) {
      ASSERT_TRUE(Clic(0));
      ASSERT_TRUE(ui::prueba::ElegirItem(ventana->RGTipoServicio, s.posicion));
      if (ventana->RGTipologiaInstalacion->Visible()) {
        ASSERT_TRUE(ui::prueba::ElegirItem(ventana->RGTipologiaInstalacion, tipologia));
      }
      ASSERT_TRUE(ui::prueba::ElegirItem(ventana->CBRaiz, tipo)) << s.texto << " " << tipo;
      ASSERT_TRUE(ui::prueba::Pulsar(ventana->BitBtn3));
    } else {
      ASSERT_TRUE(Clic(2));
    }
  }

  // A click on a node of the tree, as the user's.
  bool Clic(int indice) { return ui::prueba::ClicNodo(ventana->LVSistemas, ventana->LVSistemas->Items->Item(indice)); }

  std::vector<std::string> Arbol() const {
    std::vector<std::string> t;
    for (int i = 0; i < ventana->LVSistemas->Items->Count(); ++i)
      t.push_back(ventana->LVSistemas->Items->Item(i)->Text());
    return t;
  }

  std::vector<std::string> FilasBombas() const {
    std::vector<std::string> f;
    for (int i = 1; i <= 6; ++i)
      if (ventana->CeldaBomba(i, 0)->Visible()) f.push_back(ventana->CeldaBomba(i, 0)->Text());
    return f;
  }

  bool Visible(const std::string& nombre) const {
    auto* c = ventana->Buscar<ui::TControl>(nombre);
    EXPECT_NE(c, nullptr) << nombre;
    return c && c->Visible();
  }

  std::unique_ptr<TForm1> form;
  std::unique_ptr<TTEquipos> ventana;
};

}  // namespace equipos::prueba

namespace equipos::prueba {

// Picture tests: skipped without an X display (run under xvfb-run by the
// "capturas" label).
class CapturasEquiposTest : public VentanaEquiposTest {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: las capturas se toman con ctest -L capturas.";
    VentanaEquiposTest::SetUp();
  }
};

}  // namespace equipos::prueba

namespace equipos::prueba {

// A panel shown from one installation and what it must show.
struct CasoPanel {
  const char* nombre;
  const char* servicio;
  const char* tipo;
  const char* tipologia;
  int perfil;
  std::function<void(Instalaciones&)> preparar;
  std::vector<std::string> visibles;
  std::vector<std::string> ocultos;
  std::vector<std::pair<std::string, std::string>> imagenes;  // image, file loaded
  std::vector<std::string> bombas;                            // pump rows in order
  const char* modo = "Completo";
  std::vector<std::pair<std::string, std::string>> textos = {};  // control, text
  int esquemaSolar = -2;                                         // -2: not checked
};

inline void PrintTo(const CasoPanel& c, std::ostream* os) { *os << c.nombre; }

class PanelesTest : public VentanaEquiposTest, public ::testing::WithParamInterface<CasoPanel> {
 protected:
  void Comprobar() {
    const CasoPanel& c = GetParam();
    Perfil(c.perfil);
    Modo(c.modo);
    Instalaciones ins = Instalacion(c.tipo, c.tipologia);
    c.preparar(ins);
    AnadirSistema(Activo(), c.servicio, ins);
    TTEquipos& v = Abrir();
    ASSERT_TRUE(Clic(2));
    for (const std::string& n : c.visibles) EXPECT_TRUE(Visible(n)) << n;
    for (const std::string& n : c.ocultos) EXPECT_FALSE(Visible(n)) << n;
    for (const auto& [imagen, fichero] : c.imagenes) {
      auto* i = v.Buscar<ui::TImage>(imagen);
      ASSERT_NE(i, nullptr) << imagen;
      EXPECT_EQ(v.ImagenCargada(i), fichero) << imagen;
      EXPECT_TRUE(i->Visible()) << imagen;
      EXPECT_FALSE(i->Picture->Empty()) << imagen << " " << fichero;
    }
    for (const auto& [control, texto] : c.textos) {
      auto* x = v.Buscar<ui::TControl>(control);
      ASSERT_NE(x, nullptr) << control;
      EXPECT_EQ(x->Text(), texto) << control;
    }
    EXPECT_EQ(FilasBombas(), c.bombas);
    if (c.esquemaSolar != -2) {
      EXPECT_TRUE(v.TabSheet3->TabVisible());
      EXPECT_EQ(v.RBTipoInstalacionST->ItemIndex(), c.esquemaSolar);
    }
    for (const auto& m : host.mensajes) EXPECT_NE(m.titulo, "AVISO") << "every picture exists: " << m.texto;
  }
};

}  // namespace equipos::prueba
