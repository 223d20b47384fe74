// Performance curves of the generators, fan and pump power.

#include "app/engine/instalaciones/tests/instalaciones_prueba.h"

using namespace prueba_instalaciones;

namespace {

Instalaciones ConCurvas() {
  Instalaciones i;
  i.TeCambio = 5.0f;
  i.aaQ0 = 1.0f; i.aaQ3 = 0.01f;          // warm set
  i.abQ0 = 0.5f; i.abQ1 = 0.001f;         // cold set
  i.baQ0 = 2.0f; i.bbQ0 = 3.0f;
  i.cQ0 = 0.1f; i.cQ1 = 0.9f;
  i.cR0 = 0.2f; i.cR1 = 0.8f;
  i.cC0 = 0.9f; i.cC1 = 0.1f;
  i.gC0 = 1.05f; i.gC1 = -0.001f;
  return i;
}

}  // namespace

TEST(InstalacionesCurvas, CapacidadCalorPorDefectoDelEjemplo) {
  Entorno e;
  EXPECT_NEAR(e.c->CapacidadCalorAWDefecto(45.0f, 7.0f), 1.0297f, 1e-5f);
  EXPECT_NEAR(e.c->CapacidadCalorAWDefecto(-10.0f, 7.0f), 1.0297f, 1e-5f);  // Tws is not used
  EXPECT_NEAR(e.c->ConsumoCalorAWDefecto(0.0f, 10.0f), 0.9496f + 0.09f - 0.01f, 1e-6f);
}

TEST(InstalacionesCurvas, CambioDeJuegoEnTeCambio) {
  Entorno e;
  const Instalaciones i = ConCurvas();
  // At TeCambio the cold set, 0.01 above it the warm one.
  EXPECT_NEAR(e.c->CurvaCapacidadCalorAW(40.0f, 5.0f, i), 0.5f + 0.04f, 1e-6f);
  EXPECT_NEAR(e.c->CurvaCapacidadCalorAW(40.0f, 5.01f, i), 1.0f + 0.0501f, 1e-6f);
  EXPECT_FLOAT_EQ(e.c->CurvaConsumoCalorAW(40.0f, 5.0f, i), 3.0f);
  EXPECT_FLOAT_EQ(e.c->CurvaConsumoCalorAW(40.0f, 5.01f, i), 2.0f);
  // The air-air curves read the same sets.
  EXPECT_FLOAT_EQ(e.c->CurvaConsumoCalorAA(40.0f, 6.0f, i), e.c->CurvaConsumoCalorAW(40.0f, 6.0f, i));
}

TEST(InstalacionesCurvas, LimitesDeLasCubicasDeCargaParcial) {
  Entorno e;
  const Instalaciones i = ConCurvas();
  struct Caso {
    float x, L1, L2;
  } casos[] = {
      {1.5f, 0.1f + 0.9f, 0.2f + 0.8f},  // above full load both read at 1
      {0.5f, 0.1f + 0.45f, 0.2f + 0.4f},
      {0.0f, 0.0f, 0.0f},
      {-0.3f, 0.0f, 0.0f},
  };
  for (const Caso& k : casos) {
    EXPECT_NEAR(e.c->CurvaCargaParcialCalorAW(k.x, i), k.L1, 1e-6f) << k.x;
    EXPECT_NEAR(e.c->CurvaCargaParcialFrioAW(k.x, i), k.L2, 1e-6f) << k.x;
  }
  // The boiler cubic: its constant at no load, its value at full load above it.
  EXPECT_FLOAT_EQ(e.c->CurvaCargaParcialCaldera(0.0f, i), 0.9f);
  EXPECT_NEAR(e.c->CurvaCargaParcialCaldera(0.5f, i), 0.95f, 1e-6f);
  EXPECT_NEAR(e.c->CurvaCargaParcialCaldera(2.0f, i), 1.0f, 1e-6f);
  EXPECT_NEAR(e.c->FraccionFuncionamientoFrioAW(1.5f, i), 1.0f / 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(e.c->FraccionFuncionamientoFrioAW(0.0f, i), 0.0f);
  EXPECT_NEAR(e.c->FraccionFuncionamientoFrioAW(0.5f, i), 0.5f / 0.6f, 1e-6f);
}

TEST(InstalacionesCurvas, FactorCargaParcialCaldera) {
  Entorno e;
  EXPECT_NEAR(e.c->FactorCargaParcialCaldera("Condensacion", 0.0f), 1.0914f, 1e-6f);
  EXPECT_NEAR(e.c->FactorCargaParcialCaldera("Biomasa", 0.0f), 0.7159f, 1e-6f);
  for (const char* t : {"Electrica", "Estandar", "Baja temperatura", "Condensacion", "Biomasa"})
    EXPECT_NEAR(e.c->FactorCargaParcialCaldera(t, 2.0f), 1.0f, 1e-6f) << t;
  EXPECT_FLOAT_EQ(e.c->LimitarFraccion(1.7f), 1.0f);
  EXPECT_FLOAT_EQ(e.c->LimitarFraccion(-0.4f), -0.4f);
}

TEST(InstalacionesCurvas, CurvasPorDefectoEnFahrenheitCambianA39F) {
  Entorno e;
  // 3.9 ºC is 39.02 ºF (first sets), 3.8 ºC is 38.84 ºF (second sets).
  const float a = 9.0f * 45.0f * 0.2f + 32.0f;
  auto bicuad = [](double x, double y, double c0, double c1, double c2, double c3, double c4, double c5) {
    return c0 + c1 * x + c2 * x * x + c3 * y + c4 * y * y + c5 * x * y;
  };
  const double b1 = 9.0 * 3.9f * 0.2 + 32.0, b2 = 9.0 * 3.8f * 0.2 + 32.0;
  EXPECT_NEAR(e.c->CurvaCapacidadBCDefecto(45.0f, 3.9f),
              bicuad(a, b1, -0.347455, -0.002248, 0, 0.059322, -0.000526, 0), 1e-5);
  EXPECT_NEAR(e.c->CurvaCapacidadBCDefecto(45.0f, 3.8f),
              bicuad(a, b2, 0.582512, -0.001308, -0.000001, 0.006413, 0.000189, -0.000016), 1e-5);
  EXPECT_NEAR(e.c->CurvaConsumoBCDefecto(45.0f, 3.9f),
              1.0 / bicuad(a, b1, 1.039924, 0.0146, 0.000006, -0.050526, 0.000635, -0.000154), 1e-5);
  EXPECT_NEAR(e.c->CurvaConsumoBCDefecto(45.0f, 3.8f),
              1.0 / bicuad(a, b2, -0.394123, 0.019639, 0.000004, 0.01219, -0.00001, -0.000277), 1e-5);
  // Run fraction at full load and at 0.2.
  EXPECT_NEAR(e.c->CargaParcialBCDefecto(1.0f), 1.0 / (0.088065 + 1.137742 - 0.225806), 1e-6);
  EXPECT_NEAR(e.c->FraccionFuncionamientoFrioAWDefecto(0.2f), 0.2 / (0.088065 + 0.2275484 - 0.00903224), 1e-6);
}

TEST(InstalacionesCurvas, CapacidadSensibleAireAire) {
  Entorno e;
  Instalaciones i;
  i.Seleccion = "Equipo Split";
  i.Fabricante = "Defecto";
  i.eR0 = 0.9f;
  i.eR1 = 0.001f;
  i.QFrioTot1 = 5.0f;
  i.QFrioSen1 = 3.5f;
  EXPECT_NEAR(e.c->CapacidadSensibleFrioAA(19.0f, 25.0f, 35.0f, i), 0.919f, 1e-6f);
  // Another maker: the coil ratio, never the eR curve.
  i.Fabricante = "Marca";
  const float r = e.c->CapacidadSensibleFrioAA(19.0f, 27.0f, 35.0f, i);
  EXPECT_TRUE(std::isfinite(r));
  EXPECT_GT(r, 0.5f);
  EXPECT_LT(r, 1.6f);
}

TEST(InstalacionesCurvas, PotenciaDeBombasYVentiladores) {
  Entorno e;
  const float cte = e.c->PotenciaBomba(1000.0f, 5.0f, 0.5f, "Cte", 0.3f);
  EXPECT_NEAR(cte, 0.027222f, 1e-6f);
  struct Caso {
    const char* ley;
    float x, relacion;
  } casos[] = {
      {"Vble P=Cte", 1.0f, 1.002258f},  {"Vble P=Cte", 0.5f, 0.833443f},  {"Vble Po=P/2", 0.5f, 0.625082f},
      {"Vble DT=Cte", 0.5f, 0.625082f}, {"Vble DT=Cte", 0.2f, 0.391529f}, {"Vble Po=P/2", 0.0f, 0.0f},
      {"Vble P=Cte", 2.0f, 1.002258f},  {"Cte", 0.0f, 1.0f},              {"Otra", 0.4f, 1.0f},
  };
  for (const Caso& k : casos)
    EXPECT_NEAR(e.c->PotenciaBomba(1000.0f, 5.0f, 0.5f, k.ley, k.x) / cte, k.relacion, 2e-6f) << k.ley << " " << k.x;
  EXPECT_NEAR(e.c->PotenciaBomba(600.0f, 3.0f, 0.6f, "Cte", 1.0f) * 1000.0f, 8.1667f, 1e-4f);
  EXPECT_NEAR(e.c->PotenciaVentilador(2, 1800.0f, 150.0f, 0.6f), 0.25f, 1e-6f);
  EXPECT_FLOAT_EQ(e.c->PotenciaVentilador(0, 1800.0f, 150.0f, 0.6f), 0.0f);
  EXPECT_NEAR(e.c->PotenciaVentilador(1, 500.0f, 75.0f, 0.6f), 0.017361f, 1e-6f);
  // Without efficiency nothing is drawn (no infinity).
  EXPECT_FLOAT_EQ(e.c->PotenciaBomba(600.0f, 3.0f, 0.0f, "Cte", 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(e.c->PotenciaVentilador(1, 500.0f, 75.0f, 0.0f), 0.0f);
}
