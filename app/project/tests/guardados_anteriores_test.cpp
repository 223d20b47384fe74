// The saves the previous release made (fixtures/anterior, made by
// scripts/corpus_anterior.sh with that release's build: the fixture projects
// it opened and saved, its generator's buildings, its windows' roads), each
// with the figures that release's certification gave beside it. Today each
// opens with no more than named values (nothing refused), certifies, and
// gives the same letters and figures within 0,01 %, or the change the table
// below names and explains; saved today and reopened, nothing is taken again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine/base_calculo.h"
#include "app/engine/calculo.h"
#include "app/engine/resultados/resultados_certificacion.h"
#include "app/project/lectura.h"
#include "app/project/tests/motor/proyectos_en_carpeta.h"
#include "platform/rtl/numeros.h"

namespace {

namespace fs = std::filesystem;

fs::path Corpus() { return prueba::RaizFuentes() / "app/project/tests/fixtures/anterior"; }

// What today's open names and takes otherwise than the previous release
// did, and the figures that follow from it.
struct Cambio {
  const char* hoja;    // the leaf the open names
  const char* dicho;   // a part of what it says of it
  std::vector<std::string> cifras;  // the figures it changes, as the .cifras name them
  const char* motivo;
};
const std::vector<Cambio> kCambios = {
    // The design air flow is the air changes by the volume: the previous
    // release rated the ventilation fans of a tertiary building on the flow
    // the file gave (a third to a fifth of it in these saves), today on the
    // flow the program computes. The fans' energy follows, and with their heat
    // the heating and cooling demands (by less than 0,1 %).
    {"Ventilacion", "es una cifra que calcula el programa",
     {"EPriNoRVentilacion", "EPTotalVentilacion", "EPriNoRTotales", "EmisionesTotales", "DemandaCalefaccion",
      "DemandaRefrigeracion", "EPriNoRCalefaccion", "EPriNoRRefrigeracion", "EPTotalCalefaccion",
      "EPTotalRefrigeracion", "EmisionesCalefaccion", "EmisionesRefrigeracion"},
     "la ventilación de diseño es la que calcula el programa"},
};

// The change named at this open that explains a figure; none when no change does.
const Cambio* CambioDe(const std::vector<std::string>& mensajes, const std::string& cifra) {
  for (const Cambio& c : kCambios) {
    if (std::find(c.cifras.begin(), c.cifras.end(), cifra) == c.cifras.end()) continue;
    for (const std::string& m : mensajes)
      if (m.find(std::string("- ") + c.hoja + ": ") != std::string::npos && m.find(c.dicho) != std::string::npos)
        return &c;
  }
  return nullptr;
}

// name=value lines.
std::map<std::string, std::string> LeerCifras(const fs::path& f) {
  std::map<std::string, std::string> m;
  std::istringstream s(prueba::Leer(f));
  for (std::string linea; std::getline(s, linea);)
    if (const std::size_t igual = linea.find('='); igual != std::string::npos)
      m[linea.substr(0, igual)] = linea.substr(igual + 1);
  return m;
}

float Anual(const BaseCalculo::RegistroMensual& r) {
  float s = 0;
  for (std::size_t m = 1; m <= 12; ++m) s += r[m];
  return s;
}

// Today's figures by the names the corpus gives them.
std::map<std::string, std::string> Cifras(const BaseCalculo& b) {
  std::map<std::string, std::string> t;
  const auto real = [&](const char* n, float v) { t[n] = rtl::FormatDecimals(v, 9, '.'); };
  t["LetraEPriNoRTotales"] = b.LetraEPriNoRTotales;
  t["LetraEPriNoRCalefaccion"] = b.LetraEPriNoRCalefaccion;
  t["LetraEPriNoRRefrigeracion"] = b.LetraEPriNoRRefrigeracion;
  t["LetraEPriNoRACS"] = b.LetraEPriNoRACS;
  t["LetraEmisionesTotales"] = b.LetraEmisionesTotales;
  t["LetraEmisionesCalefaccion"] = b.LetraEmisionesCalefaccion;
  t["LetraEmisionesRefrigeracion"] = b.LetraEmisionesRefrigeracion;
  t["LetraEmisionesACS"] = b.LetraEmisionesACS;
  t["LetraDemandaCalefaccion"] = b.LetraDemandaCalefaccion;
  t["LetraDemandaRefrigeracion"] = b.LetraDemandaRefrigeracion;
  real("EPriNoRTotales", b.EPriNoRTotales);
  real("EmisionesTotales", b.EmisionesTotales);
  real("EPriNoRCalefaccion", Anual(b.EPriNoRCalefaccion));
  real("EPriNoRRefrigeracion", Anual(b.EPriNoRRefrigeracion));
  real("EPriNoRACS", Anual(b.EPriNoRACS));
  real("EPriNoRIlu", Anual(b.EPriNoRIlu));
  real("EPriNoRVentilacion", Anual(b.EPriNoRVentilacion));
  real("EPTotalCalefaccion", Anual(b.EPTotalCalefaccion));
  real("EPTotalRefrigeracion", Anual(b.EPTotalRefrigeracion));
  real("EPTotalACS", Anual(b.EPTotalACS));
  real("EPTotalIlu", Anual(b.EPTotalIlu));
  real("EPTotalVentilacion", Anual(b.EPTotalVentilacion));
  real("EmisionesCalefaccion", Anual(b.EmisionesCalefaccion));
  real("EmisionesRefrigeracion", Anual(b.EmisionesRefrigeracion));
  real("EmisionesACS", Anual(b.EmisionesACS));
  real("EmisionesIlu", Anual(b.EmisionesIlu));
  real("DemandaCalefaccion", Anual(b.DemandaCalefaccion));
  real("DemandaRefrigeracion", Anual(b.DemandaRefrigeracion));
  real("DemandaACS", Anual(b.DemandaACS));
  return t;
}

// The same figure: letters equal, numbers within 0,01 % (or both below a
// thousandth).
bool Igual(const std::string& antes, const std::string& hoy) {
  if (antes == hoy) return true;
  char* fin = nullptr;
  const double a = std::strtod(antes.c_str(), &fin);
  if (fin == antes.c_str() || *fin != '\0') return false;
  const double h = std::strtod(hoy.c_str(), &fin);
  if (fin == hoy.c_str() || *fin != '\0') return false;
  return std::fabs(a - h) <= 1e-4 * std::max(std::fabs(a), std::fabs(h)) || (std::fabs(a) < 1e-3 && std::fabs(h) < 1e-3);
}

class GuardadosDeLaVersionAnterior : public prueba::ProyectosEnCarpeta {
 protected:
  void SetUp() override {
    ProyectosEnCarpeta::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const auto& t : fs::directory_iterator(prueba::CarpetaProgramaConstruida() / "databaseCTE"))
      if (t.is_regular_file()) CopiarDeLaConstruccion("databaseCTE/" + t.path().filename().string());
  }
};

TEST_F(GuardadosDeLaVersionAnterior, SeAbrenYCertificanComoEntonces) {
  std::vector<fs::path> guardados;
  for (const auto& f : fs::directory_iterator(Corpus()))
    if (f.path().extension() == ".xml" && fs::exists(fs::path(f.path()).replace_extension(".cifras")))
      guardados.push_back(f.path());
  std::sort(guardados.begin(), guardados.end());
  // The fixture projects, the generator's buildings and the windows' roads.
  ASSERT_GE(guardados.size(), 3u);
  bool bloque = false;
  for (const fs::path& g : guardados) {
    const std::string nombre = g.stem().string();
    SCOPED_TRACE(nombre);
    const fs::path copia = Carpeta() / "proyectos" / g.filename();
    fs::copy_file(g, copia, fs::copy_options::overwrite_existing);
    host.Limpiar();
    const std::vector<std::string> mensajes = Abrir(copia);
    // What the open says is the values it named and took, never a refusal.
    for (const rtl::RecordingHost::MensajeMostrado& m : host.mensajes) {
      EXPECT_EQ(m.titulo, "Valor incorrecto") << m.texto;
      EXPECT_NE(m.texto.find("cada línea dice qué se ha tomado"), std::string::npos) << m.texto;
      EXPECT_EQ(m.texto.find("no se podrá certificar"), std::string::npos) << m.texto;
    }
    // Today's save of it writes what was taken: reopened, nothing is taken
    // again (what was read as it stood is named again).
    {
      const fs::path hoy = Carpeta() / "proyectos" / (nombre + "_hoy.xml");
      host.Limpiar();
      ASSERT_TRUE(TGuardar().GuardarProyectoXML(hoy.string()));
      for (const std::string& m : Abrir(hoy)) {
        EXPECT_EQ(m.find("se toma"), std::string::npos) << m;
        EXPECT_EQ(m.find("el de una instalación nueva"), std::string::npos) << m;
      }
    }
    host.Limpiar();
    Certificacion certificacion;
    // A save refused is one fault of its own: the next is tried.
    if (certificacion.CertificarVariantes() != Certificacion::Resultado::Completa) {
      ADD_FAILURE() << "no se certifica: " << ::testing::PrintToString(host.Textos());
      continue;
    }
    ASSERT_TRUE(Gestor().ActivarEdificio("Viejo"));
    const std::map<std::string, std::string> antes = LeerCifras(fs::path(g).replace_extension(".cifras"));
    const std::map<std::string, std::string> hoy = Cifras(Calculo().Base());
    int comparadas = 0, explicadas = 0;
    for (const auto& [cifra, valor] : antes) {
      if (cifra == "origen") continue;
      ASSERT_TRUE(hoy.count(cifra)) << cifra;
      ++comparadas;
      if (Igual(valor, hoy.at(cifra))) continue;
      const Cambio* cambio = CambioDe(mensajes, cifra);
      EXPECT_NE(cambio, nullptr) << cifra << ": entonces " << valor << ", hoy " << hoy.at(cifra);
      if (cambio != nullptr) ++explicadas;
    }
    EXPECT_GT(comparadas, 20);
    if (explicadas > 0) RecordProperty(nombre, std::to_string(explicadas) + " cifras con su cambio explicado");
    // The case the previous release certified at 34,47 kg CO2/m² E.
    if (antes.at("origen") == "app/tests/recorrido/fixtures/bloque_viviendas.xml") {
      bloque = true;
      EXPECT_EQ(hoy.at("LetraEmisionesTotales"), "E");
      EXPECT_NEAR(Calculo().Base().EmisionesTotales, 34.47f, 0.005f);
    }
  }
  EXPECT_TRUE(bloque);
}

}  // namespace
