#include "platform/ui/prueba/pantalla.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/ui/formulario.h"
#include "platform/ui/prueba/arnes.h"

namespace ui::prueba {

bool Esperar(const std::function<bool()>& listo, int ms) {
  QElapsedTimer t;
  t.start();
  while (!listo()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

void Dejar(int ms) { Esperar([] { return false; }, ms); }

bool HayGestorDeVentanas() {
  QWidget w;
  w.setGeometry(100, 100, 200, 100);
  w.show();
  const bool enmarcada = Esperar([&] { return w.frameGeometry().top() < w.geometry().top(); }, 1500);
  w.hide();
  return enmarcada;
}

GestorDeVentanas::~GestorDeVentanas() {
  if (!proceso_) return;
  proceso_->terminate();
  if (!proceso_->waitForFinished(3000)) proceso_->kill();
  proceso_->waitForFinished(1000);
}

bool GestorDeVentanas::Arrancar() {
  if (HayGestorDeVentanas()) return true;
  const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
  if (openbox.isEmpty()) return false;
  proceso_ = std::make_unique<QProcess>();
  proceso_->start(openbox, {QStringLiteral("--sm-disable")});
  if (!proceso_->waitForStarted(5000)) return false;
  return Esperar([] { return HayGestorDeVentanas(); }, 8000);
}

CajasEnPantalla::CajasEnPantalla(Modo modo) : modo_(modo) {
  reloj_.setInterval(20);
  QObject::connect(&reloj_, &QTimer::timeout, [this] { Mirar(); });
  reloj_.start();
}

CajasEnPantalla::~CajasEnPantalla() {
  EXPECT_TRUE(fuera.empty()) << "Cajas que no caben en la pantalla:" << ::testing::PrintToString(fuera);
}

void CajasEnPantalla::Medir(QMessageBox* caja) {
  const TRect a = AreaTrabajo();
  if (a.Width() <= 0 || a.Height() <= 0) return;
  const QRect area(a.Left, a.Top, a.Width(), a.Height());
  const QRect marco = caja->frameGeometry();
  if (area.contains(marco)) return;
  fuera.push_back(std::to_string(marco.x()) + "," + std::to_string(marco.y()) + " " + std::to_string(marco.width()) +
                  "x" + std::to_string(marco.height()) + " en " + std::to_string(area.width()) + "x" +
                  std::to_string(area.height()) + ": " + caja->text().left(200).toStdString());
}

void CajasEnPantalla::Mirar() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* caja = qobject_cast<QMessageBox*>(w);
    if (!caja || !caja->isVisible()) continue;
    if (caja != actual_) {
      textos.push_back(caja->text().toStdString());
      actual_ = caja;
      escapeDado_ = false;
      abiertaDesde_.start();
      // Closed, by us or otherwise: a box shown after it is another one,
      // wherever it lies.
      QObject::connect(caja, &QDialog::finished, &reloj_, [this, caja] {
        if (actual_ == caja) actual_ = nullptr;
      });
      continue;
    }
    if (abiertaDesde_.elapsed() < 300 || caja->buttons().isEmpty()) continue;
    // Placed and framed by now, as the user sees it.
    if (!escapeDado_) {
      Medir(caja);
      if (!fotos.empty()) Capturar(*caja, fotos + "_" + std::to_string(textos.size()));
    }
    if (modo_ == Modo::Escape && !escapeDado_) {
      // Through the window system to the box's focused button, as the
      // keyboard's key goes.
      escapeDado_ = true;
      if (QWindow* ventana = caja->windowHandle()) QTest::keyClick(ventana, Qt::Key_Escape);
      abiertaDesde_.start();
      continue;
    }
    if (modo_ == Modo::Escape) ++sinCerrar;
    caja->buttons().front()->click();
  }
}

namespace {

// The window whose keyboard focus the keys go to, as the screen sends them:
// the active one.
QWindow* VentanaConFoco() {
  QWidget* foco = QApplication::focusWidget();
  return foco && foco->window() ? foco->window()->windowHandle() : nullptr;
}

}  // namespace

bool TeclearEnPantalla(const QString& texto) {
  for (QChar ch : texto) {
    QWindow* w = VentanaConFoco();
    if (w == nullptr || ch.unicode() > 0x7f) return false;
    QTest::keyClick(w, static_cast<char>(ch.unicode()));
  }
  return true;
}

bool TeclaEnPantalla(int teclaQt, Qt::KeyboardModifiers m) {
  QWindow* w = VentanaConFoco();
  if (w == nullptr) return false;
  QTest::keyClick(w, static_cast<Qt::Key>(teclaQt), m);
  return true;
}

bool SustituirEnPantalla(const QString& texto) {
  return TeclaEnPantalla(Qt::Key_A, Qt::ControlModifier) && TeclearEnPantalla(texto);
}

bool ClicEnPantalla(QWidget* w) {
  if (w == nullptr || !w->isVisible() || w->window()->windowHandle() == nullptr) return false;
  // Time for a window just shown to be placed where the screen shows it.
  const auto debajo = [w] {
    QWidget* d = QApplication::widgetAt(w->mapToGlobal(w->rect().center()));
    return d == w || w->isAncestorOf(d);
  };
  if (!Esperar(debajo, 1000)) return false;
  const QPoint global = w->mapToGlobal(w->rect().center());
  QWindow* ventana = w->window()->windowHandle();
  QTest::mouseClick(ventana, Qt::LeftButton, Qt::NoModifier, ventana->mapFromGlobal(global));
  return true;
}

bool VentanaActiva(QWidget* ventana) {
  // Active, and on the screen to be clicked.
  const auto activa = [ventana] {
    return ventana->isActiveWindow() && ventana->windowHandle() != nullptr && ventana->windowHandle()->isExposed();
  };
  if (Esperar(activa, 2000)) return true;
  ventana->activateWindow();
  return Esperar(activa, 3000);
}

}  // namespace ui::prueba
