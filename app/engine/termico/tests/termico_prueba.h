#pragma once
// Helpers of the thermal-model tests: a building of the test program folder
// with plain records, and direct access to its zones and windows.

#include <gtest/gtest.h>

#include <string>

#include "app/engine/calculo.h"
#include "app/engine/termico/termico_zona.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/model/edificio.h"
#include "app/model/huecos.h"

namespace prueba {

class Termico : public Motor {
 protected:
  Termico() {
    Edificio& e = Activo();
    Construccion c = e.GetConstruccion();
    c.Espesor_forjado = 0.0f;
    c.Longitud_puentes_termicos_modo = "Dados";
    e.SetConstruccion(c);
    Localizacion l = e.GetLocalizacion();
    l.ZonaClimatica = "D3";
    l.latitud = 40.0f;
    l.mesmin = 6;
    l.mesmax = 9;
    e.SetLocalizacion(l);
    while (e.NumHuecos() > 0) e.BorrarHuecos(0);  // groups of the tests only
    Recinto& r = Zona();
    r.Volumen_total_m3 = 300.0f;
    r.Suelo_habitable_m2 = 100.0f;
  }

  Edificio& E() { return Activo(); }
  calculo& C() { return *Activo().GetCalculo(); }
  Recinto& Zona(int i = 0) { return *Activo().GetRecinto(i); }
  void FijarU(int slot, float u) { E().GetComposicion(slot)->U = u; }

  // A window group of the building, w x h, with n windows of zone 0 on column k.
  Huecos& Grupo(float ancho, float alto, int k, int n, int tipo = 0) {
    Huecos* g = new Huecos(E());
    g->Ancho_m = ancho;
    g->Alto_m = alto;
    g->Tipo_de_hueco = tipo;
    g->Columna(k).AnadirRecintos(n, &Zona());
    return *g;
  }

  DatosGenerales Datos() { return E().GetDatosGenerales(); }
  void Perfil(int p) {
    DatosGenerales d = Datos();
    d.PerfilUso = p;
    E().SetDatosGenerales(d);
    C().InvalidarCacheSeries();
  }

  Registrador registro;
};

}  // namespace prueba
