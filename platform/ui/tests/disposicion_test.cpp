// The harness's layout check on small forms: each kind of fault is found,
// a form without faults gives none, and an exception allows only what it says.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/kit.h"
#include "platform/ui/prueba/arnes.h"
#include "platform/ui/prueba/disposicion.h"

namespace ui {
namespace {

using prueba::ExcepcionSolape;
using prueba::FalloDisposicion;
using prueba::Permite;

class Disposicion : public prueba::PruebaVentanas {
 protected:
  std::vector<FalloDisposicion> Revisar(std::span<const ExcepcionSolape> e = {}) {
    return prueba::RevisarDisposicion(form, "Prueba", "", e);
  }
  TForm form{"Prueba"};
};

struct Caso {
  const char* nombre;
  std::function<void(TForm&)> poner;
  const char* control;  // "" when the form has no fault
  const char* que;
};

TEST_F(Disposicion, CadaFalloYSuAusencia) {
  const Caso casos[] = {
      {"etiqueta que cabe", [](TForm& f) { Crear<TLabel>(&f, "L", 10, 10, 200, 16)->SetCaption("Corto"); }, "", ""},
      {"etiqueta fija cortada",
       [](TForm& f) {
         auto* l = Crear<TLabel>(&f, "L", 10, 10, 30, 16);
         l->SetAutoSize(false);
         l->SetCaption("Un texto bastante largo");
       },
       "L", "cortado"},
      {"botón cortado", [](TForm& f) { Crear<TButton>(&f, "B", 10, 10, 30, 25)->SetCaption("Imprimir informe"); }, "B",
       "cortado"},
      {"casilla cortada", [](TForm& f) { Crear<TCheckBox>(&f, "C", 10, 10, 30, 20)->SetCaption("Rehabilitado"); }, "C",
       "cortado"},
      {"título de grupo cortado", [](TForm& f) { Crear<TGroupBox>(&f, "G", 10, 10, 60, 60)->SetCaption("Un título largo"); },
       "G", "cortado"},
      {"opción de grupo cortada",
       [](TForm& f) {
         auto* g = Crear<TRadioGroup>(&f, "R", 10, 10, 80, 60);
         g->Items->Add("Una opción muy larga");
       },
       "R", "cortado"},
      {"cabecera de rejilla cortada",
       [](TForm& f) {
         auto* g = Crear<TStringGrid>(&f, "S", 10, 10, 300, 80);
         g->SetColWidths(1, 30);
         g->SetCell(1, 0, "U proyecto (W/m2K)");
       },
       "S", "cortado"},
      {"controles que se tapan",
       [](TForm& f) {
         Crear<TButton>(&f, "B1", 10, 10, 80, 25)->SetCaption("Uno");
         Crear<TButton>(&f, "B2", 50, 20, 80, 25)->SetCaption("Dos");
       },
       "B2", "tapa"},
      {"controles que se tocan sin taparse",
       [](TForm& f) {
         Crear<TButton>(&f, "B1", 10, 10, 80, 25)->SetCaption("Uno");
         Crear<TButton>(&f, "B2", 90, 10, 80, 25)->SetCaption("Dos");
       },
       "", ""},
      {"título de gráfica bajo un botón",
       [](TForm& f) {
         auto* g = Crear<TChart>(&f, "G", 10, 10, 300, 200);
         g->Title->Text->Add("Energía primaria total (kWh/m2 año)");
         Crear<TButton>(&f, "B", 200, 12, 60, 22)->SetCaption("Copiar");
       },
       "G", "titulo bajo boton"},
  };
  const std::array excepciones = {ExcepcionSolape{"", "*", "TChart", Permite::SinTitulos, "botones sobre su gráfica"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (int i = form.ControlCount() - 1; i >= 0; --i) delete form.Controls(i);
    form.SetBounds(0, 0, 400, 300);
    c.poner(form);
    const std::vector<FalloDisposicion> f = Revisar(excepciones);
    if (*c.control == '\0') {
      EXPECT_TRUE(f.empty()) << f.front().Texto();
      continue;
    }
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].control, c.control) << f[0].Texto();
    EXPECT_EQ(f[0].que, c.que) << f[0].Texto();
  }
}

TEST_F(Disposicion, UnaExcepcionSoloPermiteLoQueDice) {
  form.SetBounds(0, 0, 600, 400);
  auto* pc = Crear<TPageControl>(&form, "PageControl1", 0, 0, 600, 400);
  auto* hoja = new TTabSheet(pc, "TS1");
  hoja->SetCaption("Primera");
  auto* etiqueta = Crear<TLabel>(hoja, "Dato", 480, 40, 100, 16);
  etiqueta->SetCaption("U hueco");
  auto* selector = Crear<TRadioGroup>(&form, "RGEdificio", 450, 0, 140, 40);
  selector->SetCaption("Edificio");
  const std::array libre = {ExcepcionSolape{"", "RGEdificio", "PageControl1", Permite::SinTapar, "fila de pestañas"}};
  // Over the tab row only: allowed.
  std::vector<FalloDisposicion> f = Revisar(libre);
  EXPECT_TRUE(f.empty()) << (f.empty() ? "" : f.front().Texto());
  // Over a label of the page: the label is covered.
  selector->SetHeight(90);
  f = Revisar(libre);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].control, "Dato");
  EXPECT_EQ(f[0].otro, "RGEdificio");
  // Without the exception the overlap itself is the fault.
  f = Revisar();
  ASSERT_FALSE(f.empty());
  EXPECT_EQ(f[0].que, "tapa");
}

}  // namespace
}  // namespace ui
