#include "data/tools/clima/clima.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/rtl/numeros.h"

namespace clima {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kGrado = kPi / 180.0;
constexpr double kConstanteSolar = 1367.0;

int MesDeDia(int diaAno) {  // diaAno 1..365 -> 0..11
  int d = diaAno;
  for (int m = 0; m < 12; ++m) {
    if (d <= kDiasMes[m]) return m;
    d -= kDiasMes[m];
  }
  return 11;
}

bool EsInvierno(int mes) { return mes <= 4 || mes >= 9; }  // 0-based: October..May

// Deterministic random numbers: mt19937_64 is fully specified by the
// standard; the distributions are written here so that every platform draws
// the same year.
class Azar {
 public:
  explicit Azar(std::uint64_t semilla) : estado_(semilla) {}
  double Uniforme() {  // (0, 1)
    return (static_cast<double>(Siguiente() >> 11) + 0.5) * (1.0 / 9007199254740992.0);
  }
  double Normal() {
    if (guardado_) {
      guardado_ = false;
      return normalGuardada_;
    }
    double u1 = Uniforme(), u2 = Uniforme();
    double r = std::sqrt(-2.0 * std::log(u1));
    normalGuardada_ = r * std::sin(2 * kPi * u2);
    guardado_ = true;
    return r * std::cos(2 * kPi * u2);
  }

 private:
  std::uint64_t Siguiente() {  // splitmix64
    std::uint64_t z = (estado_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::uint64_t estado_;
  bool guardado_ = false;
  double normalGuardada_ = 0;
};

double CdfNormal(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// Daily clearness index: the exponential distribution of Bendt et al. (1981)
// on [kMin, kMax], its parameter chosen for the wanted monthly mean.
struct Bendt {
  double kMin = 0.05, kMax = 0.80, gamma = 0;
  static double Media(double g, double a, double b) {
    if (std::fabs(g) < 1e-9) return 0.5 * (a + b);
    double ea = std::exp(g * a), eb = std::exp(g * b);
    return (b * eb - a * ea) / (eb - ea) - 1.0 / g;
  }
  explicit Bendt(double media) {
    media = std::clamp(media, kMin + 0.01, kMax - 0.01);
    double lo = -200, hi = 200;
    for (int i = 0; i < 200; ++i) {
      double mid = 0.5 * (lo + hi);
      (Media(mid, kMin, kMax) < media ? lo : hi) = mid;
    }
    gamma = 0.5 * (lo + hi);
  }
  double Inversa(double u) const {
    if (std::fabs(gamma) < 1e-9) return kMin + u * (kMax - kMin);
    double ea = std::exp(gamma * kMin), eb = std::exp(gamma * kMax);
    return std::log(ea + u * (eb - ea)) / gamma;
  }
};

// Erbs et al. (1982): diffuse fraction of the hourly global irradiance.
double FraccionDifusa(double kt) {
  if (kt <= 0.22) return 1.0 - 0.09 * kt;
  if (kt <= 0.80) return 0.9511 - 0.1604 * kt + 4.388 * kt * kt - 16.638 * std::pow(kt, 3) + 12.336 * std::pow(kt, 4);
  return 0.165;
}

double Redondear(double v, int decimales) {
  double f = std::pow(10.0, decimales);
  return std::round(v * f) / f;
}

// Mean-preserving periodic interpolation of twelve monthly values to 365 days.
std::array<double, 365> InterpolarDiario(const std::array<double, 12>& mensual) {
  std::array<double, 12> centro{};
  int inicio = 0;
  for (int m = 0; m < 12; ++m) {
    centro[m] = inicio + 0.5 * kDiasMes[m];
    inicio += kDiasMes[m];
  }
  std::array<double, 12> nodos = mensual;
  std::array<double, 365> dia{};
  for (int iter = 0; iter < 30; ++iter) {
    for (int d = 0; d < 365; ++d) {
      double x = d + 0.5;
      int m1 = 11;
      for (int m = 0; m < 12; ++m)
        if (centro[m] <= x) m1 = m;
      int m2 = (m1 + 1) % 12;
      double x1 = centro[m1], x2 = centro[m2];
      if (x < x1) x1 -= 365;  // before mid-January: between December and January
      if (x2 <= x1) x2 += 365;
      double f = (x - x1) / (x2 - x1);
      dia[d] = nodos[m1] + f * (nodos[m2] - nodos[m1]);
    }
    int d0 = 0;
    for (int m = 0; m < 12; ++m) {
      double suma = 0;
      for (int d = d0; d < d0 + kDiasMes[m]; ++d) suma += dia[d];
      nodos[m] += mensual[m] - suma / kDiasMes[m];
      d0 += kDiasMes[m];
    }
  }
  return dia;
}

}  // namespace

// ---------------------------------------------------------------- geometry

// Spencer (1971), taken at the middle of the day.
double Declinacion(int diaAno) {
  double g = 2 * kPi * (diaAno - 0.5) / 365.0;
  return (0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g) +
          0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g)) /
         kGrado;
}

PosicionSol Sol(double latitud, int diaAno, double horaSolar) {
  double phi = latitud * kGrado, dec = Declinacion(diaAno) * kGrado;
  double w = (horaSolar - 12.0) * 15.0 * kGrado;
  double cz = std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(w);
  PosicionSol p;
  if (cz <= 0) return p;
  p.cosCenit = cz;
  p.cenit = std::acos(std::min(1.0, cz)) / kGrado;
  p.azimut = std::atan2(std::sin(w), std::cos(w) * std::sin(phi) - std::tan(dec) * std::cos(phi)) / kGrado;
  return p;
}

// Day length with Cooper's declination, as the climate severity defines it.
double DuracionDia(double latitud, int diaAno) {
  double dec = 23.45 * std::sin(2 * kPi * (284 + diaAno) / 365.0);
  double x = -std::tan(latitud * kGrado) * std::tan(dec * kGrado);
  x = std::clamp(x, -1.0, 1.0);
  return 2.0 / 15.0 * std::acos(x) / kGrado;
}

double ExtraterrestreNormal(int diaAno) {
  return kConstanteSolar * (1 + 0.033 * std::cos(2 * kPi * diaAno / 365.0));
}

// ---------------------------------------------------------------- moist air

double PresionSaturacion(double t) {
  double T = t + 273.15;
  if (t < 0) {
    return std::exp(-5.6745359e3 / T + 6.3925247 - 9.677843e-3 * T + 6.2215701e-7 * T * T +
                    2.0747825e-9 * T * T * T - 9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T));
  }
  return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                  1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
}

double RatioHumedad(double t, double relativa, double presion) {
  double pv = relativa / 100.0 * PresionSaturacion(t);
  return 0.621945 * pv / (presion - pv);
}

double HumedadRelativa(double t, double ratio, double presion) {
  double pv = ratio * presion / (0.621945 + ratio);
  return 100.0 * pv / PresionSaturacion(t);
}

double PuntoRocio(double ratio, double presion) {
  double pv = ratio * presion / (0.621945 + ratio);
  double lo = -60, hi = 60;
  for (int i = 0; i < 60; ++i) {
    double mid = 0.5 * (lo + hi);
    (PresionSaturacion(mid) < pv ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

// ---------------------------------------------------------------- file

std::string EscribirMet(const AnoClimatico& ano) {
  std::string s;
  s.reserve(8762 * 72);
  s += ano.titulo;
  s += '\n';
  s += rtl::FormatDecimals(ano.latitud, 6, '.') + '\t' + rtl::FormatDecimals(ano.longitud, 6, '.') + '\t' +
       rtl::FormatDecimals(ano.altitud, 6, '.') + '\t' + rtl::FormatDecimals(ano.meridiano, 6, '.') + '\n';
  for (const Hora& h : ano.horas) {
    s += rtl::FormatDecimals(h.mes, 0, '.');
    s += '\t';
    s += rtl::FormatDecimals(h.dia, 0, '.');
    s += '\t';
    s += rtl::FormatDecimals(h.hora, 0, '.');
    s += '\t';
    s += rtl::FormatDecimals(h.seca, 1, '.');
    s += '\t';
    s += rtl::FormatDecimals(h.cielo, 1, '.');
    s += '\t';
    s += rtl::FormatDecimals(h.directa, 0, '.');
    s += '\t';
    s += rtl::FormatDecimals(h.difusa, 0, '.');
    s += '\t';
    s += rtl::FormatDecimals(h.humedad, 5, '.');
    s += '\t';
    s += rtl::FormatDecimals(h.relativa, 0, '.');
    s += '\t';
    s += rtl::FormatDecimals(h.viento, 1, '.');
    s += '\t';
    s += rtl::FormatDecimals(h.rumbo, 0, '.');
    s += '\t';
    s += rtl::FormatDecimals(h.azimut, 1, '.');
    s += '\t';
    s += rtl::FormatDecimals(h.cenit, 1, '.');
    s += '\n';
  }
  return s;
}

namespace {
std::vector<std::string_view> Lineas(std::string_view t) {
  std::vector<std::string_view> v;
  size_t i = 0;
  while (i < t.size()) {
    size_t j = t.find('\n', i);
    if (j == std::string_view::npos) j = t.size();
    std::string_view l = t.substr(i, j - i);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    v.push_back(l);
    i = j + 1;
  }
  return v;
}

double Numero(std::string_view campo) {
  while (!campo.empty() && (campo.front() == ' ' || campo.front() == '\t')) campo.remove_prefix(1);
  return rtl::ParseNumberPrefix(campo);
}

// Fields taken from the end of the line, as the engine takes them.
std::vector<double> CamposDesdeFinal(std::string_view linea, int cuantos) {
  std::vector<double> v;
  std::string_view resto = linea;
  for (int i = 0; i < cuantos; ++i) {
    size_t tab = resto.rfind('\t');
    if (tab == std::string_view::npos) {
      v.push_back(Numero(resto));
      break;
    }
    v.push_back(Numero(resto.substr(tab + 1)));
    resto = resto.substr(0, tab);
  }
  return v;  // v[0] is the last field
}
}  // namespace

std::optional<AnoClimatico> LeerMet(std::string_view texto) {
  auto lineas = Lineas(texto);
  if (lineas.size() < 8762) return std::nullopt;
  AnoClimatico ano;
  ano.titulo = std::string(lineas[0]);
  // The header is separated by tabs in the files the engine reads; blanks are
  // accepted here too, so that other files can be compared.
  std::string cabecera(lineas[1]);
  std::replace(cabecera.begin(), cabecera.end(), '\t', ' ');
  std::vector<double> cab;
  size_t i = 0;
  while (i < cabecera.size()) {
    while (i < cabecera.size() && cabecera[i] == ' ') ++i;
    size_t j = cabecera.find(' ', i);
    if (j == std::string::npos) j = cabecera.size();
    if (j > i) cab.push_back(Numero(std::string_view(cabecera).substr(i, j - i)));
    i = j;
  }
  if (cab.size() >= 4) {
    ano.latitud = cab[0];
    ano.longitud = cab[1];
    ano.altitud = cab[2];
    ano.meridiano = cab[3];
  }
  ano.horas.resize(kHorasAno);
  for (int h = 0; h < kHorasAno; ++h) {
    auto c = CamposDesdeFinal(lineas[2 + h], 13);
    if (c.size() < 10) return std::nullopt;
    Hora& r = ano.horas[h];
    r.cenit = c[0];
    r.azimut = c[1];
    r.rumbo = c[2];
    r.viento = c[3];
    r.relativa = c[4];
    r.humedad = c[5];
    r.difusa = c[6];
    r.directa = c[7];
    r.cielo = c[8];
    r.seca = c[9];
    if (c.size() >= 13) {
      r.hora = static_cast<int>(c[10]);
      r.dia = static_cast<int>(c[11]);
      r.mes = static_cast<int>(c[12]);
    }
  }
  return ano;
}

// ---------------------------------------------------------------- severities

Severidad CalcularSeveridad(const AnoClimatico& ano) {
  Severidad s;
  for (int h = 0; h < kHorasAno && h < static_cast<int>(ano.horas.size()); ++h) {
    const Hora& r = ano.horas[h];
    int mes = MesDeDia(h / 24 + 1);
    if (EsInvierno(mes)) {
      s.gradosInvierno += std::max(0.0, 20.0 - r.seca) / 24.0;
      if (r.cenit < 90) {
        double c = std::cos(r.cenit * kGrado);
        if (c > 0 && r.directa / c > 120.0) s.horasSol += 1;
      }
    } else {
      s.gradosVerano += std::max(0.0, r.seca - 20.0) / 24.0;
    }
  }
  for (int d = 1; d <= 365; ++d)
    if (EsInvierno(MesDeDia(d))) s.horasSolMaximas += DuracionDia(ano.latitud, d);
  double g = s.gradosInvierno, n = s.horasSol / s.horasSolMaximas;
  s.sci = 3.564e-4 * g - 4.043e-1 * n + 8.394e-8 * g * g - 7.325e-2 * n * n - 1.137e-1;
  double v = s.gradosVerano;
  s.scv = 2.990e-3 * v - 1.1597e-7 * v * v - 1.713e-1;
  return s;
}

Intervalo IntervaloInvierno(std::string_view letra) {
  if (letra == "alfa") return {-1e9, 0.0};
  if (letra == "A") return {0.0, 0.23};
  if (letra == "B") return {0.23, 0.50};
  if (letra == "C") return {0.50, 0.93};
  if (letra == "D") return {0.93, 1.51};
  return {1.51, 1e9};
}

Intervalo IntervaloVerano(int numero) {
  switch (numero) {
    case 1: return {-1e9, 0.50};
    case 2: return {0.50, 0.83};
    case 3: return {0.83, 1.38};
    default: return {1.38, 1e9};
  }
}

// ---------------------------------------------------------------- statistics

Estadisticas CalcularEstadisticas(const AnoClimatico& ano) {
  Estadisticas e;
  std::array<int, 13> horas{}, dias{};
  for (int d = 0; d < 365; ++d) {
    int mes = MesDeDia(d + 1);
    double mx = -1e9, mn = 1e9;
    for (int k = 0; k < 24; ++k) {
      const Hora& r = ano.horas[d * 24 + k];
      mx = std::max(mx, r.seca);
      mn = std::min(mn, r.seca);
      for (int idx : {mes, 12}) {
        horas[idx]++;
        e.mediaSeca[idx] += r.seca;
        e.mediaCielo[idx] += r.cielo;
        e.mediaRatio[idx] += r.humedad;
        e.mediaRelativa[idx] += r.relativa;
        e.mediaViento[idx] += r.viento;
        e.directa[idx] += r.directa / 1000.0;
        e.difusa[idx] += r.difusa / 1000.0;
        e.global[idx] += (r.directa + r.difusa) / 1000.0;
        e.gradosHoraCalefaccion[idx] += std::max(0.0, 20.0 - r.seca);
        e.gradosHoraRefrigeracion[idx] += std::max(0.0, r.seca - 20.0);
      }
    }
    for (int idx : {mes, 12}) {
      dias[idx]++;
      e.mediaMaximas[idx] += mx;
      e.mediaMinimas[idx] += mn;
    }
  }
  for (int i = 0; i < 13; ++i) {
    e.mediaSeca[i] /= horas[i];
    e.mediaCielo[i] /= horas[i];
    e.mediaRatio[i] /= horas[i];
    e.mediaRelativa[i] /= horas[i];
    e.mediaViento[i] /= horas[i];
    e.mediaMaximas[i] /= dias[i];
    e.mediaMinimas[i] /= dias[i];
  }
  return e;
}

// ---------------------------------------------------------------- generator

AnoClimatico Generar(const Objetivo& obj, double desvioInvierno, double desvioVerano) {
  AnoClimatico ano;
  ano.latitud = obj.latitud;
  ano.longitud = obj.longitud;
  ano.altitud = obj.altitud;
  ano.meridiano = obj.meridiano;
  ano.horas.resize(kHorasAno);

  Azar azar(obj.semilla);
  std::array<double, 365> mesDia{};
  for (int d = 0; d < 365; ++d) mesDia[d] = MesDeDia(d + 1);

  // Sun, row by row: row h of a day ends at solar hour h, its values belong to
  // the middle of the hour.
  std::vector<PosicionSol> sol(kHorasAno);
  std::vector<double> extra(kHorasAno);  // extraterrestrial on the horizontal, W/m2
  for (int d = 0; d < 365; ++d)
    for (int k = 0; k < 24; ++k) {
      int h = d * 24 + k;
      sol[h] = Sol(obj.latitud, d + 1, k + 0.5);
      extra[h] = ExtraterrestreNormal(d + 1) * sol[h].cosCenit;
    }

  // Cosine of the zenith as the engine will take it from the file (one
  // decimal, its own value of pi): the beam it derives stays below 1000 W/m2.
  std::vector<double> cosEscrito(kHorasAno, 0.0);
  for (int h = 0; h < kHorasAno; ++h)
    if (sol[h].cosCenit > 0) cosEscrito[h] = std::max(0.0, std::cos(Redondear(sol[h].cenit, 1) * 3.1416 / 180.0));

  // Random draws, all made before any value depends on the adjustments.
  std::array<double, 365> zNubes{}, zTemp{}, zHum{};
  std::vector<double> zHora(kHorasAno), zViento(kHorasAno), zRumbo(kHorasAno);
  {
    double a = 0, b = 0, c = 0;
    for (int d = 0; d < 365; ++d) {
      a = 0.55 * a + std::sqrt(1 - 0.55 * 0.55) * azar.Normal();
      b = 0.70 * b + std::sqrt(1 - 0.70 * 0.70) * azar.Normal();
      c = 0.70 * c + std::sqrt(1 - 0.70 * 0.70) * azar.Normal();
      zNubes[d] = a;
      zTemp[d] = b;
      zHum[d] = c;
    }
    double x = 0, y = 0, r = azar.Uniforme() * 360;
    for (int h = 0; h < kHorasAno; ++h) {
      x = 0.6 * x + std::sqrt(1 - 0.36) * azar.Normal();
      y = 0.8 * y + std::sqrt(1 - 0.64) * azar.Normal();
      r += 25 * azar.Normal();
      zHora[h] = x;
      zViento[h] = y;
      zRumbo[h] = std::fmod(std::fmod(r, 360.0) + 360.0, 360.0);
    }
  }

  // --- Solar radiation: daily clearness from the month's mean, hourly shape,
  // monthly total matched exactly, diffuse split by Erbs.
  std::array<double, 365> ktDia{};
  std::array<double, 12> ktMes{};
  std::vector<double> global(kHorasAno, 0.0);
  {
    int d0 = 0;
    for (int m = 0; m < 12; ++m) {
      double h0 = 0;
      for (int h = d0 * 24; h < (d0 + kDiasMes[m]) * 24; ++h) h0 += extra[h];
      ktMes[m] = obj.global[m] * 1000.0 / h0;
      Bendt dist(ktMes[m]);
      for (int d = d0; d < d0 + kDiasMes[m]; ++d) ktDia[d] = dist.Inversa(CdfNormal(zNubes[d]));
      d0 += kDiasMes[m];
    }
    for (int d = 0; d < 365; ++d) {
      double kt = ktDia[d];
      double ruido = 1.3 * kt * std::max(0.0, 0.8 - kt);
      double cmax = 0;
      for (int k = 0; k < 24; ++k) cmax = std::max(cmax, sol[d * 24 + k].cosCenit);
      double suma0 = 0, suma = 0;
      for (int k = 0; k < 24; ++k) {
        int h = d * 24 + k;
        if (extra[h] <= 0) continue;
        // Lower clearness with a low sun (longer air path), hour-to-hour clouds.
        double kh = kt * (0.78 + 0.22 * std::sqrt(sol[h].cosCenit / cmax)) * (1 + ruido * zHora[h]);
        kh = std::clamp(kh, 0.03, 0.80);
        global[h] = kh * extra[h];
        suma0 += extra[h];
        suma += global[h];
      }
      if (suma > 0)
        for (int k = 0; k < 24; ++k) global[d * 24 + k] *= kt * suma0 / suma;
    }
    d0 = 0;
    for (int m = 0; m < 12; ++m) {
      double suma = 0;
      for (int h = d0 * 24; h < (d0 + kDiasMes[m]) * 24; ++h) suma += global[h];
      double f = suma > 0 ? obj.global[m] * 1000.0 / suma : 0;
      double restoDir = 0, restoDif = 0;
      for (int h = d0 * 24; h < (d0 + kDiasMes[m]) * 24; ++h) {
        Hora& r = ano.horas[h];
        double g = global[h] * f;
        double dir = 0, dif = 0;
        if (extra[h] > 0 && g > 0) {
          double kt = g / extra[h];
          // Erbs' diffuse fraction scaled by 0.83: with it the diffuse share of
          // the D3 year agrees with the official year's.
          dif = std::min(1.0, 0.83 * FraccionDifusa(kt)) * g;
          dir = g - dif;
          double maxDir = 1000.0 * cosEscrito[h];  // beam never above 1000 W/m2
          if (dir > maxDir) {
            dif += dir - maxDir;
            dir = maxDir;
          }
        }
        // Whole W/m2, carrying the rounding so that the month keeps its total.
        double rd = std::round(dir + restoDir), rf = std::round(dif + restoDif);
        if (extra[h] <= 0) rd = rf = 0;
        if (rd > 1000.0 * cosEscrito[h]) rd = std::floor(1000.0 * cosEscrito[h]);
        rd = std::max(0.0, rd);
        rf = std::max(0.0, rf);
        restoDir += dir - rd;
        restoDif += dif - rf;
        r.directa = rd;
        r.difusa = rf;
      }
      d0 += kDiasMes[m];
    }
  }

  // --- Dry-bulb temperature: smooth daily means with autocorrelated day-to-day
  // departures, a daily cycle from the minimum at sunrise to the maximum at
  // 15 h solar time, and the monthly means matched exactly.
  std::array<double, 12> objetivoMes{};
  for (int m = 0; m < 12; ++m) objetivoMes[m] = obj.seca[m] + (EsInvierno(m) ? desvioInvierno : desvioVerano);
  std::array<double, 365> mediaDia = InterpolarDiario(objetivoMes);
  std::array<double, 365> oscDia = InterpolarDiario(obj.oscilacion);
  std::array<double, 365> tMin{}, tMax{}, orto{}, tDia{}, rangoDia{};
  for (int d = 0; d < 365; ++d) {
    int m = static_cast<int>(mesDia[d]);
    double sigma = std::clamp(0.22 * oscDia[d], 1.0, 2.6);
    tDia[d] = mediaDia[d] + sigma * zTemp[d];
    // Clear days have the wider range.
    rangoDia[d] = oscDia[d] * std::clamp(0.35 + 0.65 * ktDia[d] / ktMes[m], 0.3, 1.5);
    orto[d] = 12.0 - DuracionDia(obj.latitud, d + 1) / 2.0;
  }
  const double horaMaxima = 15.0, tau = 10.0;
  auto Temperatura = [&](int d, double t) {
    if (t < orto[d]) {  // still cooling from the day before
      int p = (d + 364) % 365;
      double L = 24.0 + orto[d] - horaMaxima, x = t + 24.0 - horaMaxima;
      return tMax[p] + (tMin[d] - tMax[p]) * (1 - std::exp(-x / tau)) / (1 - std::exp(-L / tau));
    }
    if (t <= horaMaxima) {
      double f = (t - orto[d]) / (horaMaxima - orto[d]);
      return tMin[d] + (tMax[d] - tMin[d]) * std::sin(kPi * f / 2);
    }
    int s = (d + 1) % 365;
    double L = 24.0 + orto[s] - horaMaxima, x = t - horaMaxima;
    return tMax[d] + (tMin[s] - tMax[d]) * (1 - std::exp(-x / tau)) / (1 - std::exp(-L / tau));
  };
  std::vector<double> seca(kHorasAno);
  // The monthly means are matched exactly (inner loop) and the mean daily range
  // of the hourly values, which the day-to-day changes widen, is brought back
  // to the wanted one (outer loop).
  std::array<double, 12> escalaRango;
  escalaRango.fill(1.0);
  for (int vuelta = 0; vuelta < 5; ++vuelta) {
    for (int d = 0; d < 365; ++d) {
      double r = rangoDia[d] * escalaRango[static_cast<int>(mesDia[d])];
      tMin[d] = tDia[d] - 0.5 * r;
      tMax[d] = tMin[d] + r;
    }
    for (int iter = 0; iter < 8; ++iter) {
      for (int d = 0; d < 365; ++d)
        for (int k = 0; k < 24; ++k) seca[d * 24 + k] = Redondear(Temperatura(d, k + 0.5), 1);
      int d0 = 0;
      for (int m = 0; m < 12; ++m) {
        double suma = 0;
        for (int h = d0 * 24; h < (d0 + kDiasMes[m]) * 24; ++h) suma += seca[h];
        double dif = objetivoMes[m] - suma / (kDiasMes[m] * 24);
        for (int d = d0; d < d0 + kDiasMes[m]; ++d) {
          tMin[d] += dif;
          tMax[d] += dif;
          tDia[d] += dif;
        }
        d0 += kDiasMes[m];
      }
    }
    for (int d = 0; d < 365; ++d)
      for (int k = 0; k < 24; ++k) seca[d * 24 + k] = Redondear(Temperatura(d, k + 0.5), 1);
    int d0 = 0;
    for (int m = 0; m < 12; ++m) {
      double suma = 0;
      for (int d = d0; d < d0 + kDiasMes[m]; ++d) {
        double mx = -1e9, mn = 1e9;
        for (int k = 0; k < 24; ++k) {
          mx = std::max(mx, seca[d * 24 + k]);
          mn = std::min(mn, seca[d * 24 + k]);
        }
        suma += mx - mn;
      }
      double medido = suma / kDiasMes[m];
      if (medido > 0.1) escalaRango[m] *= obj.oscilacion[m] / medido;
      d0 += kDiasMes[m];
    }
  }

  // --- Humidity ratio: day-to-day departures around the monthly mean, a small
  // afternoon rise, never above saturation.
  std::vector<double> ratio(kHorasAno);
  {
    std::array<double, 365> ratioDia = InterpolarDiario(obj.ratio);
    std::array<double, 12> escala;
    escala.fill(1.0);
    for (int iter = 0; iter < 6; ++iter) {
      int d0 = 0;
      for (int m = 0; m < 12; ++m) {
        double suma = 0;
        for (int d = d0; d < d0 + kDiasMes[m]; ++d) {
          double wd = ratioDia[d] * std::max(0.3, 1 + 0.15 * zHum[d]) * escala[m];
          for (int k = 0; k < 24; ++k) {
            int h = d * 24 + k;
            double w = wd * (1 + 0.04 * std::sin(2 * kPi * (k + 0.5 - 9.0) / 24.0));
            w = std::min(w, 0.99 * RatioHumedad(seca[h], 100.0));
            ratio[h] = Redondear(std::max(w, 0.0005), 5);
            suma += ratio[h];
          }
        }
        escala[m] *= obj.ratio[m] / (suma / (kDiasMes[m] * 24));
        d0 += kDiasMes[m];
      }
    }
  }

  // --- Sky temperature: clear-sky emissivity of Berdahl and Martin (1984)
  // from the dew point, raised for the cloud cover that the day's clearness
  // suggests.
  for (int d = 0; d < 365; ++d) {
    double nubes = 10.0 * std::clamp((0.75 - ktDia[d]) / 0.6, 0.0, 1.0);
    double fNubes = 1 + 0.0224 * nubes - 0.0035 * nubes * nubes + 0.00028 * nubes * nubes * nubes;
    for (int k = 0; k < 24; ++k) {
      int h = d * 24 + k;
      Hora& r = ano.horas[h];
      int mes = static_cast<int>(mesDia[d]);
      int diaMes = d + 1;
      for (int m = 0; m < mes; ++m) diaMes -= kDiasMes[m];
      r.mes = mes + 1;
      r.dia = diaMes;
      r.hora = k + 1;
      r.seca = seca[h];
      r.humedad = ratio[h];
      r.relativa = std::clamp(std::round(HumedadRelativa(r.seca, r.humedad)), 1.0, 100.0);
      double rocio = PuntoRocio(r.humedad) / 100.0;
      // The emissivity is raised by 0.065 so that the annual mean sky
      // temperature of the D3 year agrees with the official one.
      double eps = (0.711 + 0.56 * rocio + 0.73 * rocio * rocio + 0.013 * std::cos(2 * kPi * (k + 0.5) / 24.0)) * fNubes + 0.065;
      eps = std::min(eps, 1.0);
      r.cielo = Redondear((r.seca + 273.15) * std::pow(eps, 0.25) - 273.15, 1);
      // Wind: autocorrelated speed around the monthly mean, stronger in the
      // afternoon; a wandering direction.
      double v = obj.viento[mes] * (1 + 0.5 * zViento[h]) * (1 + 0.25 * std::sin(2 * kPi * (k + 0.5 - 9.0) / 24.0));
      r.viento = Redondear(std::max(0.0, v), 1);
      r.rumbo = std::round(zRumbo[h]);
      if (r.rumbo >= 360) r.rumbo -= 360;
      r.azimut = sol[h].cosCenit > 0 ? Redondear(sol[h].azimut, 1) : 0.0;
      r.cenit = sol[h].cosCenit > 0 ? Redondear(sol[h].cenit, 1) : 90.0;
    }
  }
  return ano;
}

}  // namespace clima
