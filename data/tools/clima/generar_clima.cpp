// Writes the weather year "Zona<zona>.met" of every climate zone the program
// offers, from monthly statistics (see data/README.md for the method and the
// sources). Usage: generar_clima <inputs folder> <output folder>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/tools/clima/clima.h"
#include "data/tools/comun/comun.h"
#include "platform/rtl/numeros.h"

namespace fs = std::filesystem;
using clima::kDiasMes;

namespace {

const char* kMeses[12] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
bool EsInvierno(int m) { return m <= 4 || m >= 9; }

struct Zona {
  std::string codigo, region, letra;
  int numero = 0;
  double lat = 0, lon = 0, alt = 0, meridiano = 0;
  std::array<double, 12> global{};
  double mediaAnual = 0;
};

using Mensual = std::array<double, 12>;

Mensual Suma(const Mensual& a, const Mensual& b, double fb = 1.0) {
  Mensual r;
  for (int m = 0; m < 12; ++m) r[m] = a[m] + fb * b[m];
  return r;
}

// Winter letter / summer number groups of the capitals, from the zone each
// capital has at its own altitude. The Canary capitals form the "alfa" group
// and take part in no summer group.
struct Grupos {
  std::map<std::string, std::vector<Mensual>> t, w;
  Mensual Media(const std::map<std::string, std::vector<Mensual>>& g, const std::string& clave) const {
    const auto& v = g.at(clave);
    Mensual r{};
    for (const auto& x : v)
      for (int m = 0; m < 12; ++m) r[m] += x[m] / v.size();
    return r;
  }
};

std::string ClaveNumero(int n) { return std::string("n") + static_cast<char>('0' + n); }

std::uint64_t Semilla(const std::string& s) {  // FNV-1a
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

double MediaAnual(const Mensual& t) {
  double s = 0;
  for (int m = 0; m < 12; ++m) s += t[m] * kDiasMes[m];
  return s / 365.0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Uso: generar_clima <carpeta de datos> <carpeta de salida>\n";
    return 1;
  }
  try {
    fs::path in = argv[1], out = argv[2];
    auto zonasCsv = datos::Csv::Leer(in / "zones.csv");
    auto radCsv = datos::Csv::Leer(in / "monthly_radiation_horizontal.csv");
    auto anualCsv = datos::Csv::Leer(in / "zone_annual_mean_temperature.csv");
    auto capCsv = datos::Csv::Leer(in / "capital_monthly_climate.csv");
    auto repCsv = datos::Csv::Leer(in / "zone_representative_capitals.csv");
    auto d3Csv = datos::Csv::Leer(in / "d3_monthly_stats.csv");

    std::vector<Zona> zonas;
    for (size_t i = 0; i < zonasCsv.Filas(); ++i) {
      Zona z;
      z.codigo = zonasCsv.Valor(i, "zone_code");
      z.region = zonasCsv.Valor(i, "region");
      z.letra = zonasCsv.Valor(i, "winter_zone");
      z.numero = static_cast<int>(zonasCsv.Numero(i, "summer_zone"));
      z.lat = zonasCsv.Numero(i, "latitude_deg");
      z.lon = zonasCsv.Numero(i, "longitude_deg");
      z.alt = zonasCsv.Numero(i, "altitude_m");
      z.meridiano = zonasCsv.Numero(i, "reference_meridian_deg");
      zonas.push_back(z);
    }
    for (size_t i = 0; i < radCsv.Filas(); ++i) {
      if (radCsv.Valor(i, "component") != "total") continue;
      for (auto& z : zonas)
        if (z.codigo == radCsv.Valor(i, "zone_code"))
          for (int m = 0; m < 12; ++m) z.global[m] = radCsv.Numero(i, kMeses[m]);
    }
    for (size_t i = 0; i < anualCsv.Filas(); ++i)
      for (auto& z : zonas)
        if (z.codigo == anualCsv.Valor(i, "zone_code")) z.mediaAnual = anualCsv.Numero(i, "annual_mean_T_C");

    // The official D3 year's monthly figures: the base of every zone.
    Mensual d3T{}, d3Osc{}, d3W{}, d3V{};
    for (size_t i = 0; i < d3Csv.Filas(); ++i) {
      if (d3Csv.Valor(i, "month") == "year") continue;
      int m = static_cast<int>(d3Csv.Numero(i, "month")) - 1;
      d3T[m] = d3Csv.Numero(i, "T_drybulb_mean_C");
      d3Osc[m] = d3Csv.Numero(i, "T_daily_max_mean_C") - d3Csv.Numero(i, "T_daily_min_mean_C");
      d3W[m] = d3Csv.Numero(i, "humidity_ratio_mean_kg_per_kg");
      d3V[m] = d3Csv.Numero(i, "wind_speed_mean_m_s");
    }

    // Capital climates grouped by the winter letter and summer number of
    // the zone each capital lies in.
    std::map<std::string, Mensual> capT, capW;
    {
      std::map<std::string, Mensual> capHR;
      for (size_t i = 0; i < capCsv.Filas(); ++i) {
        Mensual v;
        for (int m = 0; m < 12; ++m) v[m] = capCsv.Numero(i, kMeses[m]);
        if (capCsv.Valor(i, "variable") == "T_mean_C") capT[capCsv.Valor(i, "capital")] = v;
        else capHR[capCsv.Valor(i, "capital")] = v;
      }
      for (auto& [c, t] : capT) {
        Mensual w;
        for (int m = 0; m < 12; ++m) w[m] = clima::RatioHumedad(t[m], capHR.at(c)[m]);
        capW[c] = w;
      }
    }
    Grupos grupos;
    for (size_t i = 0; i < repCsv.Filas(); ++i) {
      std::string codigo = repCsv.Valor(i, "zone_code");
      const Zona* z = nullptr;
      for (const auto& x : zonas)
        if (x.codigo == codigo) z = &x;
      if (!z) throw std::runtime_error("Zona desconocida " + codigo);
      std::string lista = repCsv.Valor(i, "capitals_in_zone_at_their_altitude");
      size_t p = 0;
      while (p < lista.size()) {
        size_t q = lista.find(';', p);
        if (q == std::string::npos) q = lista.size();
        std::string c = lista.substr(p, q - p);
        while (!c.empty() && c.front() == ' ') c.erase(c.begin());
        while (!c.empty() && c.back() == ' ') c.pop_back();
        p = q + 1;
        if (c.empty()) continue;
        grupos.t[z->letra].push_back(capT.at(c));
        grupos.w[z->letra].push_back(capW.at(c));
        if (z->letra != "alfa") {
          std::string n = ClaveNumero(z->numero);
          grupos.t[n].push_back(capT.at(c));
          grupos.w[n].push_back(capW.at(c));
        }
      }
    }

    // Monthly profiles: winter months (October to May) by letter, summer months
    // (June to September) by number, as in the radiation of the zones. Each
    // profile is the D3 year plus the difference between its group of capitals
    // and D3's group, plus a constant fitted to the zones' annual means.
    const std::vector<std::string> letras = {"alfa", "A", "B", "C", "D", "E"};
    const std::vector<int> numeros = {1, 2, 3, 4};
    std::map<std::string, Mensual> formaL, formaLW;
    std::map<int, Mensual> formaN, formaNW;
    for (const auto& l : letras) {
      formaL[l] = Suma(d3T, Suma(grupos.Media(grupos.t, l), grupos.Media(grupos.t, "D"), -1));
      formaLW[l] = Suma(d3W, Suma(grupos.Media(grupos.w, l), grupos.Media(grupos.w, "D"), -1));
    }
    for (int n : numeros) {
      std::string k = ClaveNumero(n);
      formaN[n] = Suma(d3T, Suma(grupos.Media(grupos.t, k), grupos.Media(grupos.t, "n3"), -1));
      formaNW[n] = Suma(d3W, Suma(grupos.Media(grupos.w, k), grupos.Media(grupos.w, "n3"), -1));
    }
    // The Canary "alfa" zones: their summers follow the islands' capitals, with
    // the difference between summer numbers of the peninsula.
    Mensual formaAlfaVeranoW = Suma(d3W, Suma(grupos.Media(grupos.w, "alfa"), grupos.Media(grupos.w, "n3"), -1));
    Mensual canariasT = grupos.Media(grupos.t, "alfa");
    double cAlfaVerano = 0;

    std::map<std::string, double> cL;
    std::map<int, double> cN;
    for (const auto& l : letras) cL[l] = 0;
    for (int n : numeros) cN[n] = 0;
    double diasInv = 0, diasVer = 0;
    for (int m = 0; m < 12; ++m) (EsInvierno(m) ? diasInv : diasVer) += kDiasMes[m];
    auto Modelo = [&](const Zona& z) {
      Mensual t;
      for (int m = 0; m < 12; ++m) {
        if (EsInvierno(m)) t[m] = formaL[z.letra][m] + cL[z.letra];
        else if (z.letra == "alfa") t[m] = canariasT[m] + formaN[z.numero][m] - formaN[3][m] + cN[z.numero] + cAlfaVerano;
        else t[m] = formaN[z.numero][m] + cN[z.numero];
      }
      return t;
    };
    // Alternating least squares; D and 3 stay fixed (they are the D3 year).
    for (int iter = 0; iter < 200; ++iter) {
      for (const auto& l : letras) {
        if (l == "D") continue;
        double s = 0;
        int k = 0;
        for (const auto& z : zonas)
          if (z.letra == l) {
            s += (z.mediaAnual - MediaAnual(Modelo(z))) * 365.0 / diasInv;
            ++k;
          }
        if (k) cL[l] += s / k;
      }
      for (int n : numeros) {
        if (n == 3) continue;
        double s = 0;
        int k = 0;
        for (const auto& z : zonas)
          if (z.numero == n) {
            s += (z.mediaAnual - MediaAnual(Modelo(z))) * 365.0 / diasVer;
            ++k;
          }
        if (k) cN[n] += s / k;
      }
      double s = 0;
      int k = 0;
      for (const auto& z : zonas)
        if (z.letra == "alfa") {
          s += (z.mediaAnual - MediaAnual(Modelo(z))) * 365.0 / diasVer;
          ++k;
        }
      if (k) cAlfaVerano += s / k;
    }

    // Daily ranges relative to D3 (estimates, see data/README.md).
    const std::map<std::string, double> rangoL = {{"alfa", 0.6}, {"A", 0.75}, {"B", 0.8},
                                                  {"C", 0.85}, {"D", 1.0},   {"E", 1.0}};
    const std::map<int, double> rangoN = {{1, 0.65}, {2, 0.8}, {3, 1.0}, {4, 1.05}};

    int fallos = 0;
    auto Col = [](std::string t, size_t ancho) {
      while (t.size() < ancho) t = " " + t;
      return t;
    };
    std::cout << "zona    media anual (objetivo)   SCI     SCV   ajuste inv./ver. (K)\n";
    for (const auto& z : zonas) {
      clima::Objetivo obj;
      obj.zona = z.codigo;
      obj.latitud = z.lat;
      obj.longitud = z.lon;
      obj.altitud = z.alt;
      obj.meridiano = z.meridiano;
      obj.semilla = Semilla("Zona" + z.codigo);
      obj.global = z.global;
      obj.viento = d3V;
      obj.seca = Modelo(z);
      for (int m = 0; m < 12; ++m) {
        bool inv = EsInvierno(m);
        double f = inv ? rangoL.at(z.letra) : rangoN.at(z.numero);
        if (!inv && z.letra == "alfa") f = rangoL.at("alfa");
        obj.oscilacion[m] = d3Osc[m] * f;
        double w = inv ? formaLW[z.letra][m] : (z.letra == "alfa" ? formaAlfaVeranoW[m] : formaNW[z.numero][m]);
        obj.ratio[m] = std::max(0.002, w);
      }

      // Severities inside the zone's intervals, with a margin.
      auto Seguro = [](clima::Intervalo iv) {
        bool abajo = iv.min > -1e8, arriba = iv.max < 1e8;
        double margen = (abajo && arriba) ? 0.15 * (iv.max - iv.min) : 0.08;
        return std::pair<double, double>{abajo ? iv.min + margen : -1e9, arriba ? iv.max - margen : 1e9};
      };
      auto [aI, bI] = Seguro(clima::IntervaloInvierno(z.letra));
      auto [aV, bV] = Seguro(clima::IntervaloVerano(z.numero));
      double dI = 0, dV = 0;
      for (int vuelta = 0; vuelta < 3; ++vuelta) {
        auto s = clima::CalcularSeveridad(clima::Generar(obj, dI, dV));
        bool cambio = false;
        if (s.sci < aI || s.sci > bI) {
          double objetivo = std::clamp(s.sci, aI, bI);
          double lo = dI - 10, hi = dI + 10;  // SCI falls as the winter warms
          for (int i = 0; i < 30; ++i) {
            double mid = 0.5 * (lo + hi);
            double v = clima::CalcularSeveridad(clima::Generar(obj, mid, dV)).sci;
            (v > objetivo ? lo : hi) = mid;
          }
          dI = 0.5 * (lo + hi);
          cambio = true;
        }
        if (s.scv < aV || s.scv > bV) {
          double objetivo = std::clamp(s.scv, aV, bV);
          double lo = dV - 10, hi = dV + 10;  // SCV rises as the summer warms
          for (int i = 0; i < 30; ++i) {
            double mid = 0.5 * (lo + hi);
            double v = clima::CalcularSeveridad(clima::Generar(obj, dI, mid)).scv;
            (v < objetivo ? lo : hi) = mid;
          }
          dV = 0.5 * (lo + hi);
          cambio = true;
        }
        if (!cambio) break;
      }
      clima::AnoClimatico ano = clima::Generar(obj, dI, dV);
      ano.titulo = "Zona" + z.codigo +
                   ": año climático GENERADO a partir de estadísticas mensuales de la zona "
                   "(no es el año oficial de referencia)";
      auto s = clima::CalcularSeveridad(ano);
      auto iI = clima::IntervaloInvierno(z.letra);
      auto iV = clima::IntervaloVerano(z.numero);
      bool ok = s.sci > iI.min && s.sci <= iI.max && s.scv > iV.min && s.scv <= iV.max;
      if (!ok) ++fallos;
      std::string zonaCol = z.codigo;
      zonaCol.resize(7, ' ');
      std::cout << zonaCol << Col(rtl::FormatDecimals(clima::CalcularEstadisticas(ano).mediaSeca[12], 2, '.'), 8)
                << " (" << rtl::FormatDecimals(z.mediaAnual, 2, '.') << ")" << Col(rtl::FormatDecimals(s.sci, 3, '.'), 10)
                << Col(rtl::FormatDecimals(s.scv, 3, '.'), 8) << Col(rtl::FormatDecimals(dI, 2, '.'), 8)
                << Col(rtl::FormatDecimals(dV, 2, '.'), 8) << (ok ? "" : "  FUERA DE INTERVALO") << "\n";
      datos::EscribirTexto(out / ("Zona" + z.codigo + ".met"), clima::EscribirMet(ano));
    }
    if (fallos) {
      std::cerr << "generar_clima: " << fallos << " zonas con severidades fuera de su intervalo\n";
      return 1;
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "generar_clima: " << e.what() << "\n";
    return 1;
  }
}
