#pragma once
// The building switch of the results and compliance windows lies over their
// pages, at the place the window gives it. Nothing stays under it: the switch
// goes down below a tab row or a window control it would cover, and page
// content under it goes down to its lower edge together with everything
// below that content in the same container.

#include <map>
#include <vector>

#include "platform/ui/kit.h"

class DespejeSelector {
 public:
  // `selector` and `paginas` are controls of the same form; `fijos` are the
  // form's controls that keep their place (the tool bar, buttons on tab rows).
  DespejeSelector(ui::TRadioGroup* selector, ui::TPageControl* paginas, std::vector<ui::TControl*> fijos);

  // Places the switch at (izquierda, arriba), or as far below as a tab row or
  // a fixed control needs, and moves the page content clear of it. The
  // content moved before goes back first; with fewer than two buildings the
  // switch is not used and nothing moves.
  void Colocar(int izquierda, int arriba);

 private:
  struct Movido {
    int propio, dado;  // the control's own top and the top it was given
  };
  QRect EnForma(const ui::TControl* c) const;
  void Obstaculos(ui::TWinControl* w, std::vector<QRect>& v) const;
  void Despejar(ui::TWinControl* w, const QRect& zona);

  ui::TRadioGroup* selector_;
  ui::TPageControl* paginas_;
  std::vector<ui::TControl*> fijos_;
  std::map<ui::TControl*, Movido> movidos_;
};
