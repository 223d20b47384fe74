// The systems window on a real display, typed into as a user types: for
// every service, every generator kind the window offers and every edit its
// panel and its pump table show, a click into the edit, a value the window
// takes, the Tab key: the focus is on the next control in tab order, where
// what is typed is stored once a click leaves it. A refused entry shows one
// box, naming the field by its caption; the click and the typing after it
// land. The boxes that really open are counted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/ui/main/rotulos.h"
#include "app/ui/systems/bombas.h"
#include "app/ui/systems/campos.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/tests/ventana_equipos.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/formulario.h"
#include "platform/ui/prueba/pantalla.h"

namespace equipos::prueba {
namespace {

using ui::prueba::CajasEnPantalla;

// An edit the user can type into: what the installation holds for it, as
// the edit shows it, and another value the store takes.
struct Edicion {
  ui::TEdit* edit;
  std::function<std::string(Instalaciones&)> guardado;
  std::function<std::optional<std::string>(Instalaciones&)> otro;
};

// A value a step of the shown decimals from `held` (else ten, a hundred,
// else the middle of the range `r`) that `vale` takes, written as the edit
// writes it.
std::optional<std::string> Vecino(double held, int decimales, const rangos::Rango* r,
                                  const std::function<bool(double)>& vale,
                                  const std::function<std::string(double)>& escribir) {
  const double paso = std::pow(10.0, -decimales);
  std::vector<double> candidatos;
  for (double k : {1.0, -1.0, 10.0, -10.0, 100.0}) candidatos.push_back(held + k * paso);
  if (r != nullptr) candidatos.push_back((static_cast<double>(r->minimo) + r->maximo) / 2);
  for (double c : candidatos) {
    const double v = std::round(c / paso) * paso;
    if (v != held && vale(v)) return escribir(v);
  }
  return std::nullopt;
}

bool Tecleable(const ui::TEdit* e) {
  return e != nullptr && ui::prueba::AlAlcance(e) && e->CanFocus() && !e->ReadOnly();
}

class UnaCajaEnPantalla : public VentanaEquiposTest {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: se prueba con xvfb-run (ctest -L capturas).";
    VentanaEquiposTest::SetUp();
    if (IsSkipped()) return;
    if (!gestor_.Arrancar()) GTEST_SKIP() << "No arranca ningún gestor de ventanas (openbox, de scripts/deps.sh).";
  }

  // The window opened afresh on an installation of that kind, shown on the
  // screen and active.
  void AbrirEnPantalla(const Servicio& s, const std::string& tipo, int tipologia, int perfil = 3) {
    VentanaEquiposTest::TearDown();
    VentanaEquiposTest::SetUp();
    EdificioCorrecto();
    Perfil(perfil);
    Modo("Completo");
    if (s.posicion <= 4) {
      ASSERT_NO_FATAL_FAILURE(AbrirConInstalacion(s, tipo, tipologia));
    } else {
      // The group that adds systems makes none of all three services: one
      // from the building's data, its figures as the program writes them.
      AnadirSistema(Activo(), s.texto, InstalacionValida(tipo, TextoTipologia(tipologia)));
      Abrir();
      ASSERT_TRUE(Clic(2));
    }
    ASSERT_TRUE(ui::prueba::VentanaActiva(ventana->Widget())) << "la ventana no se activa";
  }

  // The edits of the panel's table, then those of the pump table, that the
  // user can reach and type into.
  std::vector<Edicion> Ediciones(const Servicio& s) {
    std::vector<Edicion> v;
    std::set<const ui::TEdit*> vistas;
    for (const CampoPanel& c : CamposPanel(s.sufijo)) {
      if (c.real == nullptr && c.entero == nullptr) continue;
      auto* e = ventana->Buscar<ui::TEdit>(c.control);
      if (!Tecleable(e) || !vistas.insert(e).second) continue;
      const auto escribir = [c](double x) {
        return c.real ? TextoNumero(static_cast<float>(x), c.decimales, c.precision) : TextoEntero(static_cast<int>(x));
      };
      const auto valor = [c](const Instalaciones& i) {
        return c.real ? static_cast<double>(i.*c.real) : static_cast<double>(i.*c.entero);
      };
      // Within the field's range and the rules that tie it to another.
      const auto otro = [c, escribir, valor](Instalaciones& i) {
        const rangos::Campo<Instalaciones>* campo = c.real ? rangos::CampoDe(c.real) : rangos::CampoDe(c.entero);
        const bool atadas = !rangos::ReglasQueAtan(i).empty();
        const auto vale = [&](double x) {
          Instalaciones copia = i;
          if (c.real)
            copia.*c.real = static_cast<float>(x);
          else
            copia.*c.entero = static_cast<int>(x);
          if (campo != nullptr && !rangos::Motivo(rangos::RangoPara(*campo, copia), x).empty()) return false;
          return atadas || rangos::ReglasQueAtan(copia).empty();
        };
        return Vecino(valor(i), c.real ? c.decimales : 0, campo ? &campo->rango : nullptr, vale, escribir);
      };
      v.push_back({e, [escribir, valor](Instalaciones& i) { return escribir(valor(i)); }, otro});
    }
    // The pump rows: flow, head, efficiency and temperature difference, each
    // within its key's range.
    struct Columna {
      const char* clave;
      int decimales;
      float* CamposBomba::*campo;
    };
    static const Columna columnas[] = {{"CaudalV", 0, &CamposBomba::caudal},
                                       {"DP", 0, &CamposBomba::altura},
                                       {"RendB", 2, &CamposBomba::rendimiento},
                                       {"DT", 1, &CamposBomba::salto}};
    for (int fila = 1; fila <= 6; ++fila) {
      const std::string nombre = ventana->CeldaBomba(fila, 0)->Text();
      for (int col = 1; col <= 4; ++col) {
        ui::TEdit* e = ventana->CeldaBomba(fila, col);
        if (!Tecleable(e) || !vistas.insert(e).second) continue;
        const Columna k = columnas[col - 1];
        const auto escribir = [col](double x) {
          const float f = static_cast<float>(x);
          const TextosBomba t = TextosFilaBomba(f, f, f, f);
          return col == 1 ? t.caudal : col == 2 ? t.altura : col == 3 ? t.rendimiento : t.salto;
        };
        const auto valor = [nombre, k](Instalaciones& i) { return static_cast<double>(*(Bomba(i, nombre).*k.campo)); };
        const auto otro = [k, escribir, valor](Instalaciones& i) {
          const rangos::Rango* r = rangos::RangoDeClave(k.clave);
          const auto vale = [&](double x) { return x > 0 && (r == nullptr || rangos::Motivo(*r, x).empty()); };
          return Vecino(valor(i), k.decimales, r, vale, escribir);
        };
        v.push_back({e, [escribir, valor](Instalaciones& i) { return escribir(valor(i)); }, otro});
      }
    }
    return v;
  }

  std::string Guardado(const Edicion& e) {
    Instalaciones* ins = ventana->InstalacionDestino();
    return ins ? e.guardado(*ins) : "(sin instalación)";
  }
  std::optional<std::string> OtroValor(const Edicion& e) {
    Instalaciones* ins = ventana->InstalacionDestino();
    return ins ? e.otro(*ins) : std::nullopt;
  }

  // The control that has the keyboard focus ("" for none, "(fuera)" for a
  // widget no control holds), and the one the window holds.
  static std::string Foco() {
    QWidget* w = QApplication::focusWidget();
    if (w == nullptr) return "";
    const ui::TControl* c = ui::TControl::DeWidget(w);
    return c ? c->Name() : "(fuera)";
  }
  std::string EnVentana() const { return ventana->ActiveControl() ? ventana->ActiveControl()->Name() : ""; }

  // The control after `c` in tab order, as the window lays it out now.
  std::string Siguiente(const ui::TWinControl* c) const {
    const std::vector<ui::TWinControl*> orden = ventana->OrdenTabulacion();
    for (std::size_t i = 0; i < orden.size(); ++i)
      if (orden[i] == c) return orden[(i + 1) % orden.size()]->Name();
    return "";
  }

  // A click on the edit: it has the focus, for the keyboard and for the window.
  ::testing::AssertionResult ClicEn(ui::TEdit* e) {
    if (!ui::prueba::Alcanzar(e)) return ::testing::AssertionFailure() << e->Name() << " fuera de la vista";
    if (!ui::prueba::ClicEnPantalla(e->Editor())) {
      QWidget* w = e->Editor();
      const ui::TControl* debajo = ui::TControl::DeWidget(QApplication::widgetAt(w->mapToGlobal(w->rect().center())));
      return ::testing::AssertionFailure() << "el clic en " << e->Name() << " cae en "
                                           << (debajo ? debajo->Name() : std::string("nada"));
    }
    if (Foco() != e->Name() || EnVentana() != e->Name())
      return ::testing::AssertionFailure() << "tras el clic en " << e->Name() << ": foco en «" << Foco()
                                           << "», ventana en «" << EnVentana() << "»";
    return ::testing::AssertionSuccess();
  }

  // Typed over the edit's whole text.
  static ::testing::AssertionResult Teclear(ui::TEdit* e, const std::string& texto) {
    if (!ui::prueba::SustituirEnPantalla(QString::fromStdString(texto)))
      return ::testing::AssertionFailure() << "ninguna edición tiene el foco";
    if (e->Text() != texto)
      return ::testing::AssertionFailure() << e->Name() << " muestra «" << e->Text() << "» tras teclear «" << texto
                                           << "»";
    return ::testing::AssertionSuccess();
  }

  // An accepted entry, the Tab key, a value typed where it went, a click
  // back on the edit: no box, every value stored, the focus where the hand
  // put it each time.
  void AceptarYTabular(const Edicion& e, const std::vector<Edicion>& edits) {
    CajasEnPantalla cajas;
    ASSERT_TRUE(ClicEn(e.edit));
    const std::optional<std::string> v = OtroValor(e);
    ASSERT_TRUE(v.has_value()) << "ningún valor cercano vale";
    ASSERT_TRUE(Teclear(e.edit, *v));
    ASSERT_TRUE(ui::prueba::TeclaEnPantalla(Qt::Key_Tab));
    EXPECT_EQ(Guardado(e), *v);
    const std::string siguiente = Siguiente(e.edit);
    EXPECT_EQ(Foco(), siguiente) << "el tabulador tras " << e.edit->Name();
    EXPECT_EQ(EnVentana(), siguiente) << "el tabulador tras " << e.edit->Name();
    ++tabuladas;
    for (const Edicion& destino : edits) {
      if (destino.edit->Name() != siguiente || Foco() != siguiente) continue;
      const std::optional<std::string> w = OtroValor(destino);
      if (!w) break;
      ASSERT_TRUE(Teclear(destino.edit, *w)) << "lo tecleado donde fue el tabulador";
      ASSERT_TRUE(ClicEn(e.edit)) << "tras escribir en " << siguiente;
      EXPECT_EQ(Guardado(destino), *w) << siguiente;
      ++escritasTrasTab;
    }
    ui::prueba::Dejar(0);
    EXPECT_EQ(cajas.Vistas(), 0) << ::testing::PrintToString(cajas.textos);
  }

  // A refused entry, the Tab key: one box naming the field; then a click on
  // `luego` and the value typed there land and are stored.
  void RefusarYPulsar(const Edicion& e, const Edicion& luego) {
    CajasEnPantalla cajas;
    ASSERT_TRUE(ClicEn(e.edit));
    const std::string antes = e.edit->Text();
    ASSERT_TRUE(Teclear(e.edit, "abc"));
    ASSERT_TRUE(ui::prueba::TeclaEnPantalla(Qt::Key_Tab));
    // Time for the box to open and be answered, and for the window to be
    // active again.
    ASSERT_TRUE(ui::prueba::Esperar([&] { return cajas.Vistas() > 0; }, 3000)) << "ninguna caja";
    ui::prueba::Dejar(400);
    ASSERT_TRUE(ui::prueba::VentanaActiva(ventana->Widget()));
    EXPECT_EQ(cajas.Vistas(), 1) << ::testing::PrintToString(cajas.textos);
    EXPECT_NE(cajas.textos.front().find("«" + rotulos::RotuloDe(e.edit) + "»"), std::string::npos)
        << cajas.textos.front();
    EXPECT_EQ(e.edit->Text(), antes);
    ASSERT_TRUE(ClicEn(luego.edit)) << "tras la caja";
    const std::optional<std::string> w = OtroValor(luego);
    ASSERT_TRUE(w.has_value()) << "ningún valor cercano vale en " << luego.edit->Name() << " («" << luego.edit->Text()
                               << "»)";
    ASSERT_TRUE(Teclear(luego.edit, *w)) << "lo tecleado tras la caja";
    ASSERT_TRUE(ui::prueba::TeclaEnPantalla(Qt::Key_Tab));
    EXPECT_EQ(Guardado(luego), *w) << luego.edit->Name();
    ui::prueba::Dejar(400);
    EXPECT_EQ(cajas.Vistas(), 1) << ::testing::PrintToString(cajas.textos);
    ++refusadas;
  }

  int tabuladas = 0, escritasTrasTab = 0, refusadas = 0;
  ui::QtHost pantalla;
  ui::prueba::GestorDeVentanas gestor_;
};

TEST_F(UnaCajaEnPantalla, LaVentanaDeInstalacionesLlevaElFocoDondeLoPoneLaMano) {
  int ediciones = 0;
  // Each edit is refused once per panel (a box waits for its answer).
  std::set<std::string> refusadasYa;
  for (const Servicio& s : Servicios()) {
    std::map<std::string, int> tipos;
    for (int t : {1, 0})
      for (const std::string& k : ListarGeneradores(TextoTipologia(t), s.texto, 3)) tipos.emplace(k, t);
    ASSERT_FALSE(tipos.empty()) << s.texto;
    for (const auto& [tipo, tipologia] : tipos) {
      SCOPED_TRACE(std::string(s.texto) + " «" + tipo + "»");
      ASSERT_NO_FATAL_FAILURE(AbrirEnPantalla(s, tipo, tipologia));
      rtl::HostActual real(pantalla);
      const std::vector<Edicion> edits = Ediciones(s);
      ASSERT_FALSE(edits.empty());
      for (std::size_t i = 0; i < edits.size(); ++i) {
        const Edicion& e = edits[i];
        SCOPED_TRACE(e.edit->Name());
        ++ediciones;
        ASSERT_NO_FATAL_FAILURE(AceptarYTabular(e, edits));
        if (edits.size() > 1 && refusadasYa.insert(std::string(s.sufijo) + "." + e.edit->Name()).second) {
          ASSERT_NO_FATAL_FAILURE(RefusarYPulsar(e, edits[(i + 1) % edits.size()]));
        }
      }
    }
  }
  std::cout << "Foco en pantalla: " << ediciones << " ediciones, " << tabuladas << " tabuladas, " << escritasTrasTab
            << " escritas donde fue el tabulador, " << refusadas << " refusadas\n";
  EXPECT_GT(ediciones, 300);
  EXPECT_GT(escritasTrasTab, 100);
  EXPECT_GT(refusadas, 100);
}

// Every control of every panel within the user's reach on the screen the
// suite runs on (ctest gives it 1366 x 768): for a block of dwellings and a
// tertiary building, every service, every generator kind the window offers
// for it and every item of every box of its panel and pump table, chosen in
// turn as the user chooses them, each control shown is brought whole into
// view (its page scrolls) and lies on the screen; so are those of the solar
// tabs offered and of the ventilation group. The boxes that open on the way
// fit the screen (CajasEnPantalla checks each).
TEST_F(UnaCajaEnPantalla, CadaControlDeCadaPanelSeAlcanzaEnLaPantalla) {
  const ui::TRect area = ui::AreaTrabajo();
  std::cout << "Pantalla de " << area.Width() << "x" << area.Height() << "\n";
  int estados = 0, elecciones = 0;
  const auto revisar = [&](const std::string& donde) {
    ++estados;
    EXPECT_EQ(ui::prueba::FueraDeAlcance(ventana.get()), std::vector<std::string>{}) << donde;
  };
  // Each item of each box shown under `raiz`, in turn.
  const auto elegir = [&](ui::TWinControl* raiz) {
    std::vector<std::string> cajas;
    std::function<void(ui::TWinControl*)> juntar = [&](ui::TWinControl* w) {
      for (int i = 0; i < w->ControlCount(); ++i) {
        if (auto* c = dynamic_cast<ui::TComboBox*>(w->Controls(i))) cajas.push_back(c->Name());
        if (auto* h = dynamic_cast<ui::TWinControl*>(w->Controls(i))) juntar(h);
      }
    };
    juntar(raiz);
    for (const std::string& nombre : cajas) {
      auto* c = ventana->Buscar<ui::TComboBox>(nombre);
      for (int i = 0; c != nullptr && i < c->Items->Count(); ++i) {
        if (!ui::prueba::AlAlcance(c) || !c->Enabled()) break;
        const std::string item = c->Items->Get(i);
        if (!ui::prueba::ElegirItem(c, i)) continue;
        ++elecciones;
        revisar(nombre + " «" + item + "»");
      }
    }
  };
  // A block of dwellings and a tertiary building: the panels' captions,
  // lists and groups, and the ventilation group's form, differ by use.
  for (int perfil : {1, 3}) {
    for (const Servicio& s : Servicios()) {
      std::map<std::string, int> tipos;
      for (int t : {1, 0}) {
        for (const std::string& k : ListarGeneradores(TextoTipologia(t), s.texto, perfil)) tipos.emplace(k, t);
      }
      for (const auto& [tipo, tipologia] : tipos) {
        SCOPED_TRACE(std::to_string(perfil) + " " + s.texto + " «" + tipo + "»");
        ASSERT_NO_FATAL_FAILURE(AbrirEnPantalla(s, tipo, tipologia, perfil));
        rtl::HostActual real(pantalla);
        CajasEnPantalla cajas;
        revisar("al abrirla");
        // The panel with the longest pump table, scrolled down to its last
        // row, for the eye (build/capturas).
        if (perfil == 3 && s.posicion == 4 && tipo == "1 BC aire-agua + 1 Caldera") {
          EXPECT_TRUE(ui::prueba::Alcanzar(ventana->CeldaBomba(5, 1)));
          EXPECT_FALSE(ui::prueba::Capturar(*ventana, "equipos_1366_mixto_bombas").empty());
        }
        elegir(ventana->Buscar<ui::TWinControl>(s.panel));
        elegir(ventana->PBombas);
        if (ventana->TabSheet3->TabVisible()) {
          ASSERT_TRUE(ui::prueba::ElegirPagina(ventana->TabSheet3));
          revisar("TabSheet3");
          ASSERT_TRUE(ui::prueba::ElegirPagina(ventana->TabSheet1));
        }
      }
    }
    // The photovoltaic tab and the ventilation group, of the last window.
    SCOPED_TRACE(std::to_string(perfil));
    rtl::HostActual real(pantalla);
    CajasEnPantalla cajas;
    ASSERT_TRUE(ui::prueba::ElegirPagina(ventana->TabSheet2));
    revisar("TabSheet2");
    elegir(ventana->TabSheet2);
    ASSERT_TRUE(ui::prueba::ElegirPagina(ventana->TabSheet1));
    ASSERT_TRUE(Clic(ventana->LVSistemas->Items->Count() - 1));
    ASSERT_TRUE(ventana->GBVentilacion->Visible());
    revisar("GBVentilacion");
    EXPECT_FALSE(ui::prueba::Capturar(*ventana, "equipos_1366_ventilacion_" + std::to_string(perfil)).empty());
    elegir(ventana->GBVentilacion);
  }
  std::cout << "Al alcance: " << estados << " vistas, " << elecciones << " elecciones\n";
  EXPECT_GT(estados, 700);
}

// The count of units is typed where the store reads it, and grey where
// the store keeps one installation (a central one): for every service the
// window makes, every use and typology and each generator kind, a count
// the panel lets the user type is the count stored.
class LaCuentaDeEquipos : public VentanaEquiposTest {};

TEST_F(LaCuentaDeEquipos, SeTecleaDondeSeGuarda) {
  int probadas = 0, tecleadas = 0;
  for (int perfil : {0, 1, 3})
    for (const Servicio& s : Servicios()) {
      if (s.posicion > 4) continue;
      for (int tipologia : {0, 1}) {
        // A single-family house has no typology to choose: its own.
        if (perfil == 0 && tipologia == 0) continue;
        for (const std::string& tipo : ListarGeneradores(TextoTipologia(tipologia), s.texto, perfil)) {
          SCOPED_TRACE(std::to_string(perfil) + " " + s.texto + " " + TextoTipologia(tipologia) + " «" + tipo + "»");
          VentanaEquiposTest::TearDown();
          VentanaEquiposTest::SetUp();
          EdificioCorrecto();
          Perfil(perfil);
          Modo("Completo");
          ASSERT_NO_FATAL_FAILURE(AbrirConInstalacion(s, tipo, tipologia));
          Instalaciones* ins = ventana->InstalacionDestino();
          ASSERT_NE(ins, nullptr);
          auto* cuenta = ventana->Buscar<ui::TEdit>(std::string("ENEquipos") + s.sufijo);
          ASSERT_NE(cuenta, nullptr);
          if (!ui::prueba::AlAlcance(cuenta)) continue;
          ++probadas;
          if (ins->TipoInstalacionesG == "Centralizada/Bloque") {
            EXPECT_TRUE(cuenta->ReadOnly()) << "una instalación central guarda 1 equipo";
            continue;
          }
          if (cuenta->ReadOnly()) continue;
          ASSERT_TRUE(ui::prueba::Escribir(cuenta, "3"));
          ui::prueba::Salir(cuenta);
          EXPECT_EQ(ins->NEquipos, 3);
          EXPECT_EQ(cuenta->Text(), "3");
          ++tecleadas;
        }
      }
    }
  EXPECT_GT(probadas, 50);
  EXPECT_GT(tecleadas, 20);
}

}  // namespace
}  // namespace equipos::prueba
