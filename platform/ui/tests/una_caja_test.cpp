// A refused entry on a real display: the window shown by a window manager,
// the value typed key by key into the edit and the Tab key pressed as a
// user does; the message boxes that really open are counted and answered.
// One leaving runs the edit's exit check once, so one box opens.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/dialogos.h"
#include "platform/ui/kit.h"
#include "platform/ui/prueba/arnes.h"

namespace ui {
namespace {

// Waits, running the event loop, until `listo` holds or `ms` pass.
bool Esperar(const std::function<bool()>& listo, int ms) {
  QElapsedTimer t;
  t.start();
  while (!listo()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Whether a window manager frames the windows shown: a test window gets a
// title bar round its client area.
bool HayGestorDeVentanas() {
  QWidget w;
  w.setGeometry(100, 100, 200, 100);
  w.show();
  const bool enmarcada = Esperar([&] { return w.frameGeometry().top() < w.geometry().top(); }, 1500);
  w.hide();
  return enmarcada;
}

// The message boxes shown while it lives: each one seen open is counted
// and, a moment later (time for the focus to come back to the window that
// opened it, as it does for a user), answered with its first button.
class CajasEnPantalla {
 public:
  CajasEnPantalla() {
    reloj_.setInterval(20);
    QObject::connect(&reloj_, &QTimer::timeout, [this] { Mirar(); });
    reloj_.start();
  }
  int Vistas() const { return static_cast<int>(textos.size()); }
  std::vector<std::string> textos;

 private:
  void Mirar() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* caja = qobject_cast<QMessageBox*>(w);
      if (!caja || !caja->isVisible()) continue;
      if (vistas_.insert(caja).second) {
        textos.push_back(caja->text().toStdString());
        abiertaDesde_.start();
      } else if (abiertaDesde_.elapsed() > 300 && !caja->buttons().isEmpty()) {
        caja->buttons().front()->click();
      }
    }
  }
  QTimer reloj_;
  std::set<QMessageBox*> vistas_;
  QElapsedTimer abiertaDesde_;
};

class UnaCajaEnPantalla : public prueba::PruebaVentanas {
 protected:
  void SetUp() override {
    if (!prueba::PantallaX()) GTEST_SKIP() << "Sin pantalla X: se prueba con xvfb-run (ctest -L capturas).";
  }
  void TearDown() override {
    if (gestor_) {
      gestor_->terminate();
      if (!gestor_->waitForFinished(3000)) gestor_->kill();
      gestor_->waitForFinished(1000);
    }
  }
  // Starts openbox on the display unless a window manager already runs
  // there; false when none can be had.
  bool ConGestorDeVentanas() {
    if (HayGestorDeVentanas()) return true;
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty()) return false;
    gestor_ = std::make_unique<QProcess>();
    gestor_->start(openbox, {QStringLiteral("--sm-disable")});
    if (!gestor_->waitForStarted(5000)) return false;
    return Esperar([] { return HayGestorDeVentanas(); }, 8000);
  }

  // Keys as the keyboard sends them, to the widget that has the focus.
  static void Teclear(const QString& texto) {
    for (QChar ch : texto) {
      QWidget* foco = QApplication::focusWidget();
      ASSERT_NE(foco, nullptr);
      QKeyEvent p(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(foco, &p);
      QKeyEvent s(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(foco, &s);
    }
  }
  static void Tab() {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QKeyEvent p(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(foco, &p);
    QKeyEvent s(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(foco, &s);
  }

  // A form with the edit and another one to go to; the edit refuses what
  // is not digits with one box and shows its old text again.
  void Probar() {
    rtl::HostActual real(pantalla);
    TForm form("FormCaja");
    form.SetBounds(200, 150, 400, 200);
    auto* cp = new TEdit(&form, "ECP");
    cp->SetBounds(10, 10, 120, 24);
    cp->SetText("28001");
    auto* otro = new TEdit(&form, "EOtro");
    otro->SetBounds(10, 50, 120, 24);
    int salidas = 0;
    std::string alEntrar = cp->Text();
    cp->OnEnter = [&](TObject*) { alEntrar = cp->Text(); };
    cp->OnExit = [&](TObject*) {
      ++salidas;
      if (cp->Text().find_first_not_of("0123456789") == std::string::npos) return;
      rtl::host().Mensaje("«CP:»: un código postal son hasta 5 cifras, se toma un valor de: " + alEntrar,
                          "Valor incorrecto", rtl::Botones::Ok);
      cp->SetText(alEntrar);
    };
    form.Show();
    form.Widget()->activateWindow();  // without a window manager nobody else does
    ASSERT_TRUE(Esperar([&] { return form.Widget()->isActiveWindow(); }, 5000)) << "la ventana no se activa";
    cp->SetFocus();
    ASSERT_TRUE(Esperar([&] { return cp->Editor()->hasFocus(); }, 3000));
    cp->Editor()->selectAll();
    CajasEnPantalla cajas;
    Teclear(QStringLiteral("abc"));
    EXPECT_EQ(cp->Text(), "abc");
    Tab();
    // Time for every box to open and be answered, and for the focus to settle.
    Esperar([] { return false; }, 2500);
    EXPECT_EQ(cajas.Vistas(), 1) << ::testing::PrintToString(cajas.textos);
    EXPECT_EQ(salidas, 1);
    EXPECT_EQ(cp->Text(), "28001");
  }

  QtHost pantalla;
  std::unique_ptr<QProcess> gestor_;
};

// Runs first, before a window manager is started on the display.
TEST_F(UnaCajaEnPantalla, SinGestorDeVentanas) { Probar(); }

TEST_F(UnaCajaEnPantalla, ConGestorDeVentanas) {
  if (!ConGestorDeVentanas()) GTEST_SKIP() << "No arranca ningún gestor de ventanas (openbox, de scripts/deps.sh).";
  Probar();
}

// The tests' host: a box it keeps moves the focus as a box on a screen, so
// leaving a refused edit in every way a user can gives one message.
class UnaCajaEnLaPrueba : public prueba::PruebaVentanas {};

TEST_F(UnaCajaEnLaPrueba, CadaSalidaUnaCaja) {
  struct Salida {
    const char* como;
    std::function<void(TForm&, TEdit&, TButton&)> salir;
  };
  const std::vector<Salida> salidas = {
      {"tabulador", [](TForm& f, TEdit&, TButton&) { prueba::Tabular(&f); }},
      {"clic en otra edición", [](TForm& f, TEdit&, TButton&) {
         ASSERT_TRUE(prueba::Enfocar(dynamic_cast<TWinControl*>(f.FindComponent("EOtro"))));
       }},
      {"clic en un botón", [](TForm&, TEdit&, TButton& b) { ASSERT_TRUE(prueba::Pulsar(&b)); }},
      {"salir", [](TForm&, TEdit& e, TButton&) { prueba::Salir(&e); }},
  };
  for (const Salida& s : salidas) {
    SCOPED_TRACE(s.como);
    host.Limpiar();
    TForm form("FormCaja");
    form.SetBounds(200, 150, 400, 200);
    auto* cp = new TEdit(&form, "ECP");
    cp->SetBounds(10, 10, 120, 24);
    cp->SetText("28001");
    auto* otro = new TEdit(&form, "EOtro");
    otro->SetBounds(10, 50, 120, 24);
    auto* boton = new TButton(&form, "BAceptar");
    boton->SetBounds(10, 90, 80, 24);
    int salidasCp = 0;
    cp->OnExit = [&](TObject*) {
      ++salidasCp;
      if (cp->Text() == "28001") return;
      rtl::host().Mensaje("«CP:»: se toma un valor de: 28001", "Valor incorrecto", rtl::Botones::Ok);
      cp->SetText("28001");
    };
    form.Show();
    ASSERT_TRUE(prueba::Escribir(cp, "abc"));
    s.salir(form, *cp, *boton);
    EXPECT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
    EXPECT_EQ(salidasCp, 1);
    EXPECT_EQ(cp->Text(), "28001");
  }
}

}  // namespace
}  // namespace ui
