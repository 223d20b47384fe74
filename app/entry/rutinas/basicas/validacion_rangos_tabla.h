#pragma once
// Internal to the range table: the pieces its parts are written with (the
// places where a number is mended, ranges of a key or of their own, the
// fields of a table, the list a check fills). Not for the windows.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/entry/rutinas/basicas/validacion_claves.h"
#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/creible.h"

namespace rangos::tabla {

inline constexpr Donde kSistemas{"Instalaciones", "Instalaciones"};
inline constexpr Donde kFotovoltaica{"Instalaciones", "E.Solar fotovoltaica (sistema centralizado)"};
inline constexpr Donde kTermica{"Instalaciones", "E.Solar térmica  (sistema centralizado)"};
inline constexpr Donde kUso{"Global", "Coef. operacionales y funcionales"};
inline constexpr Donde kGlobal{"Global", "Global/Ventilación/ACS"};
inline constexpr Donde kPuentes{"Edificio", "Puentes Térmicos"};
inline constexpr Donde kSuelos{"Edificio", "Suelos"};
inline constexpr Donde kMuros{"Edificio", "Muros"};
inline constexpr Donde kHuecos{"Edificio", "Huecos"};
inline constexpr Donde kEntorno{"Edificio", "Entorno"};
inline constexpr Donde kTitulo{"principal", "Título"};
inline constexpr Donde kCubiertas{"Edificio", "Cubiertas"};
inline constexpr Donde kDefinicion{"principal", "Definición"};

inline std::string SinBlancos(const char* t) {
  std::string s = t ? t : "";
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The range of a key of the table; a key that is not there is a fault of
// this table, caught by its tests.
inline Rango DeClave(const char* clave, bool ceroEsNada = false) {
  const basicas::ClaveValidacion* c = basicas::BuscarClave(clave);
  if (c == nullptr) return {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), "",
                            false, ceroEsNada};
  // A quantity never goes below 0 whatever its key's lower bound.
  float minimo = c->minimo;
  if (basicas::ClaveDeCantidad(clave)) minimo = std::max(minimo, 0.0f);
  // A whole-number key refuses a fraction where it is typed; the range does
  // not refuse a file's fraction for it.
  return {minimo, c->maximo, SinBlancos(c->unidad), false, ceroEsNada};
}

inline Rango Propio(float minimo, float maximo, const char* unidad, bool entero = false, bool ceroEsNada = false) {
  return {minimo, maximo, unidad, entero, ceroEsNada};
}

// Bounds no key gives (quantities that cannot be negative or unbounded).
// A count of floors or dwellings, a length or depth of a building element,
// an n50 (renewals an hour at 50 Pa: the leakiest buildings reach a few
// tens), a peak power.
inline const Rango kPlantas = Propio(0, 200, "", true);
inline const Rango kCuenta = Propio(0, 1.0e9f, "", true);
inline const Rango kLongitud = Propio(0, 1.0e6f, "m");
inline const Rango kN50 = Propio(0, 100, "1/h");
inline const Rango kPotenciaPico = Propio(0, 99999, "kWp");
inline const Rango kPorcentaje = Propio(0, 100, "%");
inline const Rango kOcupacion = Propio(0, 10000, "m²/persona", false, true);
// An item of the list of exterior colours.
inline const Rango kColorExterior = Propio(0, 2, "", true);

template <class T>
Campo<T> Real(const char* hoja, const char* rotulo, Donde donde, const char* clave, float T::*m,
              bool ceroEsNada = true) {
  return {hoja, rotulo, donde, clave, DeClave(clave, ceroEsNada), m, nullptr};
}
template <class T>
Campo<T> Entero(const char* hoja, const char* rotulo, Donde donde, const char* clave, int T::*m,
                bool ceroEsNada = true) {
  return {hoja, rotulo, donde, clave, DeClave(clave, ceroEsNada), nullptr, m};
}
template <class T>
Campo<T> RealPropio(const char* hoja, const char* rotulo, Donde donde, const Rango& r, float T::*m) {
  return {hoja, rotulo, donde, nullptr, r, m, nullptr};
}
template <class T>
Campo<T> EnteroPropio(const char* hoja, const char* rotulo, Donde donde, const Rango& r, int T::*m) {
  return {hoja, rotulo, donde, nullptr, r, nullptr, m};
}

// A field whose 0 is "none" only where `pedido` says the window does not ask for it.
template <class T>
Campo<T> Pedido(Campo<T> c, bool (*pedido)(const T&)) {
  c.pedido = pedido;
  return c;
}

template <class T>
Campo<T> Par(Campo<T> c) {
  c.conSuPar = true;
  return c;
}

inline std::string Numero(float v) { return creible::TextoExacto(v); }

// A figure the program derives (a ratio, a height) that lies outside
// [minimo, maximo], with as few decimals as keep it outside: never "0,5, que
// no está entre 0,5 y 8".
inline std::string FueraDe(double v, double minimo, double maximo) {
  for (int d = 2; d < 6; ++d) {
    const double escala = std::pow(10.0, d), r = std::round(v * escala) / escala;
    if (r < minimo || r > maximo) return creible::Texto(v, d);
  }
  return creible::Texto(v, 6);
}

inline std::string ConUnidad(const std::string& numero, const std::string& unidad) {
  return unidad.empty() ? numero : numero + " " + unidad;
}

template <class T>
double ValorDe(const Campo<T>& c, const T& x) {
  return c.real != nullptr ? static_cast<double>(x.*c.real) : static_cast<double>(x.*c.entero);
}

// The list a check of a building fills.
class Revision {
 public:
  explicit Revision(std::vector<FueraDeRango>& lista) : lista_(lista) {}

  // `pide`, where given, says for a field whether the window asks for it for
  // `x` where the field's own `pedido` cannot tell (it needs the system).
  template <class T>
  void Tabla(const std::vector<Campo<T>>& tabla, const T& x, const std::string& elemento, const std::string& sistema,
             int instalacion, const std::function<bool(const Campo<T>&)>& pide = {}) {
    for (const Campo<T>& c : tabla) {
      if (c.conSuPar) continue;
      Rango rango = RangoPara(c, x);
      if (rango.ceroEsNada && pide && pide(c)) rango.ceroEsNada = false;
      const std::string m = Motivo(rango, ValorDe(c, x));
      if (!m.empty()) Anadir(elemento, sistema, instalacion, c.rotulo, c.hoja, c.donde, m);
    }
  }

  void Anadir(const std::string& elemento, const std::string& sistema, int instalacion, const std::string& campo,
              const std::string& hoja, Donde donde, const std::string& motivo,
              std::vector<std::string> atadas = {}) {
    lista_.push_back(
        {sistema, instalacion, elemento, campo, hoja, donde.ventana, donde.pestana, motivo, std::move(atadas)});
  }

  std::size_t Cuenta() const { return lista_.size(); }
  // Whether a line from the `desde`-th on names the file element `hoja`.
  bool Nombrada(const std::string& hoja, std::size_t desde) const {
    return std::any_of(lista_.begin() + static_cast<std::ptrdiff_t>(desde), lista_.end(),
                       [&](const FueraDeRango& f) { return f.hoja == hoja; });
  }

 private:
  std::vector<FueraDeRango>& lista_;
};

// The checks of the parts kept apart, beyond their tables' ranges: rules
// that tie fields together, fields of lists.
void RevisarRenovables(Revision& r, const Edificio& e);
void RevisarUsoYVentilacion(Revision& r, const Edificio& e);
void RevisarEnvolvente(Revision& r, const Edificio& e);
void RevisarHuecosYCapas(Revision& r, const Edificio& e);
void RevisarOpciones(Revision& r, const Edificio& e);
// The envelope against the building's size (EnvolventeSinSitio) but for the
// facades against the volume, which RevisarHuecosYCapas names.
void RevisarTamano(Revision& r, const Edificio& e);
// A certified tertiary building's lighting load above the power installed.
void RevisarCargaIluminacion(Revision& r, const Edificio& e);
// Zone `zona`'s volume against its floor (SueloYVolumen's heights).
void RevisarAltura(Revision& r, const Edificio& e, int zona);

}  // namespace rangos::tabla
