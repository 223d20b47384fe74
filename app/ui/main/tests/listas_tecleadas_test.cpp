// The main window's lists with an edit part take their own items and, where
// the rule book's list takes one, a year: the year of construction typed is
// stored as typed; a text no item holds, or a number that is no year, is
// refused when the list is left, in one box naming the list, and the period
// chosen is kept. Every list of the window with an edit part refuses a text
// no item holds the same way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/main/tests/ventana_prueba.h"
#include "platform/ui/listas_mostradas.h"

namespace principal::prueba {
namespace {

using ui::prueba::ElegirItem;
using ui::prueba::Escribir;
using ui::prueba::Salir;

using ListasTecleadas = VentanaPrincipalTest;

TEST_F(ListasTecleadas, ElAnoDeConstruccionTomaUnAnoYNadaMas) {
  Ver(form->TabSheet2);
  ASSERT_TRUE(ElegirItem(form->CBEAnoConstruccion, "1960-1978"));
  host.Limpiar();
  ASSERT_TRUE(Escribir(form->CBEAnoConstruccion, "1965"));
  Salir(form->CBEAnoConstruccion);
  EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  EXPECT_EQ(Activo().GetDatosGenerales().AnoConstruccion, "1965");
  for (const char* malo : {"19655", "Foo", "1965 aprox."}) {
    SCOPED_TRACE(malo);
    host.Limpiar();
    ASSERT_TRUE(Escribir(form->CBEAnoConstruccion, malo));
    Salir(form->CBEAnoConstruccion);
    ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
    EXPECT_EQ(host.mensajes[0].texto.rfind("«Año construcción»: «" + std::string(malo) + "» no es ninguna", 0), 0u)
        << host.mensajes[0].texto;
    EXPECT_EQ(Activo().GetDatosGenerales().AnoConstruccion, "1965");
    EXPECT_EQ(form->CBEAnoConstruccion->Text(), "1965");
  }
}

// Every list with an edit part the main window shows on its own tabs: the
// text typed is refused with one box that names the list by its caption,
// the text shown before is kept, and the building is not changed.
TEST_F(ListasTecleadas, CadaListaConEdicionRechazaUnTextoQueNoTiene) {
  form->Show();
  form->Panel44->Hide();  // the cover the first tab chosen takes away
  int probadas = 0;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* c = dynamic_cast<ui::TComboBox*>(form->Components(i));
    if (c == nullptr || c->Style() != ui::csDropDown) continue;
    ui::prueba::ElegirPaginasDe(c);
    if (!c->Showing() || !c->Enabled()) continue;
    if (c == form->CBInalterable) continue;  // takes any text (below)
    SCOPED_TRACE(c->Name());
    const std::string antes = c->Text();
    const DatosGenerales datos = Activo().GetDatosGenerales();
    const Localizacion lugar = Activo().GetLocalizacion();
    host.Limpiar();
    ASSERT_TRUE(Escribir(c, "Texto que ninguna lista tiene"));
    Salir(c);
    ++probadas;
    ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
    const std::string& caja = host.mensajes[0].texto;
    EXPECT_EQ(caja.rfind("«", 0), 0u) << caja;
    EXPECT_EQ(caja.find("«La lista»"), std::string::npos) << caja;
    EXPECT_NE(caja.find("»: «Texto que ninguna lista tiene» no es ninguna de las opciones"), std::string::npos) << caja;
    EXPECT_EQ(c->Text(), antes);
    EXPECT_EQ(Activo().GetDatosGenerales(), datos);
    EXPECT_EQ(Activo().GetLocalizacion(), lugar);
  }
  EXPECT_GE(probadas, 5);
}

// The kind of an unalterable element takes the certifier's own word too: a
// text no item holds is stored in the grid as typed, with no box.
TEST_F(ListasTecleadas, ElTipoDeUnElementoInalterableTomaCualquierTexto) {
  form->Show();
  form->Panel44->Hide();
  Ver(form->TabSheet2);
  ASSERT_TRUE(ElegirItem(form->CBGradoProteccion, "Integral"));
  ASSERT_TRUE(form->CBInalterable->Showing());
  host.Limpiar();
  ASSERT_TRUE(Escribir(form->CBInalterable, "Carpintería de madera"));
  Salir(form->CBInalterable);
  EXPECT_TRUE(host.mensajes.empty()) << ::testing::PrintToString(host.Textos());
  const auto& elementos = Activo().GetDatosGenerales().ElementosInalterables;
  ASSERT_FALSE(elementos.empty());
  EXPECT_EQ(elementos.front().Tipo, "Carpintería de madera");
}

}  // namespace
}  // namespace principal::prueba
