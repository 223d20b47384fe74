// U values from the tables of the simplified method: slabs, buried floors,
// ground walls, crawl-space floors and partitions to unheated spaces.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/entry/funbas.h"

TEST(Interpolacion, Bilineal) {
  EXPECT_FLOAT_EQ(FunBas->InterpolarBilineal(0.5f, 0, 1, 0.5f, 0, 1, 1, 2, 3, 4), 2.5f);
  EXPECT_FLOAT_EQ(FunBas->InterpolarBilineal(0.0f, 0, 1, 1.0f, 0, 1, 1, 2, 3, 4), 2.0f);
  EXPECT_FLOAT_EQ(FunBas->InterpolarBilineal(0.25f, 0, 1, 0.0f, 0, 1, 1, 2, 3, 4), 1.5f);
  // A degenerate axis is not divided by zero.
  const float r = FunBas->InterpolarBilineal(2.0f, 2, 2, 0.5f, 0, 1, 1, 3, 1, 3);
  EXPECT_FLOAT_EQ(r, 2.0f);
  EXPECT_FLOAT_EQ(FunBas->InterpolarBilineal(2.0f, 2, 2, 7.0f, 7, 7, 5, 6, 8, 9), 5.0f);
}

TEST(Solera, EjemplosDeLaTabla) {
  struct Caso {
    float Ra, D, B, esperado;
  } casos[] = {
      {0.0f, 0.0f, 1.0f, 2.35f},    {1.0f, 0.5f, 5.0f, 0.64f},   {1.0f, 0.25f, 5.0f, 0.745f},
      {0.25f, 0.5f, 5.0f, 0.77f},   {0.25f, 1.25f, 5.0f, 0.7475f}, {0.25f, 0.2f, 5.0f, 0.818f},
      {2.5f, 1.0f, 20.0f, 0.21f},   {3.0f, 1.0f, 20.0f, 0.21f},  {1.0f, 1.5f, 7.0f, 0.45f},
      {1.5f, 0.0f, 10.0f, 0.51f},   {0.0f, 1.5f, 10.0f, 0.51f},
  };
  for (const Caso& c : casos) {
    EXPECT_NEAR(FunBas->InterpolarUSolera(c.Ra, c.D, c.B), c.esperado, 1e-5) << c.Ra << " " << c.D << " " << c.B;
  }
}

TEST(Solera, FueraDeLaTablaTomaLosBordes) {
  for (float Ra : {0.0f, 0.3f, 1.2f, 2.5f}) {
    for (float B : {1.0f, 6.5f, 13.0f}) {
      EXPECT_FLOAT_EQ(FunBas->InterpolarUSolera(Ra, 2.0f, B), FunBas->InterpolarUSolera(Ra, 1.5f, B));
    }
    EXPECT_FLOAT_EQ(FunBas->InterpolarUSolera(Ra, 0.7f, 25.0f), FunBas->InterpolarUSolera(Ra, 0.7f, 20.0f));
    EXPECT_FLOAT_EQ(FunBas->InterpolarUSolera(Ra, 0.7f, 0.3f), FunBas->InterpolarUSolera(Ra, 0.7f, 1.0f));
  }
  EXPECT_FLOAT_EQ(FunBas->InterpolarUSolera(-1.0f, -1.0f, -3.0f), 2.35f);
  EXPECT_FLOAT_EQ(FunBas->InterpolarUSolera(std::numeric_limits<float>::infinity(), 1.0f, 5.0f),
                  FunBas->InterpolarUSolera(2.5f, 1.0f, 5.0f));
}

TEST(Solera, CeldaQueFaltaEnLaTabla) {
  // B' 7, D 1.5 m, Ra 0.5: the table gives no value; it is taken halfway
  // between its column neighbours 0.57 (B' 6) and 0.47 (B' 8), and the
  // surface around it stays monotonic.
  const float u = FunBas->InterpolarUSolera(0.5f, 1.5f, 7.0f);
  EXPECT_NEAR(u, 0.52f, 1e-6);
  EXPECT_LT(u, FunBas->InterpolarUSolera(0.5f, 1.5f, 6.0f));
  EXPECT_GT(u, FunBas->InterpolarUSolera(0.5f, 1.5f, 8.0f));
  EXPECT_GT(u, FunBas->InterpolarUSolera(1.0f, 1.5f, 7.0f));
  EXPECT_LT(u, FunBas->InterpolarUSolera(0.0f, 1.5f, 7.0f));
}

TEST(Solera, CalcularUSolera) {
  // Depth 1.5: buried floor, Rf = 1/0.5 - 0.17 = 1.83 takes the 1.5 column.
  EXPECT_NEAR(FunBas->CalcularUSolera(0.5f, 100, 40, 1.5f, "SinAislamiento", 0, 0), 0.36f, 1e-6);
  EXPECT_NEAR(FunBas->InterpolarUSoleraEnterrada(1.83f, 1.5f, 5.0f), 0.36f, 1e-6);
  // Depth 0.5 uses the slab table, 0.51 the buried one.
  EXPECT_NEAR(FunBas->CalcularUSolera(0.5f, 100, 40, 0.5f, "SinAislamiento", 0, 0), 0.85f, 1e-6);
  EXPECT_NEAR(FunBas->CalcularUSolera(0.5f, 100, 40, 0.51f, "SinAislamiento", 0, 0), 0.39f, 1e-6);
  // "Continuo" counts as the widest band whatever D is passed.
  EXPECT_FLOAT_EQ(FunBas->CalcularUSolera(0.5f, 100, 40, 0, "Continuo", 0.3f, 1.0f),
                  FunBas->InterpolarUSolera(1.0f, 1.5f, 5.0f));
  EXPECT_FLOAT_EQ(FunBas->CalcularUSolera(0.5f, 100, 40, 0, "Periferico", 0.3f, 1.0f),
                  FunBas->InterpolarUSolera(1.0f, 0.3f, 5.0f));
  EXPECT_FLOAT_EQ(FunBas->CalcularUSolera(0.5f, 100, 40, 0, "SinAislamiento", 1.0f, 1.0f), 0.85f);
  EXPECT_EQ(FunBas->CalcularUSolera(0, 100, 40, 0, "SinAislamiento", 0, 0), 0.0f);
  EXPECT_EQ(FunBas->CalcularUSolera(0.5f, 0, 40, 0, "SinAislamiento", 0, 0), 0.0f);
  EXPECT_EQ(FunBas->CalcularUSolera(0.5f, 100, 0, 0, "SinAislamiento", 0, 0), 0.0f);
}

TEST(SoleraEnterrada, BandasDeProfundidad) {
  // No interpolation across depth bands: 1.0 is the first, 1.01 the second.
  EXPECT_FLOAT_EQ(FunBas->InterpolarUSoleraEnterrada(0.0f, 1.0f, 5.0f), 0.64f);
  EXPECT_FLOAT_EQ(FunBas->InterpolarUSoleraEnterrada(0.0f, 1.01f, 5.0f), 0.54f);
  EXPECT_FLOAT_EQ(FunBas->InterpolarUSoleraEnterrada(0.0f, 3.0f, 5.0f), 0.42f);
  EXPECT_FLOAT_EQ(FunBas->InterpolarUSoleraEnterrada(0.0f, 9.0f, 5.0f), 0.35f);
  EXPECT_FLOAT_EQ(FunBas->InterpolarUSoleraEnterrada(0.0f, 0.2f, 5.0f), 0.64f);
  EXPECT_NEAR(FunBas->InterpolarUSoleraEnterrada(0.25f, 2.5f, 11.0f), (0.29f + 0.26f + 0.26f + 0.23f) / 4, 1e-6);
}

TEST(MuroTerreno, Ejemplos) {
  EXPECT_NEAR(FunBas->CalcularUMuroTerreno(0.5f, 2.0f), 0.3682f, 1e-5);
  EXPECT_EQ(FunBas->CalcularUMuroTerreno(0.0f, 2.0f), 0.0f);
  EXPECT_FLOAT_EQ(FunBas->InterpolarUMuroEnterrado(0.0f, 0.2f), 3.05f);
  EXPECT_FLOAT_EQ(FunBas->InterpolarUMuroEnterrado(5.0f, 9.0f), 0.24f);
  EXPECT_NEAR(FunBas->InterpolarUMuroEnterrado(0.25f, 5.0f), (0.95f + 0.71f + 0.55f + 0.44f) / 4, 1e-6);
}

TEST(FactorReduccionTabla, Interpolacion) {
  struct Caso {
    float razon;
    const char* aislamiento;
    const char* ventilacion;
    float esperado;
  } casos[] = {
      {0.5f, "+ Aislado", "Poco Vent", 0.97f},  {3.0f, "- Aislado", "Poco Vent", 0.32f},
      {3.01f, "- Aislado", "Poco Vent", 0.28f}, {1.6f, "= Aislado", "Muy Vent", 0.762f},
      {0.1f, "= Aislado", "Poco Vent", 0.94f},  {-1.0f, "+ Aislado", "Muy Vent", 1.0f},
      {0.375f, "- Aislado", "Muy Vent", 0.93f}, {100.0f, "+ Aislado", "Poco Vent", 0.81f},
  };
  for (const Caso& c : casos) {
    EXPECT_NEAR(FunBas->InterpolarFactorReduccion(c.razon, c.aislamiento, c.ventilacion), c.esperado, 1e-5)
        << c.razon << " " << c.aislamiento << " " << c.ventilacion;
  }
  // Any text other than "Poco Vent" is the strongly ventilated column.
  EXPECT_FLOAT_EQ(FunBas->InterpolarFactorReduccion(1.0f, "+ Aislado", "otra"), 0.97f);
}

TEST(NoHabitable, CalcularUNoHabitable) {
  EXPECT_NEAR(FunBas->CalcularUNoHabitable(10, 1, 20, 2, 0), 0.97f, 1e-6);
  EXPECT_NEAR(FunBas->CalcularUNoHabitable(10, 1, 20, 2, 3), 0.99f, 1e-6);
  EXPECT_NEAR(FunBas->CalcularUNoHabitable(10, 1, 20, 1.1f, 0), 0.85f, 1e-6);  // "= Aislado"
  EXPECT_NEAR(FunBas->CalcularUNoHabitable(10, 2, 20, 1, 2), 2 * 0.77f, 1e-6);  // "- Aislado"
  EXPECT_EQ(FunBas->CalcularUNoHabitable(10, 1, 0, 2, 0), 0.0f);
  EXPECT_EQ(FunBas->CalcularUNoHabitable(0, 1, 20, 2, 0), 0.0f);
}

TEST(SueloVentilado, Ejemplos) {
  EXPECT_NEAR(FunBas->CalcularUSueloVentilado(1, 100, 40), 0.8628f, 1e-4);
  EXPECT_NEAR(FunBas->CalcularUSueloVentilado(1, 100, 0), 0.5712f, 1e-4);
  EXPECT_EQ(FunBas->CalcularUSueloVentilado(0, 100, 40), 0.0f);
  EXPECT_EQ(FunBas->CalcularUSueloVentilado(1, 0, 40), 0.0f);
  EXPECT_FLOAT_EQ(FunBas->InterpolarUSueloVentilado(40.0f, 3.0f), 0.27f);
  EXPECT_FLOAT_EQ(FunBas->InterpolarUSueloVentilado(1.0f, 0.0f), 2.63f);
  EXPECT_NEAR(FunBas->InterpolarUSueloVentilado(11.0f, 0.25f), (1.61f + 0.89f + 1.43f + 0.83f) / 4, 1e-6);
}

TEST(Hueco, PsiBordeVidrio) {
  EXPECT_FLOAT_EQ(RutinasEnvolvente::PsiBordeVidrio(0, 5), 0.0f);
  EXPECT_FLOAT_EQ(RutinasEnvolvente::PsiBordeVidrio(1, 0), 0.01f);
  EXPECT_FLOAT_EQ(RutinasEnvolvente::PsiBordeVidrio(1, 2), 0.06f);
  EXPECT_FLOAT_EQ(RutinasEnvolvente::PsiBordeVidrio(3, 1), 0.08f);
  EXPECT_FLOAT_EQ(RutinasEnvolvente::PsiBordeVidrio(4, 6), 0.06f);
  EXPECT_FLOAT_EQ(RutinasEnvolvente::PsiBordeVidrio(5, 0), 0.06f);
  // Kinds outside the lists read as "Otros".
  EXPECT_FLOAT_EQ(RutinasEnvolvente::PsiBordeVidrio(9, 0), 0.06f);
  EXPECT_FLOAT_EQ(RutinasEnvolvente::PsiBordeVidrio(2, 11), 0.06f);
  EXPECT_FLOAT_EQ(RutinasEnvolvente::PsiBordeVidrio(1, -1), 0.05f);
}
