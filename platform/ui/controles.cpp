#include "platform/ui/controles.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <unordered_map>

#include "platform/ui/espacio.h"
#include "platform/ui/formulario.h"

namespace ui {

QString AQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::string DeQString(const QString& s) {
  QByteArray b = s.toUtf8();
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

namespace {

std::unordered_map<const QObject*, TControl*>& Mapa() {
  static std::unordered_map<const QObject*, TControl*> m;
  return m;
}

char Minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool MismoNombre(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Minuscula(a[i]) != Minuscula(b[i])) return false;
  return true;
}

// Keeps the form's focus in step with the keyboard focus that Qt moves (user
// clicks and the Tab key).
bool sincronizandoFoco = false;

void ConectarFocoGlobal() {
  static bool conectado = false;
  if (conectado || !qApp) return;
  conectado = true;
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* ahora) {
    if (sincronizandoFoco || !ahora) return;
    TControl* c = TControl::DeWidget(ahora);
    auto* w = dynamic_cast<TWinControl*>(c);
    while (c && !w) {
      c = c->Parent();
      w = dynamic_cast<TWinControl*>(c);
    }
    if (!w) return;
    TForm* f = w->Form();
    if (!f || f->ActiveControl() == w) return;
    f->SetFocusedControl(w);
  });
}

TShiftState Modificadores(Qt::KeyboardModifiers m, Qt::MouseButtons b = Qt::NoButton) {
  TShiftState s;
  if (m & Qt::ShiftModifier) s << ssShift;
  if (m & Qt::AltModifier) s << ssAlt;
  if (m & Qt::ControlModifier) s << ssCtrl;
  if (b & Qt::LeftButton) s << ssLeft;
  if (b & Qt::RightButton) s << ssRight;
  if (b & Qt::MiddleButton) s << ssMiddle;
  return s;
}

TMouseButton Boton(Qt::MouseButton b) {
  if (b == Qt::RightButton) return mbRight;
  if (b == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}

// A mouse position on `o` (the control's widget or a widget inside it) in
// the control's coordinates.
QPoint AlControl(QWidget* control, QObject* o, QPoint p) {
  auto* w = qobject_cast<QWidget*>(o);
  if (!w || w == control) return p;
  if (control->isAncestorOf(w)) return w->mapTo(control, p);
  return control->mapFromGlobal(w->mapToGlobal(p));
}

int CodigoVirtual(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Delete: return VK_DELETE;
    default: break;
  }
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
  return qtKey & 0xFFFF;
}

}  // namespace

class TControl::Filtro : public QObject {
 public:
  explicit Filtro(TControl* c) : c_(c) {}
  bool eventFilter(QObject* o, QEvent* e) override { return c_->Evento(o, e); }

 private:
  TControl* c_;
};

// ---------------------------------------------------------------- TComponent

TComponent::TComponent(TComponent* owner, std::string name) : name_(std::move(name)), owner_(owner) {
  if (owner_) owner_->componentes_.push_back(this);
}

TComponent::~TComponent() {
  DestruirComponentes();
  if (owner_) {
    auto& v = owner_->componentes_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
}

void TComponent::DestruirComponentes() {
  while (!componentes_.empty()) {
    TComponent* c = componentes_.back();
    componentes_.pop_back();
    c->owner_ = nullptr;
    delete c;
  }
}

TComponent* TComponent::FindComponent(std::string_view nombre) const {
  for (TComponent* c : componentes_)
    if (MismoNombre(c->name_, nombre)) return c;
  return nullptr;
}

// ---------------------------------------------------------------- TControl

namespace {
TComponent* DuenoDe(TWinControl* parent) {
  if (!parent) return nullptr;
  TForm* f = parent->Form();
  return f ? static_cast<TComponent*>(f) : static_cast<TComponent*>(parent);
}
}  // namespace

TControl::TControl(TWinControl* parent, std::string name) : TComponent(DuenoDe(parent), std::move(name)), parent_(parent) {
  if (parent_) parent_->hijos_.push_back(this);
}

TControl::TControl(std::string name) : TComponent(nullptr, std::move(name)) {}

TControl::~TControl() {
  for (auto& c : conexiones_) QObject::disconnect(c);
  conexiones_.clear();
  filtros_.clear();
  if (parent_) {
    auto& v = parent_->hijos_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  if (widget_) {
    for (auto it = Mapa().begin(); it != Mapa().end();) {
      if (it->second == this) {
        it = Mapa().erase(it);
      } else {
        ++it;
      }
    }
    SinSeguirFocoQt guardia;
    delete widget_;
    widget_ = nullptr;
  }
}

TForm* TControl::Form() const {
  const TControl* c = this;
  while (c->parent_) c = c->parent_;
  return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::Iniciar(QWidget* w, int anchoInicial, int altoInicial) {
  ConectarFocoGlobal();
  widget_ = w;
  Mapa()[w] = this;
  if (parent_) {
    if (w->parentWidget() != parent_->Contenedor()) w->setParent(parent_->Contenedor());
    w->setGeometry(0, 0, anchoInicial, altoInicial);
    w->setVisible(true);
  } else {
    w->resize(anchoInicial, altoInicial);
  }
  Vigilar(w);
  font_.OnChange = [this] { AplicarFuente(); };
}

void TControl::Vigilar(QObject* o) {
  if (filtros_.empty()) filtros_.push_back(std::make_unique<Filtro>(this));
  o->installEventFilter(filtros_.front().get());
}

TControl* TControl::DeWidget(const QObject* w) {
  auto& m = Mapa();
  for (const QObject* o = w; o; o = o->parent()) {
    auto it = m.find(o);
    if (it != m.end()) return it->second;
  }
  return nullptr;
}

int TControl::Left() const { return widget_ ? widget_->x() : 0; }
int TControl::Top() const { return widget_ ? widget_->y() : 0; }
int TControl::Width() const { return widget_ ? widget_->width() : 0; }
int TControl::Height() const { return widget_ ? widget_->height() : 0; }
int TControl::ClientWidth() const { return Width(); }
int TControl::ClientHeight() const { return Height(); }

void TControl::SetBounds(int left, int top, int width, int height) {
  if (!widget_) return;
  QSize antes = widget_->size();
  widget_->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
  if (widget_->size() != antes) Redimensionado();
  if (parent_) parent_->Realinear();
}

void TControl::SetVisible(bool v) {
  visible_ = v;
  if (widget_) widget_->setVisible(v);
  if (parent_) parent_->Realinear();
}

bool TControl::Showing() const { return widget_ && widget_->isVisible(); }

void TControl::SetEnabled(bool e) {
  enabled_ = e;
  if (widget_) widget_->setEnabled(e);
}

std::string TControl::Text() const { return widget_ ? DeQString(widget_->windowTitle()) : std::string(); }

void TControl::SetText(std::string_view t) {
  if (widget_) widget_->setWindowTitle(AQString(t));
}

void TControl::SetHint(std::string_view h) {
  hint_ = std::string(h);
  if (widget_) widget_->setToolTip(AQString(hint_));
}

void TControl::SetShowHint(bool s) { showHint_ = s; }

void TControl::SetColor(TColor c) {
  color_ = c;
  AplicarColor();
}

void TControl::AplicarColor() {
  if (!widget_) return;
  QPalette p = widget_->palette();
  QColor q = AQColor(color_);
  p.setColor(QPalette::Window, q);
  p.setColor(QPalette::Base, q);
  p.setColor(QPalette::Button, q);
  widget_->setPalette(p);
  widget_->setAutoFillBackground(true);
  widget_->update();
}

void TControl::AplicarFuente() {
  if (!widget_) return;
  widget_->setFont(font_.AQFont());
  QPalette p = widget_->palette();
  QColor q = AQColor(font_.Color());
  p.setColor(QPalette::WindowText, q);
  p.setColor(QPalette::Text, q);
  p.setColor(QPalette::ButtonText, q);
  widget_->setPalette(p);
  widget_->update();
}

void TControl::SetAlign(TAlign a) {
  align_ = a;
  if (parent_) parent_->Realinear();
}

void TControl::BringToFront() {
  if (widget_) widget_->raise();
}

void TControl::SendToBack() {
  if (widget_) widget_->lower();
}

void TControl::Repaint() {
  if (widget_) widget_->repaint();
}

void TControl::Invalidate() {
  if (widget_) widget_->update();
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

bool TControl::Evento(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (OnMouseDown) {
        QPoint p = AlControl(widget_, o, m->position().toPoint());
        OnMouseDown(this, Boton(m->button()), Modificadores(m->modifiers(), m->buttons()), p.x(), p.y());
      }
      break;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(e);
      QPoint p = AlControl(widget_, o, m->position().toPoint());
      if (OnMouseUp) OnMouseUp(this, Boton(m->button()), Modificadores(m->modifiers(), m->buttons()), p.x(), p.y());
      if (ClicPorRaton() && m->button() == Qt::LeftButton && widget_->rect().contains(p)) Click();
      break;
    }
    case QEvent::MouseButtonDblClick:
      if (OnDblClick) OnDblClick(this);
      break;
    default: break;
  }
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      if (o == widget_ && ComeRaton()) return true;
      break;
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (OnMouseMove) {
        QPoint p = AlControl(widget_, o, m->position().toPoint());
        OnMouseMove(this, Modificadores(m->modifiers(), m->buttons()), p.x(), p.y());
      }
      break;
    }
    case QEvent::Resize:
      if (o == widget_) Redimensionado();
      break;
    default: break;
  }
  return false;
}

// ---------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TWinControl* parent, std::string name) : TControl(parent, std::move(name)) {}

TWinControl::TWinControl(std::string name) : TControl(std::move(name)) {}

TWinControl::~TWinControl() {
  for (auto& c : conexiones_) QObject::disconnect(c);
  conexiones_.clear();
  filtros_.clear();
  if (TForm* f = Form(); f && f != static_cast<TControl*>(this)) f->ControlDestruido(this);
  DestruirHijos();
}

void TWinControl::DestruirHijos() {
  while (!hijos_.empty()) delete hijos_.back();
}

bool TWinControl::ContainsControl(const TControl* c) const {
  for (; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

bool TWinControl::CanFocus() const {
  // A form that is not shown still lets its controls take the focus, so that
  // hidden forms and tests work as the user would see them.
  for (const TControl* c = this; c; c = c->Parent()) {
    if (!c->Enabled()) return false;
    if (!c->Visible() && !dynamic_cast<const TForm*>(c)) return false;
  }
  return true;
}

void TWinControl::SetFocus() {
  TForm* f = Form();
  if (!f || !CanFocus()) return;
  f->SetFocusedControl(this);
}

bool TWinControl::Focused() const {
  TForm* f = Form();
  return f && f->ActiveControl() == this;
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

void TWinControl::Redimensionado() { Realinear(); }

void TWinControl::Realinear() {
  QWidget* c = Contenedor();
  if (!c || std::none_of(hijos_.begin(), hijos_.end(), [](TControl* h) { return h->align_ != alNone; })) return;
  int l = 0, t = 0, r = c->width(), b = c->height();
  auto visibles = [&](TAlign a) {
    std::vector<TControl*> v;
    for (TControl* h : hijos_)
      if (h->align_ == a && h->visible_) v.push_back(h);
    return v;
  };
  auto poner = [](TControl* h, int x, int y, int w, int hh) {
    QSize antes = h->widget_->size();
    h->widget_->setGeometry(x, y, std::max(w, 0), std::max(hh, 0));
    if (h->widget_->size() != antes) h->Redimensionado();
  };
  auto arriba = visibles(alTop);
  std::stable_sort(arriba.begin(), arriba.end(), [](TControl* a, TControl* z) { return a->Top() < z->Top(); });
  for (TControl* h : arriba) {
    poner(h, l, t, r - l, h->Height());
    t += h->Height();
  }
  auto abajo = visibles(alBottom);
  std::stable_sort(abajo.begin(), abajo.end(), [](TControl* a, TControl* z) { return a->Top() > z->Top(); });
  for (TControl* h : abajo) {
    poner(h, l, b - h->Height(), r - l, h->Height());
    b -= h->Height();
  }
  auto izq = visibles(alLeft);
  std::stable_sort(izq.begin(), izq.end(), [](TControl* a, TControl* z) { return a->Left() < z->Left(); });
  for (TControl* h : izq) {
    poner(h, l, t, h->Width(), b - t);
    l += h->Width();
  }
  auto der = visibles(alRight);
  std::stable_sort(der.begin(), der.end(), [](TControl* a, TControl* z) { return a->Left() > z->Left(); });
  for (TControl* h : der) {
    poner(h, r - h->Width(), t, h->Width(), b - t);
    r -= h->Width();
  }
  for (TControl* h : visibles(alClient)) poner(h, l, t, r - l, b - t);
}

bool TWinControl::Evento(QObject* o, QEvent* e) {
  if (o == WidgetFoco() || o == widget_) {
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (OnKeyDown) {
        int key = CodigoVirtual(k->key());
        OnKeyDown(this, key, Modificadores(k->modifiers()));
        if (key == 0) return true;
      }
      if (OnKeyPress && !k->text().isEmpty()) {
        char32_t ch = k->text().toUcs4().value(0);
        OnKeyPress(this, ch);
        if (ch == 0) return true;
      }
    } else if (e->type() == QEvent::KeyRelease && OnKeyUp) {
      auto* k = static_cast<QKeyEvent*>(e);
      int key = CodigoVirtual(k->key());
      OnKeyUp(this, key, Modificadores(k->modifiers()));
      if (key == 0) return true;
    }
  }
  return TControl::Evento(o, e);
}

SinSeguirFocoQt::SinSeguirFocoQt() : antes_(sincronizandoFoco) { sincronizandoFoco = true; }
SinSeguirFocoQt::~SinSeguirFocoQt() { sincronizandoFoco = antes_; }

// Used by TForm to keep Qt's keyboard focus in step without a second chain.
void SincronizarFocoQt(QWidget* w) {
  if (!w || !w->isVisible() || w->hasFocus()) return;
  sincronizandoFoco = true;
  w->setFocus(Qt::OtherFocusReason);
  sincronizandoFoco = false;
}

// ---------------------------------------------------------------- SuperficieDesplazable

SuperficieDesplazable::SuperficieDesplazable(QWidget* padre) {
  area_ = new QScrollArea(padre);
  area_->setFrameShape(QFrame::NoFrame);
  area_->setWidgetResizable(true);
  // Not a focus stop of its own: the controls on it are.
  area_->setFocusPolicy(Qt::NoFocus);
  contenido_ = new QWidget;
  area_->setWidget(contenido_);
}

void SuperficieDesplazable::Ajustar(const TWinControl& w) {
  const auto [ancho, alto] = EspacioOcupado(w);
  const QSize minimo(ancho, alto);
  if (contenido_->minimumSize() != minimo) contenido_->setMinimumSize(minimo);
  // The bars the area will show, and the contents' size with them.
  const QSize vista = area_->size();
  const int barra = area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_);
  bool horizontal = false, vertical = false;
  for (int paso = 0; paso < 2; ++paso) {
    vertical = minimo.height() > vista.height() - (horizontal ? barra : 0);
    horizontal = minimo.width() > vista.width() - (vertical ? barra : 0);
  }
  const QSize dentro(std::max(vista.width() - (vertical ? barra : 0), 0),
                     std::max(vista.height() - (horizontal ? barra : 0), 0));
  const QSize tamano = dentro.expandedTo(minimo);
  if (contenido_->size() != tamano) contenido_->resize(tamano);
}

// ---------------------------------------------------------------- Acompanar

namespace {

// Lives on the follower's widget (so it goes with it) and watches the guide's.
class Seguidor : public QObject {
 public:
  Seguidor(TControl* guia, TControl* sigue) : QObject(sigue->Widget()), guia_(guia), sigue_(sigue) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) sigue_->SetVisible(guia_->Visible());
    return false;
  }

 private:
  TControl* guia_;
  TControl* sigue_;
};

}  // namespace

void Acompanar(TControl* guia, TControl* sigue) {
  guia->Widget()->installEventFilter(new Seguidor(guia, sigue));
  sigue->SetVisible(guia->Visible());
}

}  // namespace ui
