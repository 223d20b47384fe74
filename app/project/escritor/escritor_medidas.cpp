// The user's selection of improvement measures: the measures whose
// selection, price or amortisation is not 0, each value as stored.

#include "app/project/escritor/secciones.h"
#include "platform/rtl/numeros.h"

namespace escritura {

void EscribirSeleccionMedidas(PaseEscritura& p) {
  const EstudioModificaciones& e = p.estudio;
  XMLNode s = Hijo(p.vorda, "SeleccionMedidasMejora");
  for (int n = 0; n < EstudioModificaciones::NumMedidas; ++n) {
    const auto k = static_cast<std::size_t>(n);
    const float seleccionada = e.Seleccionada()[k], precio = e.precio()[k], amortizacion = e.amortizacion()[k];
    if (seleccionada == 0.0f && precio == 0.0f && amortizacion == 0.0f) continue;
    XMLNode m = Hijo(s, "Medida");
    m.addAttribute("name", std::to_string(n).c_str());
    m.addAttribute("seleccionada", rtl::FormatShortest(seleccionada).c_str());
    m.addAttribute("precio", rtl::FormatShortest(precio).c_str());
    m.addAttribute("amortizacion", rtl::FormatShortest(amortizacion).c_str());
  }
}

}  // namespace escritura
