// Selected improvement measures of the building reader.

#include <algorithm>
#include <array>

#include "app/project/lectura.h"

namespace lectura {

namespace {

constexpr std::array<int, 67> kMedidasSeleccionables = {
    3,  5,  6,  9,  11, 12, 15, 17, 18, 21, 23, 24, 26, 27, 29, 31, 32, 34, 35, 37,  38, 40, 41,
    43, 44, 46, 47, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 64, 65, 67, 68,  70, 71, 73,
    74, 76, 77, 79, 80, 82, 83, 85, 86, 88, 89, 91, 92, 94, 95, 96, 97, 98, 99, 100, 101};

bool Seleccionable(int n) {
  return std::find(kMedidasSeleccionables.begin(), kMedidasSeleccionables.end(), n) != kMedidasSeleccionables.end();
}

}  // namespace

void LeerMedidasMejora(Lectura& l) {
  XMLNode medidas = l.vorda.getChildNode("MedidasMejora");
  const int n = medidas.nChildNode();
  if (n == 0) return;
  EstudioModificaciones est = l.edificio.GetEstudioModificaciones();
  // Every measure is cleared, the amortisations of the last ones included.
  est.Seleccionada().fill(0.0f);
  est.precio().fill(0.0f);
  est.amortizacion().fill(0.0f);
  for (int i = 0; i < n; ++i) {
    XMLNode m = medidas.getChildNode(i);
    const int numero = ComoEntero(m.getAttribute("name"));
    if (!Seleccionable(numero)) continue;
    const auto k = static_cast<std::size_t>(numero);
    est.Seleccionada()[k] = 1.0f;
    est.precio()[k] = static_cast<float>(ComoEntero(m.getAttribute("precio")));
    est.amortizacion()[k] = ComoNumero(m.getAttribute("amortizacion"));
  }
  l.edificio.SetEstudioModificaciones(est);
}

}  // namespace lectura
