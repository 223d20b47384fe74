#pragma once
// Headless harness for window tests: a Qt application without a screen, a
// recording host for messages, and the user's actions (typing, clicking,
// tabbing out, choosing items, cells and pages) with the events a user's
// action raises. Modal forms are answered by AlMostrarModal.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/host.h"
#include "platform/ui/kit.h"

class QApplication;
class QWidget;

namespace ui::prueba {

// The Qt application of the test program, made once (offscreen when no platform is set).
QApplication& AplicacionQt();

// A RecordingHost whose boxes move the focus as boxes on a screen do
// (FocoEnCajaSinPantalla), so the messages it keeps are the boxes a user
// would see.
class HostDePrueba : public rtl::RecordingHost {
 public:
  rtl::Respuesta Mensaje(std::string_view texto, std::string_view titulo, rtl::Botones botones,
                         rtl::Icono icono) override;
};

// Fixture: the Qt application and a HostDePrueba installed as the host.
class PruebaVentanas : public ::testing::Test {
 protected:
  PruebaVentanas();
  HostDePrueba host;

 private:
  rtl::HostActual actual_{host};
};

// Screenshots. Picture tests live in suites named Capturas... (registered by
// pv_test(... CAPTURAS) as a second CTest entry run under xvfb-run with the
// label "capturas"); their fixture skips them when there is no X display.
bool PantallaX();
class PruebaCapturas : public PruebaVentanas {
 protected:
  void SetUp() override;
};
// Saves a PNG of the form as drawn to build/capturas/<nombre>.png (the
// folder is made when missing) and returns its path; empty when it could
// not be written. The form need not be shown; charts are painted from
// their own picture (Imagen()), so 3D views show too.
std::filesystem::path Capturar(TForm& f, std::string_view nombre);
// The same for a Qt window of its own (a standard dialog).
std::filesystem::path Capturar(QWidget& w, std::string_view nombre);

// Moves the focus to the control as a click or the Tab key would
// (OnExit of the controls left, OnEnter of those entered). False when the
// control cannot take the focus (hidden, disabled, on a page not shown).
bool Enfocar(TWinControl* c);
// Focus in, the whole text selected, then typed key by key: OnChange runs at
// each keystroke that changes the text. False when the edit did not take
// the text (not focusable, read-only, too long).
bool Escribir(TEdit* e, std::string_view texto);
bool Escribir(TMemo* m, std::string_view texto);
bool Escribir(TComboBox* c, std::string_view texto);
// A key pressed in the control that has the focus (Qt key code, with its text).
void PulsarTecla(TWinControl* c, int teclaQt, std::string_view texto = {});
// ASCII text typed key by key into whatever control of the form has the
// focus at each key, as a user types without clicking first. False when no
// control has it.
bool TeclearEnFoco(TForm* f, std::string_view texto);
// The Tab key: the focus moves to the next control in tab order.
void Tabular(TForm* f);
// Leaves the control as the Tab key does (its OnExit runs).
void Salir(TWinControl* c);
// A mouse click: focusable controls take the focus first (so the control
// left runs its OnExit), then the click (buttons, check boxes, radio
// buttons, speed buttons, labels, panels, images). False when the control
// cannot be clicked (hidden or disabled).
bool Pulsar(TControl* c);
bool DobleClic(TControl* c);
// Scrolls the areas that hold the control (a page, a window, a scroll box)
// as the user would with their bars, until the control shows whole in its
// window. False when some part of it stays out of view: cut by a parent
// that does not scroll, by the window, or by the edge of the screen's work
// area (where there is a screen, or one simulated).
bool Alcanzar(TControl* c);
// Whether the whole of `w` shows through its parents up to `ventana`.
bool EnVista(QWidget* w, QWidget* ventana);
// Whether the whole of `w` lies on the screen's work area, or on the one
// simulated (always, without either).
bool EnPantalla(QWidget* w);
// The controls under `raiz` the user sees (AlAlcance) that Alcanzar cannot
// bring whole into view, by name, the pages shown walked: a container counts
// by the controls shown in it; pictures and shapes may be cut by their frame.
std::vector<std::string> FueraDeAlcance(TWinControl* raiz);
// Whether the user can see the control: it and every control that holds it
// shown, a page of a page control counting as shown while its tab is offered.
bool AlAlcance(const TControl* c);
// A user's choice of an item.
bool ElegirItem(TComboBox* c, int indice);
bool ElegirItem(TComboBox* c, std::string_view texto);
bool ElegirItem(TRadioGroup* g, int indice);
// A click on a cell (OnSelectCell, OnClick) and a double click (then OnDblClick).
bool ClicCelda(TStringGrid* g, int col, int row);
bool DobleClicCelda(TStringGrid* g, int col, int row);
// A click on the tab of a page: the page control takes the focus, then
// OnChanging, the page's OnShow, OnChange. False when refused.
bool ElegirPagina(TTabSheet* p);
bool ClicNodo(TTreeView* t, TTreeNode* n);
bool ClicItem(TListView* l, int indice);
bool ElegirFecha(TDateTimePicker* d, const rtl::Fecha& f);

// While it lives, windows are placed and maximised as on a screen whose
// work area (the screen less its task bars) is `area`.
class PantallaSimulada {
 public:
  explicit PantallaSimulada(const TRect& area) { SimularAreaTrabajo(area); }
  ~PantallaSimulada() { SimularAreaTrabajo({}); }
  PantallaSimulada(const PantallaSimulada&) = delete;
  PantallaSimulada& operator=(const PantallaSimulada&) = delete;
};

// Answers the forms shown modally while it lives, one function per
// ShowModal in order. A form with no function left is closed as by its
// close box (mrCancel). Functions left unused make the test fail.
class AlMostrarModal {
 public:
  AlMostrarModal();
  ~AlMostrarModal();
  AlMostrarModal(const AlMostrarModal&) = delete;
  AlMostrarModal& operator=(const AlMostrarModal&) = delete;

  AlMostrarModal& Luego(std::function<void(TForm&)> f);
  // Checks that the form shown is the named one.
  AlMostrarModal& Luego(std::string nombre, std::function<void(TForm&)> f);
  // Names of the forms shown modally, in order.
  const std::vector<std::string>& Mostrados() const { return mostrados_; }

 private:
  struct Respuesta {
    std::string nombre;
    std::function<void(TForm&)> f;
  };
  std::deque<Respuesta> cola_;
  std::vector<std::string> mostrados_;
  TGanchoModal anterior_;
};

}  // namespace ui::prueba
