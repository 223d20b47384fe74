// Writes the province table "Capitales.xml" and the locality table
// "ZONACLIMATICATEMPYRAD.xml" from the compiled lists (see data/README.md).
// Usage: generar_localizacion <inputs folder> <output folder>

#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "data/tools/comun/comun.h"
#include "platform/rtl/numeros.h"

namespace fs = std::filesystem;
using datos::EscaparXml;
using datos::NumeroCorto;

namespace {

struct Banda {
  double desde;  // lowest band: -1e9
  std::string zona;
};

// The zone of a capital's province at an altitude: each band holds every
// altitude from its threshold up to the next one.
std::string ZonaPorAltitud(const std::vector<Banda>& bandas, double altitud) {
  std::string zona;
  for (const auto& b : bandas)
    if (altitud >= b.desde) zona = b.zona;
  return zona;
}

// "alfa3c" -> ("alfa", "3"); "B3c" -> ("B", "3"); "D2" -> ("D", "2").
std::pair<std::string, std::string> LetraNumero(std::string zona) {
  if (!zona.empty() && zona.back() == 'c') zona.pop_back();
  return {zona.substr(0, zona.size() - 1), zona.substr(zona.size() - 1)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Uso: generar_localizacion <carpeta de datos> <carpeta de salida>\n";
    return 1;
  }
  try {
    fs::path in = argv[1], out = argv[2];
    auto cap = datos::Csv::Leer(in / "capitals.csv");
    auto bandasCsv = datos::Csv::Leer(in / "zone_by_altitude.csv");
    auto mun = datos::Csv::Leer(in / "municipios.csv");
    auto radCsv = datos::Csv::Leer(in / "radiacion_capitales.csv");

    std::map<std::string, std::vector<Banda>> bandas;
    for (size_t i = 0; i < bandasCsv.Filas(); ++i) {
      Banda b;
      b.desde = bandasCsv.Vacio(i, "spec_from_altitude_m") ? -1e9 : bandasCsv.Numero(i, "spec_from_altitude_m");
      b.zona = bandasCsv.Valor(i, "spec_zone");
      bandas[bandasCsv.Valor(i, "capital")].push_back(b);
    }
    std::map<std::string, std::string> rad;
    for (size_t i = 0; i < radCsv.Filas(); ++i) rad[radCsv.Valor(i, "province")] = radCsv.Valor(i, "rad");

    struct Capital {
      std::string nombre;
      double cota, lat;
    };
    std::map<std::string, Capital> capitales;

    // Capitales.xml: one row per province, in the order of the compiled list.
    const char* meses[12] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
    const char* attr[12] = {"TRENE", "TRFEB", "TRMAR", "TRABR", "TRMAY", "TRJUN",
                            "TRJUL", "TRAGO", "TRSEP", "TROCT", "TRNOV", "TRDIC"};
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CAPITALES>\n";
    for (size_t i = 0; i < cap.Filas(); ++i) {
      std::string p = cap.Valor(i, "province"), c = cap.Valor(i, "capital");
      double cota = cap.Numero(i, "altitude_m_HE2019_AnejoG");
      capitales[p] = {c, cota, cap.Numero(i, "latitude_deg_IGN")};
      if (!bandas.count(c)) throw std::runtime_error("La capital " + c + " no está en la regla de zonas");
      if (!rad.count(p)) throw std::runtime_error("Falta la zona de radiación de " + p);
      x += "  <Capital P=\"" + EscaparXml(p) + "\" C=\"" + EscaparXml(c) + "\" CA=\"" +
           EscaparXml(cap.Valor(i, "autonomous_community")) + "\" Cota=\"" + NumeroCorto(cota, 0) + "\"";
      for (int m = 0; m < 12; ++m)
        x += std::string(" ") + attr[m] + "=\"" +
             NumeroCorto(cap.Numero(i, std::string("mains_water_T_C_") + meses[m]), 1) + "\"";
      x += " TMEDENE=\"" + NumeroCorto(cap.Numero(i, "jan_mean_T_C"), 1) + "\" HUMENE=\"" +
           NumeroCorto(cap.Numero(i, "jan_mean_RH_pct"), 1) + "\"/>\n";
    }
    x += "</CAPITALES>\n";
    datos::EscribirTexto(out / "Capitales.xml", x);

    // ZONACLIMATICATEMPYRAD.xml: the localities of each province in list
    // order. Capitals and the closing "Otra" take the capital's altitude and
    // latitude; a capital listed under another spelling also gets a row under
    // the capital's own name, right after it.
    std::string z = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ZONACLIMATICATEMPYRAD>\n";
    auto Fila = [&](const std::string& p, const std::string& c, double alt, double lat) {
      const Capital& k = capitales.at(p);
      std::string zona = ZonaPorAltitud(bandas.at(k.nombre), alt);
      if (zona.empty()) throw std::runtime_error("Sin zona para " + c);
      auto [zl, zn] = LetraNumero(zona);
      z += "  <Localidad P=\"" + EscaparXml(p) + "\" C=\"" + EscaparXml(c) + "\" A=\"" + NumeroCorto(alt, 0) +
           "\" LAT=\"" + rtl::FormatDecimals(lat, 2, '.') + "\" RAD=\"" + rad.at(p) + "\" ZL=\"" + zl +
           "\" ZN=\"" + zn + "\"/>\n";
    };
    int filas = 0;
    for (size_t i = 0; i < mun.Filas(); ++i) {
      std::string p = mun.Valor(i, "provincia"), c = mun.Valor(i, "municipio"), fuente = mun.Valor(i, "fuente");
      if (!capitales.count(p)) throw std::runtime_error("Provincia desconocida " + p);
      const Capital& k = capitales.at(p);
      if (fuente == "capital" || fuente == "otra") {
        Fila(p, c, k.cota, k.lat);
        ++filas;
        if (fuente == "capital" && c != k.nombre) {
          Fila(p, k.nombre, k.cota, k.lat);
          ++filas;
        }
      } else if (fuente == "estimacion") {
        Fila(p, c, mun.Numero(i, "altitud_m"), mun.Numero(i, "latitud_deg"));
        ++filas;
      } else {
        throw std::runtime_error("Fuente desconocida '" + fuente + "' en " + c);
      }
    }
    z += "</ZONACLIMATICATEMPYRAD>\n";
    datos::EscribirTexto(out / "ZONACLIMATICATEMPYRAD.xml", z);
    std::cout << "Capitales.xml: " << cap.Filas() << " provincias; ZONACLIMATICATEMPYRAD.xml: " << filas
              << " localidades\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "generar_localizacion: " << e.what() << "\n";
    return 1;
  }
}
