#include "app/project/bibliotecas.h"

#include "platform/rtl/numeros.h"
#include "platform/rtl/rutas.h"

namespace {

std::string Texto(const XMLNode& n, const char* atributo) {
  const char* v = n.getAttribute(atributo);
  return v ? v : "";
}

std::string Nombrado(const XMLNode& padre, std::string_view que, std::string_view nombre) {
  std::string t(que);
  t += " \"";
  t += nombre;
  t += "\"";
  const char* p = padre.getName();
  if (p) {
    t += " en ";
    t += p;
    const char* n = padre.getAttribute("name");
    if (n) {
      t += " \"";
      t += n;
      t += "\"";
    }
  }
  return t;
}

LecturaBiblioteca Abrir(const std::filesystem::path& ruta, const std::filesystem::path& destino, const char* raiz) {
  LecturaBiblioteca r;
  r.biblioteca.ruta = ruta;
  r.biblioteca.destino = destino;
  r.biblioteca.raiz = AbrirTablaDatos(ruta, raiz, r.error);
  return r;
}

}  // namespace

ElementoTabla Biblioteca::Hijo(const XMLNode& padre, std::string_view nombre) const {
  const std::string n(nombre);
  ElementoTabla e{padre.getChildNode(n.c_str()), {}};
  if (!e.Existe()) e.falta = FaltaEnTabla(ruta, "no existe " + Nombrado(padre, "el elemento", nombre));
  return e;
}

ElementoTabla Biblioteca::Grupo(const XMLNode& padre, std::string_view nombre) const {
  const std::string n(nombre);
  ElementoTabla e{padre.getChildNodeWithAttribute("grupo", "name", n.c_str()), {}};
  if (!e.Existe()) e.falta = FaltaEnTabla(ruta, "no existe " + Nombrado(padre, "el grupo", nombre));
  return e;
}

ElementoTabla Biblioteca::Composicion(const XMLNode& subtipo, std::string_view nombre) const {
  const std::string n(nombre);
  ElementoTabla e{subtipo.getChildNodeWithAttribute("Composicion", "name", n.c_str()), {}};
  if (!e.Existe()) e.falta = FaltaEnTabla(ruta, "no existe " + Nombrado(subtipo, "la composición", nombre));
  return e;
}

ElementoTabla Biblioteca::EnPosicion(const XMLNode& padre, int posicion) const {
  ElementoTabla e;
  if (posicion >= 0 && posicion < padre.nChildNode()) e.nodo = padre.getChildNode(posicion);
  if (!e.Existe())
    e.falta = FaltaEnTabla(ruta, "no existe " + Nombrado(padre, "la posición", rtl::FormatDecimals(posicion, 0)));
  return e;
}

std::vector<std::string> Biblioteca::Nombres(const XMLNode& padre) {
  std::vector<std::string> nombres;
  for (int i = 0; i < padre.nChildNode(); ++i) nombres.push_back(Texto(padre.getChildNode(i), "name"));
  return nombres;
}

std::vector<CapaBiblioteca> Biblioteca::Capas(const XMLNode& composicion) {
  std::vector<CapaBiblioteca> capas;
  for (int i = 0; i < composicion.nChildNode(); ++i) {
    const XMLNode c = composicion.getChildNode(i);
    capas.push_back({Texto(c, "grupo_name"), Texto(c, "especificacion"), Texto(c, "espesor"), Texto(c, "k"),
                     Texto(c, "den"), Texto(c, "cp"), Texto(c, "rvapor"), Texto(c, "rterm"), Texto(c, "ini"),
                     Texto(c, "cte")});
  }
  return capas;
}

EntradaBiblioteca Biblioteca::Entrada(const XMLNode& e) {
  return {Texto(e, "especificacion"), Texto(e, "espesor"), Texto(e, "k"),   Texto(e, "den"), Texto(e, "cp"),
          Texto(e, "rvapor"),         Texto(e, "rterm"),   Texto(e, "ini"), Texto(e, "cte")};
}

XMLErrorInfo Biblioteca::Escribir() const { return raiz.writeToFile(destino, "utf-8", 1); }

std::string Biblioteca::Guardar(std::string_view que) const {
  const XMLErrorInfo r = Escribir();
  if (r == eXMLErrorNone) return {};
  std::string t = "No se pudo guardar la biblioteca de ";
  t += que;
  t += " en ";
  t += destino.string();
  t += ": ";
  t += XMLNode::getErrorMessage(r);
  return t;
}

LecturaBiblioteca AbrirComposiciones() {
  return Abrir(RutaTablaDatos("Composiciones.xml"), rtl::RutaEscritura("\\database\\Composiciones.xml"),
               "ComposicionesVorda");
}
LecturaBiblioteca AbrirComposiciones(const std::filesystem::path& ruta) {
  return Abrir(ruta, ruta, "ComposicionesVorda");
}
LecturaBiblioteca AbrirMateriales() {
  return Abrir(RutaTablaDatos("Materiales.xml"), rtl::RutaEscritura("\\database\\Materiales.xml"), "MaterialesVorda");
}
LecturaBiblioteca AbrirMateriales(const std::filesystem::path& ruta) { return Abrir(ruta, ruta, "MaterialesVorda"); }
