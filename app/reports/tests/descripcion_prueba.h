#pragma once
// What the description tests share: buildings made in code and the two uses
// of the description.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/entry/funbas.h"
#include "app/model/edificio.h"
#include "app/reports/descripcion/descripcion.h"

namespace descripcion::prueba {

using Texto = std::vector<std::string>;

// A default building without window groups.
inline std::unique_ptr<Edificio> Nuevo() {
  auto e = std::make_unique<Edificio>();
  while (e->NumHuecos() > 0) e->BorrarHuecos(0);
  return e;
}

// The one-building use of a chapter key.
inline Lineas Uno(const std::string& clave, const Edificio& e) { return Describir("C", clave, e, e, e); }
// The comparison use: A with B, D the active building.
inline Lineas Comparar(const std::string& clave, const Edificio& a, const Edificio& b, const Edificio& d) {
  return Describir("", clave, a, b, d);
}

inline composicion& Slot(Edificio& e, const char* tipo) { return *e.GetComposicion(FunBas->IndiceTipoElemento(tipo)); }

// Names the construction of an element type and gives it its U value and
// layers (name, thickness, conductivity, density, specific heat, thermal
// resistance, vapour resistivity).
struct Capa {
  std::string nombre;
  float espesor, conductividad, densidad, calor, resistencia, vapor;
};
inline composicion& Construir(Edificio& e, const char* tipo, const std::string& nombre, float u,
                              const std::vector<Capa>& capas = {}) {
  composicion& c = Slot(e, tipo);
  c.NombreComposicion = nombre;
  c.U = u;
  for (const Capa& k : capas)
    e.AnadirMaterial(new material(k.nombre, k.espesor, k.conductividad, k.densidad, k.calor, "", k.resistencia, k.vapor,
                                  "", "", "NO", "F"),
                     &c);
  return c;
}

template <typename F>
void CambiarConstruccion(Edificio& e, F cambio) {
  Construccion c = e.GetConstruccion();
  cambio(c);
  e.SetConstruccion(c);
}

template <typename F>
void CambiarGenerales(Edificio& e, F cambio) {
  DatosGenerales d = e.GetDatosGenerales();
  cambio(d);
  e.SetDatosGenerales(d);
}

inline Recinto& Zona(Edificio& e) { return *e.GetRecinto(0); }

// Valencia, 39.47º, 15 m, zones B3 and IV, summer from June to September.
inline void EnValencia(Edificio& e) {
  Localizacion l = e.GetLocalizacion();
  l.Provincia = "Valencia";
  l.Municipio = "Valencia";
  l.latitud = 39.47f;
  l.asnm = 15;
  l.Pt = 101145;
  l.ZonaClimatica = "B3";
  l.zona_radiante = "IV";
  l.mesmin = 6;
  l.mesmax = 9;
  e.SetLocalizacion(l);
}

}  // namespace descripcion::prueba
