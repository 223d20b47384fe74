#include <gtest/gtest.h>

#include "platform/ui/strings.h"

namespace {

using ui::TStringList;

TEST(TStrings, TextoPartidoPorCualquierFinDeLinea) {
  struct Caso {
    const char* texto;
    std::vector<std::string> lineas;
  } casos[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r\n\r\nc", {"a", "b", "", "c"}},
      {"\n", {""}},
      {"a\n\nb", {"a", "", "b"}},
  };
  for (const auto& c : casos) {
    TStringList l;
    l.SetText(c.texto);
    EXPECT_EQ(l.Vector(), c.lineas) << "texto: " << c.texto;
  }
}

TEST(TStrings, TextoTerminaCadaLineaConSaltoDeLinea) {
  TStringList l({"uno", "dos"});
  EXPECT_EQ(l.Text(), "uno\r\ndos\r\n");
  EXPECT_EQ(l.CommaText(), "uno,dos");
  l.Add("con blanco");
  EXPECT_EQ(l.CommaText(), "uno,dos,\"con blanco\"");
}

TEST(TStrings, IndexOfSinMayusculasEIndexOfExacto) {
  TStringList l({"Calefaccion", "ACS", "acs"});
  EXPECT_EQ(l.IndexOf("acs"), 1);
  EXPECT_EQ(l.IndexOfExacto("acs"), 2);
  EXPECT_EQ(l.IndexOf("Refrigeracion"), -1);
}

TEST(TStrings, IndiceFueraDeRangoLanzaErrorDeLista) {
  TStringList l({"a"});
  EXPECT_THROW(l.Get(1), ui::EListError);
  EXPECT_THROW(l.Delete(-1), ui::EListError);
  EXPECT_THROW(l.Insert(3, "x"), ui::EListError);
  EXPECT_NO_THROW(l.Insert(1, "x"));
}

TEST(TStrings, UnaNotificacionPorGrupoDeCambios) {
  TStringList l;
  int avisos = 0;
  l.OnChange = [&] { ++avisos; };
  l.Add("a");
  EXPECT_EQ(avisos, 1);
  l.Assign(std::vector<std::string>{"x", "y", "z"});
  EXPECT_EQ(avisos, 2);
  l.Clear();
  l.Clear();  // empty already: no change
  EXPECT_EQ(avisos, 3);
}

}  // namespace
