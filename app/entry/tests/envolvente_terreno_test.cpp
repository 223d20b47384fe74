// Ground heat transfer coefficients: worked examples, and a second set of
// inputs checked against the ISO 13370 formulas written out here.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/entry/funbas.h"

namespace iso13370 {

// Ground of the routines: lambda 2 W/mK, rho c 2e6 J/m3K, period one year of
// 3.15e7 s; surface resistances 0.17 and 0.04 m2K/W; wall thickness 0.3 m.
constexpr double lambda = 2.0, rhoC = 2.0e6, periodo = 3.15e7, Rsi = 0.17, Rse = 0.04, w = 0.3;
constexpr double pi = std::numbers::pi;

double delta() { return std::sqrt(lambda * periodo / (pi * rhoC)); }

// Slab on ground: total equivalent thickness and steady transmittance.
double dt(double Rf) { return w + lambda * (Rsi + Rf + Rse); }
double U0(double B, double d) {
  return d < B ? 2 * lambda / (pi * B + d) * std::log(pi * B / d + 1) : lambda / (0.457 * B + d);
}
// Vertical edge insulation of depth D with additional thickness dp.
double dPsiVertical(double D, double d, double dp) {
  return -lambda / pi * (std::log(2 * D / d + 1) - std::log(2 * D / (d + dp) + 1));
}
// Periodic coefficients of a slab (A.2 of the standard).
double Hpi(double A, double d) {
  const double r = 1 + delta() / d;
  return A * lambda / d * std::sqrt(2 / (r * r + 1));
}
double Hpe(double P, double d) { return 0.37 * P * lambda * std::log(delta() / d + 1); }
double HpeVertical(double P, double D, double d, double dp) {
  const double e = std::exp(-2 * D / delta());
  return 0.37 * P * lambda * ((1 - e) * std::log(delta() / (d + dp) + 1) + e * std::log(delta() / d + 1));
}
// Heated basement: wall of depth z and equivalent thickness dw.
double Ubw(double z, double dw) { return 2 * lambda / (pi * z) * (1 + 0.5 * dw / (dw + z)) * std::log(z / dw + 1); }
// Suspended floor over a crawl space: Ug of the ground, Ux of the ventilation
// of the space, Uf of the floor.
double HSuspendidoEstacionario(double A, double Ug, double Ux, double Uf) {
  return A / (1 / (Ug + Ux) + 1 / Uf);
}
double HSuspendidoPi(double A, double Ux, double Uf) { return A / (1 / Uf + 1 / (lambda / delta() + Ux)); }
double HSuspendidoPe(double A, double P, double dg, double Ux, double Uf) {
  return Uf * (0.37 * P * lambda * std::log(delta() / dg + 1) + Ux * A) / (lambda / delta() + Ux + Uf);
}

}  // namespace iso13370

TEST(Terreno, ProfundidadDePenetracion) {
  EXPECT_NEAR(iso13370::delta(), 3.1665, 1e-4);
  // The crawl-space interior coefficient with a very conductive floor is
  // A (lambda / delta + 0.5): it exposes the penetration depth directly.
  EXPECT_NEAR(FunBas->HTerrenoPeriodicoInterior(1e9f, 1.0f), 2.0 / 3.1665 + 0.5, 1e-4);
}

TEST(Terreno, EjemplosDeSuelo) {
  EXPECT_NEAR(FunBas->HSueloEstacionario(0.5f, 100, 40, 0, 0, 0, "SinAislamiento"), 30.33f, 0.01f);
  EXPECT_FLOAT_EQ(FunBas->HSueloEstacionario(0.5f, 100, 0, 0, 0, 0, "SinAislamiento"),
                  FunBas->HSueloEstacionario(0.5f, 100, 40, 0, 0, 0, "SinAislamiento"));
  EXPECT_NEAR(FunBas->HSueloEstacionario(0.1f, 100, 40, 0, 0, 0, "Continuo"), 8.82f, 0.01f);
  EXPECT_NEAR(FunBas->HSueloEstacionario(0.5f, 100, 40, 0, 1, 1, "Periferico"), 27.79f, 0.01f);
  EXPECT_FLOAT_EQ(FunBas->HSueloEstacionario(0.5f, 100, 40, 0, 0, 1, "Periferico"),
                  FunBas->HSueloEstacionario(0.5f, 100, 40, 0, 0.1f, 1, "Periferico"));
  EXPECT_NEAR(FunBas->HSueloEstacionario(0.5f, 100, 40, 2, 0, 0, "SinAislamiento"), 26.09f, 0.01f);

  EXPECT_NEAR(FunBas->HSueloPeriodicoExterior(0.5f, 100, 40, 0, 0, 0, "Continuo"), 16.10f, 0.01f);
  EXPECT_NEAR(FunBas->HSueloPeriodicoExterior(0.5f, 100, 40, 0, 1, 1, "Periferico"), 14.22f, 0.01f);
  EXPECT_NEAR(FunBas->HSueloPeriodicoExterior(0.5f, 100, 40, 2, 0, 0, "Continuo"), 8.56f, 0.01f);
  EXPECT_EQ(FunBas->HSueloPeriodicoExterior(0.5f, 100, 40, 0, 0, 0, "otro"), 0.0f);

  EXPECT_NEAR(FunBas->HSueloPeriodicoInterior(0.5f, 100, 40, 0, 0, 0, "Continuo"), 32.42f, 0.01f);
  EXPECT_EQ(FunBas->HSueloPeriodicoInterior(0.5f, 100, 40, 0, 0, 0, "otro"), 0.0f);
  EXPECT_NEAR(FunBas->HSueloPeriodicoInterior(0.5f, 100, 40, 1, 0, 0, "otro"), 32.42f, 0.01f);
}

TEST(Terreno, EjemplosDeVacioSanitario) {
  EXPECT_NEAR(FunBas->HTerrenoEstacionario(1, 100), 46.24f, 0.01f);
  EXPECT_NEAR(FunBas->HTerrenoPeriodicoInterior(1, 100), 53.09f, 0.01f);
  EXPECT_NEAR(FunBas->HTerrenoPeriodicoExterior(1, 100), 32.56f, 0.01f);
}

TEST(Terreno, MuroDeSotanoSinProfundidadTomaUnMetro) {
  EXPECT_FLOAT_EQ(FunBas->HMuroSotanoPeriodicoExterior(0.5f, 30, 0, 0), FunBas->HMuroSotanoPeriodicoExterior(0.5f, 30, 1, 0));
  EXPECT_FLOAT_EQ(FunBas->HMuroSotanoEstacionario(0.5f, 30, 0, 0), FunBas->HMuroSotanoEstacionario(0.5f, 30, 1, 0));
}

TEST(Terreno, SinDatosDaCero) {
  EXPECT_EQ(FunBas->HSueloEstacionario(0, 100, 40, 0, 0, 0, "Continuo"), 0.0f);
  EXPECT_EQ(FunBas->HSueloEstacionario(0.5f, 0, 40, 0, 0, 0, "Continuo"), 0.0f);
  EXPECT_EQ(FunBas->HSueloPeriodicoInterior(0, 100, 40, 0, 0, 0, "Continuo"), 0.0f);
  EXPECT_EQ(FunBas->HSueloPeriodicoExterior(0.5f, 0, 40, 0, 0, 0, "Continuo"), 0.0f);
  EXPECT_EQ(FunBas->HMuroSotanoEstacionario(0, 30, 2, 0), 0.0f);
  EXPECT_EQ(FunBas->HMuroSotanoPeriodicoInterior(0.5f, 0, 0), 0.0f);
  EXPECT_EQ(FunBas->HMuroSotanoPeriodicoExterior(0, 30, 2, 0), 0.0f);
  EXPECT_EQ(FunBas->HTerrenoEstacionario(0, 100), 0.0f);
  EXPECT_EQ(FunBas->HTerrenoPeriodicoInterior(1, 0), 0.0f);
  EXPECT_EQ(FunBas->HTerrenoPeriodicoExterior(0, 100), 0.0f);
  // A negative area would take the root of a negative number.
  EXPECT_EQ(FunBas->HSueloEstacionario(0.5f, -100, 0, 0, 0, 0, "Continuo"), 0.0f);
  EXPECT_EQ(FunBas->HTerrenoPeriodicoExterior(1, -100), 0.0f);
}

TEST(Terreno, SegundoJuegoContraLaNorma) {
  using namespace iso13370;
  // A 12 x 15 m slab (A 180, P 54, B' 6.667) with a floor U of 0.8 (Rf 1.08),
  // vertical edge insulation 0.6 m deep of 1.6 m2K/W; a basement wall of
  // U 0.6 (Rw 1.5667), 42 m2, 2.4 m deep, 10 % of it above ground; a
  // crawl-space floor of 64 m2 with a floor U of 0.7.
  const double A = 180, P = 54, B = 2 * A / P, U = 0.8;
  const double d = dt(1 / U - Rsi);
  const double dp = (1.6 - 0.1 / lambda) * lambda;
  const double tol = 2e-4;  // relative; the routines take pi as 3.1416

  EXPECT_NEAR(FunBas->HSueloEstacionario(U, A, P, 0, 0, 0, "SinAislamiento"), A * U0(B, d), A * U0(B, d) * tol);
  const double hPer = A * U0(B, d) + P * dPsiVertical(0.6, d, dp);
  EXPECT_NEAR(FunBas->HSueloEstacionario(U, A, P, 0, 0.6f, 1.6f, "Periferico"), hPer, hPer * tol);
  EXPECT_NEAR(FunBas->HSueloPeriodicoInterior(U, A, P, 0, 0.6f, 1.6f, "Periferico"), Hpi(A, d), Hpi(A, d) * tol);
  EXPECT_NEAR(FunBas->HSueloPeriodicoExterior(U, A, P, 0, 0, 0, "SinAislamiento"), Hpe(P, d), Hpe(P, d) * tol);
  const double hpeV = HpeVertical(P, 0.6, d, dp);
  EXPECT_NEAR(FunBas->HSueloPeriodicoExterior(U, A, P, 0, 0.6f, 1.6f, "Periferico"), hpeV, hpeV * tol);

  // Basement floor 1.8 m down: thickness dt + z/2, the external periodic part damped by exp(-z/delta).
  const double z = 1.8;
  const double hSotano = A * U0(B, d + 0.5 * z);
  EXPECT_NEAR(FunBas->HSueloEstacionario(U, A, P, 1.8f, 0, 0, "Periferico"), hSotano, hSotano * tol);
  const double hpeS = Hpe(P, d) * std::exp(-z / delta());
  EXPECT_NEAR(FunBas->HSueloPeriodicoExterior(U, A, P, 1.8f, 0, 0, "Periferico"), hpeS, hpeS * tol);

  // Basement wall.
  const double Uw = 0.6, Aw = 42, zw = 2.4, x = 0.1;
  const double dw = lambda * (Rsi + (1 / Uw - 0.1) + Rse);
  const double area = (1 - x) * Aw;
  const double hbw = area * Ubw(zw, dw);
  EXPECT_NEAR(FunBas->HMuroSotanoEstacionario(Uw, Aw, 2.4f, 0.1f), hbw, hbw * tol);
  const double r = 1 + delta() / dw;
  const double hpiW = area * lambda / dw * std::sqrt(2 / (r * r + 1));
  EXPECT_NEAR(FunBas->HMuroSotanoPeriodicoInterior(Uw, Aw, 0.1f), hpiW, hpiW * tol);
  const double hpeW = 0.37 * (area / zw) * lambda * 2 * (1 - std::exp(-zw / delta())) * std::log(delta() / dw + 1);
  EXPECT_NEAR(FunBas->HMuroSotanoPeriodicoExterior(Uw, Aw, 2.4f, 0.1f), hpeW, hpeW * tol);

  // Crawl space: a square of 64 m2, ground with Rf 1 and w 1 m, Ux 0.5.
  const double Ac = 64, Pc = 32, Bc = 2 * Ac / Pc, dg = 1.0 + lambda * (Rsi + 1.0 + Rse), Uf = 0.7, Ux = 0.5;
  const double Ug = U0(Bc, dg);
  const double hs = HSuspendidoEstacionario(Ac, Ug, Ux, Uf);
  EXPECT_NEAR(FunBas->HTerrenoEstacionario(0.7f, 64), hs, hs * tol);
  const double hpiC = HSuspendidoPi(Ac, Ux, Uf);
  EXPECT_NEAR(FunBas->HTerrenoPeriodicoInterior(0.7f, 64), hpiC, hpiC * tol);
  const double hpeC = HSuspendidoPe(Ac, Pc, dg, Ux, Uf);
  EXPECT_NEAR(FunBas->HTerrenoPeriodicoExterior(0.7f, 64), hpeC, hpeC * tol);
}
