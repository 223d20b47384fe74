#pragma once
// A log of the events the controls raise, for the tests' checks.

#include <string>
#include <vector>

#include "platform/ui/kit.h"

namespace ui::prueba {

struct Registro {
  std::vector<std::string> eventos;

  // A handler that notes "<sender name>.<que>".
  TNotifyEvent Anotar(std::string que) {
    return [this, que](TObject* s) {
      auto* c = dynamic_cast<TComponent*>(s);
      eventos.push_back((c ? c->Name() : std::string("?")) + "." + que);
    };
  }
  void Limpiar() { eventos.clear(); }
  int Cuenta(const std::string& e) const {
    int n = 0;
    for (const auto& x : eventos) n += x == e;
    return n;
  }
};

}  // namespace ui::prueba
