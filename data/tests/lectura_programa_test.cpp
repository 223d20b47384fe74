// The shipped data read with the program's own number routines: every value
// of the tables passes the conversion its reader uses without a message, and
// gives the number the table means.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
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

// How a reader turns an attribute into a number.
enum class Lectura { TextoANumero, Cualquiera, ValoresDefectoU };

float Leer(Lectura l, const std::string& nombre, const char* valor) {
  switch (l) {
    case Lectura::TextoANumero: return FunBas->TextoANumero(valor);
    case Lectura::Cualquiera: return FunBas->ValidarDato(valor, "Cualquiera");
    case Lectura::ValoresDefectoU: return FunBas->ValidarDato(valor, nombre == "hueco" ? "CoefUH" : "CoefU");
  }
  return NAN;
}

// Every attribute value of every element under `raiz`, read as its reader
// reads it, against the plain number of the text. Attributes named in
// `vacios` may be empty (they then read 0).
void ComprobarAtributos(const XMLNode& nodo, const std::vector<std::string>& textos, Lectura lectura,
                        const std::vector<std::string>& vacios, int& leidos) {
  for (int a = 0; a < nodo.nAttribute(); ++a) {
    XMLAttribute at = nodo.getAttributeAt(a);
    std::string nombre = at.name ? at.name : "";
    bool esTexto = false;
    for (const auto& t : textos)
      if (nombre == t) esTexto = true;
    if (esTexto || !at.value) continue;
    const bool vacio = std::string(at.value).empty();
    if (vacio) {
      ASSERT_NE(std::find(vacios.begin(), vacios.end(), nombre), vacios.end()) << nombre << " vacío";
    }
    auto esperado = vacio ? std::optional<double>(0.0) : rtl::ParseNumber(at.value);
    ASSERT_TRUE(esperado.has_value()) << nombre << "=\"" << at.value << "\"";
    float v = Leer(lectura, nombre, at.value);
    ASSERT_EQ(v, static_cast<float>(*esperado)) << nombre << "=\"" << at.value << "\"";
    ++leidos;
  }
  for (int i = 0; i < nodo.nChildNode(); ++i)
    ComprobarAtributos(nodo.getChildNode(i), textos, lectura, vacios, leidos);
}

}  // namespace

TEST(LecturaPrograma, NumerosDeLasTablasSinMensajes) {
  rtl::RecordingHost host;
  rtl::HostActual actual{host};
  struct Caso {
    const char* fichero;
    const char* raiz;
    std::vector<std::string> textos;  // attributes that are not numbers
    Lectura lectura;
    bool generada = false;            // read where its generator wrote it
    std::vector<std::string> vacios = {};
  };
  const std::vector<std::string> capa = {"grupo_name", "especificacion", "ini", "cte", "name"};
  const std::vector<Caso> casos = {
      {"FactoresConversion.xml", "FACTORES_CONVERSION", {"Vector"}, Lectura::TextoANumero},
      {"Defecto.xml", "DEFECTO", {"COMBACSR", "COMBCALER", "COMBREFRIR", "COMBACST", "COMBCALET", "COMBREFRIT"},
       Lectura::TextoANumero},
      {"Capitales.xml", "CAPITALES", {"P", "C", "CA"}, Lectura::TextoANumero},
      {"ZONACLIMATICATEMPYRAD.xml", "ZONACLIMATICATEMPYRAD", {"P", "C", "RAD", "ZL", "ZN"}, Lectura::TextoANumero},
      {"NuevoUsoControl.xml", "CargaInternaVORDA4.0", {}, Lectura::TextoANumero},
      {"CoefTransf.xml", "CoefTransf", {"Tipo"}, Lectura::Cualquiera},
      {"ValorMaximoU.xml", "VALORMAXIMOU", {"HE1"}, Lectura::Cualquiera, true},
      {"Klimite.xml", "Klimite", {"HE1"}, Lectura::Cualquiera, true},
      {"RadJulio.xml", "RadJulio", {"HE1"}, Lectura::Cualquiera, true},
      {"Accesorios.xml", "Accesorios", {"Tipo"}, Lectura::Cualquiera, true},
      {"ValoresDefectoU.xml", "ValoresDefectoU", {}, Lectura::ValoresDefectoU, true},
      {"Equipos.xml", "EquiposVorda", {"name", "modelo"}, Lectura::TextoANumero, true},
      // Air gaps and resistance-only materials have no k, den, cp.
      {"Materiales.xml", "MaterialesVorda", capa, Lectura::TextoANumero, true, {"k", "den", "cp"}},
      {"Composiciones.xml", "ComposicionesVorda", capa, Lectura::TextoANumero, true, {"k", "den", "cp"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fichero);
    const fs::path ruta = c.generada ? fs::path(PV_DATOS_GENERADOS) / c.fichero : Tabla(c.fichero);
    XMLResults r;
    XMLNode raiz = XMLNode::openFileHelper(ruta, c.raiz, &r);
    ASSERT_FALSE(raiz.isEmpty()) << XMLNode::openFileErrorText(ruta.string(), c.raiz, r);
    int leidos = 0;
    ComprobarAtributos(raiz, c.textos, c.lectura, c.vacios, leidos);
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
