// Page controls: hidden tabs, the neighbour page, highlighted tabs.

#include <gtest/gtest.h>

#include <QTabBar>

#include "platform/ui/kit.h"
#include "platform/ui/prueba/arnes.h"
#include "platform/ui/tests/registro.h"

namespace ui {
namespace {

class Paginas : public prueba::PruebaVentanas {
 protected:
  Paginas() {
    pc = Crear<TPageControl>(&form, "PageControl1", 0, 0, 600, 400);
    const char* nombres[] = {"TSTituloAutor", "TSGlobales", "TSResultados", "TSComparacion", "TSHE1"};
    for (const char* n : nombres) {
      auto* p = new TTabSheet(pc, n);
      p->SetCaption(n + 2);
      p->OnShow = reg.Anotar("Show");
    }
  }
  TTabSheet* P(int i) { return pc->Pages(i); }
  TForm form{"Form1"};
  TPageControl* pc;
  prueba::Registro reg;
};

TEST_F(Paginas, LaPrimeraPaginaEsLaActivaYLasDemasNoSeVen) {
  EXPECT_EQ(pc->PageCount(), 5);
  EXPECT_EQ(pc->ActivePage(), P(0));
  EXPECT_TRUE(P(0)->Visible());
  EXPECT_FALSE(P(1)->Visible());
  EXPECT_EQ(pc->ActivePageIndex(), 0);
  EXPECT_EQ(P(2)->Caption(), "Resultados");
}

TEST_F(Paginas, OcultarLaPestanaActivaMuestraLaVecinaSinOnChange) {
  int cambios = 0;
  pc->OnChange = [&](TObject*) { ++cambios; };
  pc->SetActivePage(P(3));
  P(3)->SetTabVisible(false);
  EXPECT_EQ(pc->ActivePage(), P(4)) << "the page now at the hidden tab's place";
  P(4)->SetTabVisible(false);
  EXPECT_EQ(pc->ActivePage(), P(2)) << "the last visible tab when the hidden one was the last";
  EXPECT_EQ(cambios, 0);
  EXPECT_EQ(P(2)->TabIndex(), 2);
  EXPECT_EQ(P(4)->TabIndex(), -1);
  EXPECT_FALSE(pc->Barra()->isTabVisible(3));
  EXPECT_FALSE(prueba::ElegirPagina(P(3))) << "a hidden tab cannot be picked";
}

TEST_F(Paginas, PestanaResaltadaYSiguientePagina) {
  P(1)->SetHighlighted(true);
  EXPECT_TRUE(P(1)->Highlighted());
  EXPECT_EQ(pc->Barra()->tabTextColor(1), AQColor(clHighlight));
  P(1)->SetTabVisible(false);
  EXPECT_EQ(pc->FindNextPage(P(0), true, true), P(2));
  EXPECT_EQ(pc->FindNextPage(P(0), false, true), P(4));
  EXPECT_EQ(pc->FindNextPage(P(0), true, false), P(1));
  form.Show();
  pc->SelectNextPage(true);
  EXPECT_EQ(pc->ActivePage(), P(2));
  EXPECT_EQ(reg.Cuenta("TSResultados.Show"), 1);
}

TEST_F(Paginas, ControlesDentroDeLaPaginaColocadosEnElla) {
  auto* e = Crear<TEdit>(P(2), "EEdifTitulo", 8, 16, 200, 21);
  EXPECT_EQ(e->Parent(), P(2));
  EXPECT_EQ(e->Left(), 8);
  EXPECT_EQ(P(2)->Width(), 600);
  EXPECT_LT(P(2)->Height(), 400) << "the tab row takes its part of the height";
  pc->SetBounds(0, 0, 800, 500);
  EXPECT_EQ(P(2)->Width(), 800);
}

TEST_F(Paginas, BorrarLaPaginaActivaMuestraOtra) {
  pc->SetActivePage(P(1));
  delete P(1);
  EXPECT_EQ(pc->PageCount(), 4);
  ASSERT_NE(pc->ActivePage(), nullptr);
  EXPECT_EQ(pc->ActivePage()->Name(), "TSResultados");
}

}  // namespace
}  // namespace ui
