// The compliance window's building switch of three and of six buildings on
// every page, at the size the window opens with and wider: it stays at its
// place and covers nothing; the content it would cover lies below it.

#include <array>
#include <string>
#include <utility>

#include "app/ui/results/tests/he1_prueba.h"
#include "platform/ui/prueba/disposicion.h"

namespace {

using he1_prueba::ResultadosFicticios;
using he1_prueba::VentanaHE1Test;
using ui::prueba::ExcepcionSolape;
using ui::prueba::Permite;

TEST_F(VentanaHE1Test, ElSelectorDeEdificioNoTapaNada) {
  const std::array excepciones = {
      ExcepcionSolape{"", "RGEdificio", "PageControl1", Permite::SinTapar, "fila de pestañas"},
      ExcepcionSolape{"", "*", "TChart", Permite::SinTitulos, "botones sobre su gráfica"}};
  // Three buildings, then three more.
  for (auto [mejoras, n] : {std::pair{2, 3}, std::pair{3, 6}}) {
    Proyecto(0, mejoras);
    ASSERT_EQ(Gestor().NumEdificios(), n);
    for (const char* nombre : {"Viejo", "Mejora_1", "Mejora_2", "Mejora_3", "Mejora_4", "Mejora_5"})
      if (Edificio* e = Gestor().GetEdificio(nombre)) ResultadosFicticios(*e);
    auto v = AbrirVentana();
    ASSERT_TRUE(v->RGEdificio->Visible()) << n;
    for (auto [ancho, alto] : {std::pair{1280, 900}, std::pair{1600, 1000}}) {
      v->SetBounds(0, 0, ancho, alto);
      const std::string que = std::to_string(n) + " edificios a " + std::to_string(ancho);
      EXPECT_EQ(v->RGEdificio->Height(), 15 * n + 25) << que;
      EXPECT_EQ(v->RGEdificio->Left(), ancho - 277) << que;
      EXPECT_EQ(v->RGEdificio->Top(), 25) << que;
      EXPECT_EQ(v->ToolBarPrincipal->Left() + v->ToolBarPrincipal->Width(), v->Width()) << que;
      ui::prueba::InformeDisposicion informe;
      informe.Revisar(*v, que, excepciones, [&](ui::TTabSheet* p) {
        return p->PageControl() == v->PageControl1 && v->PageControl1->ActivePage() != p;
      });
      for (const ui::prueba::FalloDisposicion& f : informe.Fallos())
        EXPECT_TRUE(f.control != "RGEdificio" && f.otro != "RGEdificio") << f.Texto();
    }
  }
}

}  // namespace
