// Moist-air properties (ASHRAE Fundamentals relations, Hyland–Wexler
// saturation pressure). Intermediate work is done in long double; every named
// value is stored in single precision.

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/entry/rutinas/basicas/rutinas_basicas.h"

namespace {

constexpr long double kRelacionMolar = 0.62194533L;  // 18.015268 / 28.966
constexpr long double kRAire = 287.0425L;            // 8314.472 / 28.966, J/kg K
constexpr long double kCpAire = 1.006L;
constexpr long double kCpVapor = 1.86L;
constexpr long double kCalorLatente = 2501.0L;
constexpr long double kCpAgua = 4.186L;
constexpr long double kKelvin = 273.15L;
const long double kCpAguaMenosVapor = kCpAgua - kCpVapor;  // 2.326

// Bisections converge in a few dozen halvings; the cap only stops a search
// fed with values outside the physical range (NaN, infinities).
constexpr int kMaxIteraciones = 200;

bool Finito(long double x) { return std::isfinite(x); }

// Places of the table of wet-bulb temperatures already worked out: 2^16.
constexpr int kBitsHalladas = 16;

}  // namespace

double RutinasBasicas::PresionSaturacion(double T) {
  const long double tk = static_cast<long double>(T) + kKelvin;
  long double c1, c2, c3, c4, c5, c6, c7;
  if (T >= -0.0606) {  // over water
    c1 = -5800.2206L, c2 = 1.3914993L, c3 = -0.048640239L, c4 = 4.1764768e-5L, c5 = -1.4452093e-8L, c6 = 0.0L,
    c7 = 6.5459673L;
  } else {  // over ice
    c1 = -5674.5359L, c2 = 6.3925247L, c3 = -9.677843e-3L, c4 = 6.2215701e-7L, c5 = 2.0747825e-9L,
    c6 = -9.484024e-13L, c7 = 4.1635019L;
  }
  const long double lnp =
      c1 / tk + c2 + c3 * tk + c4 * tk * tk + c5 * tk * tk * tk + c6 * tk * tk * tk * tk + c7 * std::log(tk);
  return static_cast<double>(std::exp(lnp));
}

float RutinasBasicas::HumedadAbsolutaDePresionVapor(float pv, float P) {
  return static_cast<float>(kRelacionMolar * pv / (static_cast<long double>(P) - pv));
}

float RutinasBasicas::HumedadAbsoluta(float T, float HR, float P) {
  const float pws = static_cast<float>(PresionSaturacion(T));
  const float pv = static_cast<float>(static_cast<long double>(HR) * pws * 0.01L);
  return HumedadAbsolutaDePresionVapor(pv, P);
}

float RutinasBasicas::HumedadAbsolutaSaturacion(float T, float P) {
  return HumedadAbsolutaDePresionVapor(static_cast<float>(PresionSaturacion(T)), P);
}

float RutinasBasicas::PresionVapor(float W, float P) {
  return static_cast<float>(static_cast<long double>(W) * P / (kRelacionMolar + W));
}

float RutinasBasicas::TemperaturaRocio(float W, float P) {
  if (W == 0.0f) return -60.0f;
  const float pv = PresionVapor(W, P);
  if (!(pv > 1.0f)) return -60.0f;
  const long double l = std::log10(static_cast<long double>(pv));
  const float t0 = static_cast<float>((35.85L * l - 2148.496L) / (l - 10.2858L) - kKelvin);
  if (!Finito(t0)) return -60.0f;  // an infinite vapour pressure
  float lo = t0 - 3.0f, hi = t0 + 3.0f, mid = t0;
  for (int i = 0; i < kMaxIteraciones; ++i) {
    mid = (lo + hi) / 2.0f;
    const double ps = PresionSaturacion(mid);
    if (ps >= pv)
      hi = mid;
    else
      lo = mid;
    if (std::fabs(hi - lo) <= 0.001f) break;
  }
  return mid;
}

float RutinasBasicas::EcuacionBulboHumedo(float t, float W, float Wsat) {
  const long double w = W, ws = Wsat;
  return static_cast<float>(((kCpAire + kCpVapor * w) * t + kCalorLatente * (w - ws)) /
                            (kCpAire + kCpAgua * w - kCpAguaMenosVapor * ws));
}

float RutinasBasicas::TemperaturaBulboHumedo(float t, float W, float P) {
  // A computation that runs into an undefined value gives the dry bulb back.
  auto calcular = [this](float t, float W, float P) {
    const float tdp = TemperaturaRocio(W, P);
    if (!Finito(tdp)) return t;
    float hi = t, lo = tdp;
    float mid = (t + tdp) / 2.0f;
    if (t < tdp) return mid;
    for (int i = 0; i < kMaxIteraciones; ++i) {
      const float ws = HumedadAbsolutaSaturacion(mid, P);
      const float tbh = EcuacionBulboHumedo(t, W, ws);
      if (!Finito(ws) || !Finito(tbh)) return t;
      if (tbh > mid)
        lo = mid;
      else
        hi = mid;
      mid = (hi + lo) / 2.0f;
      if (std::fabs(lo - hi) <= 0.001f) break;
    }
    return Finito(mid) ? mid : t;
  };
  // The same air comes back again and again (the hours of every variant of a
  // project and of the study's cases): the figures worked out are kept by
  // their exact inputs, each in its place of a table of fixed size.
  struct Hallada {
    std::uint32_t t = 0, W = 0, P = 0;
    float tbh = 0;
    bool usada = false;
  };
  thread_local std::vector<Hallada> halladas(std::size_t{1} << kBitsHalladas);
  const std::uint32_t bt = std::bit_cast<std::uint32_t>(t), bw = std::bit_cast<std::uint32_t>(W),
                      bp = std::bit_cast<std::uint32_t>(P);
  const std::uint32_t mezcla = bt * 0x9E3779B1u ^ (bw * 0x85EBCA77u + (bw >> 15)) ^ bp * 0xC2B2AE3Du;
  Hallada& h = halladas[mezcla >> (32 - kBitsHalladas)];
  if (h.usada && h.t == bt && h.W == bw && h.P == bp) return h.tbh;
  const float r = calcular(t, W, P);
  h = {bt, bw, bp, r, true};
  return r;
}

float RutinasBasicas::HumedadAbsolutaPsicrometrica(float t, float tbh, float Wsat) {
  const long double a = t, b = tbh;
  return static_cast<float>(((b - a) * kCpAire + (kCalorLatente - kCpAguaMenosVapor * b) * Wsat) /
                            (kCpVapor * a + kCalorLatente - kCpAgua * b));
}

float RutinasBasicas::HumedadAbsolutaDeBulboHumedo(float t, float tbh, float P) {
  return HumedadAbsolutaPsicrometrica(t, tbh, HumedadAbsolutaSaturacion(tbh, P));
}

float RutinasBasicas::Entalpia(float T, float W) {
  const long double a = T;
  return static_cast<float>((kCpVapor * a + kCalorLatente) * W + kCpAire * a);
}

float RutinasBasicas::HumedadAbsolutaDeEntalpia(float T, float h) {
  const long double a = T;
  return static_cast<float>((h - kCpAire * a) / (kCpVapor * a + kCalorLatente));
}

float RutinasBasicas::HumedadRelativa(float T, float W, float P) {
  if (T == 0.0f && W == 0.0f) return 0.0f;
  const float pv = PresionVapor(W, P);
  const float ps = static_cast<float>(PresionSaturacion(T));
  float hr = ps == 0.0f ? 50.0f : static_cast<float>(static_cast<long double>(pv) / ps * 100.0L);
  if (hr > 100.0f) hr = 100.0f;
  return hr;
}

float RutinasBasicas::VolumenEspecifico(float T, float W, float P) {
  return static_cast<float>(kRAire * (static_cast<long double>(T) + kKelvin) /
                            (static_cast<long double>(P) - PresionVapor(W, P)));
}

float RutinasBasicas::TemperaturaIsentalpica(float x, float h, float P) {
  float lo = -40.0f, hi = h, mid = lo;
  for (int i = 0; i < kMaxIteraciones; ++i) {
    mid = (lo + hi) / 2.0f;
    const float w = HumedadAbsolutaDeEntalpia(mid, h);
    if (HumedadRelativa(mid, w, P) >= x)
      lo = mid;
    else
      hi = mid;
    if (std::fabs(hi - lo) <= 0.001f) break;
  }
  return mid;
}

float RutinasBasicas::TemperaturaRocioAparato(float x, float T, float W, float P) {
  const float tdp = TemperaturaRocio(W, P);
  const float hin = Entalpia(T, W);
  float t = tdp;
  // One step per 0.01 K down to 6 ºC; the cap covers 1000 K of descent.
  for (int i = 0; i < 100000; ++i) {
    const float ws = HumedadAbsoluta(t, 100.0f, P);
    const float hs = Entalpia(t, ws);
    const float hx = Entalpia(T, ws);
    const float r = static_cast<float>((static_cast<long double>(hx) - hs) / (static_cast<long double>(hin) - hs));
    t = t - 0.01f;
    if (!(r > x && t > 6.0f)) break;
  }
  return t;
}

float RutinasBasicas::FactorCalorSensible(float T1, float HR1, float P, float T2) {
  const float w1 = HumedadAbsoluta(T1, HR1, P);
  const float h1 = Entalpia(T1, w1);
  const float w2 = HumedadAbsoluta(T2, 100.0f, P);
  const float h2 = Entalpia(T2, w2);
  const float hx = Entalpia(T1, w2);
  float ratio = 1.0f;
  if (!(w1 <= w2 || h1 <= h2))
    ratio = static_cast<float>((static_cast<long double>(hx) - h2) / (static_cast<long double>(h1) - h2));
  if (ratio < 0.7f) ratio = 0.7f;
  return ratio;
}

float RutinasBasicas::RelacionSensibleBateria(float tn, float tbhn, float /*texn*/, float Qn, float Qsn, float P,
                                              float t, float tbh, float /*tex*/, float Q) {
  const float shrn = static_cast<float>(static_cast<long double>(Qsn) / Qn);
  const float wn = HumedadAbsolutaDeBulboHumedo(tn, tbhn, P);
  const float vn = VolumenEspecifico(tn, wn, P);
  const float hn = Entalpia(tn, wn);

  const float tadp = TemperaturaRocioAparato(shrn, tn, wn, P);
  const float wadp = HumedadAbsoluta(tadp, 100.0f, P);
  const float hadp = Entalpia(tadp, wadp);

  const float wi = HumedadAbsolutaDeBulboHumedo(t, tbh, P);
  const float vi = VolumenEspecifico(t, wi, P);
  const float hi = Entalpia(t, wi);

  const float hout = static_cast<float>(static_cast<long double>(hi) - (static_cast<long double>(Q) / Qn) *
                                                                           (static_cast<long double>(vi) / vn) *
                                                                           (static_cast<long double>(hn) - hadp));
  const float ts = TemperaturaIsentalpica(100.0f, hout, P);
  const float wo = HumedadAbsolutaDeEntalpia(ts, hout);
  const float hx = Entalpia(t, wo);

  float shr = static_cast<float>((static_cast<long double>(hx) - hout) / (static_cast<long double>(hi) - hout));
  if (shr > 1.0f) shr = 1.0f;
  return static_cast<float>(static_cast<long double>(shr) * Q / Qsn);
}
