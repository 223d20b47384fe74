#include "app/entry/rutinas/basicas/reglas.h"

#include <cmath>

namespace basicas {

namespace {

struct FilaSeccion {
  const char* reforma;
  const char* he0;
  const char* he1kq;
  const char* he1klim;
  const char* he4;
};

constexpr FilaSeccion kSecciones[] = {
    {"Ampliación", "SI", "SI", "SI", "NO"},
    {"Cambio de uso", "SI", "SI", "SI", "SI"},
    {"Reforma >25% envolvente + Clima + ACS", "SI", "SI", "NO", "SI"},
    {"Reforma <25% envolvente + Clima + ACS", "NO", "NO", "NO", "SI"},
    {"Reforma >25% envolvente + Clima", "SI", "SI", "NO", "NO"},
    {"Reforma <25% envolvente + Clima", "NO", "NO", "NO", "NO"},
    {"Reforma >25% envolvente + ACS", "SI", "SI", "NO", "SI"},
    {"Reforma <25% envolvente + ACS", "NO", "NO", "NO", "SI"},
    {"Reforma >25% envolvente", "NO", "SI", "NO", "NO"},
    {"Reforma <25% envolvente", "NO", "NO", "NO", "NO"},
};

constexpr const char* kIndicadores[12] = {
    "EmisionesTotales",   "DemandaCalefaccion",   "DemandaRefrigeracion", "EmisionesCalefaccion",
    "EmisionesRefrigeracion", "EmisionesACS",     "EPriNoRCalefaccion",   "EPriNoRRefrigeracion",
    "EPriNoRACS",         "EPriNoRTotales",       "EmisionesIlu",         "EPriNoRIlu"};

}  // namespace

std::string SeccionHEAplica(std::string_view seccion, std::string_view modoTrabajo, std::string_view reforma) {
  if (modoTrabajo == "Nuevo") return "SI";
  if (modoTrabajo != "Existente") return "";
  for (const auto& f : kSecciones) {
    if (reforma != f.reforma) continue;
    if (seccion == "HE0") return f.he0;
    if (seccion == "HE1Kq") return f.he1kq;
    if (seccion == "HE1Klim") return f.he1klim;
    if (seccion == "HE4") return f.he4;
    return "";
  }
  return "";
}

int IndiceIndicador(std::string_view indicador) {
  for (int i = 0; i < 12; ++i)
    if (indicador == kIndicadores[i]) return i;
  return 0;
}

bool SinCalificacion(int indice, int perfilUso, std::string_view zona) {
  const bool zonaSinVerano = zona == "C1" || zona == "D1" || zona == "E1";
  const bool refrigeracion = indice == 2 || indice == 4 || indice == 7;
  return zonaSinVerano && refrigeracion && perfilUso < 3;
}

std::string LetraClase(const LimitesIndicador& l, float v, bool nuevo) {
  // A figure that could not be computed gets no letter.
  if (!std::isfinite(v)) return "( - )";
  if (v < l[3] || nuevo) {
    if (v < l[0]) return "A";
    if (v < l[1]) return "B";
    if (v < l[2]) return "C";
    if (v < l[3]) return "D";
    return "E";
  }
  // Existing building at or beyond the D/E limit.
  if (l[5] == 0.0f) return "E";
  if (v < l[4]) return "E";
  if (v < l[5]) return "F";
  return "G";
}

}  // namespace basicas
