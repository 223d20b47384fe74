#pragma once
// What the list-filler tests share: the engine installed, a main window
// whose active building carries a calculation block marked as calculated,
// a model and the filler, and small builders of constructions, window
// groups and installation systems.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine/calculo.h"
#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/engine/motor.h"
#include "app/model/modelo.h"
#include "app/reports/certificado/impresor_certificado.h"
#include "platform/rtl/host.h"

namespace listas::prueba {

using Fila = std::vector<std::string>;
using Filas = std::vector<Fila>;

inline Fila Texto(const MC_CERRAMIENTO& r) { return {r.Nombre, r.Tipo, r.Superficie, r.Transmitancia, r.ModoObtencion}; }
inline Fila Texto(const MC_CAPA& r) {
  return {r.Nombre, r.Conductividad, r.Densidad, r.CalorEspecifico, r.FactorVapor, r.ResistenciaTermica, r.Espesor};
}
inline Fila Texto(const HUECO& r) {
  return {r.Nombre, r.Tipo, r.Superficie, r.Transmitancia, r.FactorSolar, r.ModoObtencionTransmitancia,
          r.ModoObtencionFactorSolar, r.Permeabilidad};
}
inline Fila Texto(const PUENTETERMICO& r) { return {r.Nombre, r.Tipo, r.Transmitancia, r.Longitud, r.ModoObtencion}; }
inline Fila Texto(const EquipoCertificado& r) {
  return {r.Nombre, r.Tipo, r.PotenciaNominal, r.Rendimiento, r.TipoEnergia, r.ModoObtencion};
}
inline Fila Texto(const CONSUMO& r) { return {r.Nombre, r.Vector, r.Servicio, r.Consumo}; }

template <class T>
Filas Textos(const std::vector<T>& lista) {
  Filas v;
  for (const T& r : lista) v.push_back(Texto(r));
  return v;
}

class ListasCertificado : public ::testing::Test {
 public:
  Edificio& E() { return *ventana.Gestor->activo; }
  Recinto& Zona() { return *E().GetRecinto(0); }
  BaseCalculo& Bloque() { return E().GetCalculo()->Base(); }

  // Marks the block as left by a run (the fillers read only calculated
  // buildings); every change of the building through the model clears it.
  void ConResultados() {
    Bloque().EmisionesTotales = 12.5f;
    Bloque().DemandaCalefaccion[0] = 40.0f;
  }

  template <class F>
  void Datos(F cambio) {
    DatosGenerales d = E().GetDatosGenerales();
    cambio(d);
    E().SetDatosGenerales(d);
  }

  // A material layer appended to the construction of a slot.
  void Capa(int slot, const std::string& nombre, float espesor, float conductividad, float densidad, float cp,
            float resistencia, float vapor) {
    E().AnadirMaterial(new material(nombre, espesor, conductividad, densidad, cp, "X", resistencia, vapor, "", "",
                                    "NO", "F"),
                       E().GetComposicion(slot));
  }
  void Composicion(int slot, const std::string& nombre, float u) {
    E().GetComposicion(slot)->NombreComposicion = nombre;
    E().GetComposicion(slot)->U = u;
  }

  // A window group (the default group is removed first by SinHuecos).
  void SinHuecos() {
    while (E().NumHuecos() > 0) E().BorrarHuecos(0);
  }
  Huecos& Grupo(int tipo, float ancho, float alto, std::initializer_list<std::pair<int, int>> columnas) {
    Huecos* g = new Huecos(E());
    g->Tipo_de_hueco = tipo;
    g->Ancho_m = ancho;
    g->Alto_m = alto;
    for (auto [k, n] : columnas) g->Columna(k).AnadirRecintos(n, &Zona());
    return *g;
  }

  // An installation of `seleccion` with n units.
  static Instalaciones Inst(const std::string& seleccion, int n = 1) {
    Instalaciones i;
    i.Seleccion = seleccion;
    i.NEquipos = n;
    return i;
  }
  void Sistema(const std::string& servicio, const Instalaciones& i) {
    auto* s = new SistemaResidencial("Sistema", 100, 100, 100, servicio);
    s->AnadirInstalaciones(i);
    E().AnadirSistemaResidencial(s);
  }

  // The fillers on a calculated building.
  int Cerramientos(const std::string& tipo) {
    ConResultados();
    return impresor.RellenarListaCerramientos(modelo, tipo);
  }
  int Ventanas(const std::string& tipo) {
    ConResultados();
    return impresor.RellenarListaHuecos(modelo, tipo);
  }
  void Espacios(const std::string& tipo = "Certi") {
    ConResultados();
    impresor.RellenarListaEspacios(modelo, tipo);
  }
  int EquiposCal(const std::string& tipo) {
    ConResultados();
    return impresor.RellenarListaEquiposCal(modelo, tipo);
  }
  int EquiposRef(const std::string& tipo) {
    ConResultados();
    return impresor.RellenarListaEquiposRef(modelo, tipo);
  }
  int EquiposACS(const std::string& tipo) {
    ConResultados();
    return impresor.RellenarListaEquiposACS(modelo, tipo);
  }
  Filas Consumos() {
    ConResultados();
    impresor.RellenarListaProducciones(modelo, "HE");
    return Textos(modelo.ListaConsumos);
  }

  // The value of the last variable of that name; "<no existe>" when none.
  std::string Variable(const std::string& nombre) const {
    for (auto it = modelo.ListaVariables.rbegin(); it != modelo.ListaVariables.rend(); ++it)
      if (it->Nombre == nombre) return it->Valor;
    return "<no existe>";
  }

  MotorCalculoActual motor;
  rtl::RecordingHost host;
  rtl::HostActual hostActual{host};
  VentanaPrincipal ventana;
  Form1Actual form1{ventana};
  ImpresorCertificado impresor;
  VORDA_TO_MODELOCERTIFICADO modelo{"plantilla.html"};
};

}  // namespace listas::prueba
