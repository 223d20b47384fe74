#include "app/project/cifras_leidas.h"

#include <string_view>

#include "app/model/version.h"

namespace lectura {

std::shared_ptr<const CifrasLeidas> CifrasDelFichero(XMLNode raiz, XMLNode vorda) {
  const XMLNode datos = raiz.getChildNode("DatosPersonalizados");
  int k = -1;
  for (int i = 0; i < datos.nChildNode() && k < 0; ++i)
    if (datos.getChildNode(i) == vorda) k = i;
  const char* v = vorda.getChildNode("Version").getAttribute("name");
  // The figures of another release's run are not this program's.
  if (k < 0 || v == nullptr || std::string_view(v) != version::kTexto) return nullptr;
  const XMLNode base = datos.getChildNode(0);
  if (base.getChildNode("Indicadores").isEmpty()) return nullptr;
  auto cifras = std::make_shared<CifrasLeidas>();
  if (k > 0) {
    const XMLNode medida = base.getChildNode("MedidasMejora").getChildNode("MedidaMejora", k - 1);
    if (medida.getChildNode("Indicadores").isEmpty()) return nullptr;
    cifras->medida = medida.deepCopy();
  }
  cifras->edificio = vorda.deepCopy();
  return cifras;
}

}  // namespace lectura
