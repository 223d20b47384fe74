#include "tools/pruebas/ficheros.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <stdexcept>

#include "platform/rtl/ficheros.h"

namespace prueba {

CarpetaTemporal::CarpetaTemporal() {
  std::string plantilla = (fs::temp_directory_path() / "pv-prueba-XXXXXX").string();
  if (!::mkdtemp(plantilla.data())) throw std::runtime_error("mkdtemp");
  ruta_ = plantilla;
}

CarpetaTemporal::~CarpetaTemporal() {
  std::error_code ec;
  fs::permissions(ruta_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(ruta_, ec);
}

std::vector<std::string> CarpetaTemporal::Nombres() const {
  std::vector<std::string> n;
  for (const auto& e : fs::directory_iterator(ruta_)) n.push_back(e.path().filename().string());
  std::sort(n.begin(), n.end());
  return n;
}

CarpetaActual::CarpetaActual(const fs::path& carpeta) : anterior_(fs::current_path()) { fs::current_path(carpeta); }
CarpetaActual::~CarpetaActual() { fs::current_path(anterior_); }

SalidaCapturada::SalidaCapturada() : anterior_(std::cout.rdbuf(s_.rdbuf())) {}
SalidaCapturada::~SalidaCapturada() { std::cout.rdbuf(anterior_); }

std::string Leer(const fs::path& ruta) { return rtl::LeerFichero(ruta).value_or(""); }

void Escribir(const fs::path& ruta, const std::string& texto) {
  std::ofstream f(ruta, std::ios::binary);
  f << texto;
}

std::map<std::string, std::string> Instantanea(const fs::path& carpeta) {
  std::map<std::string, std::string> r;
  for (const fs::directory_entry& e : fs::directory_iterator(carpeta)) {
    const std::string nombre = e.path().filename().string();
    if (e.is_symlink()) {
      r[nombre] = "-> " + fs::read_symlink(e.path()).string();
    } else if (e.is_directory()) {
      std::string t = "<carpeta>";
      for (const auto& [n, c] : Instantanea(e.path())) t += "\n" + n + ": " + c;
      r[nombre] = t;
    } else {
      // A big file (a program) by its size and a hash, so that a failure
      // does not print it.
      std::string bytes = Leer(e.path());
      if (bytes.size() > 4096)
        bytes = "<" + std::to_string(bytes.size()) + " bytes, " + std::to_string(std::hash<std::string>{}(bytes)) + ">";
      r[nombre] = bytes;
    }
  }
  return r;
}

bool UnaLinea(const std::string& texto) {
  return !texto.empty() && texto.find('\n') == texto.size() - 1;
}

os::Resultado Programa(const std::string& programa, const std::vector<std::string>& argumentos,
                       const fs::path& carpeta) {
  os::Opciones o;
  o.carpeta = carpeta;
  o.capturarSalida = o.capturarErrores = true;
  o.limite = std::chrono::seconds(120);
  return os::Ejecutar(programa, argumentos, o);
}

os::Resultado DelPrograma(const std::string& nombre, const std::vector<std::string>& argumentos,
                          const fs::path& carpeta) {
  return Programa((fs::path(PV_BIN_DIR) / nombre).string(), argumentos, carpeta);
}

fs::path CopiaDelPrograma(const std::string& nombre, const fs::path& carpeta) {
  const fs::path copia = carpeta / nombre;
  fs::copy_file(fs::path(PV_BIN_DIR) / nombre, copia);
  return copia;
}

os::Resultado SieteZip(const std::vector<std::string>& argumentos) { return Programa("7za", argumentos); }

std::vector<std::string> ContenidoPaquete(const fs::path& paquete) {
  std::vector<std::string> nombres;
  os::Resultado r = SieteZip({"l", "-slt", paquete.string()});
  std::istringstream s(r.salida);
  bool enLista = false;
  for (std::string linea; std::getline(s, linea);) {
    if (linea.rfind("----------", 0) == 0) enLista = true;
    if (enLista && linea.rfind("Path = ", 0) == 0) nombres.push_back(linea.substr(7));
  }
  std::sort(nombres.begin(), nombres.end());
  return nombres;
}

}  // namespace prueba
