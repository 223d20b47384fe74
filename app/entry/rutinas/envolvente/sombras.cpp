// Shading of window openings by the building's own fixed elements: overhang,
// setback, skylight well and louvres.

#include <cmath>

#include "app/entry/rutinas/envolvente/rutinas_envolvente.h"
#include "app/entry/rutinas/envolvente/sol_interno.h"

using namespace envolvente;

float RutinasEnvolvente::AzimutFachada(std::string_view o) {
  if (o == "E") return -90.0f;
  if (o == "SE") return -45.0f;
  if (o == "S") return 0.0f;
  if (o == "SO") return 45.0f;
  if (o == "O") return 90.0f;
  return 180.0f;
}

namespace {

bool SolEnFachada(float azimutSol, float azimutFachada) {
  const float d = std::fabs(azimutSol - azimutFachada);
  return d < 90.0f || d > 270.0f;
}

// Sunlit fraction of an opening with the sun on its facade (R setback, L
// overhang, D distance to the overhang, W width, H height).
float FraccionSoleada(float azimutSol, float azimutFachada, float altura, float R, float L, float D, float W,
                      float H) {
  const double delta = std::fabs(azimutSol - azimutFachada);
  const double tanH = std::fabs(std::tan(kGradoSol * static_cast<float>(delta)));
  const double tanV = std::tan(kGradoSol * altura) / std::cos(kGradoSol * static_cast<float>(delta));
  double hS = R * tanH;
  if (!(hS > 0.0)) hS = 0.0;
  // The longer of the two top shadows: the overhang's or the setback's own top edge.
  const double v = (L * tanV > D) ? (static_cast<double>(L) + R) * tanV : D + R * tanV;
  double vS = v - D;
  if (!(vS > 0.0)) vS = 0.0;
  double w = W - hS;
  double h = H - vS;
  if (!(w > 0.0)) w = 0.0;
  if (!(h > 0.0)) h = 0.0;
  const double s = (h * w) / (static_cast<double>(H) * W);
  if (!(s > 0.0) || !std::isfinite(s)) return 0.0f;
  return static_cast<float>(s);
}

}  // namespace

float RutinasEnvolvente::FraccionSombraHueco(int hora, std::string_view orientacion, int dia, float& alturaSolar,
                                             float& azimutSolar, float& azimutFachada, std::string& soleado,
                                             float latitud, float R, float L, float D, float W, float H) const {
  soleado = "No";
  const float aw = AzimutFachada(orientacion);
  azimutFachada = aw;
  const float declinacion =
      23.45f * std::sin(kGradoSol * static_cast<float>(360 * (284 + dia)) / 365.25f);
  const float omega = static_cast<float>(15 * (hora - 12));
  const float alfa = AlturaSolarGrados(declinacion, omega, latitud);
  alturaSolar = alfa;
  if (alfa <= 0.0f) return 1.0f;
  const float A = AzimutSolarGrados(declinacion, omega, latitud, alfa);
  azimutSolar = A;
  if (!SolEnFachada(A, aw)) return 1.0f;
  soleado = "Si";
  return 1.0f - FraccionSoleada(A, aw, alfa, R, L, D, W, H);
}

float RutinasEnvolvente::FraccionSoleadaHueco(float azimutSol, float anguloCenital, std::string_view orientacion,
                                              float R, float L, float D, float W, float H) const {
  const float alfa = 90.0f - anguloCenital;
  if (!(alfa > 0.0f)) return 0.0f;
  const float aw = AzimutFachada(orientacion);
  if (!SolEnFachada(azimutSol, aw)) return 0.0f;
  return FraccionSoleada(azimutSol, aw, alfa, R, L, D, W, H);
}

namespace {

enum Grupo { kSur = 0, kSurEsteOeste = 1, kEsteOeste = 2, kSinTabla = -1 };

Grupo GrupoOrientacion(std::string_view o) {
  if (o == "S") return kSur;
  if (o == "SE" || o == "SO") return kSurEsteOeste;
  if (o == "E" || o == "O") return kEsteOeste;
  return kSinTabla;
}

// Band of a ratio among ascending limits, each band closed at the top.
int Banda(long double r, std::initializer_list<long double> limites) {
  int i = 0;
  for (long double l : limites) {
    if (r <= l) return i;
    ++i;
  }
  return i;
}

constexpr float kAlero[3][4][3] = {
    {{0.82f, 0.87f, 0.93f}, {0.50f, 0.64f, 0.82f}, {0.28f, 0.39f, 0.60f}, {0.16f, 0.22f, 0.39f}},
    {{0.92f, 0.96f, 0.99f}, {0.77f, 0.86f, 0.96f}, {0.55f, 0.70f, 0.89f}, {0.22f, 0.43f, 0.75f}},
    {{0.90f, 0.94f, 0.98f}, {0.71f, 0.82f, 0.93f}, {0.43f, 0.60f, 0.84f}, {0.16f, 0.27f, 0.65f}},
};

constexpr float kRetranqueo[3][4][4] = {
    {{0.82f, 0.74f, 0.62f, 0.39f}, {0.76f, 0.67f, 0.56f, 0.35f}, {0.56f, 0.51f, 0.39f, 0.27f},
     {0.35f, 0.32f, 0.27f, 0.17f}},
    {{0.91f, 0.87f, 0.81f, 0.65f}, {0.86f, 0.82f, 0.76f, 0.61f}, {0.71f, 0.68f, 0.61f, 0.51f},
     {0.53f, 0.51f, 0.48f, 0.39f}},
    {{0.86f, 0.81f, 0.72f, 0.51f}, {0.79f, 0.74f, 0.66f, 0.47f}, {0.59f, 0.56f, 0.47f, 0.36f},
     {0.38f, 0.36f, 0.32f, 0.23f}},
};

constexpr float kLucernario[6][6] = {
    {0.42f, 0.43f, 0.43f, 0.43f, 0.44f, 0.44f}, {0.43f, 0.46f, 0.48f, 0.50f, 0.51f, 0.52f},
    {0.43f, 0.48f, 0.52f, 0.55f, 0.58f, 0.59f}, {0.43f, 0.50f, 0.55f, 0.60f, 0.66f, 0.68f},
    {0.44f, 0.51f, 0.58f, 0.66f, 0.75f, 0.79f}, {0.44f, 0.52f, 0.59f, 0.68f, 0.79f, 0.85f},
};

// Louvre factors by element index 1 to 22, columns S, SE, SO, E, O.
constexpr float kLamas[23][5] = {
    {1, 1, 1, 1, 1},
    {0.49f, 0.54f, 0.54f, 0.57f, 0.57f}, {0.42f, 0.44f, 0.44f, 0.45f, 0.45f}, {0.26f, 0.26f, 0.26f, 0.27f, 0.27f},
    {0.37f, 0.46f, 0.38f, 0.39f, 0.44f}, {0.44f, 0.53f, 0.44f, 0.47f, 0.52f}, {0.49f, 0.56f, 0.50f, 0.54f, 0.58f},
    {0.53f, 0.56f, 0.56f, 0.63f, 0.63f}, {0.47f, 0.47f, 0.53f, 0.55f, 0.50f}, {0.41f, 0.40f, 0.48f, 0.45f, 0.41f},
    {0.32f, 0.30f, 0.38f, 0.32f, 0.29f}, {0.02f, 0.02f, 0.02f, 0.04f, 0.04f}, {0.05f, 0.05f, 0.05f, 0.08f, 0.08f},
    {0.22f, 0.22f, 0.22f, 0.28f, 0.28f}, {0.22f, 0.22f, 0.22f, 0.24f, 0.24f}, {0.25f, 0.25f, 0.25f, 0.28f, 0.28f},
    {0.42f, 0.42f, 0.42f, 0.48f, 0.48f}, {0.43f, 0.61f, 0.61f, 0.67f, 0.67f}, {0.20f, 0.30f, 0.30f, 0.40f, 0.40f},
    {0.14f, 0.22f, 0.22f, 0.28f, 0.28f}, {0.63f, 0.81f, 0.81f, 0.87f, 0.87f}, {0.40f, 0.50f, 0.50f, 0.60f, 0.60f},
    {0.34f, 0.42f, 0.42f, 0.48f, 0.48f},
};

// Band limits given as double constants; the others are exact.
constexpr long double k005 = 0.05;
constexpr long double k01 = 0.1;
constexpr long double k02 = 0.2;

}  // namespace

float RutinasEnvolvente::FactorSombraAlero(float L, float D, float H, std::string_view orientacion) const {
  if (L == 0.0f || H == 0.0f) return 1.0f;
  const Grupo g = GrupoOrientacion(orientacion);
  if (g == kSinTabla) return 1.0f;
  const long double lh = static_cast<long double>(L) / H;
  if (!(lh > k02)) return 1.0f;
  const long double dh = static_cast<long double>(D) / H;
  const int fila = Banda(lh, {0.5L, 1.0L, 2.0L});
  const int col = Banda(dh, {k02, 0.5L});
  return kAlero[g][fila][col];
}

float RutinasEnvolvente::FactorSombraRetranqueo(float R, float W, float H, std::string_view orientacion) const {
  if (R == 0.0f || H == 0.0f || W == 0.0f) return 1.0f;
  const Grupo g = GrupoOrientacion(orientacion);
  if (g == kSinTabla) return 1.0f;
  const long double rw = static_cast<long double>(R) / W;
  const long double rh = static_cast<long double>(R) / H;
  if (!(rw > k005) || !(rh > k005)) return 1.0f;
  const int fila = Banda(rh, {k01, k02, 0.5L});
  const int col = Banda(rw, {k01, k02, 0.5L});
  return kRetranqueo[g][fila][col];
}

float RutinasEnvolvente::FactorSombraLucernario(float X, float Y, float Z) const {
  if (Z == 0.0f) return 1.0f;
  const long double xz = static_cast<long double>(X) / Z;
  const long double yz = static_cast<long double>(Y) / Z;
  const int fila = Banda(xz, {k01, 0.5L, 1.0L, 2.0L, 5.0L});
  const int col = Banda(yz, {k01, 0.5L, 1.0L, 2.0L, 5.0L});
  return kLucernario[fila][col];
}

float RutinasEnvolvente::FactorSombraProteccion(int indice, std::string_view o) const {
  if (indice < 1 || indice > 22) return 1.0f;
  int col;
  if (o == "S") col = 0;
  else if (o == "SE") col = 1;
  else if (o == "SO") col = 2;
  else if (o == "E") col = 3;
  else if (o == "O") col = 4;
  else return 1.0f;
  return kLamas[indice][col];
}
