// The writer's text and number routines, with the examples of their rules.

#include <gtest/gtest.h>

#include "app/project/escritor/textos.h"
#include "escritor_prueba.h"

namespace prueba_escritor {
namespace {

using namespace escritura;

TEST(Rutinas, ComaAPunto) {
  const std::pair<const char*, const char*> casos[] = {
      {"12,50", "12.50"}, {"1,2,3", "1.2,3"}, {"", ""}, {"7", "7"}, {"12.50", "12.50"}};
  for (const auto& [texto, esperado] : casos) EXPECT_EQ(ComaAPunto(texto), esperado) << texto;
}

TEST(Rutinas, TextoFijo) {
  struct Caso {
    double valor;
    int precision, decimales;
    const char* texto;
  };
  // Past `precision` integer digits, every integer digit, never the
  // exponent form: a daily demand of 123 457 litres is 123457.
  const Caso casos[] = {{0, 5, 2, "0.00"},          {0.004, 5, 2, "0.00"},      {12.3456, 5, 2, "12.35"},
                        {1234.567, 5, 2, "1234.60"}, {99999.4, 5, 2, "99999.00"}, {123456.7, 5, 2, "123457.00"},
                        {200000, 5, 2, "200000.00"}, {12345.6, 5, 0, "12346"},   {150000, 5, 0, "150000"},
                        {150000, 8, 0, "150000"},    {2.3, 5, 3, "2.300"},       {0.125, 5, 2, "0.13"},
                        {-0.001, 5, 2, "0.00"},      {3.1, 5, 2, "3.10"},        {99999.5, 5, 2, "100000.00"},
                        {123457, 5, 2, "123457.00"}, {100001, 5, 0, "100001"},   {7840400, 5, 2, "7840400.00"},
                        {-123456.7, 5, 1, "-123457.0"}};
  for (const Caso& c : casos) EXPECT_EQ(TextoFijo(c.valor, c.precision, c.decimales), c.texto) << c.valor;
  EXPECT_EQ(DosDecimales(99999.0), "99999.00");
}

std::string Memo(int slot) {
  XMLNode e = XMLNode::createXMLTopNode("Descripcion");
  EscribirMemoXML(e, slot);
  EXPECT_EQ(e.nClear(), 1);
  return e.getClear(0).value ? e.getClear(0).value : "";
}

TEST(Rutinas, EscribirMemoXML) {
  Entorno en;
  ConDatosGenerales(en.Activo(), [](DatosGenerales& d) {
    d.Memo[1][0] = "Primera";
    d.Memo[1][39] = "Última";
    d.Memo[2][0] = "Sólo la primera";
    d.Memo[4][0] = "a < b & c";
    d.Memo[4][1] = "";
    d.Memo[4][2] = "fin ]]> aquí";
  });
  const std::string m1 = Memo(1);
  int br = 0;
  for (std::size_t p = m1.find("<br>"); p != std::string::npos; p = m1.find("<br>", p + 1)) ++br;
  EXPECT_EQ(br, 40);
  EXPECT_EQ(m1.rfind("Primera<br><br>", 0), 0u);
  ToXMLStringTool t;
  const std::string final = "<br>" + std::string(t.toXML("Última")) + "<br>";
  EXPECT_EQ(m1.substr(m1.size() - final.size()), final);
  EXPECT_NE(t.toXML("Última"), std::string("Última"));
  EXPECT_EQ(Memo(0), "<br>");  // an empty memo
  EXPECT_EQ(Memo(2), std::string(t.toXML("Sólo la primera")) + "<br>");
  EXPECT_EQ(Memo(4), "a &lt; b &amp; c<br><br>fin ]]&gt; " + std::string(t.toXML("aquí")) + "<br>");
  // The section closes once in the file.
  XMLNode e = XMLNode::createXMLTopNode("Descripcion");
  EscribirMemoXML(e, 4);
  const std::string texto = e.createXMLStdString(0);
  EXPECT_EQ(texto.find("]]>"), texto.rfind("]]>"));
}

TEST(Rutinas, VectorEnergeticoDeCombustible) {
  const std::pair<const char*, const char*> casos[] = {
      {"Electricidad", "ELECTRICIDAD"}, {"GasNatural", "GASNATURAL"},         {"Gasoleo_C", "GASOLEO"},
      {"GLP", "GLP"},                   {"Biomasa_Pellet", "BIOMASADENSIFICADA"}, {"Biomasa_Otros", "BIOMASA"},
      {"Carbon", "CARBON"},             {"Biocarburantes", ""},                {"gasnatural", ""},
      {"Gasoleo", ""},                  {"", ""}};
  for (const auto& [combustible, codigo] : casos) EXPECT_EQ(VectorEnergeticoDeCombustible(combustible), codigo) << combustible;
}

}  // namespace
}  // namespace prueba_escritor
