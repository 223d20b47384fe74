#include "tools/gbxml/tests/ayudas.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "platform/rtl/ficheros.h"
#include "tools/gbxml/errores.h"
#include "tools/gbxml/lector_epcv3.h"
#include "tools/gbxml/mapping.h"
#include "tools/gbxml/modelo_gbxml.h"

namespace prueba {

IdsFijos::IdsFijos() {
  gbXML::FijarFuenteIds([n = 0]() mutable {
    char texto[40];
    std::snprintf(texto, sizeof texto, "_00000000-0000-4000-8000-%012d", ++n);
    return std::string(texto);
  });
}
IdsFijos::~IdsFijos() { gbXML::FijarFuenteIds({}); }

fs::path Fixtures() { return fs::path(PV_SOURCE_DIR) / "tools/gbxml/tests/fixtures"; }
fs::path Fixture(const std::string& nombre) { return Fixtures() / nombre; }

os::Resultado TooZUKs(const fs::path& carpeta, const std::vector<std::string>& argumentos) {
  return Programa(PV_TOOZUKS, argumentos, carpeta);
}

fs::path RutaEsquema() {
  return (fs::path(PV_SOURCE_DIR) / "../shared/ref/gbxml/GreenBuildingXML_Ver6.01.xsd").lexically_normal();
}

fs::path Esquema() {
  fs::path x = RutaEsquema();
  std::error_code ec;
  return fs::exists(x, ec) ? x : fs::path();
}

::testing::AssertionResult ValidaContraEsquema(const fs::path& gbxml) {
  fs::path xsd = Esquema();
  if (xsd.empty()) return ::testing::AssertionFailure() << "no está el esquema " << RutaEsquema().string();
  os::Resultado r = Programa("xmllint", {"--noout", "--schema", xsd.string(), gbxml.string()});
  if (r.Correcto()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << gbxml << " no cumple el esquema:\n" << r.error << "\n" << r.errores;
}

Intercambio::Intercambio(const std::string& fixture) {
  pugi::xml_parse_result r = doc.load_file(Fixture(fixture).c_str());
  if (!r) throw std::runtime_error("fixture " + fixture + ": " + r.description());
}

pugi::xml_node Intercambio::En(const std::string& ruta) {
  pugi::xml_node n = Raiz();
  std::istringstream s(ruta);
  for (std::string parte; n && std::getline(s, parte, '/');) n = n.child(parte.c_str());
  return n;
}

fs::path Intercambio::Guardar(const fs::path& ruta) const {
  doc.save_file(ruta.c_str(), "\t");
  return ruta;
}

std::vector<pugi::xml_node> Conversion::Todos(const char* nombre) const {
  std::vector<pugi::xml_node> v;
  for (pugi::xpath_node n : gbxml.select_nodes((std::string("//") + nombre).c_str())) v.push_back(n.node());
  return v;
}

pugi::xml_node Conversion::PorId(const std::string& id) const {
  return gbxml.find_node([&](pugi::xml_node n) { return n.attribute("id").value() == id; });
}

std::unique_ptr<Conversion> Convertir(const Intercambio& x) {
  auto c = std::make_unique<Conversion>();
  const fs::path entrada = x.Guardar(c->carpeta / "casa_certi.xml");
  c->r = TooZUKs(c->carpeta.ruta(), {"c", "casa_certi.oZUK", entrada.string()});
  if (c->r.codigo == 0) {
    const fs::path gb = c->carpeta / "interfazVORDA_gbXML.xml";
    EXPECT_TRUE(c->gbxml.load_file(gb.c_str()));
    if (!Esquema().empty()) {
      EXPECT_TRUE(ValidaContraEsquema(gb));
    }
  }
  return c;
}

::testing::AssertionResult FallaCon(const Conversion& c, const std::string& fin) {
  const std::string& e = c.r.errores;
  if (c.r.codigo != 1) return ::testing::AssertionFailure() << "código " << c.r.codigo << ": " << e;
  if (e.size() < fin.size() || e.compare(e.size() - fin.size(), fin.size(), fin) != 0)
    return ::testing::AssertionFailure() << "la salida de errores no termina en «" << fin << "»: " << e;
  if (c.carpeta.Nombres() != std::vector<std::string>{"casa_certi.xml"})
    return ::testing::AssertionFailure() << "la carpeta tiene más ficheros";
  return ::testing::AssertionSuccess();
}

std::unique_ptr<Mapeo> Mapear(const Intercambio& x) {
  auto m = std::make_unique<Mapeo>();
  CarpetaTemporal carpeta;
  const fs::path entrada = x.Guardar(carpeta / "casa_certi.xml");
  SalidaCapturada salida;
  try {
    m->epc = tooZUKs::EPCv3_(entrada, m->msg);
    tooZUKs::fEPCv3_gbXML(m->epc.get(), &m->gb, m->msg);
  } catch (const tooZUKs::TextoError& e) {
    m->fallo = true;
    m->error = e.texto;
  }
  m->salida = salida.Texto();
  return m;
}

pugi::xml_node Hoja(pugi::xml_node padre, const char* nombre, const std::string& texto) {
  pugi::xml_node n = padre.append_child(nombre);
  n.text().set(texto.c_str());
  return n;
}

}  // namespace prueba
