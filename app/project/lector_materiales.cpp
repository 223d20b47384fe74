// Materials and compositions of the building reader. Each material child is
// offered to the building's shared list (an equal material already listed is
// used instead); a composition's layers name materials by their number in the
// file (1 = the first child of Capas_materiales), and each number is taken to
// the material that child became, so that merged materials do not shift the
// layers of later ones.

#include <cmath>
#include <vector>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/basicas/validacion_claves.h"
#include "app/entry/rutinas/basicas/validacion_rangos_pedidos_envolvente.h"
#include "app/project/error_lectura.h"
#include "app/model/creible.h"
#include "app/project/lectura.h"
#include "platform/rtl/numeros.h"

namespace lectura {

void LeerMaterialesYComposiciones(Lectura& l) {
  Edificio& e = l.edificio;

  XMLNode capas = l.vorda.getChildNode("Capas_materiales");
  ComprobarCuenta(capas.nChildNode(), kMaxMateriales, "Capas_materiales", "materiales");
  std::vector<material*> porNumero;
  porNumero.reserve(static_cast<std::size_t>(capas.nChildNode()));
  for (int i = 0; i < capas.nChildNode(); ++i) {
    XMLNode m = capas.getChildNode(i);
    // The material's number is its place in the list, which the layers
    // name: a number that is no place of the list is the program's to give.
    if (TieneValor(m, "Indice_capa_material")) {
      const float numero = Numero(m, "Indice_capa_material");
      if (!(numero >= 1.0f && numero <= static_cast<float>(capas.nChildNode())) || numero != std::trunc(numero))
        Anotar("Indice_capa_material", "el material nº " + rtl::FormatDecimals(i + 1, 0) +
                                           " de Capas_materiales lleva el número " + creible::TextoExacto(numero) +
                                           ", que no es ningún puesto de la lista (de 1 a " +
                                           rtl::FormatDecimals(capas.nChildNode(), 0) +
                                           "), se toma un valor de: " + rtl::FormatDecimals(i + 1, 0));
    }
    const std::string tipo = Texto(m, "Material");
    const float espesor = Numero(m, "Espesor");
    const float conductividad = Numero(m, "Conductividad");
    const float densidad = Numero(m, "Densidad");
    const float calor = Numero(m, "CalorEspecifico");
    const std::string iniciales = Texto(m, "Iniciales");
    const float resistencia = Numero(m, "Resistencia_termica");
    const float vapor = Numero(m, "Resisvidad_relativa_vapor");
    const std::string grupo = Texto(m, "Grupo");
    const std::string cte = Texto(m, "Pertenece_a_base_de_datos_CTE");
    const std::string aplicacion = Texto(m, "Aplicacion");
    const std::string nombre = Texto(m, "Nombre_material");
    auto* mat = new material(nombre, espesor, conductividad, densidad, calor, iniciales, resistencia, vapor, tipo,
                             grupo, cte, aplicacion);
    // Files of earlier versions leave a layer's specific heat out: a layer
    // the composer asks it for takes its edit's own figure.
    if (!TieneValor(m, "CalorEspecifico") && rangos::PideCalorEspecifico(*mat))
      if (const basicas::ClaveValidacion* cp = basicas::BuscarClave("CP")) mat->CalorEspecifico = cp->sustituto;
    porNumero.push_back(e.AnadirMaterial(mat, nullptr));
  }

  XMLNode composiciones = l.vorda.getChildNode("Composiciones");
  ComprobarCuenta(composiciones.nChildNode(), Edificio::NumComposiciones, "Composiciones", "composiciones");
  for (int i = 0; i < composiciones.nChildNode(); ++i) {
    XMLNode c = composiciones.getChildNode(i);
    ComprobarCuenta(c.nChildNode() - 1, kMaxCapas, "Composiciones", "capas en una composición");
    const std::string clave = ComoTexto(c.getAttribute("name"));
    const int slot = FunBas->IndiceTipoElemento(clave);
    if (slot < 0 || slot >= Edificio::NumComposiciones)
      throw ErrorLectura("La composición nº " + rtl::FormatDecimals(i + 1, 0) + " es de un tipo de elemento («" +
                         creible::Cita(clave) + "») que no existe.");
    composicion* comp = e.GetComposicion(slot);
    comp->NombreComposicion = Texto(c, "NombreComposicion");
    if (comp->NombreComposicion.empty()) comp->NombreComposicion = "No definido";
    for (int j = 1; j < c.nChildNode(); ++j) {
      const char* v = c.getChildNode(j).getAttribute("name");
      const int k = ComoEntero(v);
      if (k < 1 || k > static_cast<int>(porNumero.size()))
        throw ErrorLectura("La capa " + rtl::FormatDecimals(j, 0) + " de la composición " + creible::Entre(clave) +
                           " se refiere al material nº " + creible::Entre(ComoTexto(v)) + ", que no está en Capas_materiales.");
      comp->AnadirCapa(porNumero[static_cast<std::size_t>(k - 1)]);
    }
  }
}

}  // namespace lectura
