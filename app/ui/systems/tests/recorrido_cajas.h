#pragma once
// A systems panel walked as a user walks it: every item of every box its
// layout reads, each box in the order the layout reads it.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/systems/disposicion.h"
#include "app/ui/systems/uequipos.h"
#include "platform/ui/prueba/arnes.h"

namespace equipos::prueba {

using Disponer = Disposicion (*)(const LectorCajas&, const ContextoDisposicion&);

// The layout rule of a panel by its suffix ("ACS", "Mixto", "Cale", "Refri",
// "CaleRefri", "T").
inline Disponer DisposicionDe(std::string_view sufijo) {
  if (sufijo == "ACS") return DisponerACS;
  if (sufijo == "Mixto") return DisponerMixto;
  if (sufijo == "Cale") return DisponerCale;
  if (sufijo == "Refri") return DisponerRefri;
  if (sufijo == "CaleRefri") return DisponerCaleRefri;
  return DisponerT;
}

// Each state the boxes the layout of panel `sufijo` reads can reach (boxes
// the user can reach and use; `cajaServicio` and those of `fijadas` kept as
// they are), `comprobar` at each.
inline void RecorrerCajas(TTEquipos& ventana, std::string_view sufijo, std::string_view cajaServicio, int perfil,
                          std::set<std::string> fijadas, const std::function<void()>& comprobar) {
  std::vector<std::string> leidas;
  const LectorCajas lector = [&](std::string_view caja) {
    leidas.emplace_back(caja);
    const auto* c = ventana.Buscar<ui::TComboBox>(caja);
    return c ? c->Text() : std::string();
  };
  DisposicionDe(sufijo)(lector, ContextoDisposicion{true, perfil});
  for (const std::string& b : leidas) {
    if (fijadas.count(b) || b == cajaServicio) continue;
    auto* caja = ventana.Buscar<ui::TComboBox>(b);
    if (caja == nullptr || !ui::prueba::AlAlcance(caja) || !caja->Enabled()) continue;
    fijadas.insert(b);
    for (int k = 0; k < caja->Items->Count(); ++k) {
      ui::prueba::ElegirItem(caja, k);
      RecorrerCajas(ventana, sufijo, cajaServicio, perfil, fijadas, comprobar);
    }
    return;
  }
  comprobar();
}

}  // namespace equipos::prueba
