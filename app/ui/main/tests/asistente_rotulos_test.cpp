// Each edit of the "Asistente mágico" box is named by its own captions: a
// window count by its size's row and its orientation's column, a façade by
// its orientation's row. A refused entry's one box names it so.

#include <gtest/gtest.h>

#include <string>

#include "app/ui/main/rotulos.h"
#include "app/ui/main/tests/asistente_prueba.h"

namespace principal::prueba {
namespace {

using ui::prueba::Escribir;
using ui::prueba::Salir;

using AsistenteRotulos = AsistenteTest;

// The orientation in an edit's name ("ENHUECOSO_3" → "SO", "AMUROO1_2" → "O").
std::string Orientacion(const std::string& nombre, const std::string& prefijo, const std::string& fin) {
  const std::size_t hasta = nombre.rfind(fin);
  return nombre.substr(prefijo.size(), hasta - prefijo.size());
}

TEST_F(AsistenteRotulos, CadaNumeroNombraSuFilaYSuColumna) {
  AbrirCaja();
  struct Caso {
    ui::TEdit* edit;
    std::string etiqueta;  // the caption of its orientation
  };
  std::vector<Caso> casos;
  for (const auto& fila : form->ENHUECO)
    for (ui::TEdit* e : fila) {
      const std::string sufijo = e->Name().substr(e->Name().rfind('_'));
      casos.push_back({e, "LabelHuecos" + Orientacion(e->Name(), "ENHUECO", sufijo)});
    }
  for (ui::TEdit* e : form->AMURO) casos.push_back({e, "LabelMuro" + Orientacion(e->Name(), "AMURO", "1_2")});
  ASSERT_EQ(casos.size(), 4u * 6u + 6u);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.edit->Name());
    auto* etiqueta = form->Buscar<ui::TLabel>(c.etiqueta);
    ASSERT_NE(etiqueta, nullptr) << c.etiqueta;
    const std::string rotulo = rotulos::RotuloDe(c.edit);
    // The caption as a box names it: without the dots that lead to the edits.
    std::string texto = etiqueta->Caption();
    while (!texto.empty() && (texto.back() == '.' || texto.back() == ' ')) texto.pop_back();
    // The orientation's own caption, and no other orientation's.
    EXPECT_NE(rotulo.find(texto), std::string::npos) << rotulo << " / " << texto;
    if (c.etiqueta.rfind("LabelHuecos", 0) == 0) {
      const std::string entre = " · ";
      ASSERT_NE(rotulo.rfind(entre), std::string::npos) << rotulo;
      EXPECT_EQ(rotulo.substr(rotulo.rfind(entre) + entre.size()), texto) << rotulo;
    }
    for (const auto& fila : form->ENHUECO)
      for (ui::TEdit* otro : fila) {
        auto* l = form->Buscar<ui::TLabel>(
            "LabelHuecos" + Orientacion(otro->Name(), "ENHUECO", otro->Name().substr(otro->Name().rfind('_'))));
        std::string otra = l->Caption();
        while (!otra.empty() && (otra.back() == '.' || otra.back() == ' ')) otra.pop_back();
        if (l != etiqueta && otra.size() > texto.size()) {
          EXPECT_EQ(rotulo.find(otra), std::string::npos) << rotulo << " / " << otra;
        }
      }
    // A refused entry: one box, about this edit as it is named.
    host.Limpiar();
    const std::string antes = c.edit->Text();
    ASSERT_TRUE(Escribir(c.edit, "abc"));
    Salir(c.edit);
    ASSERT_EQ(host.mensajes.size(), 1u) << ::testing::PrintToString(host.Textos());
    EXPECT_NE(host.mensajes[0].texto.find("«" + rotulo + "»"), std::string::npos) << host.mensajes[0].texto;
    EXPECT_EQ(c.edit->Text(), antes);
  }
}

}  // namespace
}  // namespace principal::prueba
