// Heat transfer coefficients of elements against the ground (ISO 13370): a
// steady-state coefficient and the internal and external periodic
// coefficients of the annual cycle, in W/K.

#include <cmath>

#include "app/entry/rutinas/envolvente/rutinas_envolvente.h"

namespace {

constexpr double kLambda = 2.0;         // ground conductivity, W/mK
constexpr double kRhoC = 2.0e6;         // ground volumetric heat capacity, J/m3K
constexpr double kPeriodo = 1e7 * 3.15; // annual cycle, s
constexpr double kPi = 3.1416;
constexpr double kRsi = 0.17;
constexpr double kRse = 0.04;
constexpr double kEspesorMuro = 0.3;    // wall thickness w of the floor formulas, m

double Penetracion() { return std::sqrt(kPeriodo * kLambda / (kPi * kRhoC)); }

// Equivalent thickness of a floor of transmittance U (surface resistances included).
double EspesorSuelo(double U) {
  double Rf = 1.0 / U - kRsi;
  if (Rf < 0.0) Rf = 0.0;
  return kEspesorMuro + kLambda * (kRsi + Rf + kRse);
}

// Equivalent thickness of a basement wall.
double EspesorMuro(double U) {
  double Rw = 1.0 / U - 0.1;
  if (Rw < 0.0) Rw = 0.0;
  return kLambda * (kRsi + Rw + kRse);
}

// Characteristic dimension of a floor; a perimeter not given is that of a square.
double DimensionCaracteristica(double A, double P) {
  if (!(P > 0.0)) P = 4.0 * std::sqrt(A);
  return 2.0 * A / P;
}

double PerimetroOCuadrado(double A, double P) { return P > 0.0 ? P : 4.0 * std::sqrt(A); }

// Steady-state coefficient per m2 of a floor of characteristic dimension B
// and equivalent thickness d.
double USueloBase(double B, double d) {
  if (d < B) return 2.0 * kLambda / (kPi * B + d) * std::log(kPi * B / d + 1.0);
  return kLambda / (0.457 * B + d);
}

// Thickness added by edge insulation of width D and resistance Ra.
double EspesorAislamientoBorde(float Ra) {
  double r = Ra - 0.1 / kLambda;
  if (r < 0.0) r = 0.0;
  return r * kLambda;
}

double AnchoBorde(float D) { return D > 0.0f ? D : 0.1; }

float Resultado(double h) { return std::isfinite(h) ? static_cast<float>(h) : 0.0f; }

bool TipoConocido(std::string_view t) { return t == "Continuo" || t == "SinAislamiento" || t == "Periferico"; }

// The routines give 0 for a construction or an area that is not positive.
bool SinDatos(float U, float A) { return !(U > 0.0f) || !(A > 0.0f); }

// Depth of a basement wall; none given counts as 1 m.
double Profundidad(float z) { return z > 0.0f ? z : 1.0; }

}  // namespace

float RutinasEnvolvente::HSueloEstacionario(float U, float A, float P, float z, float D, float Ra,
                                            std::string_view tipo) const {
  if (SinDatos(U, A)) return 0.0f;
  const double dt = EspesorSuelo(U);
  const double B = DimensionCaracteristica(A, P);
  if (z > 0.5f) {
    const double dz = dt + 0.5 * z;
    return Resultado(A * USueloBase(B, dz));
  }
  double h = A * USueloBase(B, dt);
  if (tipo == "Periferico") {
    const double ancho = AnchoBorde(D);
    const double dp = EspesorAislamientoBorde(Ra);
    const double dpsi =
        -(kLambda / kPi) * (std::log(2.0 * ancho / dt + 1.0) - std::log(2.0 * ancho / (dt + dp) + 1.0));
    h += PerimetroOCuadrado(A, P) * dpsi;
  }
  return Resultado(h);
}

float RutinasEnvolvente::HSueloPeriodicoInterior(float U, float A, float /*P*/, float z, float /*D*/, float /*Ra*/,
                                                 std::string_view tipo) const {
  if (SinDatos(U, A)) return 0.0f;
  if (!(z > 0.5f) && !TipoConocido(tipo)) return 0.0f;
  const double dt = EspesorSuelo(U);
  const double delta = Penetracion();
  const double q = 1.0 + delta / dt;
  return Resultado(A * (kLambda / dt) * std::sqrt(2.0 / (q * q + 1.0)));
}

float RutinasEnvolvente::HSueloPeriodicoExterior(float U, float A, float P, float z, float D, float Ra,
                                                 std::string_view tipo) const {
  if (SinDatos(U, A)) return 0.0f;
  const double dt = EspesorSuelo(U);
  const double delta = Penetracion();
  const double per = PerimetroOCuadrado(A, P);
  const double base = 0.37 * per * kLambda;
  if (z > 0.5f) return Resultado(base * std::log(delta / dt + 1.0) * std::exp(-z / delta));
  if (tipo == "Continuo" || tipo == "SinAislamiento") return Resultado(base * std::log(delta / dt + 1.0));
  if (tipo == "Periferico") {
    const double dp = EspesorAislamientoBorde(Ra);
    const double e = std::exp(-2.0 * AnchoBorde(D) / delta);
    return Resultado(base * ((1.0 - e) * std::log(delta / (dt + dp) + 1.0) + e * std::log(delta / dt + 1.0)));
  }
  return 0.0f;
}

float RutinasEnvolvente::HMuroSotanoEstacionario(float U, float A, float z, float x) const {
  if (SinDatos(U, A)) return 0.0f;
  const double dw = EspesorMuro(U);
  const double p = Profundidad(z);
  const double area = (1.0 - x) * A;
  return Resultado(area * (2.0 * kLambda / (kPi * p)) * (1.0 + 0.5 * dw / (dw + p)) * std::log(p / dw + 1.0));
}

float RutinasEnvolvente::HMuroSotanoPeriodicoInterior(float U, float A, float x) const {
  if (SinDatos(U, A)) return 0.0f;
  const double dw = EspesorMuro(U);
  const double q = 1.0 + Penetracion() / dw;
  return Resultado((1.0 - x) * A * (kLambda / dw) * std::sqrt(2.0 / (q * q + 1.0)));
}

float RutinasEnvolvente::HMuroSotanoPeriodicoExterior(float U, float A, float z, float x) const {
  if (SinDatos(U, A)) return 0.0f;
  const double dw = EspesorMuro(U);
  const double p = Profundidad(z);
  const double delta = Penetracion();
  // (1 - x) A / z stands for the wall's perimeter.
  return Resultado(2.0 * 0.37 * kLambda * ((1.0 - x) * A / p) * std::log(delta / dw + 1.0) *
                   (1.0 - std::exp(-p / delta)));
}

namespace {

// Crawl-space ground under a floor of area A taken as a square: fixed
// equivalent thickness with a floor resistance of 1 m2K/W and w = 1 m.
constexpr double kEspesorVacio = 1.0 + kLambda * (kRsi + 1.0 + kRse);

double UTerrenoVacio(double A) {
  const double B = DimensionCaracteristica(A, 0.0);
  return 2.0 * kLambda / (kPi * B + kEspesorVacio) * std::log(kPi * B / kEspesorVacio + 1.0);
}

}  // namespace

float RutinasEnvolvente::HTerrenoEstacionario(float a, float A) const {
  if (SinDatos(a, A)) return 0.0f;
  return Resultado(A / (1.0 / (UTerrenoVacio(A) + 0.5) + 1.0 / a));
}

float RutinasEnvolvente::HTerrenoPeriodicoInterior(float a, float A) const {
  if (SinDatos(a, A)) return 0.0f;
  return Resultado(A / (1.0 / (kLambda / Penetracion() + 0.5) + 1.0 / a));
}

float RutinasEnvolvente::HTerrenoPeriodicoExterior(float a, float A) const {
  if (SinDatos(a, A)) return 0.0f;
  const double P = 4.0 * std::sqrt(static_cast<double>(A));
  const double delta = Penetracion();
  return Resultado(a * (0.37 * P * kLambda * std::log(delta / kEspesorVacio + 1.0) + 0.5 * A) /
                   (kLambda / delta + 0.5 + a));
}
