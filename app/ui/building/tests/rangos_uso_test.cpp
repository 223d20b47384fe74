// Each number the lighting and use pages store has the range the readers
// check a file against: the key of the page's edit is the key of the range
// table for that field, read from the page's own keyed edits.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/ui/building/reglas_global.h"
#include "app/ui/building/reglas_iluminacion.h"

namespace {

TEST(UnRangoPorCampo, LasEdicionesDeLaIluminacionYLaTablaDeRangos) {
  for (const editor::EditIluminacion& ei : editor::EditsIluminacion()) {
    SCOPED_TRACE(ei.edit);
    const rangos::Campo<DatosGenerales>* c = rangos::CampoDe(ei.miembro);
    ASSERT_NE(c, nullptr) << "el campo de la edición no tiene rango";
    // The key the page checks the edit by is a key of the table, with the
    // very range the readers check a file against.
    const char* clave = editor::ClaveIluminacion(ei.miembro);
    ASSERT_NE(c->clave, nullptr);
    EXPECT_STREQ(clave, c->clave);
    const rangos::Rango* r = rangos::RangoDeClave(clave);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(c->rango.minimo, r->minimo);
    EXPECT_EQ(c->rango.maximo, r->maximo);
    EXPECT_EQ(c->rango.unidad, r->unidad);
  }
}

// Every limit the list of kinds of space gives, and the one a typed kind
// takes, lies in the range of the limit's field: choosing one never makes
// a file that opens with a box.
TEST(UnRangoPorCampo, LosLimitesVEEIDeLaListaEstanEnSuRango) {
  const rangos::Rango& r = rangos::CampoDe(&DatosGenerales::VEIIMax)->rango;
  int filas = 0;
  for (const std::string& fila : editor::FilasVEEIlim()) {
    SCOPED_TRACE(fila);
    if (const std::optional<float> l = editor::LimiteVEEI(fila)) {
      EXPECT_EQ(rangos::Motivo(r, *l), "");
      ++filas;
    }
  }
  EXPECT_EQ(filas, editor::kFilaVEEIPropia);
  EXPECT_EQ(rangos::Motivo(r, editor::kLimiteVEEITecleado), "");
}

// The occupancy loads the activity list gives lie in the range the page's
// edits take (which read the table's bound).
TEST(UnRangoPorCampo, LasCargasDeLasActividadesEstanEnSuRango) {
  int dadas = 0;
  for (const std::string& a : editor::Actividades()) {
    SCOPED_TRACE(a);
    for (const auto& [carga, miembro] :
         {std::pair{editor::CalorSensibleDeActividad(a), &DatosGenerales::QOCUPSSimple},
          std::pair{editor::CalorLatenteDeActividad(a), &DatosGenerales::QOCUPLSimple}}) {
      if (!carga) continue;
      EXPECT_EQ(rangos::Motivo(rangos::CampoDe(miembro)->rango, *carga), "");
      ++dadas;
    }
  }
  EXPECT_GT(dadas, 0);
}

}  // namespace
