// The "ACS" panel offers what the program's lists say it offers (the lists
// the engine's tests take their schemes from): its boxes hold their items,
// and its layout shows, for every generator kind and distribution, the
// distribution and feed boxes the lists name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine/instalaciones/instalaciones_ofertas.h"
#include "app/ui/systems/disposicion.h"
#include "app/ui/systems/reglas.h"
#include "app/ui/systems/tests/ventana_equipos.h"

namespace equipos::prueba {
namespace {

bool CajaDistribucion(const std::string& c) { return c == "RBTipoDistriACS" || c == "RBTipoDistriACS2"; }
bool CajaAlimentacion(const std::string& c) { return c.rfind("RGAlimentacion", 0) == 0; }

// The boxes of each kind the layout reads, for every scheme the lists give.
TEST(OfertasACS, LaDisposicionMuestraLasCajasDeLasListas) {
  int esquemas = 0;
  for (const char* tipologia : {"Individual/Vivienda", "Centralizada/Bloque"})
    for (int perfil : {0, 1, 6}) {
      EXPECT_EQ(ListarGeneradores(tipologia, "ACS", perfil), instal::GeneradoresOfrecidos(tipologia, "ACS", perfil));
      for (const instal::EsquemaPanelACS& e : instal::EsquemasPanelACS(tipologia, perfil)) {
        ++esquemas;
        SCOPED_TRACE(e.seleccion + " / " + e.distribucion + " / " + e.alimentacion);
        std::vector<std::string> distribucion, alimentacion;
        DisponerACS(
            [&](std::string_view caja) -> std::string {
              const std::string c(caja);
              if (c == "CBRaizACS") return e.seleccion;
              if (CajaDistribucion(c)) {
                distribucion.push_back(c);
                return c == e.cajaDistribucion ? e.distribucion : "";
              }
              if (CajaAlimentacion(c)) {
                alimentacion.push_back(c);
                return c == e.cajaAlimentacion ? e.alimentacion : "";
              }
              const std::vector<std::string>& items = instal::ItemsCajaACS(c);
              return items.empty() ? std::string() : items.front();
            },
            ContextoDisposicion{false, perfil});
        EXPECT_EQ(distribucion, e.cajaDistribucion.empty() ? std::vector<std::string>{}
                                                           : std::vector<std::string>{e.cajaDistribucion});
        EXPECT_EQ(alimentacion, e.cajaAlimentacion.empty() ? std::vector<std::string>{}
                                                           : std::vector<std::string>{e.cajaAlimentacion});
      }
    }
  EXPECT_GT(esquemas, 0);
}

// The same for the combined hot-water and heating panel: its layout reads
// the store box and the feed box the lists name for each of its schemes.
TEST(OfertasACS, LaDisposicionDelPanelCombinadoMuestraLasCajasDeLasListas) {
  int esquemas = 0;
  for (const char* tipologia : {"Individual/Vivienda", "Centralizada/Bloque"})
    for (int perfil : {0, 1, 2, 6}) {
      EXPECT_EQ(ListarGeneradores(tipologia, "ACS+Calefaccion", perfil),
                instal::GeneradoresOfrecidos(tipologia, "ACS+Calefaccion", perfil));
      for (const instal::EsquemaPanelACS& e : instal::EsquemasPanelMixto(tipologia, perfil)) {
        ++esquemas;
        SCOPED_TRACE(e.seleccion + " / " + e.distribucion + " / " + e.alimentacion);
        bool deposito = false, alimentacion = false;
        DisponerMixto(
            [&](std::string_view caja) -> std::string {
              const std::string c(caja);
              if (c == "CBRaizMixto") return e.seleccion;
              if (c == "RBTipoDistriMixto") {
                deposito = true;
                return e.distribucion;
              }
              if (c == "RGAlimentacionMixto") {
                alimentacion = true;
                return e.alimentacion;
              }
              const std::vector<std::string>& items = instal::ItemsCajaACS(c);
              return items.empty() ? std::string() : items.front();
            },
            ContextoDisposicion{false, perfil});
        EXPECT_EQ(deposito, !e.cajaDistribucion.empty());
        EXPECT_EQ(alimentacion, !e.cajaAlimentacion.empty());
      }
    }
  EXPECT_GT(esquemas, 0);
}

using OfertasACSVentana = VentanaEquiposTest;

// The window's own boxes hold the lists' items, in their order.
TEST_F(OfertasACSVentana, LasCajasDelPanelTienenLosItemsDeLasListas) {
  TTEquipos& v = Abrir();
  for (const char* caja : {"RBTipoDistriACS", "RBTipoDistriACS2", "RGAlimentacion", "RGAlimentacion2",
                           "RGAlimentacion3", "RGAlimentacion4", "RGRetornoACS", "RBTipoDistriMixto",
                           "RGAlimentacionMixto"}) {
    SCOPED_TRACE(caja);
    const ui::TComboBox* c = v.Buscar<ui::TComboBox>(caja);
    ASSERT_NE(c, nullptr);
    std::vector<std::string> items;
    for (int i = 0; i < c->Items->Count(); ++i) items.push_back(c->Items->Get(i));
    EXPECT_EQ(items, instal::ItemsCajaACS(caja));
    EXPECT_FALSE(items.empty());
  }
}

}  // namespace
}  // namespace equipos::prueba
