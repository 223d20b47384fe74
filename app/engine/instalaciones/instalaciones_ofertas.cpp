#include "app/engine/instalaciones/instalaciones_ofertas.h"

#include <initializer_list>
#include <utility>

namespace instal {

namespace {

struct FilaGeneradores {
  const char* servicio;
  const char* tipologia;
  std::vector<const char*> tipos;  // "Rooftop" only for tertiary uses
};

const std::vector<FilaGeneradores>& TablaGeneradores() {
  static const std::vector<FilaGeneradores> t = {
      {"ACS", "Centralizada/Bloque", {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera"}},
      {"ACS",
       "Individual/Vivienda",
       {"1 Calentador", "1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "1 BC aire-agua dedicada",
        "1 Termo electrico", "1 Interacumulador electrico"}},
      {"ACS+Calefaccion", "Centralizada/Bloque", {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera"}},
      {"ACS+Calefaccion",
       "Individual/Vivienda",
       {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "1 Caldera Mixta"}},
      {"Calefaccion",
       "Centralizada/Bloque",
       {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "Rend. estacional (agua)",
        "Rend. estacional (refrigerante)"}},
      {"Calefaccion",
       "Individual/Vivienda",
       {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "Radiadores eléctricos", "Rooftop",
        "Rend. estacional (agua)", "Rend. estacional"}},
      {"Refrigeracion",
       "Centralizada/Bloque",
       {"1 BC aire-agua", "Enfriadora agua cond.aire", "Rend. estacional (agua)", "Rend. estacional (refrigerante)"}},
      {"Refrigeracion",
       "Individual/Vivienda",
       {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit", "Caudal refrigerante variable",
        "1 BC aire-agua", "Enfriadora agua cond.aire", "Rooftop", "Rend. estacional (agua)",
        "Rend. estacional (refrigerante)"}},
      {"Calefaccion+Refrigeracion",
       "Centralizada/Bloque",
       {"1 BC aire-agua", "Rend. estacional (agua)", "Rend. estacional (refrigerante)"}},
      {"Calefaccion+Refrigeracion",
       "Individual/Vivienda",
       {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit", "Caudal refrigerante variable",
        "1 BC aire-agua", "Rooftop", "Rend. estacional (agua)", "Rend. estacional (refrigerante)"}},
      // The all-services panel knows the water seasonal kind (its layout and
      // the engine have no rule for a plain "known efficiency").
      {"ACS+Calefaccion+Refrigeracion", "Centralizada/Bloque", {"1 BC aire-agua", "Rend. estacional (agua)"}},
      {"ACS+Calefaccion+Refrigeracion", "Individual/Vivienda", {"1 BC aire-agua", "Rend. estacional (agua)"}},
  };
  return t;
}

constexpr const char* kRed = "Alimentación agua red";
constexpr const char* kDSIntercambiador = "Directo solar intercambiador";
constexpr const char* kDSInteracumulador = "Directo solar interacumulador";

bool Es(const std::string& s, std::initializer_list<const char*> textos) {
  for (const char* t : textos)
    if (s == t) return true;
  return false;
}

}  // namespace

std::vector<std::string> GeneradoresOfrecidos(const std::string& tipologia, const std::string& servicio,
                                              int perfilUso) {
  std::vector<std::string> r;
  for (const FilaGeneradores& f : TablaGeneradores()) {
    if (servicio != f.servicio || tipologia != f.tipologia) continue;
    for (const char* t : f.tipos)
      if (std::string_view(t) != "Rooftop" || perfilUso >= 3) r.emplace_back(t);
  }
  return r;
}

const std::vector<std::string>& ItemsCajaACS(std::string_view caja) {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> kCajas = {
      {"RBTipoDistriACS", {"Intercamb+Depósito", "Interacumu+lado_generador"}},
      {"RBTipoDistriACS2", {"Directo", "Intercambiador"}},
      {"RGAlimentacion", {kRed, kDSIntercambiador, kDSInteracumulador}},
      {"RGAlimentacion2",
       {"Recirculado solar", "Recirculado solar intercambiadorS", "Recirculado solar interacumuladorS"}},
      {"RGAlimentacion3", {"Recirculado solar intercambiador", "Recirculado solar interacumulador"}},
      {"RGAlimentacion4",
       {kRed, kDSIntercambiador, kDSInteracumulador, "Recirculado solar intercambiador",
        "Recirculado solar interacumulador"}},
      {"RGRetornoACS", {"Sin retorno", "Con retorno"}},
      {"RBTipoDistriMixto", {"Depósito", "Interacumulador"}},
      {"RGAlimentacionMixto", {kRed, kDSIntercambiador, kDSInteracumulador}},
  };
  static const std::vector<std::string> kNinguno;
  for (const auto& [nombre, items] : kCajas)
    if (nombre == caja) return items;
  return kNinguno;
}

std::string CajaDistribucionACS(const std::string& s) {
  if (s == "1 Calentador") return "RBTipoDistriACS2";
  if (Es(s, {"1 Caldera", "1 BC aire-agua + 1 Caldera", "1 BC aire-agua", "Rend. estacional (agua)"}))
    return "RBTipoDistriACS";
  return "";
}

std::string CajaAlimentacionACS(const std::string& s, const std::string& d) {
  if (s == "1 Calentador") return d == "Directo" ? "RGAlimentacion" : d == "Intercambiador" ? "RGAlimentacion3" : "";
  if (Es(s, {"1 Caldera", "1 BC aire-agua + 1 Caldera"}))
    return Es(d, {"Intercamb+Depósito", "Interacumu+lado_generador"}) ? "RGAlimentacion4" : "";
  if (s == "1 BC aire-agua dedicada") return "RGAlimentacion";
  if (s == "1 Termo electrico") return "RGAlimentacion4";
  if (s == "1 Interacumulador electrico") return "RGAlimentacion2";
  if (Es(s, {"1 BC aire-agua", "Rend. estacional (agua)"})) {
    if (Es(d, {"Intercamb+Depósito", "Interacumu+lado_generador", "Depósito"})) return "RGAlimentacion4";
    if (d == "Interacumu+lado_solar") return "RGAlimentacion2";
  }
  return "";
}

std::string CajaDistribucionMixto(const std::string& s) {
  return Es(s, {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera"}) ? "RBTipoDistriMixto" : "";
}

std::string CajaAlimentacionMixto(const std::string& s) {
  return Es(s, {"1 Caldera", "1 Caldera Mixta", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera",
                "Rend. estacional (agua)"})
             ? "RGAlimentacionMixto"
             : "";
}

namespace {

// Every scheme of a panel: each kind of `servicio`, each distribution of its
// box and each feed of the box shown with it.
std::vector<EsquemaPanelACS> Esquemas(const std::string& tipologia, const std::string& servicio, int perfilUso,
                                      std::string (*cajaDistribucion)(const std::string&),
                                      std::string (*cajaAlimentacion)(const std::string&, const std::string&)) {
  std::vector<EsquemaPanelACS> r;
  const std::vector<std::string> ninguna = {""};
  for (const std::string& tipo : GeneradoresOfrecidos(tipologia, servicio, perfilUso)) {
    EsquemaPanelACS e;
    e.seleccion = tipo;
    e.cajaDistribucion = cajaDistribucion(tipo);
    for (const std::string& d : e.cajaDistribucion.empty() ? ninguna : ItemsCajaACS(e.cajaDistribucion)) {
      e.distribucion = d;
      e.cajaAlimentacion = cajaAlimentacion(tipo, d);
      for (const std::string& f : e.cajaAlimentacion.empty() ? ninguna : ItemsCajaACS(e.cajaAlimentacion)) {
        e.alimentacion = f;
        r.push_back(e);
      }
    }
  }
  return r;
}

}  // namespace

std::vector<EsquemaPanelACS> EsquemasPanelACS(const std::string& tipologia, int perfilUso) {
  return Esquemas(tipologia, "ACS", perfilUso, CajaDistribucionACS, CajaAlimentacionACS);
}

std::vector<EsquemaPanelACS> EsquemasPanelMixto(const std::string& tipologia, int perfilUso) {
  return Esquemas(tipologia, "ACS+Calefaccion", perfilUso, CajaDistribucionMixto,
                  [](const std::string& s, const std::string&) { return CajaAlimentacionMixto(s); });
}

}  // namespace instal
