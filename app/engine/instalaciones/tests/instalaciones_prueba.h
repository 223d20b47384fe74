#pragma once
// A building with its calculation object for the installation tests: the
// engine installed, a main window and a recording host for the scope, and
// helpers that add systems and give the calculation object a mild climate.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/engine/calculo.h"
#include "app/engine/instalaciones/instalaciones_series.h"
#include "app/engine/motor.h"
#include "app/entry/funbas.h"
#include "app/model/edificio.h"
#include "app/model/ventana_principal.h"
#include "common/xml/xml.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace prueba_instalaciones {

class Entorno {
 public:
  Entorno() : hostActual_(host), form1_(ventana) {
    edificio = std::make_unique<Edificio>();
    c = edificio->GetCalculo();
    Recinto& z = Zona();
    z.Suelo_habitable_m2 = 100.0f;
    z.Volumen_total_m3 = 270.0f;
    Localizacion loc = edificio->GetLocalizacion();
    loc.mesmin = 6;
    loc.mesmax = 9;
    loc.asnm = 0;
    edificio->SetLocalizacion(loc);
    CondicionesLocalidad cond = edificio->GetCondicionesLocalidad();
    for (int m = 0; m < 12; ++m) cond.TempAguaRed[m] = 10.0f;
    edificio->SetCondicionesLocalidad(cond);
    DatosGenerales d = edificio->GetDatosGenerales();
    d.PerfilUso = 0;
    d.Equipos_Defecto = "SI";
    d.ManejoVentilacion = "TomaUT";
    d.UTAHumectacion = "HumectadorNo";
    edificio->SetDatosGenerales(d);
    for (int m = 1; m <= 12; ++m) c->TSEMensual[m] = 10.0f;
    for (int h = 1; h <= 8760; ++h) {
      c->TSE[h] = 10.0f;
      c->THE[h] = 7.0f;
      c->CCACh[h] = 0.0f;
    }
    BaseCalculo b = c->Base();
    b.RendACS = 0.9f;
    b.RendCale = 0.9f;
    b.RendRefri = 2.0f;
    c->Base() = b;
  }

  Recinto& Zona() { return *edificio->GetRecinto(0); }
  float& Serie(instal::SalidaInstalacion s, int h) { return instal::Serie(Zona(), s)[h]; }

  // Adds a system with one installation; returns the installation.
  Instalaciones& Sistema(const std::string& servicio, const Instalaciones& i, float supACS = 100.0f,
                         float supCal = 100.0f, float supRef = 100.0f) {
    auto* s = new SistemaResidencial("S" + std::to_string(edificio->NumSistemasResidenciales() + 1), supACS, supCal,
                                     supRef, servicio);
    s->AnadirInstalaciones(i);
    edificio->AnadirSistemaResidencial(s);
    return *s->GetInstalaciones(s->NumInstalaciones() - 1);
  }

  void Datos(void (*cambio)(DatosGenerales&)) {
    DatosGenerales d = edificio->GetDatosGenerales();
    cambio(d);
    edificio->SetDatosGenerales(d);
  }

  // A new hour element of a work document.
  XMLNode Item() {
    if (raiz.isEmpty()) raiz = XMLNode::createXMLTopNode("DatosVORDA6.1");
    return raiz.addChild("Item");
  }

  rtl::RecordingHost host;
  VentanaPrincipal ventana;
  std::unique_ptr<Edificio> edificio;
  calculo* c = nullptr;
  XMLNode raiz;

 private:
  MotorCalculoActual motor_;
  rtl::HostActual hostActual_;
  Form1Actual form1_;
};

// An air-to-air unit of kind `tipo`: Qt kW of cold (Qs sensible) and of
// heat, drawing We kW, with flat curves: capacity and input factors 1,
// part-load factor equal to the load ratio.
inline Instalaciones AireAire(const char* tipo, float Qt, float Qs, float We) {
  Instalaciones i;
  i.Seleccion = tipo;
  i.NEquipos = 1;
  i.QFrioTot1 = Qt;
  i.QFrioSen1 = Qs;
  i.WeFrio1 = We;
  i.Fabricante = "Defecto";
  i.eR0 = 1.0f;  // sensible factor 1
  i.aR0 = 1.0f;  // total factor 1
  i.bR0 = 1.0f;  // input factor 1
  i.cR1 = 1.0f;  // part load = ratio
  i.QcalorBC1 = Qt;
  i.WeCalor1 = We;
  i.TeCambio = -50.0f;
  i.aaQ0 = 1.0f;
  i.baQ0 = 1.0f;
  i.cQ1 = 1.0f;
  return i;
}

inline std::string Atributo(const XMLNode& n, const char* nombre) {
  const char* v = n.getAttribute(nombre);
  return v ? v : "(ninguno)";
}

}  // namespace prueba_instalaciones
