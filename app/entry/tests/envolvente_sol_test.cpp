// Sun position and plane irradiance, checked against textbook formulas
// written here independently of the routines.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "app/entry/funbas.h"
#include "app/entry/rutinas/envolvente/sol_interno.h"

namespace {

constexpr double kPi = std::numbers::pi;
double Rad(double g) { return g * kPi / 180.0; }
double Grad(double r) { return r * 180.0 / kPi; }

// Spencer (1971): declination in degrees and equation of time in minutes for
// day n of the year.
double DeclinacionSpencer(int n) {
  const double G = 2.0 * kPi * (n - 1) / 365.0;
  return Grad(0.006918 - 0.399912 * std::cos(G) + 0.070257 * std::sin(G) - 0.006758 * std::cos(2 * G) +
              0.000907 * std::sin(2 * G) - 0.002697 * std::cos(3 * G) + 0.00148 * std::sin(3 * G));
}
double EcuacionTiempoSpencer(int n) {
  const double G = 2.0 * kPi * (n - 1) / 365.0;
  return 229.18 * (0.000075 + 0.001868 * std::cos(G) - 0.032077 * std::sin(G) - 0.014615 * std::cos(2 * G) -
                   0.040849 * std::sin(2 * G));
}
// Cooper (1969).
double DeclinacionCooper(int n) { return 23.45 * std::sin(Rad(360.0 * (284 + n) / 365.0)); }

// Apparent solar time (hours) of a clock time in UTC at a longitude (east positive).
double HoraSolarAparente(double horaUTC, double longitudEste, int n) {
  return horaUTC + longitudEste / 15.0 + EcuacionTiempoSpencer(n) / 60.0;
}

struct PosicionSol {
  double altura;  // degrees above the horizon
  double azimut;  // degrees from south, west positive
};

// Altitude from the spherical cosine rule, azimuth from its two components.
PosicionSol Posicion(double declinacion, double anguloHorario, double latitud) {
  const double d = Rad(declinacion), w = Rad(anguloHorario), p = Rad(latitud);
  const double sa = std::sin(p) * std::sin(d) + std::cos(p) * std::cos(d) * std::cos(w);
  const double az = std::atan2(std::cos(d) * std::sin(w), std::cos(d) * std::cos(w) * std::sin(p) - std::sin(d) * std::cos(p));
  return {Grad(std::asin(sa)), Grad(az)};
}

double DiferenciaAngular(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d < -180.0) d += 360.0;
  return std::fabs(d);
}

}  // namespace

TEST(PosicionSolar, CoincideConAlgoritmoDeTexto) {
  const int dias[] = {15, 80, 172, 228, 266, 355};
  const float latitudes[] = {-33.9f, 0.0f, 28.1f, 36.7f, 40.4f, 43.3f, 60.2f};
  // Half hours are exact in single precision; the hour angle of a half hour
  // is truncated to whole degrees (7.5 stands for -67).
  const float horas[] = {5.5f, 6.0f, 7.5f, 9.0f, 10.5f, 12.0f, 13.5f, 15.0f, 16.5f, 18.0f, 19.5f};
  int comprobados = 0;
  for (int n : dias) {
    const float dec = static_cast<float>(DeclinacionSpencer(n));
    for (float lat : latitudes) {
      for (float h : horas) {
        const PosicionSol ref = Posicion(dec, std::trunc((h - 12.0) * 15.0), lat);
        const float alt = FunBas->AlturaSolar(dec, h, lat);
        if (ref.altura <= 0.0) {
          EXPECT_EQ(alt, 0.0f) << "n=" << n << " lat=" << lat << " h=" << h;
          continue;
        }
        EXPECT_NEAR(alt, ref.altura, 0.5) << "n=" << n << " lat=" << lat << " h=" << h;
        if (ref.altura > 0.5 && ref.altura < 89.0) {
          const float az = FunBas->AzimutSolar(dec, h, lat, alt);
          EXPECT_LT(DiferenciaAngular(az, ref.azimut), 0.5)
              << "n=" << n << " lat=" << lat << " h=" << h << " az=" << az << " ref=" << ref.azimut;
        }
        ++comprobados;
      }
    }
  }
  EXPECT_GT(comprobados, 200);
}

TEST(PosicionSolar, HoraDeRelojConEcuacionDelTiempo) {
  // Madrid (40.4168 N, 3.7038 W), 21 June: solar noon at about 12:15 UTC,
  // where almanacs give a noon altitude of about 73.0 degrees.
  const int n = 172;
  const double lon = -3.7038;
  const float lat = 40.4168f;
  const float dec = static_cast<float>(DeclinacionSpencer(n));
  const float hMediodia = static_cast<float>(HoraSolarAparente(12.25, lon, n));
  EXPECT_NEAR(hMediodia, 12.0, 0.05);
  EXPECT_NEAR(FunBas->AlturaSolar(dec, hMediodia, lat), 73.0, 0.5);
  // Clock times through the day, each turned into apparent solar time; the
  // routine takes the hour angle in whole degrees.
  int comprobados = 0;
  for (double utc = 5.5; utc <= 19.5; utc += 0.5) {
    const double hs = HoraSolarAparente(utc, lon, n);
    const PosicionSol ref = Posicion(dec, std::trunc((hs - 12.0) * 15.0), lat);
    const float alt = FunBas->AlturaSolar(dec, static_cast<float>(hs), lat);
    if (ref.altura <= 0.5) continue;
    EXPECT_NEAR(alt, ref.altura, 0.5) << utc;
    EXPECT_LT(DiferenciaAngular(FunBas->AzimutSolar(dec, static_cast<float>(hs), lat, alt), ref.azimut), 0.5) << utc;
    ++comprobados;
  }
  EXPECT_GT(comprobados, 20);
}

TEST(PosicionSolar, AnguloHorarioTruncadoAGradosEnteros) {
  // Hour 7.5 stands for -67 degrees (not -67.5), hour 16.9 for 73.
  const float dec = 10.0f, lat = 40.0f;
  const PosicionSol a = Posicion(dec, -67.0, lat);
  const PosicionSol b = Posicion(dec, 73.0, lat);
  EXPECT_NEAR(FunBas->AlturaSolar(dec, 7.5f, lat), a.altura, 1e-3);
  EXPECT_NEAR(FunBas->AlturaSolar(dec, 16.9f, lat), b.altura, 1e-3);
  EXPECT_NEAR(FunBas->AzimutSolar(dec, 7.5f, lat, FunBas->AlturaSolar(dec, 7.5f, lat)), a.azimut, 1e-2);
  EXPECT_NEAR(FunBas->AzimutSolar(dec, 16.9f, lat, FunBas->AlturaSolar(dec, 16.9f, lat)), b.azimut, 1e-2);
}

TEST(PosicionSolar, CasosLimite) {
  EXPECT_NEAR(FunBas->AlturaSolar(0.0f, 12.0f, 40.0f), 50.0f, 1e-4);
  EXPECT_EQ(FunBas->AlturaSolar(0.0f, 0.0f, 40.0f), 0.0f);
  // The sun at the zenith: rounding must not turn the altitude into NaN.
  const float cenit = FunBas->AlturaSolar(23.45f, 12.0f, 23.45f);
  EXPECT_FALSE(std::isnan(cenit));
  EXPECT_NEAR(cenit, 90.0f, 0.01);
  EXPECT_EQ(FunBas->AzimutSolar(5.0f, 9.0f, 40.0f, 0.0f), 0.0f);
  EXPECT_EQ(FunBas->AzimutSolar(5.0f, 9.0f, 40.0f, 90.0f), 0.0f);
  EXPECT_EQ(FunBas->AzimutSolar(0.0f, 12.0f, 40.0f, 50.0f), 0.0f);
  // Summer morning at 40 N: the sun rises north of east.
  const float alt = FunBas->AlturaSolar(23.45f, 6.0f, 40.0f);
  ASSERT_GT(alt, 0.0f);
  EXPECT_LT(FunBas->AzimutSolar(23.45f, 6.0f, 40.0f, alt), -90.0f);
  // Noon with the sun north of the observer (tropics in June).
  const float altN = FunBas->AlturaSolar(23.45f, 12.0f, 10.0f);
  EXPECT_NEAR(std::fabs(FunBas->AzimutSolar(23.45f, 12.0f, 10.0f, altN)), 180.0f, 1e-3);
}

TEST(Incidencia, CosenoSimetricoYHorizontal) {
  EXPECT_NEAR(FunBas->CosenoIncidencia(90.0f, 0.0f, 30.0f, 30.0f), 0.75, 1e-5);
  EXPECT_FLOAT_EQ(FunBas->CosenoIncidencia(35.0f, 20.0f, -50.0f, 40.0f),
                  FunBas->CosenoIncidencia(35.0f, -50.0f, 20.0f, 40.0f));
  EXPECT_NEAR(FunBas->CosenoIncidencia(0.0f, 77.0f, -10.0f, 30.0f), 0.5, 1e-5);
  // Not clamped: the sun behind the plane gives a negative cosine.
  EXPECT_LT(FunBas->CosenoIncidencia(90.0f, 0.0f, 180.0f, 20.0f), 0.0f);
}

TEST(Irradiancia, SuperficieInclinadaCalculadaAMano) {
  // South wall, sun 30 degrees west of south at altitude 30: cos(theta) =
  // cos 30 * cos 30 = 0.75; I = 100*0.5 + 800*0.75 + (800*0.5 + 100)*0.1 = 700.
  EXPECT_NEAR(FunBas->RadiacionSuperficieInclinada(90.0f, 0.0f, 30.0f, 60.0f, 800.0f, 100.0f), 700.0f, 0.01);
  // Tilt 30 facing south, same sun: cos(theta) = cos30 sin30 + sin30 cos30 cos30
  // = 0.808013; I = 1.866025*50 + 800*0.808013 + 0.133975*500*0.1 = 746.410.
  EXPECT_NEAR(FunBas->RadiacionSuperficieInclinada(30.0f, 0.0f, 30.0f, 60.0f, 800.0f, 100.0f), 746.410f, 0.01);
  // Horizontal plane: Bn cos(z) + Dh.
  EXPECT_NEAR(FunBas->RadiacionSuperficieInclinada(0.0f, 45.0f, 10.0f, 60.0f, 800.0f, 100.0f), 500.0f, 0.01);
  // North wall with the sun in the south: only diffuse and ground-reflected.
  EXPECT_NEAR(FunBas->RadiacionSuperficieInclinada(90.0f, 180.0f, 0.0f, 60.0f, 800.0f, 100.0f), 100.0f, 0.01);
}

TEST(Irradiancia, SolBajoElHorizonteNoRestaReflejada) {
  // Weather data may keep some beam after sunset; the ground-reflected part
  // never turns negative.
  const float I = FunBas->RadiacionSuperficieInclinada(90.0f, 0.0f, 100.0f, 95.0f, 50.0f, 20.0f);
  EXPECT_NEAR(I, 20.0f * 0.5f + 20.0f * 0.1f, 1e-3);
}

TEST(Irradiancia, ParaVidrio) {
  // Horizontal glazing, altitude 60: incidence 30 degrees, plain beam term.
  const float c30 = std::cos(Rad(30.0));
  EXPECT_NEAR(FunBas->RadiacionSolarVidrio(0.0f, 0.0f, 0.0f, 30.0f, 800.0f, 100.0f), 800.0f * c30 + 0.89f * 100.0f, 0.05);
  // Incidence 39.5 degrees: still the plain beam term.
  const double c395 = std::cos(Rad(39.5));
  EXPECT_NEAR(FunBas->RadiacionSolarVidrio(0.0f, 0.0f, 0.0f, 39.5f, 800.0f, 0.0f), 800.0 * c395, 0.05);
  // Incidence 70 degrees: the angular factor 2.5 c (1 - 0.625 c).
  const double c70 = std::cos(Rad(70.0));
  EXPECT_NEAR(FunBas->RadiacionSolarVidrio(0.0f, 0.0f, 0.0f, 70.0f, 800.0f, 0.0f),
              800.0 * c70 * 2.5 * c70 * (1 - 0.625 * c70), 0.05);
  // The diffuse part is 0.89 times the isotropic one.
  const float iso = FunBas->RadiacionSuperficieInclinada(90.0f, 180.0f, 0.0f, 60.0f, 800.0f, 100.0f);
  EXPECT_NEAR(FunBas->RadiacionSolarVidrio(90.0f, 180.0f, 0.0f, 60.0f, 800.0f, 100.0f), 0.89f * iso, 0.01);
}

TEST(CieloDespejado, BandasDeOzono) {
  EXPECT_EQ(envolvente::FilaOzono(40.0f), 6);
  EXPECT_EQ(envolvente::FilaOzono(45.0f), 6);
  EXPECT_EQ(envolvente::FilaOzono(35.0f), 7);
  EXPECT_EQ(envolvente::FilaOzono(90.0f), 1);
  EXPECT_EQ(envolvente::FilaOzono(-90.0f), 19);
  EXPECT_EQ(envolvente::FilaOzono(0.0f), 10);
  EXPECT_FLOAT_EQ(envolvente::ColumnaOzono(40.0f, 4), 0.34f);
  EXPECT_FLOAT_EQ(envolvente::ColumnaOzono(35.0f, 4), 0.30f);
  // Latitudes and months outside the table use its edges.
  EXPECT_FLOAT_EQ(envolvente::ColumnaOzono(120.0f, 0), 0.33f);
  EXPECT_FLOAT_EQ(envolvente::ColumnaOzono(-120.0f, 13), 0.31f);
}

TEST(CieloDespejado, ValoresPlausibles) {
  // Solar noon in June at 40 N, sea level: a clear-sky global irradiance on
  // the horizontal of about 1000 W/m2.
  const float alt = FunBas->AlturaSolar(23.45f, 12.0f, 40.0f);
  const float hz = FunBas->RadiacionCieloDespejado(172.0f, 6, 12.0f, alt, 0.0f, 0.0f, 0.0f, 40.0f, 0);
  EXPECT_GT(hz, 900.0f);
  EXPECT_LT(hz, 1100.0f);
  // Higher sites get more.
  EXPECT_GT(FunBas->RadiacionCieloDespejado(172.0f, 6, 12.0f, alt, 0.0f, 0.0f, 0.0f, 40.0f, 2000), hz);
  // A south wall at noon in December gets more than in June.
  const float altD = FunBas->AlturaSolar(-23.45f, 12.0f, 40.0f);
  EXPECT_GT(FunBas->RadiacionCieloDespejado(355.0f, 12, 12.0f, altD, 0.0f, 0.0f, 90.0f, 40.0f, 0),
            FunBas->RadiacionCieloDespejado(172.0f, 6, 12.0f, alt, 0.0f, 0.0f, 90.0f, 40.0f, 0));
  // Sun at or below the horizon.
  EXPECT_EQ(FunBas->RadiacionCieloDespejado(172.0f, 6, 4.0f, 0.0f, -120.0f, 0.0f, 90.0f, 40.0f, 0), 0.0f);
  EXPECT_EQ(FunBas->RadiacionCieloDespejado(172.0f, 6, 3.0f, -5.0f, -120.0f, 0.0f, 0.0f, 40.0f, 0), 0.0f);
  // A north wall at noon sees only diffuse and reflected light.
  const float norte = FunBas->RadiacionCieloDespejado(80.0f, 3, 12.0f, 50.0f, 0.0f, 180.0f, 90.0f, 40.0f, 0);
  EXPECT_GT(norte, 0.0f);
  EXPECT_LT(norte, 200.0f);
}

TEST(PosicionSolar, SombraHuecoSigueAlSolDeCooper) {
  // The shading routine works out the sun itself from the day of the year
  // (Cooper's declination) and a whole hour of the day.
  int comprobados = 0;
  for (int n : {20, 100, 172, 250, 340}) {
    for (float lat : {28.5f, 37.4f, 42.8f}) {
      for (int h = 5; h <= 20; ++h) {
        float alt = -1, az = 999, azF = 0;
        std::string sol;
        FunBas->FraccionSombraHueco(h, "S", n, alt, az, azF, sol, lat, 0, 0, 0, 1, 1);
        const PosicionSol ref = Posicion(DeclinacionCooper(n), 15.0 * (h - 12), lat);
        if (ref.altura <= 0.0) {
          EXPECT_EQ(alt, 0.0f);
          EXPECT_EQ(az, 999.0f) << "the azimuth is only written with the sun up";
          continue;
        }
        EXPECT_NEAR(alt, ref.altura, 0.5) << n << " " << lat << " " << h;
        if (ref.altura > 0.5) {
          EXPECT_LT(DiferenciaAngular(az, ref.azimut), 0.5) << n << " " << lat << " " << h;
        }
        ++comprobados;
      }
    }
  }
  EXPECT_GT(comprobados, 100);
}
