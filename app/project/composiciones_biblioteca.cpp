#include "app/project/composiciones_biblioteca.h"

#include <algorithm>

#include "app/entry/funbas.h"
#include "app/model/composicion.h"
#include "app/model/edificio.h"
#include "platform/rtl/numeros.h"

namespace biblioteca {

namespace {

float Numero(const std::string& texto) { return FunBas->TextoANumero(texto); }

std::string Coma(float v, int decimales) { return rtl::NumeroATextoComa(v, decimales); }

ElementoTabla Subtipo(const Biblioteca& b, const std::string& tipo, const std::string& subtipo) {
  ElementoTabla k = b.Hijo(b.raiz, tipo);
  if (!k.Existe()) return k;
  return b.Grupo(k.nodo, subtipo);
}

}  // namespace

ValoresComposicion Valores(const std::vector<CapaBiblioteca>& capas, float hi, float he) {
  ValoresComposicion v;
  for (const CapaBiblioteca& c : capas) {
    v.R += Numero(c.rterm);
    v.peso += Numero(c.den) * Numero(c.espesor);
  }
  v.U = 1.0f / (1.0f / hi + v.R + 1.0f / he);
  return v;
}

ListaComposiciones Lista(const Biblioteca& b, const std::string& tipo, const std::string& subtipo, float hi,
                         float he) {
  ListaComposiciones l;
  const ElementoTabla k = b.Hijo(b.raiz, tipo);
  if (!k.Existe()) {
    l.falta = k.falta;
    return l;
  }
  auto anadir = [&](const XMLNode& s) {
    const char* n = s.getAttribute("name");
    for (int i = 0; i < s.nChildNode(); ++i) {
      const XMLNode c = s.getChildNode(i);
      const char* nc = c.getAttribute("name");
      l.filas.push_back({nc ? nc : "", n ? n : "", i, Valores(Biblioteca::Capas(c), hi, he).U});
    }
  };
  if (subtipo == kTodos) {
    for (int i = 0; i < k.nodo.nChildNode(); ++i) anadir(k.nodo.getChildNode(i));
    return l;
  }
  const ElementoTabla s = b.Grupo(k.nodo, subtipo);
  if (!s.Existe())
    l.falta = s.falta;
  else
    anadir(s.nodo);
  return l;
}

ElementoTabla ComposicionEn(const Biblioteca& b, const std::string& tipo, const std::string& subtipo, int posicion) {
  const ElementoTabla s = Subtipo(b, tipo, subtipo);
  if (!s.Existe()) return s;
  return b.EnPosicion(s.nodo, posicion);
}

void Asignar(Edificio& e, int slot, const std::string& nombre, const std::vector<CapaBiblioteca>& capas,
             const std::string& tipo, float hi, float he) {
  if (e.GetComposicion(slot) == nullptr) return;
  e.VaciarComposicion(slot);
  composicion* c = e.GetComposicion(slot);
  c->NombreComposicion = nombre;
  const bool muro = tipo == "Muros_exterior-interior" || tipo == "Muros_terreno-interior" ||
                    tipo == "Muros_interior-interior";
  for (const CapaBiblioteca& k : capas) {
    auto* m = new material(k.especificacion, Numero(k.espesor), Numero(k.k), Numero(k.den), Numero(k.cp), k.ini,
                           Numero(k.rterm), Numero(k.rvapor), k.especificacion, k.grupo_name,
                           k.cte == "cte" ? "SI" : "NO", muro ? "M" : "F");
    e.AnadirMaterial(m, c);
  }
  c->U = Valores(capas, hi, he).U;
}

std::vector<CapaBiblioteca> CapasDe(const composicion& c) {
  std::vector<CapaBiblioteca> capas;
  for (int i = 0; i < c.NumCapas(); ++i) {
    const material& m = *c.GetCapa(i);
    capas.push_back({m.Grupo, m.Material, Coma(m.Espesor, 3), Coma(m.Conductividad, 3), Coma(m.Densidad, 2),
                     Coma(m.CalorEspecifico, 2), Coma(m.Resisvidad_relativa_vapor, 2), Coma(m.Resistencia_termica, 3),
                     m.Iniciales, m.Pertenece_a_base_de_datos_CTE == "SI" ? "cte" : "nocte"});
  }
  return capas;
}

std::string Anadir(Biblioteca& b, const std::string& tipo, const std::string& subtipo, const std::string& nombre,
                   const std::vector<CapaBiblioteca>& capas) {
  const ElementoTabla s = Subtipo(b, tipo, subtipo);
  if (!s.Existe()) return s.falta;
  return AnadirEn(b, s.nodo, nombre, capas);
}

std::string AnadirEn(Biblioteca& b, XMLNode subtipo, const std::string& nombre,
                     const std::vector<CapaBiblioteca>& capas) {
  XMLNode c = subtipo.addChild("Composicion");
  c.addAttribute("name", nombre.c_str());
  for (const CapaBiblioteca& k : capas) {
    XMLNode n = c.addChild("Capa");
    n.addAttribute("grupo_name", k.grupo_name.c_str());
    n.addAttribute("especificacion", k.especificacion.c_str());
    n.addAttribute("espesor", k.espesor.c_str());
    n.addAttribute("k", k.k.c_str());
    n.addAttribute("den", k.den.c_str());
    n.addAttribute("cp", k.cp.c_str());
    n.addAttribute("rvapor", k.rvapor.c_str());
    n.addAttribute("rterm", k.rterm.c_str());
    n.addAttribute("ini", k.ini.c_str());
    n.addAttribute("cte", k.cte.c_str());
  }
  return b.Guardar("construcciones");
}

std::string Eliminar(Biblioteca& b, const std::string& tipo, const std::string& subtipo, int posicion) {
  ElementoTabla c = ComposicionEn(b, tipo, subtipo, posicion);
  if (!c.Existe()) return c.falta;
  c.nodo.deleteNodeContent();
  return b.Guardar("construcciones");
}

std::string Mover(Biblioteca& b, const std::string& tipo, const std::string& subtipo, int posicion, bool arriba) {
  const ElementoTabla s = Subtipo(b, tipo, subtipo);
  if (!s.Existe()) return s.falta;
  const int destino = arriba ? posicion - 1 : posicion + 1;
  if (posicion < 0 || destino < 0 || posicion >= s.nodo.nChildNode() || destino >= s.nodo.nChildNode()) return {};
  XMLNode padre = s.nodo;
  // The later of the two goes in front of the earlier one.
  const int antes = std::min(posicion, destino);
  padre.addChild(padre.getChildNode(antes + 1), antes);
  return b.Guardar("construcciones");
}

}  // namespace biblioteca
