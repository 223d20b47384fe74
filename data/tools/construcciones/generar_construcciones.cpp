// Writes the material library "Materiales.xml", the construction library
// "Composiciones.xml" and the default U values "ValoresDefectoU.xml" from
// the compiled construction facts.
//
// The two libraries are built as trees of the system's XML library and
// written by its own writer ("utf-8", indented): the program rewrites them
// the same way, so an unchanged tree gives the same bytes. Their numbers are
// in the program's own form, a decimal comma with at least the program's
// decimals (espesor 3, k 3, den 2, cp 2, rvapor 2, rterm 3) and more where the
// source has more, so that no value changes.
// Usage: generar_construcciones <inputs folder> <output folder>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/project/bibliotecas.h"        // kTiposComposicion
#include "app/project/valores_defecto_u.h"  // kValoresDefectoU
#include "common/xml/xml.h"
#include "data/tools/comun/comun.h"
#include "platform/rtl/numeros.h"

namespace fs = std::filesystem;

namespace {

// The source's "infinite" vapour resistance factor is written as this plain
// number (no exponent form).
constexpr double kMuInfinito = 1000000.0;

std::string NumeroBiblioteca(const std::string& texto, int decimales, const std::string& columna) {
  if (texto.empty()) return "";  // air gaps and resistance-only materials: no k, den, cp
  const auto v = rtl::ParseNumber(texto);
  if (!v) throw std::runtime_error("'" + texto + "' no es un número (" + columna + ")");
  if (texto.find_first_of("eE") != std::string::npos) {
    if (columna != "rvapor_mu" || *v < 1e29) throw std::runtime_error("'" + texto + "' en forma exponencial");
    return rtl::FormatDecimals(kMuInfinito, decimales, ',');
  }
  const size_t punto = texto.find('.');
  const int propios = punto == std::string::npos ? 0 : static_cast<int>(texto.size() - punto - 1);
  return rtl::FormatDecimals(*v, std::max(decimales, propios), ',');
}

// The numbers of an entry or a layer: attribute, source column, decimals.
struct Numero {
  const char* atributo;
  const char* columna;
  int decimales;
};
const Numero kNumeros[] = {{"espesor", "espesor_m", 3}, {"k", "k_W_mK", 3},         {"den", "den_kg_m3", 2},
                           {"cp", "cp_J_kgK", 2},       {"rvapor", "rvapor_mu", 2}, {"rterm", "rterm_m2K_W", 3}};

void PonerNumeros(XMLNode n, const datos::Csv& csv, size_t fila) {
  for (const Numero& x : kNumeros) {
    const std::string t = NumeroBiblioteca(csv.Valor(fila, x.columna), x.decimales, x.columna);
    if (std::string(x.atributo) == "espesor" && (t.empty() || *rtl::ParseNumber(t) <= 0))
      throw std::runtime_error("Espesor nulo en la fila de " + csv.Valor(fila, "especificacion"));
    n.addAttribute(x.atributo, t.c_str());
  }
}

void Escribir(const XMLNode& raiz, const fs::path& ruta) {
  fs::create_directories(ruta.parent_path());
  if (raiz.writeToFile(ruta, "utf-8", 1) != eXMLErrorNone)
    throw std::runtime_error("No se puede escribir " + ruta.string());
}

// ---- Materiales.xml --------------------------------------------------------------

void Materiales(const datos::Csv& csv, const fs::path& out) {
  XMLNode raiz = XMLNode::createXMLTopNode("MaterialesVorda");
  for (const std::string orientacion : {"verticales", "horizontales"}) {
    XMLNode o = raiz.addChild(orientacion.c_str());
    for (const std::string seccion : {"cte", "nocte"}) {
      XMLNode s = o.addChild(seccion.c_str());
      std::map<std::string, XMLNode> grupos;
      // Per group: materials already closed, and the last one with its thickness.
      std::map<std::string, std::set<std::string>> cerrados;
      std::map<std::string, std::pair<std::string, double>> ultimo;
      for (size_t i = 0; i < csv.Filas(); ++i) {
        const std::string& orientaciones = csv.Valor(i, "orientacion");
        if (orientaciones != "verticales" && orientaciones != "horizontales" &&
            orientaciones != "verticales;horizontales")
          throw std::runtime_error("Orientación desconocida: " + orientaciones);
        const std::string& sec = csv.Valor(i, "seccion");
        if (sec != "cte" && sec != "nocte") throw std::runtime_error("Sección desconocida: " + sec);
        if (orientaciones.find(orientacion) == std::string::npos || sec != seccion) continue;
        const std::string& grupo = csv.Valor(i, "grupo");
        const std::string& nombre = csv.Valor(i, "especificacion");
        const double espesor = csv.Numero(i, "espesor_m");
        if (!grupos.count(grupo)) {
          grupos[grupo] = s.addChild("grupo");
          grupos[grupo].addAttribute("name", grupo.c_str());
        }
        // The thicknesses of one material stand together and ascending: a
        // new thickness is inserted by that order.
        auto u = ultimo.find(grupo);
        if (u != ultimo.end() && u->second.first == nombre) {
          if (espesor <= u->second.second)
            throw std::runtime_error("Espesores no crecientes de " + nombre + " en " + grupo);
        } else {
          if (cerrados[grupo].count(nombre))
            throw std::runtime_error("Entradas separadas de " + nombre + " en " + grupo);
          if (u != ultimo.end()) cerrados[grupo].insert(u->second.first);
        }
        ultimo[grupo] = {nombre, espesor};
        XMLNode m = grupos[grupo].addChild("Material");
        m.addAttribute("especificacion", nombre.c_str());
        PonerNumeros(m, csv, i);
        m.addAttribute("ini", csv.Valor(i, "ini").c_str());
        m.addAttribute("cte", seccion.c_str());
      }
      if (seccion == "nocte" && (grupos.size() != 2 || !grupos.count("Sin inercia") || !grupos.count("Con inercia")))
        throw std::runtime_error("La sección nocte de " + orientacion +
                                 " debe tener \"Sin inercia\" y \"Con inercia\"");
      if (grupos.empty()) throw std::runtime_error("Sección vacía: " + orientacion + " " + seccion);
    }
  }
  Escribir(raiz, out / "Materiales.xml");
}

// ---- Composiciones.xml -------------------------------------------------------------

void Composiciones(const datos::Csv& csv, const fs::path& out) {
  for (size_t i = 0; i < csv.Filas(); ++i)
    if (std::none_of(kTiposComposicion.begin(), kTiposComposicion.end(),
                     [&](const char* t) { return csv.Valor(i, "tipo_cerramiento") == t; }))
      throw std::runtime_error("Tipo de cerramiento desconocido: " + csv.Valor(i, "tipo_cerramiento"));

  static const char* kTextos[] = {"grupo_name", "especificacion"};
  XMLNode raiz = XMLNode::createXMLTopNode("ComposicionesVorda");
  for (const char* tipo : kTiposComposicion) {
    XMLNode t = raiz.addChild(tipo);
    XMLNode subtipo, composicion;
    std::string subtipoActual, composicionActual;
    std::set<std::string> subtipos, composiciones;
    int capas = 0;
    for (size_t i = 0; i < csv.Filas(); ++i) {
      if (csv.Valor(i, "tipo_cerramiento") != tipo) continue;
      const std::string& st = csv.Valor(i, "subtipo");
      const std::string& c = csv.Valor(i, "composicion");
      if (st.empty() || c.empty()) throw std::runtime_error("Subtipo o composición sin nombre en " + std::string(tipo));
      if (subtipo.isEmpty() || st != subtipoActual) {
        // Subtype names are unique within a kind.
        if (!subtipos.insert(st).second) throw std::runtime_error("Subtipo repetido: " + st);
        subtipo = t.addChild("grupo");
        subtipo.addAttribute("name", st.c_str());
        subtipoActual = st;
        composiciones.clear();
        composicion = XMLNode();
      }
      if (composicion.isEmpty() || c != composicionActual) {
        // Construction names are unique within a subtype.
        if (!composiciones.insert(c).second) throw std::runtime_error("Composición repetida: " + c);
        composicion = subtipo.addChild("Composicion");
        composicion.addAttribute("name", c.c_str());
        composicionActual = c;
        capas = 0;
      }
      // Layers from the he side to the hi side, numbered from 1.
      if (csv.Numero(i, "capa") != ++capas) throw std::runtime_error("Capas desordenadas en " + c);
      XMLNode capa = composicion.addChild("Capa");
      for (const char* a : kTextos) capa.addAttribute(a, csv.Valor(i, a).c_str());
      PonerNumeros(capa, csv, i);
      capa.addAttribute("ini", csv.Valor(i, "ini").c_str());
      const std::string& cte = csv.Valor(i, "cte");
      if (cte != "cte" && cte != "nocte") throw std::runtime_error("Valor cte desconocido: " + cte);
      capa.addAttribute("cte", cte.c_str());
    }
    if (t.nChildNode() == 0) throw std::runtime_error("Sin composiciones del tipo " + std::string(tipo));
  }
  Escribir(raiz, out / "Composiciones.xml");
}

// ---- ValoresDefectoU.xml -------------------------------------------------------------

void ValoresDefectoU(const datos::Csv& csv, const fs::path& out) {
  static const char* kPeriodos[] = {"Antes_1979", "1979-2013", "2013-2019", "Despues_2019"};
  static const char* kClases[] = {"alfa", "A", "B", "C", "D", "E"};
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ValoresDefectoU>\n";
  for (const char* p : kPeriodos) {
    x += std::string("  <") + p + ">\n";
    for (const char* c : kClases) {
      size_t fila = csv.Filas();
      for (size_t i = 0; i < csv.Filas(); ++i) {
        if (csv.Valor(i, "period") != p || csv.Valor(i, "winter_class") != c || csv.Valor(i, "variant") != "primary")
          continue;
        if (fila != csv.Filas()) throw std::runtime_error(std::string("Fila primary repetida: ") + p + " " + c);
        fila = i;
      }
      if (fila == csv.Filas()) throw std::runtime_error(std::string("Falta la fila primary ") + p + " " + c);
      x += std::string("    <") + c;
      for (const char* v : kValoresDefectoU) {
        const double u = csv.Numero(fila, v);
        // The bounds of the keys the quick building generator reads them with.
        const double maximo = std::string(v) == "hueco" ? 6.0 : 10.0;
        if (u < 0 || u > maximo) throw std::runtime_error(std::string(v) + " fuera de límites en " + p + " " + c);
        x += std::string(" ") + v + "=\"" + csv.Valor(fila, v) + "\"";
      }
      x += "/>\n";
    }
    x += std::string("  </") + p + ">\n";
  }
  x += "</ValoresDefectoU>\n";
  datos::EscribirTexto(out / "ValoresDefectoU.xml", x);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Uso: generar_construcciones <carpeta de datos> <carpeta de salida>\n";
    return 1;
  }
  try {
    fs::path in = argv[1], out = argv[2];
    Materiales(datos::Csv::Leer(in / "materials.csv"), out);
    Composiciones(datos::Csv::Leer(in / "compositions.csv"), out);
    ValoresDefectoU(datos::Csv::Leer(in / "default_u_by_period.csv"), out);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "generar_construcciones: " << e.what() << "\n";
    return 1;
  }
}
