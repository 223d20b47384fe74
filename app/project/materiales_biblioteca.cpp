#include "app/project/materiales_biblioteca.h"

#include <algorithm>
#include <cmath>

#include "app/entry/funbas.h"
#include "platform/rtl/numeros.h"

namespace biblioteca {

namespace {

constexpr const char* kTodosGrupos = "Todos";

float Numero(const std::string& texto) { return FunBas->TextoANumero(texto); }

std::string Coma(float v, int decimales) { return rtl::NumeroATextoComa(v, decimales); }

std::string Atributo(const XMLNode& n, const char* nombre) {
  const char* v = n.getAttribute(nombre);
  return v ? v : "";
}

ElementoTabla Seccion(const Biblioteca& b, const std::string& tipo, const std::string& seccion) {
  const ElementoTabla o = b.Hijo(b.raiz, OrientacionMateriales(tipo));
  if (!o.Existe()) return o;
  return b.Hijo(o.nodo, seccion);
}

// The group of a row: its section by the row's `cte` text, then the first
// group of its name.
ElementoTabla GrupoDeFila(const Biblioteca& b, const std::string& tipo, const FilaMaterial& f) {
  const ElementoTabla s = Seccion(b, tipo, f.cte);
  if (!s.Existe()) return s;
  return b.Grupo(s.nodo, f.grupo);
}

void AnadirFilas(const XMLNode& grupo, const std::string& nombre, std::vector<FilaMaterial>& filas) {
  for (int i = 0; i < grupo.nChildNode(); ++i) {
    const XMLNode e = grupo.getChildNode(i);
    filas.push_back({Atributo(e, "especificacion"), Atributo(e, "espesor"), Atributo(e, "k"), Atributo(e, "den"),
                     Atributo(e, "cp"), Atributo(e, "rvapor"), Atributo(e, "rterm"), Atributo(e, "ini"),
                     Atributo(e, "cte"), nombre});
  }
}

bool EsCamaraAire(const std::string& grupo) {
  return grupo == "Cámara de aire sin ventilar" || grupo == "Cámara de aire ligeramente ventilada" ||
         grupo == "Cámara de aire muy ventilada";
}

bool EsBloque(const std::string& grupo) {
  return grupo == "Fábricas de bloque cerámico de arcilla aligerada" ||
         grupo == "Fábricas de bloque de hormigón convencional" || grupo == "Fábricas de bloque de hormigón aligerado";
}

const char* const kConductividadNula =
    "La conductividad del material es cero: no se puede calcular la resistencia térmica de la capa. "
    "La biblioteca de materiales no cambia.";

}  // namespace

bool EsTipoMuro(const std::string& tipo) {
  return tipo == "Muros_exterior-interior" || tipo == "Muros_interior-interior" || tipo == "Muros_terreno-interior";
}

std::string OrientacionMateriales(const std::string& tipo) {
  return EsTipoMuro(tipo) ? "verticales" : "horizontales";
}

bool GrupoSinInercia(const std::string& grupo) { return grupo == "Sin inercia" || EsCamaraAire(grupo); }

std::vector<std::string> GruposMateriales(const Biblioteca& b, const std::string& tipo, const std::string& seccion) {
  std::vector<std::string> grupos{kTodosGrupos};
  const ElementoTabla s = Seccion(b, tipo, seccion);
  if (!s.Existe()) return grupos;
  for (std::string& n : Biblioteca::Nombres(s.nodo)) grupos.push_back(std::move(n));
  return grupos;
}

ListaMateriales CargarMateriales(const Biblioteca& b, const std::string& tipo, const std::string& seccion,
                                 const std::string& grupo) {
  ListaMateriales l;
  const ElementoTabla s = Seccion(b, tipo, seccion);
  if (!s.Existe()) {
    l.falta = s.falta;
    return l;
  }
  if (grupo == kTodosGrupos) {
    for (int i = 0; i < s.nodo.nChildNode(); ++i) {
      const XMLNode g = s.nodo.getChildNode(i);
      AnadirFilas(g, Atributo(g, "name"), l.filas);
    }
    return l;
  }
  const ElementoTabla g = b.Grupo(s.nodo, grupo);
  if (g.Existe()) AnadirFilas(g.nodo, grupo, l.filas);
  return l;
}

std::array<std::string, 7> ColumnasMostradas(const FilaMaterial& f) {
  std::array<std::string, 7> c;
  if (f.espesor.empty()) return c;
  c[0] = f.especificacion + " (" + f.espesor + " m)";
  if (!GrupoSinInercia(f.grupo)) {
    c[1] = f.k;
    c[2] = Coma(Numero(f.den), 0);
    c[3] = Coma(Numero(f.cp), 0);
  }
  c[4] = Coma(Numero(f.rvapor), 0);
  c[5] = f.rterm;
  c[6] = Coma(Numero(f.espesor), 3);
  return c;
}

int ContarEspesoresMaterial(const std::vector<FilaMaterial>& filas, int actual) {
  if (actual < 0 || actual >= static_cast<int>(filas.size())) return 0;
  int n = 0;
  for (const FilaMaterial& f : filas)
    if (f.especificacion == filas[actual].especificacion) ++n;
  return n;
}

BotonesMateriales Botones(bool seccionCte, const std::string& grupo, const std::vector<FilaMaterial>& filas,
                          int actual) {
  BotonesMateriales r;
  const bool todos = grupo == kTodosGrupos;
  r.mover = !todos;
  if (!seccionCte) {
    r.crear = !todos;
    r.eliminar = !todos && filas.size() >= 2;
    return r;
  }
  if (todos || EsBloque(grupo)) return r;
  r.crear = true;
  r.eliminar = ContarEspesoresMaterial(filas, actual) > 1;
  return r;
}

std::string RangoEspesor(const std::string& especificacion) {
  struct Rango {
    const char* material;
    const char* rango;
  };
  static const Rango kRangos[] = {
      {"Tabique de LH sencillo [40 mm < Espesor < 60 mm]", "Espesor entre 0,04 y 0,06 m)"},
      {"Tabicón de LH doble [60 mm < E < 90 mm]", "Espesor entre 0,06 y 0,09 m)"},
      {"Tabicón de LH triple [100 mm < E < 110 mm]", "Espesor entre 0,1 y 0,11 m)"},
      {"Tabique de LH sencillo Gran Formato [40 mm < E < 60 mm]", "Espesor entre 0,04 y 0,06 m)"},
      {"Tabicón de LH doble Gran Formato 60 mm < E < 90 mm", "Espesor entre 0,06 y 0,09 m)"},
      {"Tabicón de LH triple Gran Formato 100 mm < E < 110 mm", "Espesor entre 0,1 y 0,11 m)"},
      {"1/2 pie LP métrico o catalán 40 mm < G < 60 mm", "Espesor entre 0,115 y 0,13 m)"},
      {"1/2 pie LP métrico o catalán 60 mm < G < 80 mm", "Espesor entre 0,115 y 0,13 m)"},
      {"1/2 pie LP métrico o catalán 80 mm < G < 100 mm", "Espesor entre 0,115 y 0,13 m)"},
      {"1 pie LP métrico o catalán 40 mm < G < 60 mm", "Espesor entre 0,24 y 0,28 m)"},
      {"1 pie LP métrico o catalán 60 mm < G < 80 mm", "Espesor entre 0,24 y 0,28 m)"},
      {"1 pie LP métrico o catalán 80 mm < G < 100 mm", "Espesor entre 0,24 y 0,28 m)"},
      {"1/2 pie LM métrico o catalán 40 mm < G < 50 mm", "Espesor entre 0,115 y 0,13 m)"},
      {"1 pie LM métrico o catalán 40 mm < G < 50 mm", "Espesor entre 0,24 y 0,28 m)"},
  };
  for (const Rango& r : kRangos)
    if (especificacion == r.material) return r.rango;
  return {};
}

float ResistenciaCamaraAire(const std::string& grupo, float espesor, bool muro) {
  if (grupo == "Cámara de aire muy ventilada") return 0.05f;
  if (grupo == "Cámara de aire ligeramente ventilada") {
    if (espesor <= 0.01f) return 0.075f;
    if (!muro) return 0.08f;
    return espesor <= 0.02f ? 0.085f : 0.09f;
  }
  if (grupo == "Cámara de aire sin ventilar") {
    if (espesor <= 0.01f) return 0.15f;
    if (!muro) return 0.16f;
    return espesor <= 0.02f ? 0.17f : 0.18f;
  }
  return -1.0f;
}

std::string AnadirMaterial(Biblioteca& b, const std::string& tipo, const FilaMaterial& fila,
                           const NuevoMaterial& nuevo) {
  const ElementoTabla g = GrupoDeFila(b, tipo, fila);
  if (!g.Existe()) return g.falta;
  XMLNode grupo = g.nodo;
  const int n = grupo.nChildNode();
  if (n == 0) return FaltaEnTabla(b.ruta, "el grupo \"" + fila.grupo + "\" no tiene materiales");
  const bool sinInercia = fila.grupo == "Sin inercia";
  if (!sinInercia && !(nuevo.k > 0)) return kConductividadNula;
  // Beside the last entry of the selected material that is thinner than the
  // new one; the group's last entry when there is none.
  int p = n - 1;
  for (int i = 0; i < n; ++i) {
    const XMLNode e = grupo.getChildNode(i);
    if (Atributo(e, "especificacion") == fila.especificacion && Numero(Atributo(e, "espesor")) < nuevo.espesor) p = i;
  }
  XMLNode copia = grupo.getChildNode(p).deepCopy();
  copia.updateAttribute(nuevo.especificacion.c_str(), nullptr, "especificacion");
  copia.updateAttribute(Coma(nuevo.espesor, 3).c_str(), nullptr, "espesor");
  if (sinInercia) {
    copia.updateAttribute(Coma(nuevo.resistencia, 3).c_str(), nullptr, "rterm");
  } else {
    copia.updateAttribute(Coma(nuevo.k, 3).c_str(), nullptr, "k");
    copia.updateAttribute(Coma(nuevo.den, 2).c_str(), nullptr, "den");
    copia.updateAttribute(Coma(nuevo.cp, 2).c_str(), nullptr, "cp");
    copia.updateAttribute(Coma(nuevo.espesor / nuevo.k, 3).c_str(), nullptr, "rterm");
  }
  copia.updateAttribute(Coma(nuevo.nu, 2).c_str(), nullptr, "rvapor");
  copia.updateAttribute(nuevo.ini.c_str(), nullptr, "ini");
  grupo.addChild(copia, p);
  return b.Guardar("materiales");
}

std::string AnadirEspesor(Biblioteca& b, const std::string& tipo, const FilaMaterial& fila, float espesor) {
  const ElementoTabla g = GrupoDeFila(b, tipo, fila);
  if (!g.Existe()) return g.falta;
  XMLNode grupo = g.nodo;
  int primera = -1;
  int menores = 0;
  for (int i = 0; i < grupo.nChildNode(); ++i) {
    const XMLNode e = grupo.getChildNode(i);
    if (Atributo(e, "especificacion") != fila.especificacion) continue;
    if (primera < 0) primera = i;
    if (Numero(Atributo(e, "espesor")) < espesor) ++menores;
  }
  if (primera < 0)
    return FaltaEnTabla(b.ruta, "el material \"" + fila.especificacion + "\" no está en el grupo \"" + fila.grupo +
                                    "\"");
  XMLNode copia = grupo.getChildNode(primera).deepCopy();
  float r = ResistenciaCamaraAire(fila.grupo, espesor, EsTipoMuro(tipo));
  if (r < 0) {
    const float k = Numero(Atributo(copia, "k"));
    if (!(k > 0)) return kConductividadNula;
    r = espesor / k;
  }
  copia.updateAttribute(Coma(espesor, 3).c_str(), nullptr, "espesor");
  copia.updateAttribute(Coma(r, 3).c_str(), nullptr, "rterm");
  grupo.addChild(copia, primera + menores);
  return b.Guardar("materiales");
}

std::string EliminarMaterial(Biblioteca& b, const std::string& tipo, const FilaMaterial& fila, int posicion) {
  const ElementoTabla g = GrupoDeFila(b, tipo, fila);
  if (!g.Existe()) return g.falta;
  ElementoTabla e = b.EnPosicion(g.nodo, posicion);
  if (!e.Existe()) return e.falta;
  e.nodo.deleteNodeContent();
  return b.Guardar("materiales");
}

std::string MoverMaterial(Biblioteca& b, const std::string& tipo, const FilaMaterial& fila, int posicion,
                          bool abajo) {
  const ElementoTabla g = GrupoDeFila(b, tipo, fila);
  if (!g.Existe()) return g.falta;
  XMLNode grupo = g.nodo;
  const int n = grupo.nChildNode();
  const int destino = abajo ? posicion + 1 : posicion - 1;
  if (posicion >= 0 && posicion < n && destino >= 0 && destino < n) {
    // The later of the two goes in front of the earlier one.
    const int antes = std::min(posicion, destino);
    grupo.addChild(grupo.getChildNode(antes + 1), antes);
  }
  return b.Guardar("materiales");
}

}  // namespace biblioteca
