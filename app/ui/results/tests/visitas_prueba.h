#pragma once
// Fixture of the visits page and official file tests: "Viejo" (and its
// improvements) holding made-up results, its general data set by the test,
// the results window open; the user's steps on the page.

#include <functional>

#include "app/ui/results/tests/resultados_prueba.h"

namespace resultados_prueba {

class VisitasPrueba : public VentanaResultadosTest {
 protected:
  // The project, `cambio` applied to the general data of "Viejo" (every
  // building with results), the window open on "Resultados".
  TResultadosT& AbrirCon(const std::function<void(DatosGenerales&)>& cambio = {}, int mejoras = 0) {
    Proyecto(4, mejoras);
    DatosGenerales d = Edif("Viejo").GetDatosGenerales();
    if (cambio) cambio(d);
    Edif("Viejo").SetDatosGenerales(d);
    ResultadosFingidos();
    for (const char* n : {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"})
      if (Edificio* e = Gestor().GetEdificio(n)) {
        e->MarcarConResultados();
        // A valid certification: occupied hours, none outside the set-point.
        if (e->NumRecintos() > 0) e->GetRecinto(0)->HorasOcupadas = 3000;
      }
    TResultadosT& r = AbrirResultados();
    host.Limpiar();
    return r;
  }

  DatosGenerales Datos(const std::string& edificio = "Viejo") { return Edif(edificio).GetDatosGenerales(); }

  // The building still holds the results it was given.
  void SigueConResultados(const std::string& edificio = "Viejo") {
    Edificio& e = Edif(edificio);
    EXPECT_TRUE(e.TieneResultados()) << edificio;
    EXPECT_EQ(e.GetCalculo()->Base().EmisionesTotales, 12.0f) << edificio;
    EXPECT_EQ(e.GetCalculo()->Base().DemandaCalefaccion[0], 30.0f) << edificio;
  }
};

}  // namespace resultados_prueba
