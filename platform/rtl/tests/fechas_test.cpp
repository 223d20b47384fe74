#include "platform/rtl/fechas.h"

#include <gtest/gtest.h>

namespace rtl {
namespace {

struct CasoFecha {
  const char* texto;
  bool valida;
  Fecha fecha;
};

class ParseFechaTest : public ::testing::TestWithParam<CasoFecha> {};

TEST_P(ParseFechaTest, Lectura) {
  const CasoFecha& c = GetParam();
  auto f = ParseFecha(c.texto);
  ASSERT_EQ(f.has_value(), c.valida) << c.texto;
  if (c.valida) {
    EXPECT_EQ(*f, c.fecha) << c.texto;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ParseFechaTest,
    ::testing::Values(CasoFecha{"05/03/2024", true, {5, 3, 2024}}, CasoFecha{"5/3/2024", true, {5, 3, 2024}},
                      CasoFecha{" 31/12/1999 ", true, {31, 12, 1999}}, CasoFecha{"29/02/2024", true, {29, 2, 2024}},
                      CasoFecha{"29/02/2000", true, {29, 2, 2000}}, CasoFecha{"29/02/1900", false, {}},
                      CasoFecha{"29/02/2023", false, {}}, CasoFecha{"31/04/2024", false, {}},
                      CasoFecha{"30/04/2024", true, {30, 4, 2024}}, CasoFecha{"00/01/2024", false, {}},
                      CasoFecha{"01/13/2024", false, {}}, CasoFecha{"01/00/2024", false, {}},
                      CasoFecha{"1/1/24", false, {}}, CasoFecha{"01-01-2024", false, {}},
                      CasoFecha{"", false, {}}, CasoFecha{"01/01/2024/", false, {}},
                      CasoFecha{"001/01/2024", false, {}}, CasoFecha{"a1/01/2024", false, {}},
                      CasoFecha{"01/01/0000", false, {}}, CasoFecha{"+1/01/2024", false, {}},
                      CasoFecha{"2024/01/01", false, {}}));

TEST(FormatFecha, DosCifrasYCuatro) {
  EXPECT_EQ(FormatFecha({5, 3, 2024}), "05/03/2024");
  EXPECT_EQ(FormatFecha({31, 12, 999}), "31/12/0999");
  for (const char* t : {"01/01/2000", "29/02/2024", "31/12/9999"}) EXPECT_EQ(FormatFecha(*ParseFecha(t)), t);
}

TEST(Hoy, EsValida) {
  Fecha h = Hoy();
  EXPECT_TRUE(FechaValida(h));
  EXPECT_GE(h.anio, 2024);
}

}  // namespace
}  // namespace rtl
