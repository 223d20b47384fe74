// Moist-air routines against the worked figures of the routines and against
// the ASHRAE Fundamentals (2017, ch. 1) relations, computed here in double
// precision on their own: Hyland–Wexler saturation pressure (eq. 6), humidity
// ratio W = 0.621945 pw/(p − pw) (eq. 20), enthalpy h = 1.006 t +
// W (2501 + 1.86 t) (eq. 32), specific volume v = 0.287042 (t + 273.15)
// (1 + 1.607858 W)/p (eq. 26, p in kPa), the psychrometric equation for the
// wet bulb (eq. 33, solved here by Newton steps) and the dew point as the
// temperature whose saturation pressure is pw (solved by Newton steps), plus
// the approximate dew-point fit of eq. 39.
//
// Tolerances: the routines store every value in single precision and stop
// their searches at 0.001 K, so the tests allow 1e-5 relative on W, pv and v,
// 0.002 kJ/kg on h, 0.002 K on dew point and wet bulb, 0.01 % on relative
// humidity (eq. 39 itself is a fit: 0.1 K).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "app/entry/funbas.h"

namespace {

// --- Reference relations -----------------------------------------------------

double PwsAshrae(double t) {
  const double T = t + 273.15;
  if (t >= 0.0) {
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                    1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
  }
  return std::exp(-5.6745359e3 / T + 6.3925247 - 9.677843e-3 * T + 6.2215701e-7 * T * T +
                  2.0747825e-9 * T * T * T - 9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T));
}

double WAshrae(double pw, double p) { return 0.621945 * pw / (p - pw); }
double HAshrae(double t, double W) { return 1.006 * t + W * (2501.0 + 1.86 * t); }
double VAshrae(double t, double W, double p) { return 0.287042 * (t + 273.15) * (1.0 + 1.607858 * W) / (p / 1000.0); }

// The dew point: pws(td) = pw, by Newton steps on ln pws.
double RocioAshrae(double pw) {
  double td = 10.0;
  for (int i = 0; i < 50; ++i) {
    const double f = std::log(PwsAshrae(td)) - std::log(pw);
    const double d = (std::log(PwsAshrae(td + 1e-4)) - std::log(PwsAshrae(td - 1e-4))) / 2e-4;
    td -= f / d;
  }
  return td;
}

// Eq. 39 (0 to 93 ºC), pw in kPa.
double RocioAjusteAshrae(double pwKpa) {
  const double a = std::log(pwKpa);
  return 6.54 + 14.526 * a + 0.7389 * a * a + 0.09486 * a * a * a + 0.4569 * std::pow(pwKpa, 0.1984);
}

// Eq. 33 gives W from t and t*; the wet bulb is the t* whose W is the given one.
double WDeBulboHumedoAshrae(double t, double tw, double p) {
  const double ws = WAshrae(PwsAshrae(tw), p);
  return ((2501.0 - 2.326 * tw) * ws - 1.006 * (t - tw)) / (2501.0 + 1.86 * t - 4.186 * tw);
}
double BulboHumedoAshrae(double t, double W, double p) {
  double tw = t - 5.0;
  for (int i = 0; i < 60; ++i) {
    const double f = WDeBulboHumedoAshrae(t, tw, p) - W;
    const double d = (WDeBulboHumedoAshrae(t, tw + 1e-5, p) - WDeBulboHumedoAshrae(t, tw - 1e-5, p)) / 2e-5;
    tw -= f / d;
  }
  return tw;
}

// --- Worked figures ------------------------------------------------------------

TEST(Psicrometria, PresionSaturacionEnLasDosRamas) {
  EXPECT_NEAR(FunBas->PresionSaturacion(20.0), 2338.8, 0.05);
  EXPECT_NEAR(FunBas->PresionSaturacion(0.0), 611.21, 0.005);
  EXPECT_NEAR(FunBas->PresionSaturacion(-0.05), 609.00, 0.005);  // still over water
  EXPECT_NEAR(FunBas->PresionSaturacion(-0.07), 607.64, 0.005);  // over ice
  EXPECT_NEAR(FunBas->PresionSaturacion(-10.0), 259.90, 0.005);
}

TEST(Psicrometria, AireA20GradosY50PorCiento) {
  const float P = 101325.0f;
  const float W = FunBas->HumedadAbsoluta(20.0f, 50.0f, P);
  EXPECT_NEAR(W, 0.0072617, 5e-7);
  EXPECT_NEAR(FunBas->Entalpia(20.0f, W), 38.55, 0.005);
  EXPECT_NEAR(FunBas->TemperaturaRocio(W, P), 9.273, 0.002);
  EXPECT_NEAR(FunBas->TemperaturaBulboHumedo(20.0f, W, P), 13.784, 0.002);
  EXPECT_NEAR(FunBas->VolumenEspecifico(20.0f, W, P), 0.84016, 5e-5);
  EXPECT_NEAR(FunBas->HumedadRelativa(20.0f, W, P), 50.0, 0.001);
  EXPECT_NEAR(FunBas->HumedadAbsolutaDeEntalpia(20.0f, FunBas->Entalpia(20.0f, W)), W, 1e-7);
  EXPECT_NEAR(FunBas->PresionVapor(W, P), 0.5 * 2338.8, 0.05);
}

TEST(Psicrometria, AireSecoYEstadosLimite) {
  const float P = 101325.0f;
  EXPECT_EQ(FunBas->TemperaturaRocio(0.0f, P), -60.0f);
  EXPECT_EQ(FunBas->TemperaturaRocio(1e-7f, P), -60.0f);  // vapour pressure below 1 Pa
  // Dry air: the search runs between -60 and the dry bulb.
  EXPECT_NEAR(FunBas->TemperaturaBulboHumedo(20.0f, 0.0f, P), 5.84, 0.01);
  // A dry bulb below the dew point gives the mean of the two at once.
  const float W = FunBas->HumedadAbsoluta(20.0f, 50.0f, P);
  const float tdp = FunBas->TemperaturaRocio(W, P);
  EXPECT_FLOAT_EQ(FunBas->TemperaturaBulboHumedo(5.0f, W, P), (5.0f + tdp) / 2.0f);
  EXPECT_EQ(FunBas->HumedadRelativa(0.0f, 0.0f, P), 0.0f);
  EXPECT_EQ(FunBas->HumedadRelativa(20.0f, 0.05f, P), 100.0f);  // over-saturated
}

// The wet bulb of many states asked over and over, in other orders and at two
// pressures, as a year of hours of several buildings asks it: every answer is
// the state's own (against the reference), and the same state gets the very
// same figure each time.
TEST(Psicrometria, BulboHumedoDeMuchosEstadosRepetidos) {
  struct Caso {
    float t, W, P;
    float tbh = 0;
  };
  std::vector<Caso> casos;
  for (const float P : {101325.0f, 90000.0f})
    for (int i = 0; i < 1000; ++i) {
      const float t = 10.0f + 0.03f * static_cast<float>(i);
      const float Wsat = FunBas->HumedadAbsolutaSaturacion(t, P);
      for (int k = 2; k <= 19; ++k) casos.push_back({t, Wsat * static_cast<float>(k) / 20.0f, P});
    }
  int lejos = 0;
  for (Caso& c : casos) {
    c.tbh = FunBas->TemperaturaBulboHumedo(c.t, c.W, c.P);
    if (!(std::fabs(c.tbh - BulboHumedoAshrae(c.t, c.W, c.P)) <= 0.002)) ++lejos;
  }
  EXPECT_EQ(lejos, 0) << "de " << casos.size() << " estados";
  // Again, backwards and then every seventh, each pressure's state beside the other's.
  int distintos = 0;
  for (auto it = casos.rbegin(); it != casos.rend(); ++it)
    if (FunBas->TemperaturaBulboHumedo(it->t, it->W, it->P) != it->tbh) ++distintos;
  for (std::size_t paso = 0; paso < 7; ++paso)
    for (std::size_t i = paso; i < casos.size(); i += 7)
      if (FunBas->TemperaturaBulboHumedo(casos[i].t, casos[i].W, casos[i].P) != casos[i].tbh) ++distintos;
  EXPECT_EQ(distintos, 0);
}

TEST(Psicrometria, ValoresFueraDelRangoFisicoTerminan) {
  // The searches end on values outside the physical range and give no
  // undefined value for a defined dry bulb.
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(FunBas->TemperaturaRocio(nan, 101325.0f), -60.0f);
  EXPECT_EQ(FunBas->TemperaturaRocio(0.01f, inf), -60.0f);
  EXPECT_EQ(FunBas->TemperaturaBulboHumedo(20.0f, nan, 101325.0f), 20.0f);
  EXPECT_TRUE(std::isfinite(FunBas->TemperaturaBulboHumedo(20.0f, 0.01f, 0.0f)));
  EXPECT_TRUE(std::isnan(FunBas->TemperaturaIsentalpica(100.0f, nan, 101325.0f)));
  EXPECT_TRUE(std::isfinite(FunBas->TemperaturaRocioAparato(0.7f, 27.0f, 0.01f, -5.0f)));
  EXPECT_TRUE(std::isfinite(FunBas->TemperaturaRocioAparato(0.7f, 1e30f, 1e10f, 101325.0f)));
}

TEST(Psicrometria, BateriaDeFrio) {
  const float P = 101325.0f;
  EXPECT_NEAR(FunBas->FactorCalorSensible(27.0f, 50.0f, P, 12.0f), 0.713, 0.001);
  EXPECT_EQ(FunBas->FactorCalorSensible(27.0f, 30.0f, P, 12.0f), 1.0f);  // no dehumidification
  EXPECT_EQ(FunBas->FactorCalorSensible(27.0f, 50.0f, P, 20.0f), 1.0f);
  EXPECT_EQ(FunBas->FactorCalorSensible(27.0f, 100.0f, P, 5.0f), 0.7f);  // lower limit
  EXPECT_NEAR(FunBas->HumedadAbsolutaDeBulboHumedo(27.0f, 19.0f, P), 0.010450, 2e-6);
  EXPECT_NEAR(FunBas->RelacionSensibleBateria(27, 19, 35, 10, 7, P, 27, 19, 35, 10), 1.0, 0.001);
  EXPECT_NEAR(FunBas->RelacionSensibleBateria(27, 19, 35, 10, 7, P, 24, 17, 35, 9), 0.924, 0.001);
}

TEST(Psicrometria, TemperaturaIsentalpicaEsLaDeSaturacion) {
  const float P = 101325.0f;
  const float W = FunBas->HumedadAbsoluta(20.0f, 50.0f, P);
  const float h = FunBas->Entalpia(20.0f, W);
  const float ts = FunBas->TemperaturaIsentalpica(100.0f, h, P);
  // On the same enthalpy line at saturation: close to the thermodynamic wet
  // bulb, which lies slightly above it (the enthalpy of the added water).
  EXPECT_NEAR(ts, FunBas->TemperaturaBulboHumedo(20.0f, W, P), 0.1);
  EXPECT_LT(ts, FunBas->TemperaturaBulboHumedo(20.0f, W, P));
  EXPECT_NEAR(FunBas->HumedadRelativa(ts, FunBas->HumedadAbsolutaDeEntalpia(ts, h), P), 100.0, 0.05);
}

TEST(Psicrometria, TemperaturaRocioAparatoNoBajaDeSeisGrados) {
  const float P = 101325.0f;
  const float W = FunBas->HumedadAbsoluta(27.0f, 50.0f, P);
  const float tadp = FunBas->TemperaturaRocioAparato(0.0f, 27.0f, W, P);  // ratio never reached
  EXPECT_LE(tadp, 6.0f);
  EXPECT_GT(tadp, 5.98f);
  const float tdp = FunBas->TemperaturaRocio(W, P);
  // A ratio met at the dew point stops after one step.
  EXPECT_FLOAT_EQ(FunBas->TemperaturaRocioAparato(2.0f, 27.0f, W, P), tdp - 0.01f);
}

// --- ASHRAE relations at other states --------------------------------------------

TEST(Psicrometria, SaturacionSegunAshrae) {
  for (double t : {-40.0, -20.0, -10.0, -1.0, 0.01, 5.0, 10.0, 25.0, 40.0, 60.0, 90.0}) {
    EXPECT_NEAR(FunBas->PresionSaturacion(t) / PwsAshrae(t), 1.0, 1e-9) << t;
  }
  // Water boils at about 100 ºC under one standard atmosphere.
  EXPECT_NEAR(FunBas->PresionSaturacion(100.0), 101325.0, 150.0);
}

struct Estado {
  double t, hr, p;
};

class PsicrometriaAshrae : public ::testing::TestWithParam<Estado> {};

TEST_P(PsicrometriaAshrae, PropiedadesDelEstado) {
  const Estado e = GetParam();
  const float t = static_cast<float>(e.t), P = static_cast<float>(e.p);
  const double pw = e.hr / 100.0 * PwsAshrae(e.t);
  const double Wref = WAshrae(pw, e.p);

  const float W = FunBas->HumedadAbsoluta(t, static_cast<float>(e.hr), P);
  EXPECT_NEAR(W / Wref, 1.0, 1e-5);
  EXPECT_NEAR(FunBas->HumedadAbsolutaSaturacion(t, P) / WAshrae(PwsAshrae(e.t), e.p), 1.0, 1e-5);
  EXPECT_NEAR(FunBas->PresionVapor(W, P) / pw, 1.0, 1e-5);
  EXPECT_NEAR(FunBas->Entalpia(t, W), HAshrae(e.t, Wref), 0.002);
  EXPECT_NEAR(FunBas->VolumenEspecifico(t, W, P) / VAshrae(e.t, Wref, e.p), 1.0, 1e-5);
  EXPECT_NEAR(FunBas->HumedadRelativa(t, W, P), e.hr, 0.01);

  const double tdRef = RocioAshrae(pw);
  EXPECT_NEAR(FunBas->TemperaturaRocio(W, P), tdRef, 0.002);
  if (tdRef > 0.0) {
    EXPECT_NEAR(FunBas->TemperaturaRocio(W, P), RocioAjusteAshrae(pw / 1000.0), 0.1);
  }

  const double twRef = BulboHumedoAshrae(e.t, Wref, e.p);
  EXPECT_NEAR(FunBas->TemperaturaBulboHumedo(t, W, P), twRef, 0.002);
  // And back: eq. 33 from the dry and wet bulbs gives the humidity ratio.
  EXPECT_NEAR(FunBas->HumedadAbsolutaDeBulboHumedo(t, static_cast<float>(twRef), P) / Wref, 1.0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Estados, PsicrometriaAshrae,
                         ::testing::Values(Estado{20, 50, 101325}, Estado{30, 40, 101325}, Estado{35, 60, 101325},
                                           Estado{5, 80, 101325}, Estado{25, 50, 89874.6},
                                           Estado{40, 20, 95000}, Estado{12, 95, 101325},
                                           Estado{27, 60, 84556}));

}  // namespace
