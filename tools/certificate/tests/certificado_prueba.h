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

// The team's schema of the exchange document.
inline fs::path Esquema() { return Fixture("EPCv3.xsd"); }

inline os::Resultado Ejecutar(const std::string& programa, const std::vector<std::string>& argumentos,
                              const fs::path& carpeta = {}) {
  os::Opciones o;
  o.carpeta = carpeta;
  o.capturarSalida = o.capturarErrores = true;
  o.limite = std::chrono::seconds(120);
  return os::Ejecutar(programa, argumentos, o);
}

// Empty when the file validates against the schema (xmllint), else why not.
inline std::string ErroresEsquema(const fs::path& fichero) {
  const os::Resultado r = Ejecutar("xmllint", {"--noout", "--schema", Esquema().string(), fichero.string()});
  return r.Correcto() ? std::string() : r.error + "\n" + r.errores;
}

// The gbXML converter of the build.
inline fs::path TooZUKs() { return fs::path(PV_BIN_DIR) / "tooZUKs"; }

// The texts of the exchange reader's errors.
inline bool ErrorDeLector(const std::string& errores) {
  for (const char* t : {":error:required", "element not found", " not found", "already exists", "not valid id",
                        "Capas in ConsOpaco"})
    if (errores.find(t) != std::string::npos) return true;
  return false;
}

// `tooZUKs c` on an exchange file in a fresh folder: empty when it converts,
// or fails only with the gbXML writer's message (a campus of fewer than four
// surfaces); otherwise why not.
inline std::string ErroresTooZUKs(const fs::path& fichero) {
  if (!fs::exists(TooZUKs())) return "No está " + TooZUKs().string();
  rtl::prueba::CarpetaTemporal carpeta;
  const os::Resultado r =
      Ejecutar(TooZUKs().string(), {"c", (carpeta / "paquete.oZUK").string(), fs::absolute(fichero).string()},
               carpeta.ruta());
  if (r.Correcto()) return {};
  if (r.fin == os::Fin::Terminado && r.errores.find("gbXML_:error:") != std::string::npos && !ErrorDeLector(r.errores))
    return {};
  return r.error + "\n" + r.errores;
}

// Every exchange file the tests make: valid against the schema and read by tooZUKs.
inline void CompruebaSalida(const fs::path& fichero) {
  EXPECT_EQ(ErroresEsquema(fichero), "") << fichero;
  EXPECT_EQ(ErroresTooZUKs(fichero), "") << fichero;
}

// The element of that kind whose child `campo` has the text `valor` (empty when none).
inline XMLNode Con(const XMLNode& seccion, const char* tipo, const char* campo, const std::string& valor) {
  for (int i = 0; i < seccion.nChildNode(tipo); ++i) {
    const XMLNode e = seccion.getChildNode(tipo, i);
    const char* t = e.getChildNode(campo).getText(0);
    if (t != nullptr && valor == t) return e;
  }
  return {};
}
inline XMLNode PorNombre(const XMLNode& seccion, const char* tipo, const std::string& nombre) {
  return Con(seccion, tipo, "Nombre", nombre);
}
inline std::vector<std::string> Nombres(const XMLNode& seccion, const char* tipo) {
  std::vector<std::string> r;
  for (int i = 0; i < seccion.nChildNode(tipo); ++i) {
    const char* t = seccion.getChildNode(tipo, i).getChildNode("Nombre").getText(0);
    r.push_back(t != nullptr ? t : "");
  }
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
    if (limiteVentanas_ > 0) c.LimitaVentanas(limiteVentanas_);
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
      CompruebaSalida(salida);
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
  void LimitaVentanas(long long n) { limiteVentanas_ = n; }
  const rtl::prueba::CarpetaTemporal& Carpeta() const { return carpeta_; }

 private:
  rtl::prueba::CarpetaTemporal carpeta_;
  fs::path ultimaSalida_;
  long long limiteVentanas_ = 0;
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
