#include "platform/ui/formulario.h"
#include "platform/ui/gancho_modal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>

#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <optional>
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

std::optional<QRect>& AreaSimulada() {
  static std::optional<QRect> a;
  return a;
}

QRect AreaQt() {
  const TRect a = AreaTrabajo();
  return {a.Left, a.Top, a.Width(), a.Height()};
}

// The client rectangle `r` moved and cut so that the window, frame included,
// lies on the work area `a`.
QRect EnArea(QRect r, const QRect& a, const QMargins& m) {
  const QRect dentro = a.marginsRemoved(m);
  r.setWidth(std::clamp(r.width(), 0, std::max(dentro.width(), 0)));
  r.setHeight(std::clamp(r.height(), 0, std::max(dentro.height(), 0)));
  r.moveLeft(std::clamp(r.left(), dentro.left(), std::max(dentro.left() + dentro.width() - r.width(), dentro.left())));
  r.moveTop(std::clamp(r.top(), dentro.top(), std::max(dentro.top() + dentro.height() - r.height(), dentro.top())));
  return r;
}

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
  explicit FormWidget(TForm* form) : QWidget(nullptr, Qt::Window), form_(form) {}

 protected:
  // The Tab key follows the form's tab order (each container's controls in
  // turn, as the window lays them out), with the OnExit/OnEnter chain; Qt's
  // own order (the order widgets were made in) only moves a focus the
  // program pushed out of a widget it hides.
  bool focusNextPrevChild(bool next) override {
    if (!SiguiendoFocoQt()) return QWidget::focusNextPrevChild(next);
    // From where the user sees the caret.
    if (QWidget* foco = QApplication::focusWidget(); foco && foco->window() == this) SeguirFocoQt(foco);
    form_->SelectNext(next);
    return true;
  }

 private:
  TForm* form_;
};

TGanchoModal EstablecerGanchoModal(TGanchoModal g) {
  TGanchoModal anterior = std::move(Gancho());
  Gancho() = std::move(g);
  return anterior;
}

bool HayGanchoModal() { return static_cast<bool>(Gancho()); }

TForm* FormaActiva() { return formaActiva; }

bool SinPantalla() {
  if (!qApp) return true;
  QString p = QGuiApplication::platformName();
  return p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

QMargins MarcoDeVentana(const QWidget* w) {
  QMargins m(4, 30, 4, 4);
  if (w->isVisible()) {
    const QRect f = w->frameGeometry(), g = w->geometry();
    m = QMargins(std::max(m.left(), g.left() - f.left()), std::max(m.top(), g.top() - f.top()),
                 std::max(m.right(), f.right() - g.right()), std::max(m.bottom(), f.bottom() - g.bottom()));
  }
  return m;
}

TRect AreaTrabajo() {
  QRect a;
  if (AreaSimulada()) {
    a = *AreaSimulada();
  } else if (!SinPantalla() && QGuiApplication::primaryScreen()) {
    a = QGuiApplication::primaryScreen()->availableGeometry();
  }
  return Bounds(a.x(), a.y(), a.width(), a.height());
}

void SimularAreaTrabajo(const TRect& area) {
  if (area.Width() <= 0 || area.Height() <= 0) {
    AreaSimulada().reset();
  } else {
    AreaSimulada() = QRect(area.Left, area.Top, area.Width(), area.Height());
  }
}

// ---------------------------------------------------------------- TForm

TForm::TForm(std::string name) : TWinControl(std::move(name)) {
  visible_ = false;
  color_ = clBtnFace;
  Iniciar(new FormWidget(this), 640, 480);
  widget_->setAttribute(Qt::WA_DeleteOnClose, false);
  superficie_ = std::make_unique<SuperficieDesplazable>(widget_);
  superficie_->Area()->setGeometry(widget_->rect());
  Vigilar(superficie_->Contenido());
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

QWidget* TForm::Contenedor() const { return superficie_ ? superficie_->Contenido() : widget_; }

void TForm::Realinear() {
  if (superficie_) {
    if (superficie_->Area()->size() != widget_->size()) superficie_->Area()->setGeometry(widget_->rect());
    superficie_->Ajustar(*this, true);
  }
  TWinControl::Realinear();
}

void TForm::SetBounds(int left, int top, int width, int height) {
  QRect r(left, top, std::max(width, 0), std::max(height, 0));
  if (const QRect a = AreaQt(); !a.isEmpty()) r = EnArea(r, a, MarcoDeVentana(widget_));
  widget_->setGeometry(r);
  Realinear();
  NotificarTamano();
}

TRect TForm::MarcoEnPantalla() const {
  const QRect r = widget_->geometry().marginsAdded(MarcoDeVentana(widget_));
  return Bounds(r.x(), r.y(), r.width(), r.height());
}

void TForm::MostrarMaximizada() {
  // A simulated screen: the window takes its work area, less the frame.
  if (AreaSimulada()) {
    widget_->setGeometry(AreaSimulada()->marginsRemoved(MarcoDeVentana(widget_)));
    widget_->show();
    Redimensionado();
  } else {
    widget_->showMaximized();
  }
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
    case wsMaximized: MostrarMaximizada(); break;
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
      MostrarMaximizada();
    } else {
      widget_->show();
    }
    // Hidden and shown again at once (a dialog answered at once between, as
    // round "Abrir"): the window system's focus never left the window, and
    // Qt, which put its widgets out of action at the hide, would leave them
    // so, the keys going to no control. Active again.
    if (!SinPantalla() && QGuiApplication::focusWindow() == widget_->windowHandle() &&
        QApplication::activeWindow() != widget_) {
      QT_WARNING_PUSH
      QT_WARNING_DISABLE_DEPRECATED
      QApplication::setActiveWindow(widget_);
      QT_WARNING_POP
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

void TForm::DevolverFoco(const TControl* c) {
  if (!activeControl_) return;
  for (const TControl* x = activeControl_; x; x = x->Parent()) {
    if (x != c) continue;
    if (activeControl_->CanFocus()) SincronizarFocoQt(activeControl_->WidgetFoco());
    return;
  }
}

void TForm::FocoDesplazado() {
  if (recuperarFoco_) return;
  recuperarFoco_ = true;
  QTimer::singleShot(0, widget_, [this] {
    recuperarFoco_ = false;
    RecuperarFoco();
  });
}

void TForm::RecuperarFoco() {
  TWinControl* c = activeControl_;
  if (!c) return;
  QWidget* w = c->WidgetFoco();
  if (c->CanFocus() && w && w->isVisible() && w->isEnabled()) {
    SincronizarFocoQt(w);
    return;
  }
  QWidget* q = QApplication::focusWidget();
  if (q && q->window() == widget_) SeguirFocoQt(q);
}

void TForm::ControlDestruido(TWinControl* w) {
  if (activeControl_ && w->ContainsControl(activeControl_)) activeControl_ = nullptr;
  if (focusedControl_ && w->ContainsControl(focusedControl_)) focusedControl_ = w->Parent();
}

bool TForm::Evento(QObject* o, QEvent* e) {
  // Aligned controls follow the contents, which the area sizes.
  if (superficie_ && o == superficie_->Contenido() && e->type() == QEvent::Resize) TWinControl::Realinear();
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
