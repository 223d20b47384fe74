// Writes the equipment catalogue "Equipos.xml": the brand "Defecto" first,
// then the other brands of the source, each with its groups and element kinds
// in the program's order and the models of each.
//
// Every model carries the default curves of its kind: the generator fills an
// installation of that kind through the program's own reset
// (ClaveCatalogoEquipo) and writes its curve fields, so the file and the
// reset cannot drift apart. Coefficients are written as the shortest decimal
// text that reads back as the same float.
// Usage: generar_equipos <equipos.csv> <output folder>

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/model/sistema_residencial.h"
#include "app/project/catalogo_equipos.h"
#include "data/tools/comun/comun.h"

namespace fs = std::filesystem;

namespace {

struct Elemento {
  const char* grupo;
  const char* nombre;
};
// Groups and element kinds, in the order of the file.
const Elemento kElementos[] = {
    {"Generadores", "Generadores"},    {"EquipoAW", "BC_aire_agua"},     {"EquipoAW", "Enfriadora_agua_cond_aire"},
    {"EquipoAA", "Equipo_de_Ventana"}, {"EquipoAA", "Equipo_Split"},     {"EquipoAA", "Rooftop"},
    {"EquipoAA", "Equipo_MultiSplit"}, {"EquipoAA", "Equipo_Conductos"}, {"EquipoAA", "Caudal_refrigerante_variable"}};
const char* const kGrupos[] = {"Generadores", "EquipoAW", "EquipoAA"};
const char* const kCapacidades[] = {"PotTotRef", "PotSenRef", "ConRef", "PotCal", "ConCal"};
const char* const kCalderas[] = {"Condensacion", "Baja temperatura", "Convencional", "Biomasa"};

std::string Corto(float v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

std::string Atributo(const std::string& nombre, const std::string& valor) {
  return " " + nombre + "=\"" + datos::EscaparXml(valor) + "\"";
}

// The curve children of one model, from an installation reset to the
// default equipment of its kind.
std::string Curvas(const std::string& curvas, const std::string& sangria) {
  Instalaciones r;
  std::set<std::string> hijos;
  if (curvas == "AA") {
    r.Seleccion = "Equipo Split";
    hijos = {"CapTotRef_T", "CapSenRef_T", "ConRef_T", "ConRef_F", "CapCal_T", "ConCal_T", "ConCal_F"};
  } else if (curvas == "AW") {
    r.Seleccion = "1 BC aire-agua";
    hijos = {"CapTotRef_T", "ConRef_T", "ConRef_F", "CapCal_T", "ConCal_T", "ConCal_F"};
  } else {
    bool caldera = false;
    for (const char* c : kCalderas) caldera = caldera || curvas == c;
    if (!caldera) throw std::runtime_error("Juego de curvas desconocido: " + curvas);
    r.Seleccion = "1 Caldera";
    r.TipoGenerador1 = curvas;
    hijos = {"ren_F", "ren_T"};
  }
  ClaveCatalogoEquipo(r);
  std::string x;
  std::string abierto;
  for (const CoeficienteCatalogo& c : kCoeficientesCatalogo) {
    if (!hijos.count(c.hijo)) continue;
    if (abierto != c.hijo) {
      if (!abierto.empty()) x += "/>\n";
      x += sangria + "<" + c.hijo;
      abierto = c.hijo;
    }
    x += Atributo(c.atributo, Corto(r.*(c.campo)));
  }
  return x + "/>\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Uso: generar_equipos <equipos.csv> <carpeta de salida>\n";
    return 1;
  }
  try {
    auto csv = datos::Csv::Leer(argv[1]);
    std::vector<std::string> marcas;
    for (size_t i = 0; i < csv.Filas(); ++i) {
      const std::string& m = csv.Valor(i, "marca");
      if (m.empty()) throw std::runtime_error("Marca sin nombre");
      bool conocido = false;
      for (const Elemento& e : kElementos)
        conocido = conocido || (csv.Valor(i, "grupo") == e.grupo && csv.Valor(i, "elemento") == e.nombre);
      if (!conocido)
        throw std::runtime_error("Grupo y elemento desconocidos: " + csv.Valor(i, "grupo") + " " +
                                 csv.Valor(i, "elemento"));
      for (const char* c : kCapacidades)
        if (!csv.Vacio(i, c)) csv.Numero(i, c);  // refuses a text that is not a number
      if (std::find(marcas.begin(), marcas.end(), m) == marcas.end()) marcas.push_back(m);
    }
    if (marcas.empty() || marcas.front() != "Defecto")
      throw std::runtime_error("La primera marca debe ser \"Defecto\"");

    auto Tiene = [&](const std::string& marca, const Elemento& e) {
      for (size_t i = 0; i < csv.Filas(); ++i)
        if (csv.Valor(i, "marca") == marca && csv.Valor(i, "grupo") == e.grupo && csv.Valor(i, "elemento") == e.nombre)
          return true;
      return false;
    };
    // "Defecto" holds every element kind another brand holds.
    for (const auto& m : marcas)
      for (const Elemento& e : kElementos)
        if (Tiene(m, e) && !Tiene("Defecto", e))
          throw std::runtime_error(std::string("\"Defecto\" no tiene el elemento ") + e.nombre);

    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EquiposVorda>\n";
    for (const auto& m : marcas) {
      x += "  <Marca" + Atributo("name", m) + ">\n";
      for (const char* g : kGrupos) {
        bool abierto = false;
        for (const Elemento& e : kElementos) {
          if (std::string(e.grupo) != g || !Tiene(m, e)) continue;
          if (!abierto) x += "    <Grupo" + Atributo("name", g) + ">\n";
          abierto = true;
          x += "      <Elemento" + Atributo("name", e.nombre) + ">\n";
          for (size_t i = 0; i < csv.Filas(); ++i) {
            if (csv.Valor(i, "marca") != m || csv.Valor(i, "grupo") != e.grupo || csv.Valor(i, "elemento") != e.nombre)
              continue;
            x += "        <Equipo" + Atributo("modelo", csv.Valor(i, "modelo"));
            // A capacity the source leaves empty is left out (it reads 0).
            for (const char* c : kCapacidades)
              if (!csv.Vacio(i, c)) x += Atributo(c, csv.Valor(i, c));
            x += ">\n" + Curvas(csv.Valor(i, "curvas"), "          ") + "        </Equipo>\n";
          }
          x += "      </Elemento>\n";
        }
        if (abierto) x += "    </Grupo>\n";
      }
      x += "  </Marca>\n";
    }
    x += "</EquiposVorda>\n";
    datos::EscribirTexto(fs::path(argv[2]) / "Equipos.xml", x);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "generar_equipos: " << e.what() << "\n";
    return 1;
  }
}
