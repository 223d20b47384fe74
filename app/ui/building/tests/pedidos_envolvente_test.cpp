// Which envelope numbers the building window asks for, as a user meets them:
// the bridges page under every set and option it offers, the windows page
// under every kind and shutter box choice, and the class of hygrometry of
// "Global". Where the edit shows, the rule book takes no 0 as "none" for the
// record the page stores; where it is hidden, the book's 0 is "none".

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <string>
#include <vector>

#include "app/entry/rutinas/basicas/validacion_rangos.h"
#include "app/model/huecos.h"
#include "app/ui/building/tests/editor_prueba.h"
#include "app/ui/building/tests/envolvente_prueba.h"

namespace editor::prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::Pulsar;


template <class T>
const rangos::Campo<T>& CampoDe(const std::vector<rangos::Campo<T>>& tabla, const char* hoja) {
  for (const rangos::Campo<T>& c : tabla)
    if (std::string(c.hoja) == hoja) return c;
  ADD_FAILURE() << "sin " << hoja;
  return tabla.front();
}

// Whether the book asks for the field of `x`: 0 is no "none" for it.
template <class T>
bool Pide(const rangos::Campo<T>& c, const T& x) {
  return !rangos::RangoPara(c, x).ceroEsNada;
}

class PedidosEnvolvente : public PruebaPaginaEnvolvente {
 protected:
  Construccion K() { return Activo().GetConstruccion(); }
};

// Every choice of the bridges page: the three sets, and under them each item
// of each group the set shows. The slab's edit shows under all of them; the
// pillar's only where the set has pillars, as the book says.
TEST_F(PedidosEnvolvente, LaPaginaDePuentesPideLoQueElLibroPide) {
  TDefEdificio& ed = Pagina("TSPT");
  const auto& forjado = CampoDe(rangos::CamposConstruccion(), "Espesor_forjado");
  const auto& pilar = CampoDe(rangos::CamposConstruccion(), "Anchura_pilar");
  int casos = 0, conPilar = 0, sinPilar = 0;
  const auto comprobar = [&](const std::string& caso) {
    const Construccion k = K();
    ASSERT_TRUE(ui::prueba::AlAlcance(ed.GBPuentesTermicos)) << caso;
    EXPECT_TRUE(ui::prueba::AlAlcance(ed.EForjado)) << caso;
    EXPECT_EQ(Pide(forjado, k), ui::prueba::AlAlcance(ed.EForjado)) << caso;
    EXPECT_EQ(Pide(pilar, k), ui::prueba::AlAlcance(ed.EAnchuraPilar)) << caso << " set " << k.Def_Puentes_termicos;
    ++casos;
    (ui::prueba::AlAlcance(ed.EAnchuraPilar) ? conPilar : sinPilar)++;
  };
  // The typical set: the pillar kind first, then the slab front (a
  // continuous one hides the pillar list).
  for (int p = 0; p < ed.RGPuentesPilar->Items->Count(); ++p)
    for (int f = 0; f < ed.RGForjados->Items->Count(); ++f) {
      ASSERT_TRUE(Pulsar(ed.RBPuentesTipicos));
      if (ui::prueba::AlAlcance(ed.RGPuentesPilar)) {
        ASSERT_TRUE(ElegirItem(ed.RGPuentesPilar, p));
      }
      ASSERT_TRUE(ElegirItem(ed.RGForjados, f));
      comprobar("típicos, pilar " + std::to_string(p) + ", forjado " + std::to_string(f));
    }
  for (ui::TRadioButton* b : {ed.RBPuentesEspeciales, ed.RBPuentesLider})
    for (int x = 0; x < ed.RGPuentesExistenciaPilares->Items->Count(); ++x) {
      ASSERT_TRUE(Pulsar(b));
      ASSERT_TRUE(ui::prueba::AlAlcance(ed.RGPuentesExistenciaPilares));
      ASSERT_TRUE(ElegirItem(ed.RGPuentesExistenciaPilares, x));
      comprobar(b->Name() + ", existencia " + std::to_string(x));
    }
  // 4 pillar kinds x 3 slab fronts, and 2 x 2: both ways are met.
  EXPECT_EQ(casos, 16);
  EXPECT_GT(conPilar, 0);
  EXPECT_GT(sinPilar, 0);
}

// Every kind of opening with and without a shutter box, and every U and
// infiltration kind of a box: the height's edit shows with the box only.
TEST_F(PedidosEnvolvente, LaPaginaDeHuecosPideLaAlturaDeLaCajaConCaja) {
  TDefEdificio& ed = Pagina("TSHuecos");
  ASSERT_TRUE(Pulsar(ed.BVentanasMas));
  const int n = ed.IndiceGrupoSeleccionado();
  ASSERT_GE(n, 1);
  const auto& altura = CampoDe(rangos::CamposHuecos(), "Altura_Caja_de_persiana_m");
  int con = 0, sin = 0;
  for (int t = 0; t < ed.RGTipoHueco->Items->Count(); ++t)
    for (int c = 0; c < ed.RGCajaPersiana->Items->Count(); ++c)
      for (int u = 0; u < ed.RGUCajaPersiana->Items->Count(); ++u)
        for (int v = 0; v < ed.RGInfCajaPersiana->Items->Count(); ++v) {
          ASSERT_TRUE(ElegirItem(ed.RGTipoHueco, t));
          ASSERT_TRUE(ElegirItem(ed.RGCajaPersiana, c));
          if (ui::prueba::AlAlcance(ed.RGUCajaPersiana)) {
            ASSERT_TRUE(ElegirItem(ed.RGUCajaPersiana, u));
            ASSERT_TRUE(ElegirItem(ed.RGInfCajaPersiana, v));
          }
          host.Limpiar();
          const Huecos& h = *Activo().GetHuecos(n - 1);
          const std::string caso = "tipo " + std::to_string(t) + ", caja " + std::to_string(c) + ", U " +
                                   std::to_string(u) + ", Vinf " + std::to_string(v);
          const bool mostrada = ui::prueba::AlAlcance(ed.Buscar<ui::TEdit>("EUAlturaPersiana"));
          EXPECT_EQ(Pide(altura, h), mostrada) << caso;
          (mostrada ? con : sin)++;
        }
  EXPECT_GT(con, 0);
  EXPECT_GT(sin, 0);
}

// The class of hygrometry is a list of "Global" always shown: each of its
// items stores a class the book takes, and the book has no "none" for it.
TEST_F(PedidosEnvolvente, LaClaseDeHigrometriaSiempreSePide) {
  AbrirBloque();
  TDefEdificio& ed = Editor("Global");
  const rangos::Rango* r = rangos::RangoDeHoja("Clase_de_higrometria");
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->ceroEsNada);
  EXPECT_FALSE(rangos::Motivo(*r, 0.0).empty());
  ASSERT_EQ(ed.RGClaseHigro->Items->Count(), 3);
  for (int i = 0; i < ed.RGClaseHigro->Items->Count(); ++i) {
    ASSERT_TRUE(ElegirItem(ed.RGClaseHigro, i));
    EXPECT_TRUE(ui::prueba::AlAlcance(ed.RGClaseHigro)) << i;
    // The file writes the record's index plus 3: item i is class 3 + i.
    const int clase = K().Clase_de_higrometria + 3;
    EXPECT_EQ(clase, 3 + i);
    EXPECT_EQ(rangos::Motivo(*r, clase), "") << i;
  }
}

}  // namespace
}  // namespace editor::prueba
