#include "platform/ui/controles.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollArea>
#include <QWheelEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWidget>

#include <algorithm>
#include <map>
#include <unordered_map>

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

}  // namespace

void SeguirFocoQt(QWidget* ahora) {
  if (sincronizandoFoco || !ahora) return;
  TControl* c = TControl::DeWidget(ahora);
  auto* w = dynamic_cast<TWinControl*>(c);
  while (c && !w) {
    c = c->Parent();
    w = dynamic_cast<TWinControl*>(c);
  }
  if (!w) return;
  // A window of its own over a form (a message box, a file dialog) is not
  // one of the form's controls: its focus leaves no control and enters none.
  if (ahora->window() != w->Widget()->window()) return;
  TForm* f = w->Form();
  if (!f || f->ActiveControl() == w) return;
  f->SetFocusedControl(w);
}

namespace {

void ConectarFocoGlobal() {
  static bool conectado = false;
  if (conectado || !qApp) return;
  conectado = true;
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* ahora) { SeguirFocoQt(ahora); });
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
  const QRect antes = widget_->geometry();
  widget_->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
  if (widget_->size() != antes.size()) Redimensionado();
  if (parent_) parent_->Realinear();
  if (widget_->geometry() != antes) AvisarSuperficie();
}

namespace {

// Whether Qt's keyboard focus lies in `w`.
bool TieneFocoQt(const QWidget* w) {
  const QWidget* foco = qApp ? QApplication::focusWidget() : nullptr;
  return foco && (foco == w || w->isAncestorOf(foco));
}

}  // namespace

void TControl::SinPerderFoco(bool devuelve, const std::function<void()>& cambio) {
  if (!widget_) return;
  if (!devuelve && TieneFocoQt(widget_)) {
    // Qt hands the keyboard focus on to another widget: the program's
    // doing, not the user's. The form keeps its control, which gets the
    // focus back when it shows and works again (a refill that hides and
    // shows a panel leaves the focus where the user put it).
    {
      SinSeguirFocoQt guardia;
      cambio();
    }
    if (TForm* f = Form()) f->FocoDesplazado();
    return;
  }
  cambio();
  if (devuelve)
    if (TForm* f = Form()) f->DevolverFoco(this);
}

void TControl::SetVisible(bool v) {
  const bool cambia = v != visible_;
  visible_ = v;
  SinPerderFoco(v, [&] { widget_->setVisible(v); });
  if (parent_) parent_->Realinear();
  if (cambia) AvisarSuperficie();
}

void TControl::AvisarSuperficie() {
  // The parent that is a surface measured again in its Realinear. Further
  // up, a surface counts this control when only plain panels lie between
  // (they take their controls' room), and always fits a page control.
  if (!parent_ || parent_->Superficie()) return;
  const TWinControl* yo = dynamic_cast<const TWinControl*>(this);
  const bool pagina = yo && yo->SeEncaja();
  for (TWinControl* p = parent_; p; p = p->parent_) {
    if (p->Superficie()) {
      p->Realinear();
      return;
    }
    if (!pagina && !p->SoloSusHijos()) return;
  }
}

bool TControl::Showing() const { return widget_ && widget_->isVisible(); }

void TControl::SetEnabled(bool e) {
  enabled_ = e;
  SinPerderFoco(e, [&] { widget_->setEnabled(e); });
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
  AlSalir();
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

bool SiguiendoFocoQt() { return !sincronizandoFoco; }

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
  BarrasVisibles(area_);
}

namespace {

// The application's style, but a scroll bar's groove pale and its thumb grey
// over it (the style's own thumb is paler than its groove, and reads as a
// groove: a user drags the wrong way).
class EstiloBarra : public QProxyStyle {
 public:
  EstiloBarra() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p, const QWidget* w) const override {
    QProxyStyle::drawComplexControl(cc, o, p, w);
    const auto* s = qstyleoption_cast<const QStyleOptionSlider*>(o);
    if (cc != CC_ScrollBar || !s || s->minimum == s->maximum) return;
    const QRect surco = subControlRect(cc, o, SC_ScrollBarGroove, w);
    const QRect cursor = subControlRect(cc, o, SC_ScrollBarSlider, w);
    const bool pulsado = (s->activeSubControls & SC_ScrollBarSlider) && (s->state & State_Sunken);
    p->save();
    p->fillRect(surco, kSurco);
    p->setPen(kBordeCursor);
    p->setBrush(pulsado ? kCursorPulsado : kCursor);
    p->drawRect(cursor.adjusted(1, 1, -2, -2));
    p->restore();
  }
  static constexpr QColor kSurco{242, 242, 242}, kCursor{176, 176, 176}, kCursorPulsado{130, 130, 130},
      kBordeCursor{140, 140, 140};
};

QStyle* EstiloBarras() {
  static QPointer<QStyle> estilo;
  if (!estilo) {
    estilo = new EstiloBarra;
    estilo->setParent(qApp);
  }
  return estilo;
}

}  // namespace

void BarraVisible(QScrollBar* b) {
  if (qApp) b->setStyle(EstiloBarras());
}

void BarrasVisibles(QAbstractScrollArea* a) {
  BarraVisible(a->verticalScrollBar());
  BarraVisible(a->horizontalScrollBar());
}

namespace {

// Whether the children of `w` lie on a scrolling surface of their own.
bool DesplazaSusHijos(const TWinControl* w) { return qobject_cast<const QScrollArea*>(w->Widget()) != nullptr; }

bool Colocado(const TControl* c) { return c->Align() == alNone && c->Visible() && c->Widget(); }

// The sizes page controls are counted with (their own when absent).
using Tamanos = std::map<const TControl*, QSize>;

}  // namespace

const TControl* HijoQueTapa(const TWinControl& w) {
  if (!w.Widget()) return nullptr;
  // The shown child drawn over every other shown child, and what the others take.
  const TControl* encima = nullptr;
  QRect debajo;
  for (QObject* o : w.Contenedor() ? w.Contenedor()->children() : QObjectList{}) {
    auto* q = qobject_cast<QWidget*>(o);
    if (!q || q->isHidden()) continue;
    const TControl* c = TControl::DeWidget(q);
    if (!c || c->Parent() != &w || !c->Visible()) continue;
    if (encima) debajo |= encima->Widget()->geometry();
    encima = c;
  }
  if (!encima || encima->Align() != alNone || debajo.isNull()) return nullptr;
  // Laid at the corner over all the others (the panel may be wider than it).
  const QRect r = encima->Widget()->geometry();
  return r.topLeft() == QPoint(0, 0) && r.contains(debajo) ? encima : nullptr;
}

namespace {

// Adds the room the placed controls of `w` take, `w`'s origin at `origen`.
void Medir(const TWinControl& w, QPoint origen, const Tamanos& tamanos, int& ancho, int& alto) {
  for (int i = 0; i < w.ControlCount(); ++i) {
    const TControl* c = w.Controls(i);
    if (!Colocado(c)) continue;
    QRect r = c->Widget()->geometry().translated(origen);
    if (auto t = tamanos.find(c); t != tamanos.end()) r.setSize(t->second);
    const auto* h = dynamic_cast<const TWinControl*>(c);
    bool porHijos = h && h->SoloSusHijos();
    if (porHijos) {
      // Aligned controls fill the panel; a panel with nothing shown on it
      // shows its colour.
      bool alguno = false;
      for (int k = 0; k < h->ControlCount(); ++k) {
        const TControl* n = h->Controls(k);
        if (!n->Visible() || !n->Widget()) continue;
        if (n->Align() != alNone) porHijos = false;
        alguno = true;
      }
      porHijos = porHijos && alguno;
    }
    if (!porHijos) {
      ancho = std::max(ancho, r.x() + r.width());
      alto = std::max(alto, r.y() + r.height());
      continue;
    }
    int a = 0, b = 0;
    // A child laid over the whole panel and drawn over the rest hides them:
    // the panel takes the room that child takes.
    const auto* tapa = dynamic_cast<const TWinControl*>(HijoQueTapa(*h));
    if (tapa && tapa->SoloSusHijos())
      Medir(*tapa, r.topLeft(), tamanos, a, b);
    else
      Medir(*h, r.topLeft(), tamanos, a, b);
    ancho = std::max(ancho, std::min(a, r.x() + r.width()));
    alto = std::max(alto, std::min(b, r.y() + r.height()));
  }
}

// The page controls placed by position on `w` and on the controls it
// holds, short of those on a scrolling surface of their own (an aligned one
// follows its parent).
void PaginasDe(TWinControl& w, std::vector<TWinControl*>& v) {
  for (int i = 0; i < w.ControlCount(); ++i) {
    auto* h = dynamic_cast<TWinControl*>(w.Controls(i));
    if (!h || !h->Visible() || !h->Widget() || DesplazaSusHijos(h)) continue;
    if (h->SeEncaja()) {
      if (h->Align() == alNone) v.push_back(h);
    } else {
      PaginasDe(*h, v);
    }
  }
}

QSize Ocupado(const TWinControl& w, const Tamanos& tamanos) {
  int ancho = 0, alto = 0;
  Medir(w, QPoint(0, 0), tamanos, ancho, alto);
  return {ancho, alto};
}

}  // namespace

QSize TWinControl::TamanoPedido() const { return widget_ ? widget_->size() : QSize(); }
QSize TWinControl::TamanoEncajado(int, int) const { return TamanoPedido(); }

std::pair<int, int> EspacioOcupado(const TWinControl& w) {
  const QSize s = Ocupado(w, {});
  return {s.width(), s.height()};
}

void SuperficieDesplazable::Ajustar(TWinControl& w, bool fijaConPaginas) {
  const QSize vista = area_->size();
  std::vector<TWinControl*> paginas;
  PaginasDe(w, paginas);
  // Each page control whole, and cut to the view from where it lies.
  Tamanos enteras, cortadas;
  for (TWinControl* p : paginas) {
    const QPoint o = p->Widget()->mapTo(contenido_, QPoint(0, 0));
    enteras[p] = p->TamanoPedido();
    cortadas[p] = p->TamanoEncajado(vista.width() - o.x(), vista.height() - o.y());
  }
  const auto cabe = [&](const QSize& s) { return s.width() <= vista.width() && s.height() <= vista.height(); };
  // Cut where that lets the whole surface fit; where something else passes
  // the view, the page controls stay whole and the surface scrolls them.
  const bool fija = !paginas.empty() && (fijaConPaginas || (!cabe(Ocupado(w, enteras)) && cabe(Ocupado(w, cortadas))));
  for (TWinControl* p : paginas) p->Encajar(fija ? cortadas[p] : enteras[p]);
  const Qt::ScrollBarPolicy politica = fija ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  if (area_->verticalScrollBarPolicy() != politica) {
    area_->setVerticalScrollBarPolicy(politica);
    area_->setHorizontalScrollBarPolicy(politica);
  }
  if (fija) {
    if (contenido_->minimumSize() != QSize(0, 0)) contenido_->setMinimumSize(0, 0);
    if (contenido_->size() != vista) contenido_->resize(vista);
    return;
  }
  const QSize minimo = Ocupado(w, {});
  if (contenido_->minimumSize() != minimo) contenido_->setMinimumSize(minimo);
  // The bars the area will show, and the contents' size with them.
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

// ---------------------------------------------------------------- PasarRueda

void PasarRueda(QWidget* w, const QWheelEvent* e) {
  for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget()) {
    auto* area = qobject_cast<QAbstractScrollArea*>(p);
    if (!area || !area->viewport()->isAncestorOf(w)) continue;
    const QPointF lugar = w->mapTo(area->viewport(), e->position().toPoint());
    QWheelEvent copia(lugar, e->globalPosition(), e->pixelDelta(), e->angleDelta(), e->buttons(), e->modifiers(),
                      e->phase(), e->inverted(), e->source());
    copia.setAccepted(false);
    QCoreApplication::sendEvent(area->viewport(), &copia);
    if (copia.isAccepted()) return;
  }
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
