// The shipped data read with the program's own number routines: every value
// of the tables passes the conversion its reader uses without a message, and
// gives the number the table means.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/entry/funbas.h"
#include "common/xml/xml.h"
#include "data/tools/clima/clima.h"
#include "platform/rtl/host.h"
#include "platform/rtl/numeros.h"

namespace fs = std::filesystem;

namespace {

fs::path Tabla(const std::string& nombre) { return fs::path(PV_BIN_DIR) / "database" / nombre; }

// Every attribute value of every element under `raiz`, read as its reader
// reads it, against the plain number of the text.
void ComprobarAtributos(const XMLNode& nodo, const std::vector<std::string>& textos, bool validarDato, int& leidos) {
  for (int a = 0; a < nodo.nAttribute(); ++a) {
    XMLAttribute at = nodo.getAttributeAt(a);
    std::string nombre = at.name ? at.name : "";
    bool esTexto = false;
    for (const auto& t : textos)
      if (nombre == t) esTexto = true;
    if (esTexto || !at.value) continue;
    auto esperado = rtl::ParseNumber(at.value);
    ASSERT_TRUE(esperado.has_value()) << nombre << "=\"" << at.value << "\"";
    float v = validarDato ? FunBas->ValidarDato(at.value, "Cualquiera") : FunBas->TextoANumero(at.value);
    ASSERT_EQ(v, static_cast<float>(*esperado)) << nombre << "=\"" << at.value << "\"";
    ++leidos;
  }
  for (int i = 0; i < nodo.nChildNode(); ++i) ComprobarAtributos(nodo.getChildNode(i), textos, validarDato, leidos);
}

}  // namespace

TEST(LecturaPrograma, NumerosDeLasTablasSinMensajes) {
  rtl::RecordingHost host;
  rtl::HostActual actual{host};
  struct Caso {
    const char* fichero;
    const char* raiz;
    std::vector<std::string> textos;  // attributes that are not numbers
    bool validarDato;                 // read with ValidarDato("Cualquiera") instead of TextoANumero
  };
  const std::vector<Caso> casos = {
      {"FactoresConversion.xml", "FACTORES_CONVERSION", {"Vector"}, false},
      {"Defecto.xml", "DEFECTO", {"COMBACSR", "COMBCALER", "COMBREFRIR", "COMBACST", "COMBCALET", "COMBREFRIT"}, false},
      {"Capitales.xml", "CAPITALES", {"P", "C", "CA"}, false},
      {"ZONACLIMATICATEMPYRAD.xml", "ZONACLIMATICATEMPYRAD", {"P", "C", "RAD", "ZL", "ZN"}, false},
      {"NuevoUsoControl.xml", "CargaInternaVORDA4.0", {}, false},
      {"CoefTransf.xml", "CoefTransf", {"Tipo"}, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fichero);
    XMLResults r;
    XMLNode raiz = XMLNode::openFileHelper(Tabla(c.fichero), c.raiz, &r);
    ASSERT_FALSE(raiz.isEmpty()) << XMLNode::openFileErrorText(Tabla(c.fichero).string(), c.raiz, r);
    int leidos = 0;
    ComprobarAtributos(raiz, c.textos, c.validarDato, leidos);
    EXPECT_GT(leidos, 0);
  }
  // The latitudes as the main window validates them.
  XMLNode loc = XMLNode::openFileHelper(Tabla("ZONACLIMATICATEMPYRAD.xml"), "ZONACLIMATICATEMPYRAD");
  for (int i = 0; i < loc.nChildNode(); ++i) {
    const char* lat = loc.getChildNode(i).getAttribute("LAT");
    EXPECT_EQ(FunBas->ValidarDato(lat, "Latitud"), static_cast<float>(*rtl::ParseNumber(lat)));
  }
  EXPECT_TRUE(host.mensajes.empty()) << (host.mensajes.empty() ? "" : host.mensajes.front().texto);
}

TEST(LecturaPrograma, AnoClimaticoConLasRutinasDelPrograma) {
  rtl::RecordingHost host;
  rtl::HostActual actual{host};
  std::ifstream f(fs::path(PV_BIN_DIR) / "databaseCTE" / "ZonaD3.met", std::ios::binary);
  ASSERT_TRUE(f);
  std::stringstream ss;
  ss << f.rdbuf();
  auto ano = clima::LeerMet(ss.str());
  ASSERT_TRUE(ano);
  // The humidity ratio the engine derives from temperature and relative
  // humidity (at 101325 Pa) agrees with the file's own, within the rounding of
  // the relative humidity to whole per cent.
  double peor = 0;
  for (const auto& h : ano->horas) {
    float we = FunBas->HumedadAbsoluta(static_cast<float>(h.seca), static_cast<float>(h.relativa), 101325.0f);
    double tolerancia = 0.006 * FunBas->HumedadAbsolutaSaturacion(static_cast<float>(h.seca), 101325.0f) + 2e-5;
    peor = std::max(peor, std::fabs(we - h.humedad) / tolerancia);
  }
  EXPECT_LE(peor, 1.0);
  EXPECT_TRUE(host.mensajes.empty());
}
