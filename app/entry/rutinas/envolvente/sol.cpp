// Sun position and irradiance on planes.

#include <algorithm>
#include <cmath>

#include "app/entry/rutinas/envolvente/rutinas_envolvente.h"
#include "app/entry/rutinas/envolvente/sol_interno.h"

namespace envolvente {

float AnguloHorarioTruncado(float horaSolar) {
  return std::trunc((horaSolar - 12.0f) * 15.0f);
}

double AcosSeguro(double c) {
  if (std::isnan(c)) return std::acos(0.0);
  return std::acos(std::clamp(c, -1.0, 1.0));
}

float AlturaSolarGrados(float declinacion, float anguloHorario, float latitud) {
  const double d = declinacion * kGradoSol;
  const double p = latitud * kGradoSol;
  const double w = anguloHorario * kGradoSol;
  const double c = std::sin(d) * std::sin(p) + std::cos(d) * std::cos(p) * std::cos(w);
  const float cenit = static_cast<float>(AcosSeguro(c) / kGradoSol);
  const float alfa = 90.0f - cenit;
  if (!(alfa > 0.0f) || alfa > 90.0f) return 0.0f;
  return alfa;
}

float AzimutSolarGrados(float declinacion, float anguloHorario, float latitud, float altura) {
  if (altura == 0.0f || altura == 90.0f) return 0.0f;
  const double d = declinacion * kGradoSol;
  const double p = latitud * kGradoSol;
  const double w = anguloHorario * kGradoSol;
  const double a = altura * kGradoSol;
  const double cosAlt = std::cos(a);
  double x = std::sin(w) * std::cos(d) / cosAlt;
  if (std::fabs(x) > 1.0) x = x / std::fabs(x);
  // The cosine of the azimuth; only its sign is used (north of the east-west line when negative).
  const double v = (std::sin(p) * std::sin(a) - std::sin(d)) / (cosAlt * std::cos(p));
  float A = static_cast<float>(std::asin(x) / kGradoSol);
  if (A <= 0.0f && v < 0.0) A = -(180.0f + A);
  if (A >= 0.0f && v < 0.0) A = 180.0f - A;
  if (!std::isfinite(A)) return 0.0f;
  return A;
}

}  // namespace envolvente

using namespace envolvente;

float RutinasEnvolvente::AlturaSolar(float declinacion, float horaSolar, float latitud) const {
  return AlturaSolarGrados(declinacion, AnguloHorarioTruncado(horaSolar), latitud);
}

float RutinasEnvolvente::AzimutSolar(float declinacion, float horaSolar, float latitud, float alturaSolar) const {
  return AzimutSolarGrados(declinacion, AnguloHorarioTruncado(horaSolar), latitud, alturaSolar);
}

float RutinasEnvolvente::CosenoIncidencia(float inclinacion, float azimut1, float azimut2, float alturaSolar) const {
  const double b = inclinacion * kGradoIncidencia;
  const double g1 = azimut1 * kGradoIncidencia;
  const double g2 = azimut2 * kGradoIncidencia;
  const double a = alturaSolar * kGradoIncidencia;
  const double t1 = std::sin(b) * std::sin(g1) * std::cos(a) * std::sin(g2);
  const double t2 = std::sin(b) * std::cos(g1) * std::cos(a) * std::cos(g2);
  const double t3 = std::cos(b) * std::sin(a);
  return static_cast<float>(t1 + t2 + t3);
}

namespace {

// Cosine of incidence of the beam, 0 when the sun is behind the plane.
double CosenoHaciaPlano(const RutinasEnvolvente& r, float inclinacion, float azimutPlano, float azimutSol,
                        float anguloCenital) {
  const double c = r.CosenoIncidencia(inclinacion, azimutPlano, azimutSol, 90.0f - anguloCenital);
  if (!(c > 0.0)) return 0.0;
  return std::min(c, 1.0);
}

// Diffuse sky plus ground-reflected part (isotropic sky, ground reflectance
// 0.2). The beam on the horizontal is never taken below 0: with the sun under
// the horizon the weather data may still carry some direct irradiance.
double DifusaYReflejada(float inclinacion, float anguloCenital, float Bn, float Dh) {
  const double cb = std::cos(inclinacion * kGradoIncidencia);
  const double directaHorizontal = std::max(0.0, static_cast<double>(Bn) * std::cos(anguloCenital * kGradoIncidencia));
  return (1.0 + cb) * Dh * 0.5 + (1.0 - cb) * (directaHorizontal + Dh) * 0.2 * 0.5;
}

float Finito(double v) {
  return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
}

}  // namespace

float RutinasEnvolvente::RadiacionSuperficieInclinada(float inclinacion, float azimutPlano, float azimutSol,
                                                      float anguloCenital, float Bn, float Dh) const {
  const double c = CosenoHaciaPlano(*this, inclinacion, azimutPlano, azimutSol, anguloCenital);
  return Finito(Bn * c + DifusaYReflejada(inclinacion, anguloCenital, Bn, Dh));
}

float RutinasEnvolvente::RadiacionSolarVidrio(float inclinacion, float azimutPlano, float azimutSol,
                                              float anguloCenital, float Bn, float Dh) const {
  const double c = CosenoHaciaPlano(*this, inclinacion, azimutPlano, azimutSol, anguloCenital);
  const double theta = AcosSeguro(c) / kGradoIncidencia;
  // Above 40 degrees of incidence the glass transmits less; the factor is about 1 at 40.
  const double directa = theta > 40.0 ? Bn * c * 2.5 * c * (1.0 - 0.625 * c) : Bn * c;
  return Finito(directa + 0.89 * DifusaYReflejada(inclinacion, anguloCenital, Bn, Dh));
}

namespace {

// Ozone column (atm-cm) by latitude band (row 1: up to 90 N ... row 19: down
// to 90 S; each band includes its northern edge) and month 1 to 12.
constexpr float kOzono[20][13] = {
    {0},
    {0, 0.33f, 0.39f, 0.46f, 0.42f, 0.39f, 0.34f, 0.32f, 0.30f, 0.27f, 0.26f, 0.28f, 0.30f},
    {0, 0.34f, 0.40f, 0.46f, 0.43f, 0.40f, 0.36f, 0.33f, 0.30f, 0.28f, 0.27f, 0.29f, 0.31f},
    {0, 0.34f, 0.40f, 0.45f, 0.42f, 0.40f, 0.36f, 0.34f, 0.31f, 0.29f, 0.28f, 0.29f, 0.31f},
    {0, 0.33f, 0.39f, 0.42f, 0.40f, 0.39f, 0.36f, 0.34f, 0.32f, 0.30f, 0.28f, 0.30f, 0.31f},
    {0, 0.32f, 0.36f, 0.38f, 0.38f, 0.37f, 0.35f, 0.33f, 0.31f, 0.30f, 0.28f, 0.29f, 0.30f},
    {0, 0.30f, 0.32f, 0.33f, 0.34f, 0.34f, 0.33f, 0.31f, 0.30f, 0.28f, 0.27f, 0.28f, 0.29f},
    {0, 0.27f, 0.28f, 0.29f, 0.30f, 0.30f, 0.30f, 0.29f, 0.28f, 0.27f, 0.26f, 0.26f, 0.27f},
    {0, 0.24f, 0.26f, 0.26f, 0.27f, 0.28f, 0.27f, 0.26f, 0.26f, 0.26f, 0.25f, 0.25f, 0.25f},
    {0, 0.23f, 0.24f, 0.24f, 0.25f, 0.26f, 0.25f, 0.25f, 0.24f, 0.24f, 0.23f, 0.23f, 0.23f},
    {0, 0.22f, 0.22f, 0.23f, 0.23f, 0.24f, 0.24f, 0.24f, 0.23f, 0.23f, 0.22f, 0.22f, 0.22f},
    {0, 0.23f, 0.24f, 0.24f, 0.24f, 0.24f, 0.24f, 0.24f, 0.24f, 0.24f, 0.24f, 0.24f, 0.23f},
    {0, 0.24f, 0.25f, 0.24f, 0.25f, 0.25f, 0.25f, 0.25f, 0.26f, 0.26f, 0.26f, 0.26f, 0.25f},
    {0, 0.27f, 0.28f, 0.26f, 0.27f, 0.28f, 0.28f, 0.29f, 0.31f, 0.32f, 0.32f, 0.29f, 0.29f},
    {0, 0.30f, 0.29f, 0.28f, 0.29f, 0.31f, 0.33f, 0.35f, 0.37f, 0.38f, 0.37f, 0.34f, 0.32f},
    {0, 0.31f, 0.30f, 0.29f, 0.30f, 0.32f, 0.36f, 0.39f, 0.40f, 0.40f, 0.39f, 0.37f, 0.35f},
    {0, 0.32f, 0.31f, 0.30f, 0.30f, 0.33f, 0.38f, 0.41f, 0.42f, 0.42f, 0.40f, 0.39f, 0.35f},
    {0, 0.32f, 0.31f, 0.31f, 0.29f, 0.34f, 0.39f, 0.43f, 0.45f, 0.43f, 0.40f, 0.38f, 0.34f},
    {0, 0.31f, 0.31f, 0.31f, 0.28f, 0.35f, 0.40f, 0.44f, 0.46f, 0.42f, 0.38f, 0.36f, 0.32f},
    {0, 0.31f, 0.30f, 0.30f, 0.27f, 0.34f, 0.38f, 0.43f, 0.45f, 0.41f, 0.37f, 0.34f, 0.31f},
};

}  // namespace

namespace envolvente {

int FilaOzono(float latitud) {
  const float f = std::fabs(latitud - 105.0f) * 0.1f;
  if (!(f >= 1.0f)) return 1;
  if (f >= 19.0f) return 19;
  return static_cast<int>(std::floor(f));
}

float ColumnaOzono(float latitud, int mes) {
  return kOzono[FilaOzono(latitud)][std::clamp(mes, 1, 12)];
}

}  // namespace envolvente

float RutinasEnvolvente::RadiacionCieloDespejado(float dia, int mes, float /*horaSolar*/,
                                                 float alturaSolar, float azimutSol, float azimutPlano,
                                                 float inclinacion, float latitud, int altitud) const {
  constexpr float kPi = 3.1415925f;
  constexpr float kRad = kPi / 180.0f;
  constexpr double kConstanteSolar = 1367.0;
  constexpr float kAlfaAngstrom = 1.3f;
  constexpr float kBetaAngstrom = 0.1f;
  constexpr float kAguaPrecipitable = 0.04f;

  const double e0 = 1.0 + 0.033 * std::cos(360.0f * dia / 365.0f * kRad);
  const float Z = 90.0f - alturaSolar;
  double Id = 0.0;
  double Dd = 0.0;
  if (Z < 90.0f) {
    const float cosZ = std::cos(Z * kRad);
    const float M = 1.0f / (cosZ + 0.15f * std::pow(93.885f - Z, -1.253f));
    const float Mp = M * std::exp(-0.0001184f * static_cast<float>(altitud));
    const float TR = std::exp(-0.0903f * std::pow(Mp, 0.84f) * (1.0f + Mp - std::pow(Mp, 1.01f)));
    const float Xo = ColumnaOzono(latitud, mes) * M;
    const float TO = 1.0f - 0.1611f * Xo * std::pow(1.0f + 139.48f * Xo, -0.3035f) -
                     0.002715f * Xo / (1.0f + 0.044f * Xo + 0.0003f * Xo * Xo);
    const float TUM = std::exp(-0.0127f * std::pow(Mp, 0.26f));
    const float Xw = kAguaPrecipitable * M;
    const float TW = 1.0f - 2.4959f * Xw / (std::pow(1.0f + 79.034f * Xw, 0.6828f) + 6.385f * Xw);
    const float TA = (1.003f - 0.125f * kAlfaAngstrom) * std::exp(-kBetaAngstrom * Mp * (1.089f * kAlfaAngstrom + 0.5123f)) +
                     (0.12445f * kAlfaAngstrom - 0.0162f);
    const float TAA = 1.0f - 0.1f * (1.0f - Mp + std::pow(Mp, 1.06f)) * (1.0f - TA);
    const float TAS = TA / TAA;
    const float rhoCielo = 0.0685f + 0.16f * (1.0f - TAS);
    const double comun = 0.79 * kConstanteSolar * e0 * cosZ * TO * TUM * TW * TAA / (1.0f - Mp + std::pow(Mp, 1.02f));
    const double Idr = comun * 0.5 * (1.0f - TR);
    const double Ida = comun * 0.84 * (1.0f - TAS);
    Id = 0.9751 * e0 * kConstanteSolar * TR * TO * TUM * TW * TA;
    const double Im = (Id * cosZ + Idr + Ida) * 0.2 * rhoCielo / (1.0 - 0.2 * rhoCielo);
    Dd = Idr + Ida + Im;
  }

  const double t = inclinacion * kGradoSol;
  double cTheta = 0.0;
  if (alturaSolar != 0.0f) {
    const double a = alturaSolar * kGradoSol;
    const double c = std::cos(t) * std::sin(a) + std::sin(t) * std::cos(a) * std::cos((azimutSol - azimutPlano) * kGradoSol);
    const double theta = AcosSeguro(c) / kGradoSol;
    cTheta = theta > 90.0 ? 0.0 : std::cos(theta * kGradoSol);
  }
  const double cosZ = std::cos((90.0f - alturaSolar) * kGradoSol);
  const double r = Id * cTheta + (1.0 + std::cos(t)) * Dd * 0.5 + (Id * cosZ + Dd) * (1.0 - std::cos(t)) * 0.2 * 0.5;
  return Finito(r);
}
