#pragma once
// The numbers of the rule book for which a 0 of a file is no "none": every
// leaf whose range starts above 0 and does not take 0, gathered from the
// book's own tables; and the places of a project file where one of them is
// written as 0.

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "platform/rtl/numeros.h"

namespace ceros {

// The leaves of the book, each with its range (a leaf in two tables has one
// range: the book's own test holds it).
inline std::map<std::string, rangos::Rango> LibroPorHoja() {
  std::map<std::string, rangos::Rango> m;
  const auto tabla = [&m](const auto& campos) {
    for (const auto& c : campos) m.emplace(std::string(c.hoja), c.rango);
  };
  tabla(rangos::CamposInstalacion());
  tabla(rangos::CamposGenerales());
  tabla(rangos::CamposRenovables());
  tabla(rangos::CamposUsoYVentilacion());
  tabla(rangos::CamposConstruccion());
  tabla(rangos::CamposHuecos());
  tabla(rangos::CamposMaterial());
  tabla(rangos::CifrasDelPrograma());
  tabla(rangos::Sueltos());
  return m;
}

// Those whose range starts above 0 and where 0 is no "none".
inline std::map<std::string, rangos::Rango> SinNinguno() {
  std::map<std::string, rangos::Rango> m;
  for (const auto& [hoja, r] : LibroPorHoja())
    if (r.minimo > 0.0f && !r.ceroEsNada) m.emplace(hoja, r);
  return m;
}

// A number of a file: its leaf (the element of a "name", or the attribute),
// its text and where the text starts.
struct Valor {
  std::string hoja;
  std::string texto;
  std::size_t posicion;
};

// Every number of a project file's text, in order.
inline std::vector<Valor> Valores(const std::string& texto) {
  static const std::regex kEtiqueta("<([A-Za-z_][A-Za-z0-9_]*)([^<>]*?)/?>");
  static const std::regex kAtributo(" ([A-Za-z_][A-Za-z0-9_]*)=\"([^\"]*)\"");
  std::vector<Valor> v;
  for (auto it = std::sregex_iterator(texto.begin(), texto.end(), kEtiqueta); it != std::sregex_iterator(); ++it) {
    const std::string elemento = (*it)[1], atributos = (*it)[2];
    const std::size_t desde = static_cast<std::size_t>(it->position(2));
    for (auto a = std::sregex_iterator(atributos.begin(), atributos.end(), kAtributo); a != std::sregex_iterator();
         ++a) {
      const std::string atributo = (*a)[1], valor = (*a)[2];
      if (!rtl::ParseNumber(valor)) continue;
      v.push_back({atributo == "name" ? elemento : atributo, valor,
                   desde + static_cast<std::size_t>(a->position(2))});
    }
  }
  return v;
}

// The leaves of `SinNinguno` the text holds at 0 ("Lux = 0"), each once.
inline std::vector<std::string> CerosSinNinguno(const std::string& texto) {
  const std::map<std::string, rangos::Rango> sin = SinNinguno();
  std::vector<std::string> v;
  for (const Valor& x : Valores(texto))
    if (sin.count(x.hoja) > 0 && *rtl::ParseNumber(x.texto) == 0.0) {
      const std::string d = x.hoja + " = " + x.texto;
      if (std::find(v.begin(), v.end(), d) == v.end()) v.push_back(d);
    }
  return v;
}

// The places of `hoja` in a saved text, from the last.
inline std::vector<Valor> Lugares(const std::string& texto, const std::string& hoja) {
  std::vector<Valor> v;
  const std::string datos = texto.substr(0, std::min(texto.find("<ResultadosBalance"), texto.size()));
  for (const Valor& x : Valores(datos))
    if (x.hoja == hoja) v.insert(v.begin(), x);
  return v;
}

// Every place of `hoja` written as 0.
inline std::string ConCero(std::string texto, const std::string& hoja) {
  // Built afresh from the places, last to first as `Lugares` gives them.
  const std::vector<Valor> lugares = Lugares(texto, hoja);
  std::string r;
  std::size_t desde = 0;
  for (auto x = lugares.rbegin(); x != lugares.rend(); ++x) {
    r.append(texto, desde, x->posicion - desde);
    r += '0';
    desde = x->posicion + x->texto.size();
  }
  r.append(texto, desde, std::string::npos);
  return r;
}

// The leaf taken out: the attribute (` hoja="v"`) or the element (`<hoja name="v"/>`).
inline std::string SinHoja(std::string texto, const std::string& hoja) {
  for (const Valor& x : Lugares(texto, hoja)) {
    const std::string atributo = " " + hoja + "=\"";
    if (x.posicion >= atributo.size() && texto.compare(x.posicion - atributo.size(), atributo.size(), atributo) == 0) {
      texto.erase(x.posicion - atributo.size(), atributo.size() + x.texto.size() + 1);
    } else {
      const std::size_t desde = texto.rfind("<" + hoja, x.posicion), hasta = texto.find('>', x.posicion);
      texto.erase(desde, hasta + 1 - desde);
    }
  }
  return texto;
}

}  // namespace ceros
