#include "platform/ui/formulario.h"
#include "platform/ui/gancho_modal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QShowEvent>
#include <QWidget>

#include <QKeyEvent>

#include <algorithm>
#include <stdexcept>

#include "platform/ui/estandar.h"

namespace ui {

void SincronizarFocoQt(QWidget* w);

namespace {

TGanchoModal& Gancho() {
  static TGanchoModal g;
  return g;
}

TForm* formaActiva = nullptr;

// Whether a control takes part in tab order as a focus stop.
bool EsParadaTab(TWinControl* w) {
  QWidget* f = w->WidgetFoco();
  return w->TabStop() && f && (f->focusPolicy() & Qt::TabFocus) && w->CanFocus();
}

// The first visible, enabled button marked Default (or Cancel) on the form.
TButton* BotonMarcado(const TWinControl* w, bool cancelar) {
  for (int i = 0; i < w->ControlCount(); ++i) {
    TControl* c = w->Controls(i);
    if (!c->Visible() || !c->Enabled()) continue;
    if (auto* b = dynamic_cast<TButton*>(c); b && (cancelar ? b->Cancel() : b->Default())) return b;
    if (auto* h = dynamic_cast<TWinControl*>(c))
      if (TButton* b = BotonMarcado(h, cancelar)) return b;
  }
  return nullptr;
}

void RecorrerTab(const TWinControl* w, std::vector<TWinControl*>& v) {
  for (int i = 0; i < w->ControlCount(); ++i) {
    auto* h = dynamic_cast<TWinControl*>(w->Controls(i));
    if (!h || !h->Visible() || !h->Enabled()) continue;
    if (EsParadaTab(h)) v.push_back(h);
    RecorrerTab(h, v);
  }
}

}  // namespace

class FormWidget : public QWidget {
 public:
  FormWidget() : QWidget(nullptr, Qt::Window) {}
};

TGanchoModal EstablecerGanchoModal(TGanchoModal g) {
  TGanchoModal anterior = std::move(Gancho());
  Gancho() = std::move(g);
  return anterior;
}

bool HayGanchoModal() { return static_cast<bool>(Gancho()); }

bool SinPantalla() {
  if (!qApp) return true;
  QString p = QGuiApplication::platformName();
  return p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

// ---------------------------------------------------------------- TForm

TForm::TForm(std::string name) : TWinControl(std::move(name)) {
  visible_ = false;
  color_ = clBtnFace;
  Iniciar(new FormWidget, 640, 480);
  widget_->setAttribute(Qt::WA_DeleteOnClose, false);
}

TForm::~TForm() {
  // OnDestroy is not run here: the window class has gone already (its
  // destructor calls DoDestroy() first).
  SinSeguirFocoQt guardia;
  destruido_ = true;
  if (formaActiva == this) formaActiva = nullptr;
  if (Application()->MainForm() == this) Application()->SetMainForm(nullptr);
  for (auto& c : conexiones_) QObject::disconnect(c);
  conexiones_.clear();
  filtros_.clear();
  activeControl_ = focusedControl_ = nullptr;
  destruyendo_ = true;
  DestruirHijos();
  DestruirComponentes();
}

void TForm::DoCreate() {
  if (creado_) return;
  creado_ = true;
  if (OnCreate) OnCreate(this);
}

void TForm::DoDestroy() {
  if (destruido_) return;
  destruido_ = true;
  if (OnDestroy) OnDestroy(this);
}

std::string TForm::Text() const { return DeQString(widget_->windowTitle()); }

void TForm::SetText(std::string_view t) { widget_->setWindowTitle(AQString(t)); }

void TForm::SetBounds(int left, int top, int width, int height) {
  widget_->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
  Realinear();
  NotificarTamano();
}

void TForm::NotificarTamano() {
  if (widget_->width() == anchoNotificado_ && widget_->height() == altoNotificado_) return;
  anchoNotificado_ = widget_->width();
  altoNotificado_ = widget_->height();
  if (OnResize) OnResize(this);
}

void TForm::Redimensionado() {
  Realinear();
  NotificarTamano();
}

void TForm::SetVisible(bool v) {
  if (v) {
    Show();
  } else {
    Hide();
  }
}

void TForm::SetWindowState(TWindowState s) {
  windowState_ = s;
  if (!widget_->isVisible()) return;
  switch (s) {
    case wsMaximized: widget_->showMaximized(); break;
    case wsMinimized: widget_->showMinimized(); break;
    default: widget_->showNormal(); break;
  }
}

void TForm::Show() {
  visible_ = true;
  if (!widget_->isVisible()) {
    // OnShow runs before the window and its pages appear.
    if (OnShow) OnShow(this);
    if (windowState_ == wsMaximized) {
      widget_->showMaximized();
    } else {
      widget_->show();
    }
  }
  Activar();
}

void TForm::Hide() {
  visible_ = false;
  bool estaba = widget_->isVisible();
  {
    SinSeguirFocoQt guardia;
    widget_->hide();
  }
  Desactivar();
  if (estaba && OnHide) OnHide(this);
}

void TForm::Activar() {
  if (activo_ || !widget_->isVisible()) return;
  if (formaActiva && formaActiva != this) formaActiva->Desactivar();
  formaActiva = this;
  activo_ = true;
  if (OnActivate) OnActivate(this);
  // A form that is shown puts the focus on its active control, or else on the
  // first control in tab order.
  if (activo_ && !activeControl_) {
    auto orden = OrdenTabulacion();
    if (!orden.empty()) SetFocusedControl(orden.front());
  } else if (activeControl_) {
    SincronizarFocoQt(activeControl_->WidgetFoco());
  }
}

void TForm::Desactivar() {
  if (!activo_) return;
  activo_ = false;
  if (formaActiva == this) formaActiva = nullptr;
  if (OnDeactivate) OnDeactivate(this);
}

bool TForm::CloseQuery() {
  bool puede = true;
  if (OnCloseQuery) OnCloseQuery(this, puede);
  return puede;
}

void TForm::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction accion = caHide;
  if (OnClose) OnClose(this, accion);
  if (accion == caNone) return;
  if (accion == caMinimize) {
    SetWindowState(wsMinimized);
    return;
  }
  Hide();
  if (Application()->MainForm() == this) Application()->Terminate();
}

void TForm::CloseModal() {
  TCloseAction accion = caNone;
  if (CloseQuery()) {
    accion = caHide;
    if (OnClose) OnClose(this, accion);
  }
  if (accion == caNone) modalResult_ = mrNone;
}

TModalResult TForm::ShowModal() {
  if (modal_ || widget_->isVisible())
    throw std::logic_error("No se puede mostrar de forma modal una ventana que ya está visible");
  TForm* anterior = formaActiva;
  modal_ = true;
  modalResult_ = mrNone;
  widget_->setWindowModality(Qt::ApplicationModal);
  Show();
  const bool respondido = static_cast<bool>(Gancho());
  if (modalResult_ == mrNone && respondido) {
    TGanchoModal g = Gancho();  // the hook may show further modal forms
    g(*this);
  }
  if (modalResult_ != mrNone) CloseModal();
  if (SinPantalla() || respondido) {
    // Nobody can answer: a form still open is closed as by the window's close box.
    if (modalResult_ == mrNone) {
      modalResult_ = mrCancel;
      CloseModal();
      if (modalResult_ == mrNone) modalResult_ = mrCancel;
    }
  } else {
    QEventLoop bucle;
    while (modalResult_ == mrNone && !Application()->Terminated()) {
      bucle.processEvents(QEventLoop::WaitForMoreEvents);
      if (modalResult_ != mrNone) CloseModal();
    }
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
  }
  TModalResult r = modalResult_;
  Hide();
  widget_->setWindowModality(Qt::NonModal);
  modal_ = false;
  if (anterior && anterior != this && anterior->widget_->isVisible()) anterior->Activar();
  return r;
}

void TForm::SetActiveControl(TWinControl* c) {
  if (c && c->CanFocus()) SetFocusedControl(c);
}

bool TForm::SetFocusedControl(TWinControl* c) {
  if (!c || c->Form() != this) return false;
  // A request for the control being entered (a message box closing inside a
  // handler gives the focus back to it) neither starts a second chain nor
  // ends the one under way, so its OnEnter still runs once.
  if (c->focusing_) return true;
  ++focusCount_;
  activeControl_ = c == this ? nullptr : c;
  c->focusing_ = true;
  struct Restaurar {
    TWinControl* c;
    ~Restaurar() { c->focusing_ = false; }
  } restaurar{c};
  if (!focusedControl_) focusedControl_ = this;
  if (focusedControl_ != c) {
    while (focusedControl_ && !focusedControl_->ContainsControl(c)) {
      int n = focusCount_;
      focusedControl_->DoExit();
      if (n != focusCount_) return false;
      focusedControl_ = focusedControl_->Parent();
    }
    while (focusedControl_ != c) {
      TWinControl* t = c;
      while (t->Parent() != focusedControl_) t = t->Parent();
      focusedControl_ = t;
      int n = focusCount_;
      t->DoEnter();
      if (n != focusCount_) return false;
    }
  }
  if (c != this) SincronizarFocoQt(c->WidgetFoco());
  return true;
}

std::vector<TWinControl*> TForm::OrdenTabulacion() const {
  std::vector<TWinControl*> v;
  RecorrerTab(this, v);
  return v;
}

void TForm::SelectNext(bool adelante) {
  auto orden = OrdenTabulacion();
  if (orden.empty()) {
    SetFocusedControl(this);
    return;
  }
  auto it = std::find(orden.begin(), orden.end(), activeControl_);
  TWinControl* sig;
  if (it == orden.end()) {
    sig = adelante ? orden.front() : orden.back();
  } else if (adelante) {
    sig = (it + 1 == orden.end()) ? orden.front() : *(it + 1);
  } else {
    sig = (it == orden.begin()) ? orden.back() : *(it - 1);
  }
  SetFocusedControl(sig);
}

void TForm::ControlDestruido(TWinControl* w) {
  if (activeControl_ && w->ContainsControl(activeControl_)) activeControl_ = nullptr;
  if (focusedControl_ && w->ContainsControl(focusedControl_)) focusedControl_ = w->Parent();
}

bool TForm::Evento(QObject* o, QEvent* e) {
  if (o == widget_) {
    switch (e->type()) {
      case QEvent::WindowActivate:
        Activar();
        break;
      case QEvent::WindowDeactivate:
        // A message box or another window over this one: the form keeps its
        // focused control, and no OnExit runs.
        break;
      case QEvent::KeyPress: {
        // Keys no control took: Enter presses the default button, Esc the cancel one.
        int k = static_cast<QKeyEvent*>(e)->key();
        bool intro = k == Qt::Key_Return || k == Qt::Key_Enter;
        if (intro || k == Qt::Key_Escape) {
          if (TButton* b = BotonMarcado(this, !intro)) {
            b->Click();
            return true;
          }
        }
        break;
      }
      case QEvent::Close: {
        auto* c = static_cast<QCloseEvent*>(e);
        c->ignore();
        Close();
        return true;
      }
      default: break;
    }
  }
  return TWinControl::Evento(o, e);
}

// ---------------------------------------------------------------- TApplication

TApplication* Application() {
  static TApplication a;
  return &a;
}

int TApplication::Run() {
  if (!mainForm_ || !qApp) return 1;
  terminado_ = false;
  mainForm_->Show();
  if (SinPantalla()) return 0;
  while (!terminado_ && mainForm_ && mainForm_->Widget()->isVisible()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return 0;
}

void TApplication::ProcessMessages() {
  if (qApp) QCoreApplication::processEvents();
}

void TApplication::Terminate() {
  terminado_ = true;
  if (qApp) QCoreApplication::exit(0);
}

rtl::Respuesta TApplication::MessageBox(std::string_view texto, std::string_view titulo, rtl::Botones botones,
                                        rtl::Icono icono) {
  return rtl::host().Mensaje(texto, titulo, botones, icono);
}

void ShowMessage(std::string_view texto) { rtl::host().Mensaje(texto, Application()->Title(), rtl::Botones::Ok); }

}  // namespace ui
