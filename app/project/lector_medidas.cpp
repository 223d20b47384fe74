// Selected improvement measures of the building reader: the user's
// selection with its prices and amortisations (SeleccionMedidasMejora), or,
// in files of earlier versions, the measure list MedidasMejora.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/rtl/numeros.h"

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

// A value as the writer stores it (either decimal separator); 0 when the
// attribute is missing or is not a number.
float ValorMedida(XMLNode medida, const char* atributo) {
  std::string v = ComoTexto(medida.getAttribute(atributo));
  std::replace(v.begin(), v.end(), ',', '.');
  float f = 0;
  const auto r = std::from_chars(v.data(), v.data() + v.size(), f);
  const bool leido = r.ec == std::errc() && r.ptr == v.data() + v.size();
  return leido && std::isfinite(f) ? f : 0.0f;
}

// The selection as written: every measure cleared, then each listed one set.
void LeerSeleccion(Lectura& l, XMLNode seleccion) {
  EstudioModificaciones est = l.edificio.GetEstudioModificaciones();
  est.Seleccionada().fill(0.0f);
  est.precio().fill(0.0f);
  est.amortizacion().fill(0.0f);
  for (int i = 0; i < seleccion.nChildNode(); ++i) {
    XMLNode m = seleccion.getChildNode(i);
    const auto numero = rtl::ParseInteger(ComoTexto(m.getAttribute("name")));
    if (!numero || *numero < 0 || *numero >= EstudioModificaciones::NumMedidas) continue;
    const auto k = static_cast<std::size_t>(*numero);
    est.Seleccionada()[k] = ValorMedida(m, "seleccionada");
    est.precio()[k] = ValorMedida(m, "precio");
    est.amortizacion()[k] = ValorMedida(m, "amortizacion");
  }
  l.edificio.SetEstudioModificaciones(est);
}

}  // namespace

void LeerMedidasMejora(Lectura& l) {
  XMLNode seleccion = l.vorda.getChildNode("SeleccionMedidasMejora");
  if (!seleccion.isEmpty()) {
    LeerSeleccion(l, seleccion);
    return;
  }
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
    // A message about a bad value names the measure and its field.
    LeyendoElemento("Medida de mejora");
    const int numero = ComoEntero(m.getAttribute("name"));
    if (!Seleccionable(numero)) continue;
    const auto k = static_cast<std::size_t>(numero);
    const std::string medida = "Medida de mejora " + std::to_string(numero);
    est.Seleccionada()[k] = 1.0f;
    LeyendoElemento(medida + ", precio");
    est.precio()[k] = static_cast<float>(ComoEntero(m.getAttribute("precio")));
    LeyendoElemento(medida + ", amortización");
    est.amortizacion()[k] = ComoNumero(m.getAttribute("amortizacion"));
  }
  l.edificio.SetEstudioModificaciones(est);
}

}  // namespace lectura
