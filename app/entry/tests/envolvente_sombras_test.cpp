// Shading of openings by overhangs, setbacks, skylight wells and louvres.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "app/entry/funbas.h"

namespace {

double TanGrados(double g) { return std::tan(g * std::numbers::pi / 180.0); }

struct Sol {
  float altura = -1;
  float azimut = 999;
  float azimutFachada = 0;
  std::string soleado = "?";
};

float Sombra(Sol& s, int hora, const char* orientacion, int dia, float lat, float R, float L, float D, float W,
             float H) {
  return FunBas->FraccionSombraHueco(hora, orientacion, dia, s.altura, s.azimut, s.azimutFachada, s.soleado, lat, R,
                                     L, D, W, H);
}

}  // namespace

TEST(SombraHueco, AleroAlMediodiaEnFachadaSur) {
  // Opening 1 m wide and 2 m high, overhang 0.5 m deep 0.2 m above it, no
  // setback: the shadow reaches L tan(alt) - D down the opening.
  Sol s;
  const float sombra = Sombra(s, 12, "S", 172, 40.0f, 0.0f, 0.5f, 0.2f, 1.0f, 2.0f);
  ASSERT_EQ(s.soleado, "Si");
  EXPECT_NEAR(s.altura, 73.45f, 0.05f);
  EXPECT_NEAR(s.azimut, 0.0f, 1e-3);
  EXPECT_EQ(s.azimutFachada, 0.0f);
  const double bajada = 0.5 * TanGrados(s.altura) - 0.2;
  EXPECT_NEAR(sombra, bajada / 2.0, 1e-4);
}

TEST(SombraHueco, RetranqueoConSolOblicuo) {
  // South-west facade at noon: the sun is 45 degrees off the normal, so the
  // side shadow of a 0.1 m setback is 0.1 tan 45 and the top one 0.1 tan(alt)/cos 45.
  Sol s;
  const float sombra = Sombra(s, 12, "SO", 172, 40.0f, 0.1f, 0.0f, 0.0f, 1.0f, 1.0f);
  ASSERT_EQ(s.soleado, "Si");
  EXPECT_EQ(s.azimutFachada, 45.0f);
  const double lateral = 0.1;
  const double superior = 0.1 * TanGrados(s.altura) / std::cos(std::numbers::pi / 4);
  EXPECT_NEAR(sombra, 1.0 - (1.0 - lateral) * (1.0 - superior), 1e-4);
}

TEST(SombraHueco, NocheYFachadaSinSol) {
  Sol s;
  s.azimut = 123.0f;
  EXPECT_EQ(Sombra(s, 1, "S", 100, 40.0f, 0, 0, 0, 1, 1), 1.0f);
  EXPECT_EQ(s.soleado, "No");
  EXPECT_EQ(s.altura, 0.0f);
  EXPECT_EQ(s.azimut, 123.0f) << "the solar azimuth is left as it was at night";

  Sol n;
  EXPECT_EQ(Sombra(n, 12, "N", 15, 40.0f, 0, 0, 0, 1, 1), 1.0f);
  EXPECT_EQ(n.soleado, "No");
  EXPECT_EQ(n.azimutFachada, 180.0f);
  // Any text that is not a listed orientation faces north.
  Sol x;
  Sombra(x, 12, "s", 15, 40.0f, 0, 0, 0, 1, 1);
  EXPECT_EQ(x.azimutFachada, 180.0f);
}

TEST(SombraHueco, FachadaNorteEnMananaDeVerano) {
  // At 6 solar time in June at 40 N the sun stands north of east, more than
  // 270 degrees away from the north azimuth +180: it shines on the facade.
  Sol s;
  const float sombra = Sombra(s, 6, "N", 172, 40.0f, 0, 0, 0, 1, 1);
  ASSERT_LT(s.azimut, -90.0f);
  EXPECT_GT(std::fabs(s.azimut - 180.0f), 270.0f);
  EXPECT_EQ(s.soleado, "Si");
  EXPECT_EQ(sombra, 0.0f);
}

TEST(SombraHueco, HuecoSinSombrasYHuecoNulo) {
  Sol s;
  EXPECT_EQ(Sombra(s, 12, "S", 172, 40.0f, 0.0f, 0.2f, 2.0f, 1.5f, 1.2f), 0.0f);  // D >= L tan(alt)
  EXPECT_EQ(FunBas->FraccionSoleadaHueco(0.0f, 30.0f, "S", 0.0f, 0.2f, 2.0f, 1.5f, 1.2f), 1.0f);
  Sol z;
  EXPECT_EQ(Sombra(z, 12, "S", 172, 40.0f, 0, 0, 0, 0.0f, 1.2f), 1.0f);
  EXPECT_EQ(FunBas->FraccionSoleadaHueco(0.0f, 30.0f, "S", 0, 0, 0, 1.5f, 0.0f), 0.0f);
}

TEST(SoleadaHueco, ComplementoDeLaSombra) {
  Sol s;
  const float sombra = Sombra(s, 10, "SE", 200, 38.0f, 0.05f, 0.6f, 0.3f, 1.2f, 1.5f);
  ASSERT_EQ(s.soleado, "Si");
  ASSERT_GT(sombra, 0.05f);
  ASSERT_LT(sombra, 0.95f);
  const float soleada =
      FunBas->FraccionSoleadaHueco(s.azimut, 90.0f - s.altura, "SE", 0.05f, 0.6f, 0.3f, 1.2f, 1.5f);
  EXPECT_NEAR(soleada, 1.0f - sombra, 1e-5);
  // Sun below the horizon or behind the facade.
  EXPECT_EQ(FunBas->FraccionSoleadaHueco(0.0f, 95.0f, "S", 0, 0, 0, 1, 1), 0.0f);
  EXPECT_EQ(FunBas->FraccionSoleadaHueco(0.0f, 30.0f, "N", 0, 0, 0, 1, 1), 0.0f);
}

TEST(FactoresTabulados, Alero) {
  struct Caso {
    float L, D, H;
    const char* o;
    float esperado;
  } casos[] = {
      {1.0f, 0.0f, 5.0f, "S", 1.0f},     // L/H 0.2
      {0.3f, 0.1f, 1.0f, "S", 0.82f},    // L/H 0.3, D/H 0.1
      {0.5f, 0.5f, 1.0f, "E", 0.94f},    // both limits in the lower band
      {0.5f, 0.5f, 1.0f, "O", 0.94f},
      {0.9f, 0.3f, 1.0f, "SE", 0.86f},
      {1.5f, 0.6f, 1.0f, "SO", 0.89f},
      {3.0f, 0.0f, 1.0f, "S", 0.16f},
      {3.0f, 1.0f, 1.0f, "E", 0.65f},
      {1.0f, 0.0f, 1.0f, "N", 1.0f},
      {1.0f, 0.0f, 1.0f, "Sur", 1.0f},
      {0.0f, 0.0f, 1.0f, "S", 1.0f},
      {1.0f, 0.0f, 0.0f, "S", 1.0f},
  };
  for (const Caso& c : casos) {
    EXPECT_FLOAT_EQ(FunBas->FactorSombraAlero(c.L, c.D, c.H, c.o), c.esperado) << c.L << " " << c.D << " " << c.o;
  }
  // 0.2 stored in single precision over 1 lies just above the limit 0.2.
  EXPECT_FLOAT_EQ(FunBas->FactorSombraAlero(0.2f, 0.0f, 1.0f, "S"), 0.82f);
}

TEST(FactoresTabulados, Retranqueo) {
  struct Caso {
    float R, W, H;
    const char* o;
    float esperado;
  } casos[] = {
      {0.05f, 2.0f, 0.1f, "S", 1.0f},  // R/W 0.025 whatever R/H
      {0.5f, 1.0f, 1.0f, "S", 0.39f},  // R/W 0.5, R/H 0.5
      {0.1f, 1.5f, 2.5f, "S", 1.0f},   // R/H 0.04
      {0.2f, 1.5f, 1.5f, "SE", 0.82f},
      {0.3f, 0.5f, 0.4f, "O", 0.23f},
      {0.3f, 0.5f, 0.4f, "N", 1.0f},
      {0.0f, 0.5f, 0.4f, "S", 1.0f},
      {0.3f, 0.0f, 0.4f, "S", 1.0f},
  };
  for (const Caso& c : casos) {
    EXPECT_FLOAT_EQ(FunBas->FactorSombraRetranqueo(c.R, c.W, c.H, c.o), c.esperado) << c.R << " " << c.o;
  }
}

TEST(FactoresTabulados, LucernarioYLamas) {
  EXPECT_FLOAT_EQ(FunBas->FactorSombraLucernario(6.0f, 7.0f, 1.0f), 0.85f);
  EXPECT_FLOAT_EQ(FunBas->FactorSombraLucernario(6.0f, 7.0f, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(FunBas->FactorSombraLucernario(0.05f, 1.5f, 1.0f), 0.43f);
  EXPECT_FLOAT_EQ(FunBas->FactorSombraLucernario(1.5f, 0.05f, 1.0f), 0.43f);
  EXPECT_FLOAT_EQ(FunBas->FactorSombraLucernario(3.0f, 1.5f, 1.0f), 0.66f);

  EXPECT_FLOAT_EQ(FunBas->FactorSombraProteccion(0, "S"), 1.0f);
  EXPECT_FLOAT_EQ(FunBas->FactorSombraProteccion(23, "S"), 1.0f);
  EXPECT_FLOAT_EQ(FunBas->FactorSombraProteccion(4, "SE"), 0.46f);
  EXPECT_FLOAT_EQ(FunBas->FactorSombraProteccion(4, "SO"), 0.38f);
  EXPECT_FLOAT_EQ(FunBas->FactorSombraProteccion(22, "O"), 0.48f);
  EXPECT_FLOAT_EQ(FunBas->FactorSombraProteccion(1, "N"), 1.0f);
}
