// Writes the residential rating scale "Localidades.xml" (reference values and
// class limits per climate zone and dwelling type) from the compiled tables.
// Usage: generar_escala <inputs folder> <output folder>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "data/tools/comun/comun.h"
#include "platform/rtl/numeros.h"

namespace fs = std::filesystem;

namespace {

// The value as the source writes it; it must be a number.
std::string Valor(const datos::Csv& csv, size_t fila, const std::string& columna) {
  const std::string& v = csv.Valor(fila, columna);
  if (!rtl::ParseNumber(v)) throw std::runtime_error("'" + v + "' no es un número (" + columna + ")");
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Uso: generar_escala <carpeta de datos> <carpeta de salida>\n";
    return 1;
  }
  try {
    fs::path in = argv[1], out = argv[2];
    auto ref = datos::Csv::Leer(in / "rating_scale_referencia.csv");
    auto lim = datos::Csv::Leer(in / "rating_scale_limites.csv");
    const std::vector<std::string> valores = {
        "EmisionesCalefaccion", "EmisionesRefrigeracion", "EmisionesACS",         "CEPcalefaccion",
        "CEPrefrigeracion",     "CEPACS",                 "DemandaCalefaccion",   "DemandaRefrigeracion",
        "DemandaACS",           "DemandaACS_solar_minima", "EmisionesTotales",    "CEPtotal"};
    const std::vector<std::string> clases = {"AB", "BC", "CD", "DE", "EF", "FG"};

    std::vector<std::string> localidades, tipos = {"Unifamiliar", "Bloque"};
    for (size_t i = 0; i < ref.Filas(); ++i) {
      const std::string& l = ref.Valor(i, "Localidad");
      if (localidades.empty() || localidades.back() != l) localidades.push_back(l);
    }
    if (localidades.size() != 32) throw std::runtime_error("Se esperaban 32 zonas");

    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Base_Datos>\n";
    for (const auto& l : localidades) {
      x += "  <Localidad nombre=\"" + datos::EscaparXml(l) + "\">\n";
      for (const auto& t : tipos) {
        x += "    <Tipo nombre=\"" + t + "\">\n";
        for (const std::string r : {"Nuevo", "Existente"}) {
          size_t fila = ref.Filas();
          for (size_t i = 0; i < ref.Filas(); ++i)
            if (ref.Valor(i, "Localidad") == l && ref.Valor(i, "Tipo") == t && ref.Valor(i, "Referencia") == r)
              fila = i;
          if (fila == ref.Filas()) throw std::runtime_error("Falta la referencia " + l + " " + t + " " + r);
          x += "      <Referencia nombre=\"" + r + "\">\n";
          for (const auto& v : valores) {
            if (ref.Vacio(fila, v)) continue;  // the reader then takes DemandaACS
            x += "        <" + v + ">" + Valor(ref, fila, v) + "</" + v + ">\n";
          }
          x += "      </Referencia>\n";
        }
        int bloques = 0;
        for (size_t i = 0; i < lim.Filas(); ++i) {
          if (lim.Valor(i, "Localidad") != l || lim.Valor(i, "Tipo") != t) continue;
          ++bloques;
          x += "      <Limites nombre=\"" + lim.Valor(i, "Limites") + "\">";
          for (const auto& c : clases) {
            // An empty first limit means "no scale" for the cooling indicators.
            if (lim.Vacio(i, c)) x += "<" + c + "/>";
            else x += "<" + c + ">" + Valor(lim, i, c) + "</" + c + ">";
          }
          x += "</Limites>\n";
        }
        if (bloques != 10) throw std::runtime_error("Se esperaban 10 bloques de límites en " + l + " " + t);
        x += "    </Tipo>\n";
      }
      x += "  </Localidad>\n";
    }
    x += "</Base_Datos>\n";
    datos::EscribirTexto(out / "Localidades.xml", x);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "generar_escala: " << e.what() << "\n";
    return 1;
  }
}
