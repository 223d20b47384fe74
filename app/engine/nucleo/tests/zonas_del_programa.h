#pragma once
// The climate zones the program ships: one weather year per zone code in the
// built program folder's databaseCTE, each with the winter and summer zone
// and the region the data tools' zones table gives it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace prueba {

struct ZonaDelPrograma {
  std::string codigo;
  std::string region;    // "peninsular" or "canarian" (every code with the suffix "c")
  std::string invierno;  // "alfa", "A" .. "E"
  std::string verano;    // "1" .. "4"
  bool Alfa() const { return invierno == "alfa"; }
  bool VeranoUno() const { return verano == "1"; }
  bool Peninsular() const { return region == "peninsular"; }
};

// In the order of the zones table; a weather year the table does not know
// is a failure of the test that asks.
inline std::vector<ZonaDelPrograma> ZonasDelPrograma() {
  namespace fs = std::filesystem;
  std::vector<ZonaDelPrograma> tabla;
  std::ifstream f(fs::path(PV_SOURCE_DIR) / "data/tools/clima/inputs/zones.csv");
  std::string linea;
  std::getline(f, linea);  // heading
  while (std::getline(f, linea)) {
    if (linea.empty() || linea[0] == '#') continue;
    std::stringstream ss(linea);
    ZonaDelPrograma z;
    std::getline(ss, z.codigo, ',');
    std::getline(ss, z.region, ',');
    std::getline(ss, z.invierno, ',');
    std::getline(ss, z.verano, ',');
    tabla.push_back(z);
  }
  std::vector<std::string> enviadas;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(fs::path(PV_BIN_DIR) / "databaseCTE", ec)) {
    const std::string n = e.path().filename().string();
    if (n.size() > 8 && n.rfind("Zona", 0) == 0 && n.ends_with(".met")) enviadas.push_back(n.substr(4, n.size() - 8));
  }
  std::vector<ZonaDelPrograma> zonas;
  for (const ZonaDelPrograma& z : tabla)
    if (std::find(enviadas.begin(), enviadas.end(), z.codigo) != enviadas.end()) zonas.push_back(z);
  for (const std::string& c : enviadas)
    if (std::none_of(tabla.begin(), tabla.end(), [&](const ZonaDelPrograma& z) { return z.codigo == c; }))
      ADD_FAILURE() << "El año climático de la zona " << c << " no está en la tabla de zonas";
  return zonas;
}

}  // namespace prueba
