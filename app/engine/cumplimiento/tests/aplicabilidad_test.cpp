// The sections the title page lists as applying are those the compliance
// checks apply: HE0 by the kind of work, HE4 by the kind of work and the
// daily hot-water litres (from 100 a day), HE1 always.

#include <gtest/gtest.h>

#include <string>

#include "app/engine/calculo.h"
#include "app/engine/cumplimiento/aplicabilidad.h"
#include "app/engine/cumplimiento/cumplimiento.h"
#include "app/engine/nucleo/tests/nucleo_prueba.h"
#include "app/engine/resultados/tests/resultados_proyecto.h"

namespace {

class Aplicabilidad : public prueba::Motor {
 protected:
  void SetUp() override { proyecto_prueba::PrepararEdificio(Activo(), 0); }
};

TEST_F(Aplicabilidad, LaPortadaDiceLoQueAplicanLasComprobaciones) {
  struct Caso {
    const char* modo;
    const char* reforma;
    float litros;  // the building's daily figure, as the user set it
    const char* texto;
  };
  // The kinds of work by the section table: a reform of less than 25 % of
  // the envelope with hot water brings HE4 in but not HE0; an extension
  // brings HE0 in but not HE4; 99 litres a day are below HE4's threshold.
  const Caso casos[] = {
      {"Nuevo", "", 150, "HE0  HE1  HE4"},
      {"Nuevo", "", 99, "HE0  HE1"},
      {"Existente", "Reforma <25% envolvente", 150, "HE1"},
      {"Existente", "Reforma <25% envolvente + ACS", 150, "HE1  HE4"},
      {"Existente", "Reforma >25% envolvente + Clima + ACS", 150, "HE0  HE1  HE4"},
      {"Existente", "Reforma >25% envolvente + Clima + ACS", 60, "HE0  HE1"},
      {"Existente", "Ampliación", 500, "HE0  HE1"},
      {"Existente", "Cambio de uso", 100, "HE0  HE1  HE4"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.modo) + " " + c.reforma + " " + std::to_string(c.litros));
    DatosGenerales d = Activo().GetDatosGenerales();
    d.ModoTrabajo = c.modo;
    d.Reforma = c.reforma;
    d.DemandaDiariaAcs = c.litros;
    Activo().SetDatosGenerales(d);
    const cumplimiento::Aplicabilidad a = cumplimiento::SeccionesAplicables(Activo());
    EXPECT_EQ(cumplimiento::TextoAplicabilidad(a), c.texto);
    // The compliance window's HE4 says the same.
    const cumplimiento::ComprobacionHE4 he4 = cumplimiento::ComprobarHE4(Activo());
    EXPECT_EQ(he4.aplica, a.he4);
    EXPECT_EQ(he4.veredicto == "No aplicable", !a.he4);
  }
}

}  // namespace
