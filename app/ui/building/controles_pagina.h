#pragma once
// Small makers of the controls the editor's pages place: a label, an edit,
// a read-only grey edit, a button with a caption.

#include <string>

#include "platform/ui/kit.h"

namespace editor {

inline ui::TLabel* Etiqueta(ui::TWinControl* padre, const std::string& nombre, int x, int y,
                            const std::string& texto) {
  auto* l = ui::Crear<ui::TLabel>(padre, nombre, x, y, 10, 16);
  l->SetCaption(texto);
  return l;
}

inline ui::TEdit* Edit(ui::TWinControl* padre, const std::string& nombre, int x, int y, int w,
                       const std::string& texto) {
  auto* e = ui::Crear<ui::TEdit>(padre, nombre, x, y, w, 21);
  e->SetText(texto);
  return e;
}

// An edit that the page fills and the user does not type into.
inline ui::TEdit* Gris(ui::TWinControl* padre, const std::string& nombre, int x, int y, int w,
                       const std::string& texto = {}) {
  auto* e = Edit(padre, nombre, x, y, w, texto);
  e->SetReadOnly(true);
  e->SetColor(ui::clSilver);
  return e;
}

inline ui::TBitBtn* Boton(ui::TWinControl* padre, const std::string& nombre, int x, int y, int w,
                          const std::string& texto) {
  auto* b = ui::Crear<ui::TBitBtn>(padre, nombre, x, y, w, 25);
  b->SetCaption(texto);
  return b;
}

}  // namespace editor
