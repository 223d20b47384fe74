// Each number the ventilation group stores has the range the readers check
// a file against: the key of the group's edit is the key of the range
// table for that field, read from the group's own keyed edits.

#include <gtest/gtest.h>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/ui/systems/ventilacion.h"

namespace {

TEST(UnRangoPorCampo, LasEdicionesDeLaVentilacionYLaTablaDeRangos) {
  for (const equipos::EditVentilacion& ev : equipos::EditsVentilacion()) {
    SCOPED_TRACE(ev.edit);
    const rangos::Campo<DatosGenerales>* c = rangos::CampoDe(ev.miembro);
    ASSERT_NE(c, nullptr) << "el campo de la edición no tiene rango";
    // The key the group checks the edit by is a key of the table, with the
    // very range the readers check a file against.
    const char* clave = equipos::ClaveDe(ev);
    ASSERT_NE(c->clave, nullptr);
    EXPECT_STREQ(clave, c->clave);
    const rangos::Rango* r = rangos::RangoDeClave(clave);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(c->rango.minimo, r->minimo);
    EXPECT_EQ(c->rango.maximo, r->maximo);
    EXPECT_EQ(c->rango.unidad, r->unidad);
  }
}

// The by-pass set-points: the lowest outdoor temperature above the highest
// breaks the rule the window and the reader share; equal ones do not.
TEST(UnRangoPorCampo, LaReglaDelByPass) {
  struct Caso {
    float minima, maxima;
    bool rompe;
  };
  for (const Caso& c : {Caso{15, 30, false}, Caso{20, 20, false}, Caso{25, 20.5f, true}, Caso{-5, -10, true}}) {
    SCOPED_TRACE(std::to_string(c.minima) + " / " + std::to_string(c.maxima));
    EXPECT_EQ(!rangos::ReglaByPass(c.minima, c.maxima).empty(), c.rompe);
  }
  EXPECT_EQ(rangos::ReglaByPass(25, 20.5f),
            "la temperatura mínima del by-pass (25 ºC) pasa de la máxima (20,5 ºC)");
}

}  // namespace
