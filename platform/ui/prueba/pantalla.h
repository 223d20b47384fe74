#pragma once
// Window tests on a real display (an X server, xvfb-run in the tests): a
// window manager as a user has one, the message boxes that really open,
// counted and answered, and the keyboard and mouse as the screen delivers
// them (keys to the widget that has the focus, a click to the widget under
// the pointer).

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMessageBox;
class QWidget;

namespace ui::prueba {

// Runs the event loop until `listo` holds or `ms` pass; false when it never held.
bool Esperar(const std::function<bool()>& listo, int ms);
// Runs the event loop for `ms`.
void Dejar(int ms);

// Whether a window manager frames the windows shown: a test window gets a
// title bar round its client area.
bool HayGestorDeVentanas();

// A window manager on the display while it lives: the one that runs there,
// or openbox (of scripts/deps.sh) started for it and ended with it.
class GestorDeVentanas {
 public:
  GestorDeVentanas() = default;
  ~GestorDeVentanas();
  GestorDeVentanas(const GestorDeVentanas&) = delete;
  GestorDeVentanas& operator=(const GestorDeVentanas&) = delete;
  // False when none can be had.
  bool Arrancar();

 private:
  std::unique_ptr<QProcess> proceso_;
};

// The message boxes shown while it lives: each one seen open is counted
// and, a moment later (time for the focus to come back to the window that
// opened it, as it does for a user), answered: by a click on its first
// button, or by the Escape key as the keyboard sends it. A box that Escape
// leaves open is answered with its first button after a while. Each box,
// frame and title bar included, must lie on the screen's work area when it
// is answered: the test fails for one that does not.
class CajasEnPantalla {
 public:
  enum class Modo { PrimerBoton, Escape };
  explicit CajasEnPantalla(Modo modo = Modo::PrimerBoton);
  ~CajasEnPantalla();
  CajasEnPantalla(const CajasEnPantalla&) = delete;
  CajasEnPantalla& operator=(const CajasEnPantalla&) = delete;
  int Vistas() const { return static_cast<int>(textos.size()); }
  // The texts of the boxes seen, in order.
  std::vector<std::string> textos;
  // Boxes that Escape did not close.
  int sinCerrar = 0;
  // The boxes that passed the edge of the work area: where each lay, and its text.
  std::vector<std::string> fuera;
  // When set, each box is saved as a picture, build/capturas/<fotos>_<n>.png
  // (n from 1), as it is answered.
  std::string fotos;

 private:
  void Mirar();
  void Medir(QMessageBox* caja);
  Modo modo_;
  QTimer reloj_;
  QMessageBox* actual_ = nullptr;
  QElapsedTimer abiertaDesde_;
  bool escapeDado_ = false;
};

// Keys as the keyboard sends them, to the widget that has the focus (none:
// the key goes nowhere and false).
bool TeclearEnPantalla(const QString& texto);
bool TeclaEnPantalla(int teclaQt, Qt::KeyboardModifiers m = Qt::NoModifier);
// The whole text of the focused edit chosen (Ctrl+A), then `texto` typed.
bool SustituirEnPantalla(const QString& texto);

// A mouse click at the centre of `w` as the screen delivers it: to the
// widget under the pointer there. False when another widget lies there (a
// control covers it) or it is not on the screen, a moment after its window
// was shown (time for the window manager to place it).
bool ClicEnPantalla(QWidget* w);

// Waits until the window is the active one and on the screen (a box
// closing gives it back); when no window manager does it, activates it as
// the user's click would.
bool VentanaActiva(QWidget* ventana);

}  // namespace ui::prueba
