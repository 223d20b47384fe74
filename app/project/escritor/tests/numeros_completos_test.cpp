// Every number the project file and its results keep is written in full
// fixed notation: a large block (100 001 dwellings of one type, 123 457
// litres a day, the largest areas and volume the windows take) with results
// of large figures, and every leaf of what is written (attribute values and
// texts) read for the exponent form ("1.0001E5", "7.8404E6").

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/engine/resultados/demanda_acs.h"
#include "escritor_prueba.h"
#include "proyecto_canonico.h"
#include "resultados_prueba.h"

namespace prueba_escritor {
namespace {

// A number in exponent form, with either decimal separator.
bool Exponencial(const std::string& t) {
  static const std::regex r("^\\s*[-+]?[0-9]+([.,][0-9]*)?[eE][-+]?[0-9]+\\s*$");
  return std::regex_match(t, r);
}

// Every value and text of the element and its descendants, with its path.
void Hojas(XMLNode e, const std::string& camino, std::vector<std::pair<std::string, std::string>>& v) {
  const std::string aqui = camino + "/" + (e.getName() ? e.getName() : "");
  for (int i = 0; i < e.nAttribute(); ++i) {
    const XMLAttribute a = e.getAttributeAt(i);
    v.emplace_back(aqui + "@" + (a.name ? a.name : ""), a.value ? a.value : "");
  }
  for (int i = 0; i < e.nText(); ++i) v.emplace_back(aqui, e.getText(i));
  for (int i = 0; i < e.nChildNode(); ++i) Hojas(e.getChildNode(i), aqui, v);
}

TEST(NumerosDelFichero, NingunaHojaEnFormaExponencial) {
  EXPECT_TRUE(Exponencial("1.0001E5"));
  EXPECT_TRUE(Exponencial("7,8404E6"));
  EXPECT_FALSE(Exponencial("E1"));
  EXPECT_FALSE(Exponencial("100001"));

  Entorno en;
  ConstruirProyectoCanonico(en);
  ConFuenteFija fuente;
  float k = 1000.0f;
  for (const char* n : {"Viejo", "Mejora_1", "Mejora_2"}) {
    Edificio& e = en.Edif(n);
    ConDatosGenerales(e, [](DatosGenerales& d) {
      d.PerfilUso = 1;
      d.DemandaDiariaAcs = 123457.0f;
      d.NVBloqueF = 4000.0f;
    });
    ConVentilacion(e, [](Ventilacion& v) {
      v.N_viviendas[0] = 100001;
      v.nrenovventilacion = 30.0f;
    });
    e.GetRecinto(0)->Suelo_habitable_m2 = 900000.0f;
    e.GetRecinto(0)->Volumen_total_m3 = 3000000.0f;
    DarResultados(e, k);
    RellenarFuente(fuente.f(), n, 123456.7f * k);
    k *= 10.0f;
  }
  ASSERT_EQ(resultados::LitrosACSDiaUsados(en.Edif("Viejo")), 123457.0f);
  XMLNode raiz = en.Escribir();
  std::vector<std::pair<std::string, std::string>> hojas;
  Hojas(raiz, "", hojas);
  std::vector<std::string> exponentes;
  int numeros = 0;
  for (const auto& [camino, valor] : hojas) {
    if (Exponencial(valor)) exponentes.push_back(camino + " = " + valor);
    if (valor.find_first_of("0123456789") != std::string::npos) ++numeros;
  }
  std::string texto;
  for (const std::string& x : exponentes) texto += "\n  " + x;
  EXPECT_TRUE(exponentes.empty()) << exponentes.size() << " en forma exponencial:" << texto;
  EXPECT_GT(numeros, 5000);
  // The two the certifier sees cut: the dwellings and the daily demand, every digit.
  XMLNode v = Vorda(raiz, 0);
  const int viviendas = en.Edif("Viejo").GetVentilacion().NumeroViviendas();
  ASSERT_GT(viviendas, 100000);
  EXPECT_EQ(TextoDe(v.getChildNode("Datos_Generales"), "NumUnidadesUso"), std::to_string(viviendas));
  EXPECT_EQ(TextoDe(v.getChildNode("Datos_Globales").getChildNode("Modelo").getChildNode("Global"), "DemandaDiariaAcs"),
            "123457.00");
}

}  // namespace
}  // namespace prueba_escritor
