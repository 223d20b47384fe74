// Each number the service panels store has the range the readers check a
// file against: the key of the panel's edit is the key of the range table
// for that field, read from the panels' own store rows.

#include <gtest/gtest.h>

#include <string>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/ui/systems/guardado.h"

namespace {

TEST(UnRangoPorCampo, LasEdicionesDeLosPanelesYLaTablaDeRangos) {
  int filas = 0;
  for (const char* servicio : {"Calefaccion+Refrigeracion", "Refrigeracion", "Calefaccion", "ACS", "ACS+Calefaccion",
                               "ACS+Calefaccion+Refrigeracion"}) {
    SCOPED_TRACE(servicio);
    for (const equipos::FilaGuardado& f : equipos::FilasGuardado(servicio)) {
      SCOPED_TRACE(f.control);
      const rangos::Campo<Instalaciones>* c = f.real != nullptr ? rangos::CampoDe(f.real) : rangos::CampoDe(f.entero);
      ASSERT_NE(c, nullptr) << "el campo de la edición no tiene rango";
      EXPECT_STREQ(c->clave, f.clave);
      // The range the readers apply is the one the edit's key gives.
      const rangos::Rango* r = rangos::RangoDeClave(f.clave);
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(c->rango.minimo, r->minimo);
      EXPECT_EQ(c->rango.maximo, r->maximo);
      EXPECT_EQ(c->rango.unidad, r->unidad);
      ++filas;
    }
  }
  EXPECT_GT(filas, 60);
}

}  // namespace
