// Default thermal-bridge values by bridge definition and climate zone.

#include <gtest/gtest.h>

#include "app/entry/funbas.h"
#include "app/model/registros.h"

namespace {

Construccion ConModo(int modo, int pilares = 0, int ventanas = 0) {
  Construccion c;
  c.Def_Puentes_termicos = modo;
  c.Def_Puentes_termicos_pilares = pilares;
  c.Def_Puentes_termicos_ventanas = ventanas;
  return c;
}

// Fills every value with a marker, to see which ones a call leaves alone.
Construccion Marcada(int modo, int pilares = 0, int ventanas = 0) {
  Construccion c = ConModo(modo, pilares, ventanas);
  c.U_L_Puentes_ventanas = c.U_L_Puentes_forjados = c.U_L_Puentes_cubiertas = c.U_L_Puentes_suelo_exterior =
      c.U_L_Puentes_esquina_saliente = c.U_L_Puentes_pilares = c.U_L_Puentes_suelo_terreno = 9.0f;
  c.fi_Puentes_ventanas = c.fi_Puentes_forjados = c.fi_Puentes_cubiertas = c.fi_Puentes_suelo_exterior =
      c.fi_Puentes_esquina_saliente = c.fi_Puentes_pilares = c.fi_Puentes_suelo_terreno = 9.0f;
  return c;
}

}  // namespace

TEST(PuentesPorDefecto, ModoLider) {
  Construccion c = ConModo(5);
  FunBas->ConstruccionPorDefecto(c, "B3");
  EXPECT_FLOAT_EQ(c.U_L_Puentes_ventanas, 0.27f);
  EXPECT_FLOAT_EQ(c.U_L_Puentes_forjados, 0.42f);
  EXPECT_FLOAT_EQ(c.fi_Puentes_pilares, 0.59f);
  EXPECT_FLOAT_EQ(c.U_L_Puentes_suelo_terreno, 0.13f);
  EXPECT_FLOAT_EQ(c.fi_Puentes_suelo_terreno, 0.73f);

  struct Caso {
    const char* zona;
    float fiPilares, uVentanas, uPilares;
  } casos[] = {
      {"D1", 0.644f, 0.27f, 0.77f}, {"D3", 0.644f, 0.27f, 0.77f}, {"D2", 0.65f, 0.27f, 0.77f},
      {"A3c", 0.56f, 0.22f, 0.87f}, {"alfa3c", 0.56f, 0.22f, 0.87f}, {"B3c", 0.59f, 0.27f, 0.87f},
      {"C2c", 0.62f, 0.27f, 0.80f}, {"E1", 0.67f, 0.29f, 0.72f},
  };
  for (const Caso& k : casos) {
    const auto v = RutinasEnvolvente::PuentesTermicosModoLider(k.zona);
    ASSERT_TRUE(v.has_value()) << k.zona;
    EXPECT_FLOAT_EQ(v->fi_Puentes_pilares, k.fiPilares) << k.zona;
    EXPECT_FLOAT_EQ(v->U_L_Puentes_ventanas, k.uVentanas) << k.zona;
    EXPECT_FLOAT_EQ(v->U_L_Puentes_pilares, k.uPilares) << k.zona;
  }
}

TEST(PuentesPorDefecto, ModoLiderZonaFueraDeLosGrupos) {
  // Zones the groups leave out take the group of their winter letter
  // instead of keeping stale or zero values.
  const auto b1 = RutinasEnvolvente::PuentesTermicosModoLider("B1");
  const auto b3 = RutinasEnvolvente::PuentesTermicosModoLider("B3");
  ASSERT_TRUE(b1 && b3);
  EXPECT_FLOAT_EQ(b1->fi_Puentes_forjados, b3->fi_Puentes_forjados);
  const auto alfa1 = RutinasEnvolvente::PuentesTermicosModoLider("alfa1");
  ASSERT_TRUE(alfa1);
  EXPECT_FLOAT_EQ(alfa1->U_L_Puentes_ventanas, 0.22f);
  // A text that names no zone changes nothing.
  EXPECT_FALSE(RutinasEnvolvente::PuentesTermicosModoLider(""));
  EXPECT_FALSE(RutinasEnvolvente::PuentesTermicosModoLider("x9"));
  Construccion c = Marcada(5);
  const Construccion antes = c;
  FunBas->ConstruccionPorDefecto(c, "");
  EXPECT_EQ(c, antes);
}

TEST(PuentesPorDefecto, ModosPorLetra) {
  Construccion c = ConModo(2, 3, 0);
  FunBas->ConstruccionPorDefecto(c, "C3");
  EXPECT_FLOAT_EQ(c.U_L_Puentes_forjados, -0.03f);
  EXPECT_FLOAT_EQ(c.fi_Puentes_forjados, 0.88f);
  EXPECT_FLOAT_EQ(c.U_L_Puentes_pilares, 0.0f);
  EXPECT_FLOAT_EQ(c.fi_Puentes_pilares, 100.0f);
  EXPECT_FLOAT_EQ(c.U_L_Puentes_ventanas, 0.11f);
  EXPECT_FLOAT_EQ(c.fi_Puentes_ventanas, 0.75f);

  // "alfa3c" counts as letter A.
  Construccion a = ConModo(0, 0, 2);
  FunBas->ConstruccionPorDefecto(a, "alfa3c");
  EXPECT_FLOAT_EQ(a.U_L_Puentes_cubiertas, 0.36f);
  EXPECT_FLOAT_EQ(a.fi_Puentes_suelo_exterior, 0.49f);
  EXPECT_FLOAT_EQ(a.U_L_Puentes_pilares, 0.87f);
  EXPECT_FLOAT_EQ(a.fi_Puentes_pilares, 0.56f);
  EXPECT_FLOAT_EQ(a.U_L_Puentes_ventanas, 0.41f);
  EXPECT_FLOAT_EQ(a.fi_Puentes_ventanas, 0.69f);
}

TEST(PuentesPorDefecto, CambioDelTipoDeVentana) {
  Construccion c = ConModo(1, 1, 0);
  FunBas->ConstruccionPorDefecto(c, "E1");
  EXPECT_FLOAT_EQ(c.U_L_Puentes_ventanas, 0.11f);
  EXPECT_FLOAT_EQ(c.fi_Puentes_ventanas, 0.74f);
  Construccion d = c;
  d.Def_Puentes_termicos_ventanas = 1;
  FunBas->ConstruccionPorDefecto(d, "E1");
  EXPECT_FLOAT_EQ(d.U_L_Puentes_ventanas, 0.02f);
  EXPECT_FLOAT_EQ(d.fi_Puentes_ventanas, 0.80f);
  // The other twelve are those of "Aislado", letter E.
  Construccion esperado = c;
  esperado.Def_Puentes_termicos_ventanas = 1;
  esperado.U_L_Puentes_ventanas = 0.02f;
  esperado.fi_Puentes_ventanas = 0.80f;
  EXPECT_EQ(d, esperado);
  EXPECT_FLOAT_EQ(d.U_L_Puentes_forjados, 0.21f);
  EXPECT_FLOAT_EQ(d.fi_Puentes_suelo_terreno, 0.78f);
  EXPECT_FLOAT_EQ(d.U_L_Puentes_pilares, 0.04f);
  EXPECT_FLOAT_EQ(d.fi_Puentes_pilares, 0.89f);
}

TEST(PuentesPorDefecto, SinCambios) {
  // "Dar valores" keeps the user's values; modes 0 to 2 without a letter
  // ("A3c" has none) change nothing; a pillar or window type outside the
  // lists keeps its pair.
  for (auto [modo, zona] : {std::pair{4, "B3"}, std::pair{0, "A3c"}, std::pair{3, "B3"}, std::pair{1, "B1"}}) {
    Construccion c = Marcada(modo);
    const Construccion antes = c;
    FunBas->ConstruccionPorDefecto(c, zona);
    EXPECT_EQ(c, antes) << modo << " " << zona;
  }
  Construccion c = Marcada(1, 7, 5);
  FunBas->ConstruccionPorDefecto(c, "D2");
  EXPECT_FLOAT_EQ(c.U_L_Puentes_forjados, 0.18f);
  EXPECT_FLOAT_EQ(c.U_L_Puentes_pilares, 9.0f);
  EXPECT_FLOAT_EQ(c.fi_Puentes_ventanas, 9.0f);
}
