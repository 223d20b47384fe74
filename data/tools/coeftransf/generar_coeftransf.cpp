// Writes "CoefTransf.xml": the 48 hourly transfer coefficients of a light wall
// ("MuroLigero") and of a medium roof ("TechoMedio"), computed by transient
// conduction through typical build-ups (see data/README.md).
// Usage: generar_coeftransf <inputs folder> <output folder>

#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "data/tools/coeftransf/conduccion.h"
#include "data/tools/comun/comun.h"
#include "platform/rtl/numeros.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Uso: generar_coeftransf <carpeta de datos> <carpeta de salida>\n";
    return 1;
  }
  try {
    fs::path in = argv[1], out = argv[2];
    auto capasCsv = datos::Csv::Leer(in / "capas.csv");
    auto supCsv = datos::Csv::Leer(in / "superficies.csv");
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CoefTransf>\n";
    for (size_t s = 0; s < supCsv.Filas(); ++s) {
      std::string tipo = supCsv.Valor(s, "tipo");
      std::map<int, conduccion::Capa> capas;
      for (size_t i = 0; i < capasCsv.Filas(); ++i)
        if (capasCsv.Valor(i, "tipo") == tipo)
          capas[static_cast<int>(capasCsv.Numero(i, "orden"))] = {
              capasCsv.Numero(i, "espesor_m"), capasCsv.Numero(i, "k_W_mK"), capasCsv.Numero(i, "den_kg_m3"),
              capasCsv.Numero(i, "cp_J_kgK")};
      std::vector<conduccion::Capa> lista;
      for (const auto& [orden, c] : capas) lista.push_back(c);
      if (lista.empty()) throw std::runtime_error("Sin capas para " + tipo);
      double he = supCsv.Numero(s, "he_W_m2K"), hi = supCsv.Numero(s, "hi_W_m2K");
      auto y = conduccion::FactoresRespuesta(lista, he, hi, 48);
      x += "  <L Tipo=\"" + datos::EscaparXml(tipo) + "\"";
      for (int k = 0; k < 48; ++k) x += " A" + rtl::FormatDecimals(k, 0, '.') + "=\"" + rtl::FormatDecimals(y[k], 6, '.') + "\"";
      x += "/>\n";
    }
    x += "</CoefTransf>\n";
    datos::EscribirTexto(out / "CoefTransf.xml", x);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "generar_coeftransf: " << e.what() << "\n";
    return 1;
  }
}
