#include "data/tools/pictures/lista.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace dibujos {

std::vector<std::string> LeerLista(const std::filesystem::path& fichero, std::string& error) {
  error.clear();
  std::ifstream f(fichero, std::ios::binary);
  if (!f) {
    error = "No se pudo abrir la lista de dibujos " + fichero.string();
    return {};
  }
  std::vector<std::string> rutas;
  std::map<std::string, std::string> sin_mayusculas;
  std::string linea;
  int n = 0;
  while (std::getline(f, linea)) {
    ++n;
    while (!linea.empty() && (linea.back() == '\r' || linea.back() == ' ' || linea.back() == '\t')) linea.pop_back();
    if (linea.empty() || linea[0] == '#') continue;
    std::string numero;
    for (int k = n; k > 0; k /= 10) numero.insert(numero.begin(), static_cast<char>('0' + k % 10));
    const std::string donde = fichero.filename().string() + ":" + numero + ": ";
    if (linea[0] == '/' || linea.find('\\') != std::string::npos) {
      error = donde + "la ruta debe ser relativa y con '/': " + linea;
      return {};
    }
    std::filesystem::path p(linea);
    for (const auto& parte : p)
      if (parte == ".." || parte == ".") {
        error = donde + "la ruta no puede contener '.' ni '..': " + linea;
        return {};
      }
    std::string clave = linea;
    std::transform(clave.begin(), clave.end(), clave.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto [it, nuevo] = sin_mayusculas.emplace(clave, linea);
    if (!nuevo) {
      error = donde + "la ruta " + linea + " coincide con " + it->second + " salvo mayúsculas";
      return {};
    }
    rutas.push_back(linea);
  }
  return rutas;
}

}  // namespace dibujos
