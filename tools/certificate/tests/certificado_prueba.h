#pragma once
// Helpers of the converter's tests: the hand-written project fixtures, edits
// of a project tree by path, an in-process conversion, and a temporary
// program folder with the real executable.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/xml/xml.h"
#include "platform/os/procesos.h"
#include "platform/rtl/tests/carpeta_temporal.h"
#include "tools/certificate/epc_conversor.h"
#include "tools/certificate/epc_textos.h"

namespace epc::prueba {

namespace fs = std::filesystem;

inline fs::path Fuentes() { return fs::path(PV_SOURCE_DIR); }
inline fs::path Fixture(const std::string& nombre) { return Fuentes() / "tools/certificate/tests/fixtures" / nombre; }
inline fs::path Plantilla() { return Fuentes() / "tools/certificate/EPC_base.xml"; }

inline std::string Leer(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> r;
  std::istringstream s(texto);
  for (std::string l; std::getline(s, l);) r.push_back(l);
  return r;
}

// The root of a fixture project.
inline XMLNode Proyecto(const std::string& fichero = "proyecto_vivienda.xml") {
  XMLResults r;
  XMLNode raiz = XMLNode::openFileHelper(Fixture(fichero), "DatosEnergeticosDelEdificio", &r);
  EXPECT_FALSE(raiz.isEmpty()) << XMLNode::openFileErrorText(Fixture(fichero).string(), "DatosEnergeticosDelEdificio", r);
  return raiz;
}

// The node at "A/B/C" under `n` (first child of each name); empty when absent.
inline XMLNode Nodo(XMLNode n, const std::string& ruta) {
  std::size_t i = 0;
  while (i <= ruta.size() && !n.isEmpty()) {
    const std::size_t f = std::min(ruta.find('/', i), ruta.size());
    n = n.getChildNode(ruta.substr(i, f - i).c_str());
    i = f + 1;
  }
  return n;
}
inline XMLNode Vorda(const XMLNode& raiz) { return Nodo(raiz, "DatosPersonalizados/Vorda"); }

// Sets the attribute "name" of the node at `ruta`, which must exist.
inline void Valor(XMLNode n, const std::string& ruta, const std::string& valor) {
  XMLNode e = Nodo(n, ruta);
  ASSERT_FALSE(e.isEmpty()) << ruta;
  e.updateAttribute(valor.c_str(), nullptr, "name");
}
// Replaces the first text of the node at `ruta`.
inline void Texto(XMLNode n, const std::string& ruta, const std::string& texto) {
  XMLNode e = Nodo(n, ruta);
  ASSERT_FALSE(e.isEmpty()) << ruta;
  e.updateText(texto.c_str(), 0);
}
inline void Quitar(XMLNode n, const std::string& ruta) {
  XMLNode e = Nodo(n, ruta);
  ASSERT_FALSE(e.isEmpty()) << ruta;
  e.deleteNodeContent();
}

// The first text of the node at `ruta` ("" when none).
inline std::string TextoDe(const XMLNode& n, const std::string& ruta) {
  const char* t = Nodo(n, ruta).getText(0);
  return t != nullptr ? t : "";
}
// The names of the children, in order.
inline std::vector<std::string> Hijos(const XMLNode& n) {
  std::vector<std::string> r;
  for (int i = 0; i < n.nChildNode(); ++i) r.push_back(n.getChildNode(i).getName());
  return r;
}
// The comments of a node.
inline std::vector<std::string> Comentarios(const XMLNode& n) {
  std::vector<std::string> r;
  for (int i = 0; i < n.nClear(); ++i)
    if (std::string(n.getClear(i).openTag) == "<!--") r.push_back(n.getClear(i).value);
  return r;
}

// One conversion in this process.
struct Resultado {
  bool escrito = false;
  std::string fallo;  // the reason of a conversion failure
  XMLNode salida;     // root of the exchange document
  std::string log, out, err;
};

class Conversion : public ::testing::Test {
 protected:
  Resultado Convertir(const XMLNode& proyecto) {
    const fs::path entrada = carpeta_ / "proyecto.xml", salida = carpeta_ / "proyecto_certi.xml";
    fs::remove(salida);
    EXPECT_EQ(proyecto.writeToFile(entrada), eXMLErrorNone);
    std::ostringstream log, out, err;
    Log l(&log);
    Conversor c(l, out, err, Plantilla());
    Resultado r;
    try {
      r.escrito = c.GenerarEPCv3(entrada.string(), salida.string());
    } catch (const FalloConversion& e) {
      r.fallo = e.what();
    }
    if (r.escrito) {
      XMLResults x;
      r.salida = XMLNode::openFileHelper(salida, "DatosEnergeticosDelEdificio", &x);
      EXPECT_FALSE(r.salida.isEmpty()) << XMLNode::openFileErrorText(salida.string(), "DatosEnergeticosDelEdificio", x);
      ultimaSalida_ = salida;
    }
    EXPECT_EQ(r.escrito, fs::exists(salida));
    r.log = log.str();
    r.out = out.str();
    r.err = err.str();
    return r;
  }
  // The fixture converted as it is.
  Resultado ConvertirFixture(const std::string& fichero = "proyecto_vivienda.xml") { return Convertir(Proyecto(fichero)); }
  const fs::path& UltimaSalida() const { return ultimaSalida_; }
  const rtl::prueba::CarpetaTemporal& Carpeta() const { return carpeta_; }

 private:
  rtl::prueba::CarpetaTemporal carpeta_;
  fs::path ultimaSalida_;
};

// A program folder with vorda2EPCv3, its template and a decoder (the real
// utf8vorda when the build made it, else the tests' stand-in).
class ProgramaDePrueba {
 public:
  ProgramaDePrueba() {
    const fs::path bin(PV_BIN_DIR);
    fs::copy_file(bin / "vorda2EPCv3", carpeta_ / "vorda2EPCv3");
    fs::copy_file(bin / "EPC_base.xml", carpeta_ / "EPC_base.xml");
    const fs::path real = bin / "utf8vorda";
    fs::copy_file(fs::exists(real) ? real : fs::path(PV_TESTS_DIR) / "utf8vorda_prueba", carpeta_ / "utf8vorda");
  }
  const fs::path& Carpeta() const { return carpeta_.ruta(); }
  fs::path operator/(const std::string& r) const { return carpeta_ / r; }

  // Replaces the decoder by a shell script.
  void Decodificador(const std::string& guion) {
    fs::remove(carpeta_ / "utf8vorda");
    carpeta_.Fichero("utf8vorda", "#!/bin/sh\n" + guion + "\n");
    fs::permissions(carpeta_ / "utf8vorda", fs::perms::owner_all);
  }
  // Runs the program in its folder.
  os::Resultado Ejecutar(const std::vector<std::string>& argumentos) const {
    os::Opciones o;
    o.carpeta = carpeta_.ruta();
    o.capturarSalida = o.capturarErrores = true;
    o.limite = std::chrono::seconds(60);
    return os::Ejecutar((carpeta_ / "vorda2EPCv3").string(), argumentos, o);
  }
  std::vector<std::string> Log() const { return Lineas(Leer(carpeta_ / "log_vorda2EPCv3.txt")); }

 private:
  rtl::prueba::CarpetaTemporal carpeta_;
};

}  // namespace epc::prueba
