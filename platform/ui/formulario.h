#pragma once
// Forms (windows), the application object, modal showing and the message
// boxes. Messages always go through rtl::host(): the window program installs
// QtHost, tests install an rtl::RecordingHost.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/rtl/host.h"
#include "platform/ui/controles.h"

class QMargins;

namespace ui {

class TForm : public TWinControl {
 public:
  explicit TForm(std::string name = "Form");
  ~TForm() override;

  // Events of the form.
  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnResize;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  // A window class builds its controls and binds its handlers in its
  // constructor and ends it with DoCreate(), which runs OnCreate; its
  // destructor starts with DoDestroy(), which runs OnDestroy (once).
  void DoCreate();
  void DoDestroy();

  std::string Text() const override;
  void SetText(std::string_view t) override;
  // The client area's place and size. Where there is a screen the window is
  // kept on its work area: no larger than it, its title bar on it.
  void SetBounds(int left, int top, int width, int height) override;
  // The window on the screen, frame and title bar included (the usual
  // decorations while the window manager has not drawn them).
  TRect MarcoEnPantalla() const;
  void SetVisible(bool v) override;
  void SetClientWidth(int w) { SetBounds(Left(), Top(), w, Height()); }
  void SetClientHeight(int h) { SetBounds(Left(), Top(), Width(), h); }

  // Shows the form (OnShow, then OnActivate).
  void Show();
  void Hide();
  // Closes: a modal form gets mrCancel; any other asks OnCloseQuery, runs
  // OnClose and hides (the main form also ends the application).
  void Close();
  // Runs OnCloseQuery; true when the form may close.
  bool CloseQuery();
  // Shows the form modally and returns its modal result. Without a screen
  // (tests) the form is handed to the modal hook, if any, and a form that is
  // still open after it is closed with mrCancel, so no test can block.
  TModalResult ShowModal();
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult r) { modalResult_ = r; }
  bool Modal() const { return modal_; }
  bool Active() const { return activo_; }

  // The controls lie on a surface that scrolls when the window is smaller
  // than the room they take.
  QWidget* Contenedor() const override;
  void Realinear() override;
  SuperficieDesplazable* Superficie() override { return superficie_.get(); }

  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState s);

  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* c);
  // The focus change with its OnExit/OnEnter chain, as the class library
  // does it: a handler that moves the focus again ends the chain under way,
  // and a request for the control being entered (a message box closing and
  // giving the focus back) starts no second chain.
  bool SetFocusedControl(TWinControl* c);
  // Moves the focus to the next (or previous) control in tab order, as the Tab key does.
  void SelectNext(bool adelante = true);
  // The controls that take part in tab order, in order.
  std::vector<TWinControl*> OrdenTabulacion() const;

  // Internal: a control of this form is going away.
  void ControlDestruido(TWinControl* c);
  // Internal: the program hid or disabled what holds Qt's keyboard focus
  // and Qt moved it on. The form keeps its control: when that shows again
  // it gets the focus back (DevolverFoco); when it is still out of reach
  // once the handlers under way have ended, the focus follows Qt's as the
  // user's would.
  void FocoDesplazado();
  // Internal: `c` shows or works again.
  void DevolverFoco(const TControl* c);
  void Activar();
  void Desactivar();

 protected:
  bool Evento(QObject* o, QEvent* e) override;
  void Redimensionado() override;

 private:
  void CloseModal();
  void RecuperarFoco();
  void NotificarTamano();
  void MostrarMaximizada();
  std::unique_ptr<SuperficieDesplazable> superficie_;
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  bool activo_ = false;
  bool destruido_ = false;
  bool creado_ = false;
  TWindowState windowState_ = wsNormal;
  TWinControl* activeControl_ = nullptr;
  TWinControl* focusedControl_ = nullptr;
  int focusCount_ = 0;
  bool recuperarFoco_ = false;
  int anchoNotificado_ = -1, altoNotificado_ = -1;
};

// Tests: a function run each time a form is shown modally, after its OnShow
// and OnActivate; it sets controls and closes the form (ModalResult or a
// button). Returns the previous hook.
using TGanchoModal = std::function<void(TForm&)>;
TGanchoModal EstablecerGanchoModal(TGanchoModal g);

// True when there is no screen (the offscreen or minimal platform): modal
// loops do not wait for a user.
bool SinPantalla();

// The form shown last that the user works in (null when none is).
TForm* FormaActiva();

// The part of the screen windows may take (the primary screen less its task
// bars), in screen coordinates; empty when there is no screen.
TRect AreaTrabajo();
// The frame round a window's client area: what the window manager drew, and
// at least the usual border and title bar.
QMargins MarcoDeVentana(const QWidget* w);
// Tests: windows are placed and maximised as on a screen with this work
// area, with or without a real screen (an empty rectangle ends it).
void SimularAreaTrabajo(const TRect& area);

class TApplication {
 public:
  TForm* MainForm() const { return mainForm_; }
  void SetMainForm(TForm* f) { mainForm_ = f; }
  // Shows the main form and runs the message loop until it closes.
  int Run();
  // Handles the pending events (long runs call it to keep the window alive).
  void ProcessMessages();
  void Terminate();
  bool Terminated() const { return terminado_; }
  std::string Title() const { return title_; }
  void SetTitle(std::string_view t) { title_ = std::string(t); }
  // A message box through the current host; returns the button pressed.
  rtl::Respuesta MessageBox(std::string_view texto, std::string_view titulo, rtl::Botones botones = rtl::Botones::Ok,
                            rtl::Icono icono = rtl::Icono::Ninguno);

 private:
  TForm* mainForm_ = nullptr;
  bool terminado_ = false;
  std::string title_ = "PVORDAR";
};

TApplication* Application();

// The class library's ShowMessage: an OK box captioned with the application title.
void ShowMessage(std::string_view texto);

}  // namespace ui
