#include "platform/ui/paginas.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QWidget>

#include <algorithm>

#include "platform/ui/formulario.h"
#include "platform/ui/strings.h"

namespace ui {

// The tab row: a click asks the page control, which may refuse the change.
class BarraPestanas : public QTabBar {
 public:
  BarraPestanas(TPageControl* pc, QWidget* padre) : QTabBar(padre), pc_(pc) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    int i = tabAt(e->position().toPoint());
    if (i < 0 || i >= pc_->PageCount()) return;
    pc_->SetFocus();
    pc_->ElegirPorUsuario(pc_->Pages(i));
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) {
      if (TTabSheet* p = pc_->FindNextPage(pc_->ActivePage(), e->key() == Qt::Key_Right, true))
        pc_->ElegirPorUsuario(p);
      return;
    }
    QWidget::keyPressEvent(e);
  }
  void wheelEvent(QWheelEvent*) override {}

 private:
  TPageControl* pc_;
};

// ---------------------------------------------------------------- TTabSheet

TTabSheet::TTabSheet(TPageControl* pageControl, std::string name)
    : TWinControl(pageControl, std::move(name)),
      pageControl_(pageControl),
      superficie_(pageControl->Contenedor()) {
  QWidget* w = superficie_.Area();
  Iniciar(w, pageControl->Contenedor()->width(), pageControl->Contenedor()->height());
  Vigilar(superficie_.Contenido());
  SetTabStop(false);
  visible_ = false;
  w->setVisible(false);
  pageControl_->Agregar(this);
}

TTabSheet::~TTabSheet() {
  if (pageControl_) pageControl_->Quitar(this);
}

QWidget* TTabSheet::Contenedor() const { return superficie_.Contenido(); }

void TTabSheet::Realinear() {
  superficie_.Ajustar(*this, false);
  TWinControl::Realinear();
}

void TTabSheet::SetText(std::string_view t) {
  caption_ = std::string(t);
  pageControl_->PintarPestanas();
}

int TTabSheet::PageIndex() const {
  auto& v = pageControl_->paginas_;
  auto it = std::find(v.begin(), v.end(), this);
  return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

int TTabSheet::TabIndex() const {
  if (!tabVisible_) return -1;
  int n = 0;
  for (TTabSheet* p : pageControl_->paginas_) {
    if (p == this) return n;
    if (p->tabVisible_) ++n;
  }
  return -1;
}

void TTabSheet::SetTabVisible(bool v) {
  if (v == tabVisible_) return;
  int posicion = TabIndex();
  tabVisible_ = v;
  pageControl_->PintarPestanas();
  pageControl_->Redimensionado();
  if (!v && pageControl_->activa_ == this) {
    // The page at the same tab position takes its place, or the last one.
    std::vector<TTabSheet*> visibles;
    for (TTabSheet* p : pageControl_->paginas_)
      if (p->tabVisible_) visibles.push_back(p);
    TTabSheet* otra = nullptr;
    if (!visibles.empty()) otra = visibles[static_cast<size_t>(std::min<int>(posicion, static_cast<int>(visibles.size()) - 1))];
    pageControl_->SetActivePage(otra);
  } else if (v && !pageControl_->activa_) {
    pageControl_->SetActivePage(this);
  }
}

void TTabSheet::SetHighlighted(bool h) {
  highlighted_ = h;
  pageControl_->PintarPestanas();
}

bool TTabSheet::Evento(QObject* o, QEvent* e) {
  // Aligned controls follow the contents, which the area sizes.
  if (o == superficie_.Contenido() && e->type() == QEvent::Resize) TWinControl::Realinear();
  if (o == widget_ && !e->spontaneous()) {
    if (e->type() == QEvent::Show && OnShow) OnShow(this);
    if (e->type() == QEvent::Hide && OnHide) OnHide(this);
  }
  return TWinControl::Evento(o, e);
}

// ---------------------------------------------------------------- TPageControl

TPageControl::TPageControl(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
  auto* w = new QWidget(parent ? parent->Contenedor() : nullptr);
  barra_ = new BarraPestanas(this, w);
  barra_->setDrawBase(true);
  barra_->setExpanding(false);
  barra_->setFocusPolicy(Qt::StrongFocus);
  area_ = new QWidget(w);
  Iniciar(w, 289, 193);
  anchoPedido_ = 289;
  altoPedido_ = 193;
  Redimensionado();
}

void TPageControl::SetBounds(int left, int top, int width, int height) {
  anchoPedido_ = std::max(width, 0);
  altoPedido_ = std::max(height, 0);
  TWinControl::SetBounds(left, top, width, height);
}

QSize TPageControl::TamanoPedido() const { return {anchoPedido_, altoPedido_}; }

QSize TPageControl::TamanoEncajado(int ancho, int alto) const {
  return {std::min(anchoPedido_, std::max(ancho, 0)), std::min(altoPedido_, std::max(alto, barra_->sizeHint().height()))};
}

void TPageControl::Encajar(QSize s) {
  if (s != widget_->size()) widget_->resize(s);
}

TPageControl::~TPageControl() {
  destruyendo_ = true;
  DestruirHijos();
  paginas_.clear();
}

TTabSheet* TPageControl::Pages(int i) const {
  if (i < 0 || i >= PageCount()) throw EListError(i);
  return paginas_[static_cast<size_t>(i)];
}

QWidget* TPageControl::WidgetFoco() const { return barra_; }

QTabBar* TPageControl::Barra() const { return barra_; }

void TPageControl::Agregar(TTabSheet* p) {
  paginas_.push_back(p);
  {
    QSignalBlocker b(barra_);
    barra_->addTab(QString());
  }
  PintarPestanas();
  Redimensionado();
  if (!activa_) SetActivePage(p);
}

void TPageControl::Quitar(TTabSheet* p) {
  auto it = std::find(paginas_.begin(), paginas_.end(), p);
  if (it == paginas_.end()) return;
  int i = static_cast<int>(it - paginas_.begin());
  bool eraActiva = activa_ == p;
  TTabSheet* siguiente = eraActiva ? FindNextPage(p, true, true) : nullptr;
  if (siguiente == p) siguiente = nullptr;
  paginas_.erase(it);
  {
    QSignalBlocker b(barra_);
    barra_->removeTab(i);
  }
  if (eraActiva) {
    activa_ = nullptr;
    if (!Destruyendo() && siguiente) SetActivePage(siguiente);
  }
  PintarPestanas();
  Redimensionado();
}

void TPageControl::PintarPestanas() {
  QSignalBlocker b(barra_);
  for (int i = 0; i < PageCount(); ++i) {
    TTabSheet* p = paginas_[static_cast<size_t>(i)];
    barra_->setTabText(i, AQString(p->caption_));
    barra_->setTabVisible(i, p->tabVisible_);
    barra_->setTabTextColor(i, p->highlighted_ ? AQColor(clHighlight) : QColor());
  }
  if (activa_) barra_->setCurrentIndex(activa_->PageIndex());
}

void TPageControl::Redimensionado() {
  int alto = barra_->sizeHint().height();
  barra_->setGeometry(0, 0, Width(), alto);
  area_->setGeometry(0, alto, Width(), std::max(Height() - alto, 0));
  ColocarPaginas();
}

void TPageControl::ColocarPaginas() {
  for (TTabSheet* p : paginas_) {
    QWidget* w = p->Widget();
    QSize antes = w->size();
    w->setGeometry(0, 0, area_->width(), area_->height());
    if (w->size() != antes) p->Redimensionado();
  }
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* actual, bool adelante, bool soloVisibles) const {
  int n = PageCount();
  if (n == 0) return nullptr;
  int i = actual ? actual->PageIndex() : -1;
  if (i < 0) i = adelante ? n - 1 : 0;
  for (int k = 0; k < n; ++k) {
    i = adelante ? (i + 1) % n : (i - 1 + n) % n;
    TTabSheet* p = paginas_[static_cast<size_t>(i)];
    if (!soloVisibles || p->tabVisible_) return p;
  }
  return nullptr;
}

void TPageControl::SelectNextPage(bool adelante) {
  if (TTabSheet* p = FindNextPage(activa_, adelante, true)) ElegirPorUsuario(p);
}

void TPageControl::SetActivePage(TTabSheet* p) {
  if (p && p->pageControl_ != this) return;
  CambiarPagina(p);
}

bool TPageControl::ElegirPorUsuario(TTabSheet* p) {
  if (!p || p == activa_ || p->pageControl_ != this || !p->tabVisible_ || !enabled_) return false;
  bool permitir = true;
  if (OnChanging) OnChanging(this, permitir);
  if (!permitir) return false;
  CambiarPagina(p);
  if (activa_ != p) return false;
  if (OnChange) OnChange(this);
  return true;
}

void TPageControl::CambiarPagina(TTabSheet* p) {
  if (p == activa_) return;
  TForm* f = Form();
  if (f && activa_ && f->ActiveControl() && activa_->ContainsControl(f->ActiveControl())) {
    // The focus leaves the controls of the page being hidden first.
    f->SetFocusedControl(activa_);
    if (f->ActiveControl() != activa_) return;
  }
  TTabSheet* vieja = activa_;
  activa_ = p;
  {
    SinSeguirFocoQt guardia;
    if (p) {
      p->visible_ = true;
      p->Widget()->raise();
      p->Widget()->setVisible(true);
    }
    if (vieja) {
      vieja->visible_ = false;
      vieja->Widget()->setVisible(false);
    }
    QSignalBlocker b(barra_);
    barra_->setCurrentIndex(p ? p->PageIndex() : -1);
  }
  if (f && vieja && f->ActiveControl() == vieja) {
    if (p && p->CanFocus()) {
      f->SetFocusedControl(p);
      auto orden = f->OrdenTabulacion();
      auto it = std::find_if(orden.begin(), orden.end(), [p](TWinControl* c) { return p->ContainsControl(c); });
      if (it != orden.end()) f->SetFocusedControl(*it);
    } else {
      f->SetFocusedControl(this);
    }
  }
}

TRect TPageControl::RectanguloPestana(TTabSheet* p) const {
  if (!p || p->pageControl_ != this) return {};
  // A row narrower than its tabs scrolls: only the part shown counts.
  QRect r = barra_->tabRect(p->PageIndex()).intersected(barra_->rect());
  if (r.isEmpty()) return {};
  QPoint o = barra_->mapTo(widget_, r.topLeft());
  return Bounds(o.x(), o.y(), r.width(), r.height());
}

}  // namespace ui
