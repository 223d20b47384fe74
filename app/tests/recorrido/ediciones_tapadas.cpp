#include "app/tests/recorrido/ediciones_tapadas.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace recorrido {

namespace {

struct EnPantalla {
  const ui::TControl* control;
  std::vector<QRect> zonas;  // in the window's coordinates
  bool contenedor;
};

QRect RectEnVentana(const ui::TControl* c, const QWidget* ventana) {
  const QWidget* w = c->Widget();
  return QRect(w->mapTo(ventana, QPoint(0, 0)), w->size());
}

// The extent of a label's words: each run apart from the next by two blanks
// or more, from the label's left (a caption spaced round an edit leaves the
// edit its gap).
std::vector<QRect> Palabras(const ui::TLabel* l, const QRect& r) {
  const QWidget* w = l->Widget();
  if (l->WordWrap() || l->Alignment() != ui::taLeftJustify) return {r};
  const QFontMetrics m(w->font());
  const std::string t = l->Caption();
  std::vector<QRect> v;
  for (std::size_t i = 0; i < t.size();) {
    while (i < t.size() && t[i] == ' ') ++i;
    const std::size_t j = std::min(t.find("  ", i), t.size());
    if (j > i) {
      const int x = m.horizontalAdvance(QString::fromStdString(t.substr(0, i)));
      const int ancho = m.horizontalAdvance(QString::fromStdString(t.substr(i, j - i)));
      v.push_back(QRect(r.x() + x, r.y(), ancho, r.height()).intersected(r));
    }
    i = j;
  }
  return v;
}

void Recoger(const ui::TWinControl& p, const QWidget* ventana, std::vector<EnPantalla>& v) {
  for (int i = 0; i < p.ControlCount(); ++i) {
    const ui::TControl* c = p.Controls(i);
    if (!c->Showing() || c->Widget() == nullptr) continue;
    const QRect r = RectEnVentana(c, ventana);
    const auto* w = dynamic_cast<const ui::TWinControl*>(c);
    const bool contenedor = w != nullptr && w->ControlCount() > 0;
    if (const auto* l = dynamic_cast<const ui::TLabel*>(c))
      v.push_back({c, Palabras(l, r), false});
    else
      v.push_back({c, {r}, contenedor});
    if (contenedor) Recoger(*w, ventana, v);
  }
}

bool Contiene(const ui::TControl* fuera, const ui::TControl* dentro) {
  for (const ui::TWinControl* p = dentro->Parent(); p != nullptr; p = p->Parent())
    if (p == fuera) return true;
  return false;
}

// Whether `a` is drawn over `b`: of the two branches under their nearest
// common parent, the one stacked later.
bool Encima(const QWidget* a, const QWidget* b) {
  std::vector<const QWidget*> deA;
  for (const QWidget* x = a; x != nullptr; x = x->parentWidget()) deA.push_back(x);
  const QWidget* hijoB = b;
  for (const QWidget* x = b; x != nullptr; x = x->parentWidget()) {
    const auto k = std::find(deA.begin(), deA.end(), x);
    if (k != deA.end()) {
      if (k == deA.begin() || x == b) return false;
      const QWidget* hijoA = *(k - 1);
      const QObjectList& hijos = x->children();
      return hijos.indexOf(hijoA) > hijos.indexOf(hijoB);
    }
    hijoB = x;
  }
  return false;
}

bool Corta(const std::vector<QRect>& a, const std::vector<QRect>& b) {
  for (const QRect& x : a)
    for (const QRect& y : b) {
      const QRect i = x.intersected(y);
      if (i.width() > 1 && i.height() > 1) return true;
    }
  return false;
}

}  // namespace

std::vector<std::string> EdicionesTapadas(const ui::TForm& f) {
  const QWidget* ventana = f.Widget();
  std::vector<EnPantalla> todos;
  Recoger(f, ventana, todos);
  // Under a panel or group raised over it: not on screen.
  const auto oculto = [&](const EnPantalla& x) {
    return std::any_of(todos.begin(), todos.end(), [&](const EnPantalla& c) {
      return c.contenedor && c.control != x.control && !Contiene(c.control, x.control) &&
             !Contiene(x.control, c.control) && c.zonas.front().contains(x.zonas.front()) &&
             Encima(c.control->Widget(), x.control->Widget());
    });
  };
  std::vector<std::string> r;
  for (const EnPantalla& e : todos) {
    if (dynamic_cast<const ui::TEdit*>(e.control) == nullptr || oculto(e)) continue;
    for (const EnPantalla& o : todos) {
      if (o.control == e.control || o.contenedor || !Corta(e.zonas, o.zonas) || oculto(o)) continue;
      r.push_back(e.control->Name() + (Encima(e.control->Widget(), o.control->Widget()) ? " sobre " : " bajo ") +
                  o.control->Name());
    }
  }
  return r;
}

}  // namespace recorrido
