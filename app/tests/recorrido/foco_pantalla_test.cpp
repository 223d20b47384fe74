// Every window a certifier walks, on a real display with a window manager,
// used with the screen's keyboard and mouse: every edit of the main
// window's page, of "Global" and "Edificio" of the building editor and of
// every node and solar tab of the systems window is clicked, given back the
// text it shows and left with the Tab key. The click puts the focus in the
// edit, the Tab key on the next control of the window's tab order, for the
// keyboard and for the window alike, whatever the edit's exit refills.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app/tests/recorrido/recorrido_prueba.h"
#include "app/tests/recorrido/recorrido_ventanas.h"
#include "platform/ui/prueba/pantalla.h"

namespace recorrido {
namespace {

class UnaCajaEnPantalla : public PruebaRecorrido {
 protected:
  void SetUp() override {
    if (!ui::prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: se prueba con xvfb-run (ctest -L capturas).";
    if (!gestor_.Arrancar()) GTEST_SKIP() << "No arranca ningún gestor de ventanas (openbox, de scripts/deps.sh).";
    PruebaRecorrido::SetUp();
    if (HasFatalFailure()) return;
    ventanas::ResponderNo(host);
    // On the screen and active before the first click, as the user finds
    // it; "Abrir" then hides and shows it again within milliseconds (the
    // test answers the file dialog at once), and it must be active again.
    ASSERT_TRUE(ui::prueba::VentanaActiva(form->Widget())) << "la ventana principal no se activa";
  }

  static std::string Foco() {
    QWidget* w = QApplication::focusWidget();
    if (w == nullptr) return "";
    const ui::TControl* c = ui::TControl::DeWidget(w);
    return c ? c->Name() : "(fuera)";
  }
  static std::string EnVentana(const ui::TForm& f) { return f.ActiveControl() ? f.ActiveControl()->Name() : ""; }
  static std::string Siguiente(const ui::TForm& f, const ui::TWinControl* c) {
    const std::vector<ui::TWinControl*> orden = f.OrdenTabulacion();
    for (std::size_t i = 0; i < orden.size(); ++i)
      if (orden[i] == c) return orden[(i + 1) % orden.size()]->Name();
    return "";
  }

  void Probar(ui::TEdit* e, const std::string& donde) {
    ui::TForm* f = e->Form();
    if (f == nullptr || !e->Showing() || !e->Enabled() || e->ReadOnly()) return;
    const std::string id = donde + "/" + e->Name();
    ASSERT_TRUE(ui::prueba::VentanaActiva(f->Widget())) << id << ": la ventana no se activa";
    // An edit some control covers is another test's.
    if (!ui::prueba::Alcanzar(e) || !ui::prueba::ClicEnPantalla(e->Editor())) return;
    host.Limpiar();
    EXPECT_EQ(Foco(), e->Name()) << id << ": el clic";
    EXPECT_EQ(EnVentana(*f), e->Name()) << id << ": el clic";
    const QString texto = e->Editor()->text();
    bool ascii = true;
    for (QChar ch : texto) ascii = ascii && ch.unicode() < 0x7f;
    if (ascii && Foco() == e->Name()) {
      EXPECT_TRUE(ui::prueba::SustituirEnPantalla(texto)) << id;
    }
    ASSERT_TRUE(ui::prueba::TeclaEnPantalla(Qt::Key_Tab)) << id << ": ninguna edición tiene el foco";
    if (e->Form() == nullptr || !e->Showing()) return;
    const std::string siguiente = Siguiente(*f, e);
    EXPECT_EQ(Foco(), siguiente) << id << ": el tabulador";
    EXPECT_EQ(EnVentana(*f), siguiente) << id << ": el tabulador";
    EXPECT_TRUE(host.mensajes.empty()) << id << Mensajes();
    ++probadas;
    formas.insert(f->Name());
  }

  void RecorrerProyecto(const fs::path& fichero) {
    ASSERT_NO_FATAL_FAILURE(AbrirConBoton(fichero));
    host.Limpiar();
    const std::string nombre = fichero.stem().string();
    const ventanas::Recorrido recorrido{[](const ui::TEdit*) { return true; },
                                        [this](ui::TEdit* e, const std::string& donde) { Probar(e, donde); },
                                        [this] { host.Limpiar(); }, nullptr};
    ventanas::RecorrerPrincipal(*form, nombre, recorrido);
    ASSERT_NO_FATAL_FAILURE(ventanas::RecorrerEditorYEquipos(*form, nombre, recorrido));
  }

  int probadas = 0;
  std::set<std::string> formas;
  ui::prueba::GestorDeVentanas gestor_;
};

TEST_F(UnaCajaEnPantalla, CadaVentanaLlevaElFocoDondeLoPoneLaMano) {
  for (const char* f : {"local_comercial.xml", "bloque_viviendas.xml"})
    ASSERT_NO_FATAL_FAILURE(RecorrerProyecto(CopiarFixture(f, std::string("foco_") + f)));
  std::cout << "Foco: " << probadas << " ediciones en " << formas.size() << " ventanas\n";
  EXPECT_EQ(formas, (std::set<std::string>{"Form1", "DefEdificio", "TEquipos"}));
  EXPECT_GT(probadas, 200);
}

}  // namespace
}  // namespace recorrido
