// The building window asks for the lighting figures and the dwellings of a
// block exactly where the range table says it does: for every use profile
// of the program, an edit shows (itself and all that holds it, a page by
// its tab) when, and only when, the table's rule for the stored record asks
// for its figure.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/ui/building/tests/editor_prueba.h"

namespace editor::prueba {
namespace {

using D = DatosGenerales;


class PedidosUso : public PruebaEditor {};

TEST_F(PedidosUso, CadaUsoMuestraLoQueLaTablaPide) {
  for (const char* fixture : {kBloque, kLocal}) {
    SCOPED_TRACE(fixture);
    Abrir(fixture);
    TDefEdificio& ed = Editor("Global");
    const std::vector<std::pair<ui::TEdit*, float D::*>> campos = {
        {ed.ELux, &D::Lux}, {ed.EVEIIMax, &D::VEIIMax}, {ed.ENVBloque, &D::NVBloqueF}};
    std::vector<int> pedidas(campos.size()), ocultas(campos.size());
    ASSERT_EQ(ed.CBUso->Items->Count(), static_cast<int>(listas_titulo::Usos.size()));
    for (int uso = 0; uso < ed.CBUso->Items->Count(); ++uso) {
      SCOPED_TRACE(listas_titulo::Usos[static_cast<std::size_t>(uso)]);
      // The use is chosen as the main window's list sets it.
      ed.CBUso->SetItemIndex(uso);
      ed.CBUsoChange(ed.CBUso);
      const D d = Activo().GetDatosGenerales();
      ASSERT_EQ(d.PerfilUso, uso);
      for (std::size_t i = 0; i < campos.size(); ++i) {
        const rangos::Campo<D>* c = rangos::CampoDe(campos[i].second);
        ASSERT_NE(c, nullptr);
        ASSERT_NE(c->pedido, nullptr) << campos[i].first->Name();
        const bool mostrada = ui::prueba::AlAlcance(campos[i].first);
        EXPECT_EQ(mostrada, c->pedido(d)) << campos[i].first->Name();
        (mostrada ? pedidas[i] : ocultas[i])++;
      }
    }
    // Each rule was seen asking and not asking.
    for (std::size_t i = 0; i < campos.size(); ++i) {
      EXPECT_GT(pedidas[i], 0) << campos[i].first->Name();
      EXPECT_GT(ocultas[i], 0) << campos[i].first->Name();
    }
    editor.reset();
  }
}

}  // namespace
}  // namespace editor::prueba
