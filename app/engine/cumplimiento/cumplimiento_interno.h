#pragma once
// The steps of the HE1 check, shared by its source files.

#include <optional>
#include <string>

#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/entry/rutinas/envolvente/tablas_he1.h"
#include "app/model/registros.h"
#include "common/xml/xml.h"

namespace cumplimiento::interno {

// Fixed notation with at most `precision` significant digits and
// `decimales` decimals, decimal comma; "-" for a figure that is absent or
// not a finite number.
std::string Texto(std::optional<float> v, int precision, int decimales);

// Maximum U values: the grid, the verdict and the document of the file.
struct ValoresMaximos {
  Rejilla rejilla;
  bool cumple = true;
  XMLNode documento;  // root VALORMAXIMO
};
ValoresMaximos ComprobarValoresMaximos(const Edificio& edificio, const BaseCalculo& base, const DatosGenerales& datos,
                                       const ValoresTabla& limites);

// Condensation in the constructions.
struct Condensaciones {
  Rejilla rejilla;
  bool cumple = true;
  float fRsiMin = 0;
  XMLNode documento;  // declaration node with the root CONDENSACION
};
// fRsi,min of a hygrometric class option and a January outdoor temperature.
float FRsiMinimo(int claseHigrometria, float temperaturaExterior);
Condensaciones ComprobarCondensacionCerramientos(const Edificio& edificio);

// Condensation at the thermal bridges, with the labels of the template.
struct Puentes {
  Rejilla rejilla;
  bool cumple = true;
  XMLNode documento;  // root PUENTESTERMICOS
};
Puentes ComprobarCondensacionPuentes(const Construccion& construccion, float fRsiMin,
                                     const TablaPuentesTermicos& plantilla);

}  // namespace cumplimiento::interno
