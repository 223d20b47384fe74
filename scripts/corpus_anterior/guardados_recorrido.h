#pragma once
// Put into a copy of the earlier release's road harness by corpus_anterior.sh:
// what a road saved into the program folder is kept for the corpus
// (CORPUS_VENTANAS), named after its test. A file that is a copy of a
// fixture is no save of the program's.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace corpus {

namespace fs = std::filesystem;

inline std::string LeerTodo(const fs::path& f) {
  std::ifstream i(f, std::ios::binary);
  std::stringstream s;
  s << i.rdbuf();
  return s.str();
}

inline std::map<fs::path, fs::file_time_type>& Antes() {
  static std::map<fs::path, fs::file_time_type> m;
  return m;
}

inline bool Propio(const fs::path& carpeta, const fs::path& f) {
  const std::string r = fs::relative(f, carpeta).string();
  return f.extension() == ".xml" && r.rfind("database", 0) != 0 && r.rfind("bmp", 0) != 0;
}

// The corpus name of a file the running road saved.
inline std::string NombreDelGuardado(const fs::path& f) {
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string prueba = t ? std::string(t->test_suite_name()) + "." + t->name() : "recorrido";
  std::string nombre = "ventanas-" + prueba + "-" + f.stem().string();
  for (char& c : nombre)
    if (c == '/' || c == ' ') c = '_';
  return nombre;
}

// Which building of the save `f` is an untouched copy ("Duplicar") of which
// building, and which a copy changed since (`mejoradas`), by slot name,
// beside the save in the corpus: "copy=source", "copy:mejorada=source".
inline void Copias(const fs::path& f, const std::map<std::string, std::string>& copias,
                   const std::map<std::string, std::string>& mejoradas = {}) {
  const char* salida = std::getenv("CORPUS_VENTANAS");
  if (salida == nullptr) return;
  fs::create_directories(salida);
  std::ofstream o(fs::path(salida) / (NombreDelGuardado(f) + ".copias"), std::ios::binary);
  for (const auto& [copia, de] : copias) o << copia << "=" << de << "\n";
  for (const auto& [copia, de] : mejoradas) o << copia << ":mejorada=" << de << "\n";
}

// What the folder holds as the road starts.
inline void FotoDelRecorrido(const fs::path& carpeta) {
  Antes().clear();
  std::error_code ec;
  for (const auto& f : fs::recursive_directory_iterator(carpeta, ec))
    if (f.is_regular_file() && Propio(carpeta, f.path())) Antes()[f.path()] = f.last_write_time();
}

// The files the road wrote or rewrote, but copies of fixtures.
inline void GuardadosDelRecorrido(const fs::path& carpeta) {
  const char* salida = std::getenv("CORPUS_VENTANAS");
  const char* fuentes = std::getenv("CORPUS_FUENTES");
  if (salida == nullptr || fuentes == nullptr) return;
  static const std::set<std::string> fixtures = [&] {
    std::set<std::string> s;
    for (const auto& f : fs::recursive_directory_iterator(fs::path(fuentes) / "app"))
      if (f.is_regular_file() && f.path().string().find("/fixtures/") != std::string::npos)
        s.insert(LeerTodo(f.path()));
    return s;
  }();
  std::error_code ec;
  for (const auto& f : fs::recursive_directory_iterator(carpeta, ec)) {
    if (!f.is_regular_file() || !Propio(carpeta, f.path())) continue;
    const auto a = Antes().find(f.path());
    if (a != Antes().end() && a->second == f.last_write_time()) continue;
    const std::string texto = LeerTodo(f.path());
    if (fixtures.count(texto) || texto.find("<DatosEnergeticosDelEdificio") == std::string::npos) continue;
    fs::create_directories(salida);
    std::ofstream(fs::path(salida) / (NombreDelGuardado(f.path()) + ".xml"), std::ios::binary) << texto;
  }
}

}  // namespace corpus
