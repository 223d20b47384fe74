// Movable solar protections, solar collectors, minimum solar fraction and the
// reduction factor of unheated spaces.

#include <gtest/gtest.h>

#include <cmath>

#include "app/entry/funbas.h"

TEST(ProteccionMovil, FactorSolar) {
  struct Caso {
    int proteccion, cristal;
    float u, esperado;
  } casos[] = {
      {0, 0, 5.7f, 1.0f},  {0, 3, 1.1f, 1.0f},  {1, 0, 0.f, 0.06f},  {13, 0, 0.f, 0.06f},
      {13, 2, 0.f, 0.03f}, {9, 1, 0.f, 0.53f},  {12, 4, 0.f, 0.58f}, {3, 5, 5.7f, 0.15f},
      {3, 5, 5.0f, 0.11f}, {3, 5, 3.0f, 0.11f}, {3, 5, 2.9f, 0.08f}, {3, 5, 1.6f, 0.08f},
      {3, 5, 1.5f, 0.06f}, {12, 5, 1.2f, 0.40f}, {14, 0, 0.f, 1.0f}, {-1, 0, 0.f, 1.0f},
  };
  for (const Caso& c : casos) {
    EXPECT_FLOAT_EQ(FunBas->FactorSolarProteccionActivada(c.proteccion, c.cristal, c.u), c.esperado)
        << c.proteccion << " " << c.cristal << " " << c.u;
  }
  // Protection 13 ("Contraventanas") behaves as protection 1 for every glazing.
  for (int k = 0; k <= 5; ++k) {
    for (float u : {6.0f, 4.0f, 2.0f, 1.0f}) {
      EXPECT_FLOAT_EQ(FunBas->FactorSolarProteccionActivada(13, k, u), FunBas->FactorSolarProteccionActivada(1, k, u));
    }
  }
}

TEST(ProteccionMovil, FraccionActivada) {
  // Hour of the year 4380 is hour 12 of the day.
  EXPECT_EQ(FunBas->FraccionProteccionActivada(4380, "Verano", 1, 0, 400.0f), 0.0f);
  EXPECT_FLOAT_EQ(FunBas->FraccionProteccionActivada(4380, "Verano", 1, 0, 501.0f), 0.5f);
  EXPECT_FLOAT_EQ(FunBas->FraccionProteccionActivada(12, "Verano", 4, 0, 301.0f), 0.9f);
  EXPECT_EQ(FunBas->FraccionProteccionActivada(12, "Verano", 4, 0, 300.0f), 0.0f);
  // Hour 24 counts as 0, at night: the automatic controls still follow the sun.
  EXPECT_FLOAT_EQ(FunBas->FraccionProteccionActivada(24, "Verano", 8, 0, 10.0f), 0.9f);
  EXPECT_EQ(FunBas->FraccionProteccionActivada(24, "Verano", 0, 0, 1000.0f), 0.0f);
  EXPECT_EQ(FunBas->FraccionProteccionActivada(12, "Verano", 6, 0, 0.0f), 0.0f);
  // The summer default control stays inactive in this routine.
  EXPECT_EQ(FunBas->FraccionProteccionActivada(12, "Verano", 9, 0, 900.0f), 0.0f);
  // Winter: nothing while there is sun; at dark the winter control.
  for (int c = 0; c <= 4; ++c) EXPECT_EQ(FunBas->FraccionProteccionActivada(12, "Invierno", 0, c, 1.0f), 0.0f);
  const float invierno[] = {0.5f, 0.7f, 0.9f, 1.0f, 0.3f};
  for (int c = 0; c <= 4; ++c) {
    EXPECT_FLOAT_EQ(FunBas->FraccionProteccionActivada(22, "Invierno", 0, c, 0.0f), invierno[c]);
  }
  // A winter control outside the list is read as the default one.
  EXPECT_FLOAT_EQ(FunBas->FraccionProteccionActivada(22, "Invierno", 0, 7, 0.0f), 0.3f);
}

TEST(ProteccionMovil, FraccionCierre) {
  const float verano[] = {0.1f, 0.2f, 0.3f, 0.2f, 0.3f, 0.4f, 0.3f, 0.4f, 0.5f};
  for (int c = 0; c <= 8; ++c) {
    EXPECT_FLOAT_EQ(FunBas->FraccionCierreProteccion(9, "Verano", c, 0), verano[c]);
    EXPECT_FLOAT_EQ(FunBas->FraccionCierreProteccion(19, "Verano", c, 0), verano[c]);
    EXPECT_EQ(FunBas->FraccionCierreProteccion(8, "Verano", c, 0), 0.0f);
    EXPECT_EQ(FunBas->FraccionCierreProteccion(20, "Verano", c, 0), 0.0f);
  }
  // "Defecto (30% activa)": 30 % closed during the day, as the hourly rule gives.
  EXPECT_FLOAT_EQ(FunBas->FraccionCierreProteccion(12, "Verano", 9, 0), 0.3f);
  EXPECT_FLOAT_EQ(FunBas->FraccionCierreProteccion(12, "Verano", 9, 0), FunBas->FraccionCierreHoraria(12, "Verano"));
  EXPECT_FLOAT_EQ(FunBas->FraccionCierreProteccion(12, "Verano", 15, 0), 0.3f);

  const float invierno[] = {0.5f, 0.7f, 0.9f, 1.0f, 0.3f};
  for (int c = 0; c <= 4; ++c) {
    EXPECT_FLOAT_EQ(FunBas->FraccionCierreProteccion(12, "Invierno", 0, c), invierno[c]);
    EXPECT_EQ(FunBas->FraccionCierreProteccion(8, "Invierno", 0, c), 1.0f);
    EXPECT_EQ(FunBas->FraccionCierreProteccion(20, "Invierno", 0, c), 1.0f);
  }
}

TEST(ProteccionMovil, FraccionCierreHoraria) {
  EXPECT_FLOAT_EQ(FunBas->FraccionCierreHoraria(4380, "Verano"), 0.3f);
  EXPECT_EQ(FunBas->FraccionCierreHoraria(4376, "Verano"), 0.0f);  // hour 8 of the day
  EXPECT_EQ(FunBas->FraccionCierreHoraria(4380, "Invierno"), 0.0f);
  EXPECT_EQ(FunBas->FraccionCierreHoraria(8760, "Invierno"), 1.0f);
  // Any other season closes as in winter.
  EXPECT_EQ(FunBas->FraccionCierreHoraria(8760, "Otra"), 1.0f);
  EXPECT_EQ(FunBas->FraccionCierreHoraria(4380, "Otra"), 0.0f);
}

namespace {

// Collector of 2 m2 with eta0 0.8, a1 3.5, a2 0.015; water loop (cp 4184).
float Calor(float numero, float caudal, float tIn, float G, float tA, float salto, float a1 = 3.5f,
            float a2 = 0.015f) {
  return FunBas->CalorColectorSolar(numero, 2.0f, 0.8f, a1, a2, caudal, tIn, G, tA, salto, 4184.0f);
}

}  // namespace

TEST(ColectorSolar, ApagadoYSinPerdidas) {
  EXPECT_EQ(Calor(4, 50, 40, 0, 20, 2), 0.0f);
  EXPECT_EQ(Calor(0, 50, 40, 800, 20, 2), 0.0f);
  EXPECT_EQ(Calor(4, 0, 40, 800, 20, 2), 0.0f);
  EXPECT_EQ(Calor(4, 50, 150, 800, 20, 2), 0.0f);  // eta(Tin) <= 0
  // Without losses the heat is eta0 G A at once.
  EXPECT_FLOAT_EQ(Calor(4, 50, 40, 800, 20, 2, 0.0f, 0.0f), 0.8f * 800.0f * 8.0f);
  // A fluid without heat capacity carries nothing.
  EXPECT_EQ(FunBas->CalorColectorSolar(4, 2, 0.8f, 3.5f, 0.015f, 50, 40, 800, 20, 2, 0.0f), 0.0f);
}

TEST(ColectorSolar, BalanceDelCampo) {
  // The converged heat satisfies the field balance within the 0.1 K stop rule.
  const float Q = Calor(4, 50, 40, 800, 20, 2);
  ASSERT_GT(Q, 0.0f);
  const double C = 50.0 * 8.0 * 4184.0 / 3600.0;
  const double tOut = 40.0 + Q / C;
  const double tm = (40.0 + tOut) / 2.0;
  const double eta = 0.8 - 3.5 * (tm - 20) / 800 - 0.015 * (tm - 20) * (tm - 20) / 800;
  EXPECT_NEAR(Q, eta * 800 * 8, 0.1 * (3.5 + 0.03 * (tm - 20)) * 8 + 1.0);
}

TEST(ColectorSolar, SaltoMinimo) {
  // Without losses the outlet rises Q / C exactly.
  const float Q = Calor(1, 40, 30, 500, 20, 0, 0.0f, 0.0f);
  const float C = 40.0f * 2.0f * 4184.0f / 3600.0f;
  const float salto = Q / C;
  EXPECT_EQ(Calor(1, 40, 30, 500, 20, salto, 0.0f, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(Calor(1, 40, 30, 500, 20, salto * 0.99f, 0.0f, 0.0f), Q);
}

TEST(ColectorSolar, CaudalMuyPequenoAcotado) {
  // With a small flow per area the plain passes do not settle: at 0.5 they
  // swing further each time, at 2 they cycle through negative heats. The
  // routine stops after a bounded number of passes and returns the heat of
  // the field's energy balance, solved by hand here:
  //   k = A / (2 C), x = Tm - Ta,  k a2 x^2 + (1 + k a1) x - (Tin - Ta + k eta0 G) = 0.
  for (float caudal : {0.5f, 2.0f}) {
    const float Q = Calor(4, caudal, 40, 900, 20, 2);
    const double A = 8.0, C = caudal * A * 4184.0 / 3600.0, k = A / (2 * C);
    const double a = k * 0.015, b = 1 + k * 3.5, c = 20 + k * 0.8 * 900;
    const double x = (-b + std::sqrt(b * b + 4 * a * c)) / (2 * a);
    const double qBalance = (0.8 - 3.5 * x / 900 - 0.015 * x * x / 900) * 900 * A;
    EXPECT_TRUE(std::isfinite(Q)) << caudal;
    EXPECT_GT(Q, 0.0f) << caudal;
    EXPECT_NEAR(Q, qBalance, 0.5) << caudal;
  }
}

TEST(ContribucionSolar, PorZonaYDemanda) {
  struct Caso {
    const char* zona;
    float demanda, esperado;
  } casos[] = {
      {"I", 50, 0.0f},     {"V", 50, 0.0f},     {"IV", 51, 0.5f},    {"II", 5000, 0.3f},
      {"II", 5001, 0.4f},  {"V", 20000, 0.7f},  {"III", 10000, 0.5f}, {"III", 10001, 0.6f},
      {"I", 20000, 0.3f},  {"iv", 100, 0.3f},   {"", 100, 0.3f},
  };
  for (const Caso& c : casos) {
    EXPECT_FLOAT_EQ(FunBas->ContribucionSolarMinima(c.zona, c.demanda), c.esperado) << c.zona << " " << c.demanda;
  }
}

TEST(FactorReduccion, NoHabitable) {
  EXPECT_EQ(FunBas->FactorReduccionNoHabitable(0, 0, 0), 0.0f);
  EXPECT_FLOAT_EQ(FunBas->FactorReduccionNoHabitable(1, 1, 0), 0.5f);
  EXPECT_NEAR(FunBas->FactorReduccionNoHabitable(1, 1, 4), 2.5f / 3.5f, 1e-6);
  EXPECT_FLOAT_EQ(FunBas->FactorReduccionNoHabitable(10, 1, 0), 0.28f);
  EXPECT_FLOAT_EQ(FunBas->FactorReduccionNoHabitable(-0.5f, 1, 0), 1.0f);
  EXPECT_NEAR(FunBas->FactorReduccionNoHabitable(1, 1, 1), 1.075f / 2.075f, 1e-6);
  // A level outside the list takes the nearest one.
  EXPECT_FLOAT_EQ(FunBas->FactorReduccionNoHabitable(1, 1, 9), FunBas->FactorReduccionNoHabitable(1, 1, 4));
  EXPECT_FLOAT_EQ(FunBas->FactorReduccionNoHabitable(1, 1, -2), 0.5f);
}
