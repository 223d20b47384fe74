#pragma once
// The caption a window shows beside a control, as the user reads it: what a
// message about that control's entry calls the field.

#include <string>

#include "app/entry/rutinas/basicas/entrada.h"
#include "platform/ui/kit.h"

namespace rotulos {

// The caption of `control` among the texts its window shows around it (its
// labels, and read-only edits holding words: the heads of a table of edits):
//  - the text left of it on its line (the nearest; texts stacked in that
//    column read top to bottom, "Volumen (litros)"), unless a box or button
//    stands between them;
//  - the heading of its column: the nearest text above it with nothing but
//    cells of that column between, or a header row just above it;
//  - both, "row · column", when the control is a cell of a table ("Total ·
//    O", "Local no hab. · Área", "BGEN1 · L/h");
//  - else the title of the group box it lies in.
// Blanks trimmed and collapsed, a closing colon dropped; empty when the
// window shows none.
std::string RotuloDe(const ui::TControl* control);

// The field in course for the entry of `control`, named by its caption,
// read from the window only when a box names it.
inline entrada::CampoEnCurso CampoDe(const ui::TControl* control) {
  return entrada::CampoEnCurso(std::function<std::string()>([control] { return RotuloDe(control); }));
}

}  // namespace rotulos
