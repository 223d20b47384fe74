// The core libraries include no Qt header and no header of the window kit.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

TEST(NucleoSinQt, NingunFuenteDelNucleoIncluyeQtNiLaInterfaz) {
  const fs::path raiz = PV_SOURCE_DIR;
  const char* carpetas[] = {"platform/rtl", "platform/os", "common/xml", "app/entry/rutinas",
                            "app/model",    "app/project", "app/engine"};
  const std::regex prohibido(R"(#\s*include\s*[<"](Q[A-Za-z]*|Qt[A-Za-z]*/[^>"]*|platform/ui/[^>"]*)[>"])");
  int revisados = 0;
  for (const char* c : carpetas) {
    fs::path carpeta = raiz / c;
    if (!fs::exists(carpeta)) continue;
    for (const auto& e : fs::recursive_directory_iterator(carpeta)) {
      auto ext = e.path().extension().string();
      if (ext != ".h" && ext != ".cpp" && ext != ".hpp") continue;
      std::ifstream f(e.path());
      std::stringstream s;
      s << f.rdbuf();
      std::string texto = s.str();
      EXPECT_FALSE(std::regex_search(texto, prohibido)) << e.path();
      ++revisados;
    }
  }
  EXPECT_GT(revisados, 0);
}

TEST(NucleoSinQt, LasBibliotecasDelNucleoNoEnlazanQt) {
  const fs::path raiz = PV_SOURCE_DIR;
  const char* cmakes[] = {"platform/rtl/CMakeLists.txt", "platform/os/CMakeLists.txt", "common/xml/CMakeLists.txt",
                          "app/model/CMakeLists.txt",    "app/project/CMakeLists.txt", "app/engine/CMakeLists.txt"};
  for (const char* c : cmakes) {
    std::ifstream f(raiz / c);
    if (!f) continue;
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(s.str().find("Qt6::"), std::string::npos) << c;
    EXPECT_EQ(s.str().find("pv_ui"), std::string::npos) << c;
  }
}

}  // namespace
