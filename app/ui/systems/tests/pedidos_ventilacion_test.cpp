// The ventilation panel asks for a figure exactly where the range table says
// it does: for every use profile of the program and every choice of the
// panel's boxes, a figure's edit shows (itself and all that holds it) when,
// and only when, the table's rule for the record the panel stored asks for it.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/ui/main/form1.h"
#include "app/ui/systems/tests/ventana_equipos.h"
#include "app/ui/systems/ventilacion.h"

namespace equipos::prueba {
namespace {

using D = DatosGenerales;
using ui::prueba::ElegirItem;


struct Vista {
  int pedida = 0, oculta = 0;
};

class PedidosVentilacion : public VentanaEquiposTest {
 protected:
  void SetUp() override {
    VentanaEquiposTest::SetUp();
    if (!IsSkipped()) EdificioCorrecto();
  }

  // Each figure of the panel with an edit whose 0 the table takes as none
  // somewhere: the edit against the table's rule for the stored record.
  void Comparar(TTEquipos& v, const std::string& caso) {
    const D d = Activo().GetDatosGenerales();
    for (const EditVentilacion& ev : EditsVentilacion()) {
      const rangos::Campo<D>* c = rangos::CampoDe(ev.miembro);
      ASSERT_NE(c, nullptr) << ev.edit;
      if (!c->rango.ceroEsNada || c->pedido == nullptr) continue;
      const bool mostrada = ui::prueba::AlAlcance(v.Buscar<ui::TControl>(ev.edit));
      EXPECT_EQ(mostrada, c->pedido(d)) << caso << ": " << ev.edit;
      Vista& x = vistas[ev.edit];
      (mostrada ? x.pedida : x.oculta)++;
    }
  }

  std::map<std::string, Vista> vistas;
};

TEST_F(PedidosVentilacion, CadaUsoYCadaOpcionMuestranLoQueLaTablaPide) {
  const std::vector<std::string>& usos = listas_titulo::Usos;
  for (int perfil = 0; perfil < static_cast<int>(usos.size()); ++perfil) {
    SCOPED_TRACE(usos[static_cast<std::size_t>(perfil)]);
    Perfil(perfil);
    TTEquipos& v = Abrir();
    ASSERT_TRUE(v.GBVentilacion->Visible());
    if (perfil < 3) {
      for (int t = 0; t < v.RGTipoVentilacion2->Items->Count(); ++t) {
        ASSERT_TRUE(ElegirItem(v.RGTipoVentilacion2, t));
        Comparar(v, "ventilación " + std::to_string(t));
      }
    } else {
      for (int k = 0; k < v.RGCaudalMovido->Items->Count(); ++k) {
        // The primary-air unit's two kinds; the others have none.
        const int primarios = k == 1 ? v.GBUTAPrimario->Items->Count() : 1;
        for (int p = 0; p < primarios; ++p) {
          ASSERT_TRUE(ElegirItem(v.RGCaudalMovido, k));
          if (k == 1) {
            ASSERT_TRUE(ElegirItem(v.GBUTAPrimario, p));
          }
          const std::string tipologia = "tipología " + std::to_string(k) + "/" + std::to_string(p);
          Comparar(v, tipologia);
          if (!v.CBCO2->Visible()) continue;
          for (int co2 = 0; co2 < v.CBCO2->Items->Count(); ++co2) {
            ASSERT_TRUE(ElegirItem(v.CBCO2, co2));
            for (int h = 0; h < v.RGHumectacion->Items->Count(); ++h) {
              ASSERT_TRUE(ElegirItem(v.RGHumectacion, h));
              Comparar(v, tipologia + ", modulación " + std::to_string(co2) + ", humectación " + std::to_string(h));
            }
          }
        }
      }
    }
    ventana.reset();
  }
  // Every such figure is asked for by some choice and not by another: the
  // comparison above saw both sides of each rule.
  for (const char* edit : {"ETminImp", "EHRmin", "ENEquiposVent", "EditRendVent"}) {
    SCOPED_TRACE(edit);
    EXPECT_GT(vistas[edit].pedida, 0);
    EXPECT_GT(vistas[edit].oculta, 0);
  }
}

// The free-cooling set-point has no edit in the panel: its 0 stays none for
// every record.
TEST(PedidosVentilacionSinEdicion, LaTemperaturaDeFreeCoolingNoSePide) {
  for (const EditVentilacion& ev : EditsVentilacion()) EXPECT_NE(ev.miembro, &D::TminFreeCooling) << ev.edit;
  const rangos::Campo<D>* c = rangos::CampoDe(&D::TminFreeCooling);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->rango.ceroEsNada);
  EXPECT_EQ(c->pedido, nullptr);
}

}  // namespace
}  // namespace equipos::prueba
