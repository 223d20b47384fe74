#include <gtest/gtest.h>

#include "app/entry/funbas.h"

namespace {

TEST(Ventiladores, CurvasDeCargaParcial) {
  struct Caso {
    float porcentaje;
    float variador, compuertas;
  } casos[] = {{100, 1.0f, 1.0f},       {50, 0.2281f, 0.8625f}, {30, 0.0944f, 0.6675f}, {29.9f, 0.0944f, 0.6675f},
               {1, 0.0944f, 0.6675f},   {0.001f, 0.0944f, 0.6675f}, {120, 1.93f, 1.02f}, {0, 0.0f, 0.0f}};
  for (const auto& c : casos) {
    EXPECT_NEAR(FunBas->FactorCargaVentilador(c.porcentaje, "Variador de frecuencia"), c.variador, 1e-4)
        << c.porcentaje;
    EXPECT_NEAR(FunBas->FactorCargaVentilador(c.porcentaje, "Control por compuertas"), c.compuertas, 1e-4)
        << c.porcentaje;
  }
  EXPECT_EQ(FunBas->FactorCargaVentilador(100, "Otro"), 0.0f);
  EXPECT_EQ(FunBas->FactorCargaVentilador(100, "variador de frecuencia"), 0.0f);
}

}  // namespace
