#include "app/entry/rutinas/basicas/reglas.h"

#include <cmath>
#include <initializer_list>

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

std::vector<std::string> TiposDeObra() {
  std::vector<std::string> v;
  for (const auto& f : kSecciones) v.emplace_back(f.reforma);
  return v;
}

double PresionPorCota(int altitud) { return 101325.0 * std::exp(-0.0001184 * static_cast<double>(altitud)); }

int PresionTotalPorCota(int altitud) { return static_cast<int>(std::trunc(PresionPorCota(altitud))); }

int PresionTotalMostrada(int pt, int altitud) { return pt == 101325 ? 101325 : PresionTotalPorCota(altitud); }

int IndiceIndicador(std::string_view indicador) {
  for (int i = 0; i < 12; ++i)
    if (indicador == kIndicadores[i]) return i;
  return 0;
}

bool EscalaVacia(const LimitesIndicador& l) {
  // A limit that prints 0,00 separates no classes.
  for (float x : l)
    if (!(std::fabs(x) < 0.005f)) return false;
  return true;
}

bool CodigoSinRefrigeracion(std::string_view zona, int perfilUso) {
  return perfilUso <= 3 && (zona == "C1" || zona == "D1" || zona == "E1");
}

bool IndicadorDeRefrigeracion(int indicador) { return indicador == 2 || indicador == 4 || indicador == 7; }

bool SinCalificacion(std::string_view zona, int perfilUso, int indicador, const LimitesIndicador& escala,
                     const LimitesIndicador& escalaTotal) {
  if (IndicadorDeRefrigeracion(indicador) && CodigoSinRefrigeracion(zona, perfilUso)) return true;
  return EscalaVacia(escala) || EscalaVacia(escalaTotal);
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

float CoeficienteSuperficial(std::string_view coeficiente, std::string_view tipo) {
  struct Fila {
    const char* tipo;
    float he, hi;
  };
  static const Fila kFilas[] = {
      {"Muros_exterior-interior", 25, 7.69f},    {"Muros_terreno-interior", 9999, 7.69f},
      {"Muros_interior-interior", 7.69f, 7.69f}, {"Forjados_exterior-interior", 25, 10},
      {"Forjados_interior-interior", 10, 10},    {"Forjados_interior-exterior", 5.88f, 25},
      {"Forjados_interior-terreno", 5.88f, 9999}, {"Muebles", 7.69f, 7.69f}};
  for (const Fila& f : kFilas)
    if (tipo == f.tipo) {
      if (coeficiente == "he") return f.he;
      if (coeficiente == "hi") return f.hi;
      return 0;
    }
  return 0;
}

std::string TipoCerramientoDe(std::string_view e) {
  auto en = [&](std::initializer_list<const char*> claves) {
    for (const char* c : claves)
      if (e == c) return true;
    return false;
  };
  if (en({"MuroExt1", "MuroExt2", "MuroExt3", "MuroExt4", "MuroExt5", "MuroExt6", "MuroExt7", "MuroExt8",
          "MuroExt9"}))
    return "Muros_exterior-interior";
  if (en({"MuroOtro1", "MuroOtro2", "MuroOtro3", "MuroOtro5", "MuroOtro6", "MuroOtro7", "MuroOtro8", "MuroOtro9"}))
    return "Muros_interior-interior";
  if (en({"MuroTerr1", "MuroTerr2"})) return "Muros_terreno-interior";
  if (en({"TechoExt1", "TechoExt2", "TechoExt3", "TechoInc1", "TechoInc2", "TechoInc3", "TechoVent2", "TechoVent4",
          "TechoTerr1", "TechoTerr2"}))
    return "Forjados_exterior-interior";
  if (en({"TechoVent1", "TechoVent3", "TechoOtro1", "TechoOtro2", "TechoInt1", "TechoInt2", "TechoInt3",
          "TechoInt4"}))
    return "Forjados_interior-interior";
  if (en({"SueloTerr1", "SueloTerr2", "SueloTerr3"})) return "Forjados_interior-terreno";
  if (en({"SueloVent1", "SueloVent3", "SueloOtro1", "SueloOtro2", "SueloOtro3", "SueloOtro4", "SueloInt1",
          "SueloInt2", "SueloInt3", "SueloInt4"}))
    return "Forjados_interior-interior";
  if (en({"SueloExt1", "SueloExt2"})) return "Forjados_interior-exterior";
  return {};
}

}  // namespace basicas
