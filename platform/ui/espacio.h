#pragma once
// Containers that a window sizes to itself (page panels that follow the
// window) never shrink below the room their controls take: the page or
// window they lie on scrolls instead, and every control stays in reach.

#include <QApplication>
#include <QStyle>

#include <algorithm>
#include <utility>

#include "platform/ui/controles.h"

namespace ui {

// Places `c` at (left, top) with the size given, or with the room its
// controls take where that is larger.
inline void ColocarSinEncoger(TWinControl* c, int left, int top, int ancho, int alto) {
  const auto [necesita, necesitaAlto] = EspacioOcupado(*c);
  c->SetBounds(left, top, std::max(ancho, necesita), std::max(alto, necesitaAlto));
}

// `c` fills its parent (a page, a window) from where it lies to the parent's
// right and bottom edges, but never smaller than the room its controls take;
// where that makes the parent scroll down, the width leaves room for the
// parent's scroll bar, so no sideways bar appears for it.
inline void LlenarPadre(TWinControl* c) {
  const TWinControl* padre = c->Parent();
  if (!padre) return;
  const auto [necesita, necesitaAlto] = EspacioOcupado(*c);
  int ancho = padre->Width() - c->Left(), alto = padre->Height() - c->Top();
  if (necesitaAlto > alto && qApp) ancho -= qApp->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  c->SetBounds(c->Left(), c->Top(), std::max(ancho, necesita), std::max(alto, necesitaAlto));
}

}  // namespace ui
