#include "app/project/cifras_leidas.h"

#include <string>
#include <string_view>

#include "app/model/version.h"

namespace lectura {

namespace {

// Whether a building element names this program's version text and its
// calculation revision.
bool DeEsteCalculo(XMLNode vorda) {
  const char* v = vorda.getChildNode("Version").getAttribute("name");
  const char* r = vorda.getChildNode(kHojaRevisionCalculo).getAttribute("name");
  return v != nullptr && r != nullptr && std::string_view(v) == version::kTexto &&
         std::string_view(r) == std::to_string(version::kRevisionCalculo);
}

}  // namespace

std::shared_ptr<const CifrasLeidas> CifrasDelFichero(XMLNode raiz, XMLNode vorda) {
  const XMLNode datos = raiz.getChildNode("DatosPersonalizados");
  int k = -1;
  for (int i = 0; i < datos.nChildNode() && k < 0; ++i)
    if (datos.getChildNode(i) == vorda) k = i;
  const XMLNode base = datos.getChildNode(0);
  // The figures of another release's or another revision's run are not
  // this program's.
  if (k < 0 || !DeEsteCalculo(vorda) || !DeEsteCalculo(base)) return nullptr;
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

bool CifrasDeOtroCalculo(XMLNode raiz) {
  const XMLNode datos = raiz.getChildNode("DatosPersonalizados");
  const XMLNode base = datos.getChildNode(0);
  if (base.getChildNode("Indicadores").isEmpty()) return false;
  for (int i = 0; i < datos.nChildNode(); ++i)
    if (!DeEsteCalculo(datos.getChildNode(i))) return true;
  return false;
}

std::string TextoCifrasDeOtroCalculo(const std::string& fichero) {
  return "Los resultados que guarda el fichero «" + fichero +
         "» los calculó otra versión del programa: no se conservan, y se calcularán de nuevo en "
         "«Certificación».";
}

}  // namespace lectura
