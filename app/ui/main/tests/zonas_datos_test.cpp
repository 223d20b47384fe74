// The climate-zone list of the main window against the zones the data folder
// ships tables and weather years for.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/ui/main/form1.h"

TEST(ZonasDeLosDatos, ElComboOfreceLasZonasDeLasTablas) {
  std::ifstream f(std::filesystem::path(PV_SOURCE_DIR) / "data/tools/clima/inputs/zones.csv");
  ASSERT_TRUE(f);
  std::set<std::string> zonas;
  std::string linea;
  std::getline(f, linea);  // header
  while (std::getline(f, linea))
    if (!linea.empty() && linea[0] != '#') zonas.insert(linea.substr(0, linea.find(',')));
  ASSERT_EQ(zonas.size(), 32u);
  const auto& combo = listas_titulo::ZonasClimaticas;
  EXPECT_EQ(std::set<std::string>(combo.begin(), combo.end()), zonas);
  EXPECT_EQ(combo.size(), zonas.size());
}
