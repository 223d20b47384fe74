// The counts of visits and observations the results window offers are the
// range the readers check a file against: one item a count, from 1 to the
// table's most, and a sub-page for each.

#include <gtest/gtest.h>

#include <string>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/ui/results/tests/visitas_prueba.h"

namespace resultados_prueba {
namespace {

class UnRangoPorCampo : public VisitasPrueba {};

TEST_F(UnRangoPorCampo, LasCuentasDeVisitasYObservaciones) {
  TResultadosT& r = AbrirCon();
  struct Cuenta {
    ui::TComboBox* lista;
    ui::TPageControl* paginas;
    float DatosGenerales::*miembro;
  };
  for (const Cuenta& c : {Cuenta{r.CBVisitas, r.PageControl8, &DatosGenerales::NumeroVisitas},
                          Cuenta{r.CBObservaciones, r.PageControl10, &DatosGenerales::NumeroObservaciones}}) {
    SCOPED_TRACE(c.lista->Name());
    const rangos::Campo<DatosGenerales>* campo = rangos::CampoDe(c.miembro);
    ASSERT_NE(campo, nullptr);
    // None chosen is 0; whole counts only.
    EXPECT_EQ(campo->rango.minimo, 0.0f);
    EXPECT_TRUE(campo->rango.entero);
    ASSERT_EQ(c.lista->Items->Count(), static_cast<int>(campo->rango.maximo));
    EXPECT_EQ(c.paginas->PageCount(), c.lista->Items->Count());
    for (int i = 0; i < c.lista->Items->Count(); ++i) EXPECT_EQ(c.lista->Items->Get(i), std::to_string(i + 1));
  }
}

}  // namespace
}  // namespace resultados_prueba
