#include "app/ui/results/despeje_selector.h"

#include <QWidget>

#include <algorithm>
#include <climits>
#include <utility>

using namespace ui;

namespace {

// Room left between the switch and what lies next to it.
constexpr int kHolgura = 4;

// A control whose children are what is seen: a page control, a page, a panel
// or a group without a caption of its own.
bool Contenedor(const TControl* c) {
  auto* w = dynamic_cast<const TWinControl*>(c);
  if (!w || w->ControlCount() == 0 || dynamic_cast<const TChart*>(c) || dynamic_cast<const TRadioGroup*>(c)) return false;
  if (dynamic_cast<const TPanel*>(c) || dynamic_cast<const TGroupBox*>(c)) return c->Caption().empty();
  return true;
}

// A control that shows nothing by itself.
bool Vacio(const TControl* c) {
  auto* l = dynamic_cast<const TLabel*>(c);
  return l && l->Caption().empty();
}

}  // namespace

DespejeSelector::DespejeSelector(TRadioGroup* selector, TPageControl* paginas, std::vector<TControl*> fijos)
    : selector_(selector), paginas_(paginas), fijos_(std::move(fijos)) {}

QRect DespejeSelector::EnForma(const TControl* c) const {
  QWidget* forma = selector_->Widget()->parentWidget();
  return {c->Widget()->mapTo(forma, QPoint(0, 0)), c->Widget()->size()};
}

// The tab rows of every page control inside `w`, each tab on its own.
void DespejeSelector::Obstaculos(TWinControl* w, std::vector<QRect>& v) const {
  QWidget* forma = selector_->Widget()->parentWidget();
  if (auto* pc = dynamic_cast<TPageControl*>(w)) {
    if (!pc->Visible()) return;
    for (int i = 0; i < pc->PageCount(); ++i) {
      TTabSheet* p = pc->Pages(i);
      if (!p->TabVisible()) continue;
      const TRect t = pc->RectanguloPestana(p);
      v.emplace_back(pc->Widget()->mapTo(forma, QPoint(t.Left, t.Top)), QSize(t.Width(), t.Height()));
    }
  }
  for (int i = 0; i < w->ControlCount(); ++i)
    if (auto* h = dynamic_cast<TWinControl*>(w->Controls(i)); h && Contenedor(h)) Obstaculos(h, v);
}

void DespejeSelector::Colocar(int izquierda, int arriba) {
  for (auto& [c, m] : movidos_)
    if (c->Top() == m.dado) c->SetTop(m.propio);
  movidos_.clear();
  selector_->SetBounds(izquierda, arriba, selector_->Width(), selector_->Height());
  if (selector_->Items->Count() < 2) return;

  std::vector<QRect> obstaculos;
  Obstaculos(paginas_, obstaculos);
  for (TControl* c : fijos_) obstaculos.push_back(EnForma(c));
  QRect zona(izquierda, arriba, selector_->Width(), selector_->Height());
  for (bool bajo = true; bajo;) {
    bajo = false;
    for (const QRect& o : obstaculos)
      if (o.intersects(zona)) {
        zona.moveTop(o.bottom() + 1 + kHolgura);
        bajo = true;
      }
  }
  selector_->SetTop(zona.top());
  Despejar(paginas_, zona.adjusted(0, 0, 0, kHolgura));
}

void DespejeSelector::Despejar(TWinControl* w, const QRect& zona) {
  if (auto* pc = dynamic_cast<TPageControl*>(w)) {
    for (int i = 0; i < pc->PageCount(); ++i) Despejar(pc->Pages(i), zona);
    return;
  }
  // What lies under the switch in this container: from the highest of it
  // down, the whole content goes below the switch.
  int desde = INT_MAX, baja = 0;
  for (int i = 0; i < w->ControlCount(); ++i) {
    TControl* c = w->Controls(i);
    if (Contenedor(c) || Vacio(c)) continue;
    const QRect r = EnForma(c);
    if (!r.intersects(zona)) continue;
    desde = std::min(desde, c->Top());
    baja = std::max(baja, zona.bottom() + 1 - r.top());
  }
  if (baja > 0)
    for (int i = 0; i < w->ControlCount(); ++i) {
      TControl* c = w->Controls(i);
      if (c->Top() < desde) continue;
      auto [it, nuevo] = movidos_.try_emplace(c, Movido{c->Top(), c->Top() + baja});
      if (!nuevo) it->second.dado += baja;
      c->SetTop(c->Top() + baja);
    }
  // A panel or group whose content went down grows to keep it whole (a page
  // scrolls by itself).
  if (baja > 0 && (dynamic_cast<TPanel*>(w) || dynamic_cast<TGroupBox*>(w))) {
    int fondo = 0;
    for (int i = 0; i < w->ControlCount(); ++i)
      if (w->Controls(i)->Visible()) fondo = std::max(fondo, w->Controls(i)->Top() + w->Controls(i)->Height());
    if (fondo > w->Height()) w->SetHeight(fondo + kHolgura);
  }
  // Every container: one on a hidden page may not have its final size yet.
  for (int i = 0; i < w->ControlCount(); ++i) {
    auto* h = dynamic_cast<TWinControl*>(w->Controls(i));
    if (h && Contenedor(h)) Despejar(h, zona);
  }
}
