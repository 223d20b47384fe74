// Materials and compositions of the project writer: the building's material
// list, then its 52 construction slots, each layer naming its material by
// its number in the list (counted from 1).

#include "app/entry/funbas.h"
#include "app/model/creible.h"
#include "app/model/modelo.h"
#include "app/project/escritor/secciones.h"

namespace escritura {

void EscribirMaterialesYComposiciones(PaseEscritura& p) {
  const Edificio& e = p.edificio;
  XMLNode capas = Hijo(p.vorda, "Capas_materiales");
  for (int i = 0; i < e.NumMateriales(); ++i) {
    const material& m = *e.GetMaterial(i);
    XMLNode x = Hijo(capas, "Material");
    HojaComa(x, "Indice_capa_material", static_cast<float>(i + 1), 0);
    Hoja(x, "Material", m.Material);
    Hoja(x, "Nombre_material", m.Nombre_material);
    HojaComa(x, "Espesor", m.Espesor, 3);
    HojaComa(x, "Conductividad", m.Conductividad, 3);
    HojaComa(x, "Densidad", m.Densidad, 3);
    HojaComa(x, "CalorEspecifico", m.CalorEspecifico, 3);
    Hoja(x, "Iniciales", m.Iniciales);
    HojaComa(x, "Resistencia_termica", m.Resistencia_termica, 3);
    HojaComa(x, "Resisvidad_relativa_vapor", m.Resisvidad_relativa_vapor, 3);
    Hoja(x, "Grupo", m.Grupo);
    Hoja(x, "Pertenece_a_base_de_datos_CTE", m.Pertenece_a_base_de_datos_CTE);
    Hoja(x, "Aplicacion", m.Aplicacion);
  }

  XMLNode composiciones = Hijo(p.vorda, "Composiciones");
  for (int slot = 0; slot < Edificio::NumComposiciones; ++slot) {
    const std::string clave = FunBas->NombreTipoElemento(slot);
    const composicion& c = *e.GetComposicion(slot);
    XMLNode a = Hijo(composiciones, "Aplicacion");
    a.addAttribute("name", clave.c_str());
    if (c.NumCapas() == 0) continue;
    Hoja(a, "NombreComposicion", c.NombreComposicion);
    for (int j = 0; j < c.NumCapas(); ++j) {
      const material* m = c.GetCapa(j);
      const int indice = m != nullptr ? e.IndiceMaterial(m) : -1;
      // A number no material carries would give a file that cannot be opened.
      if (indice < 0)
        throw ErrorEscritura("La capa " + std::to_string(j + 1) + " de la composición " + creible::Entre(c.NombreComposicion) +
                             " (" + clave + ") del edificio «" + p.nombre + "» es de un material (" +
                             creible::Entre(m != nullptr ? m->Nombre_material : std::string()) +
                             ") que no está en la lista de materiales del edificio.");
      HojaComa(a, "IndiceMaterial", static_cast<float>(indice + 1), 0);
    }
  }
}

}  // namespace escritura
