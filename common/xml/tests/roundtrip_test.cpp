// Parse -> write -> parse gives the same tree, for every file of the corpus
// in tests/fixtures, in compact and indented output and through files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/xml/tests/xml_test_util.h"
#include "common/xml/xml.h"

using xmltest::Dump;
using xmltest::TempDir;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(PV_SOURCE_DIR) / "common/xml/tests/fixtures";

std::vector<std::string> FixtureNames() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(kFixtures)) {
    if (e.path().extension() == ".xml") names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class RoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(RoundTrip, GivesTheSameTree) {
  XMLResults r;
  XMLNode first = XMLNode::parseFile(kFixtures / GetParam(), nullptr, &r);
  ASSERT_EQ(r.error, eXMLErrorNone) << XMLNode::getErrorMessage(r.error) << " line " << r.line << " column "
                                    << r.column;
  const std::string expected = Dump(first);
  ASSERT_FALSE(expected.empty());

  for (int format : {0, 1}) {
    SCOPED_TRACE(format);
    const std::string text = first.createXMLStdString(format);
    XMLNode again = XMLNode::parseString(text.c_str(), nullptr, &r);
    ASSERT_EQ(r.error, eXMLErrorNone) << XMLNode::getErrorMessage(r.error) << " line " << r.line;
    EXPECT_EQ(Dump(again), expected);
    EXPECT_EQ(again.createXMLStdString(format), text);  // writing is stable
  }

  TempDir dir;
  ASSERT_EQ(first.writeToFile(dir / GetParam()), eXMLErrorNone);
  XMLNode fromFile = XMLNode::parseFile(dir / GetParam(), nullptr, &r);
  ASSERT_EQ(r.error, eXMLErrorNone);
  EXPECT_EQ(Dump(fromFile), expected);
  // The copy of a tree writes the same text.
  EXPECT_EQ(first.deepCopy().createXMLStdString(1), first.createXMLStdString(1));
}

INSTANTIATE_TEST_SUITE_P(Corpus, RoundTrip, ::testing::ValuesIn(FixtureNames()), [](const auto& info) {
  std::string name = info.param.substr(0, info.param.size() - 4);
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
});

TEST(Corpus, HoldsWhatWasRequired) {
  const auto names = FixtureNames();
  EXPECT_GE(names.size(), 7u);
}

XMLNode Open(const char* file, const char* tag) {
  XMLResults r;
  XMLNode n = XMLNode::openFileHelper(kFixtures / file, tag, &r);
  EXPECT_EQ(r.error, eXMLErrorNone) << file << ": " << XMLNode::getErrorMessage(r.error);
  return n;
}

TEST(Corpus, TextsAreReadAsUtf8) {
  XMLNode p = Open("proyecto_acentos.xml", "DatosEnergeticosDelEdificio");
  XMLNode id = p.getChildNode("IdentificacionEdificio");
  EXPECT_STREQ(id.getChildNode("NombreDelEdificio").getAttribute("name"), "Edificio Espa\xC3\xB1" "a n\xC2\xBA 3");
  EXPECT_STREQ(id.getChildNode("Direccion").getAttribute("name"), "C/ Le\xC3\xB3n, 12 - 2\xC2\xAA planta");
  EXPECT_STREQ(id.getChildNode("Provincia").getText(), "Castell\xC3\xB3n");
  EXPECT_STREQ(id.getChildNode("Porcentaje").getAttribute("name"), "100% & m\xC3\xA1s");
  EXPECT_STREQ(p.getChildNode("Muros").getChildNodeWithAttribute("muro", "ORIENTACION", "s").getAttribute("nombre"),
               "Fachada \"Sur\"");

  XMLNode c = Open("latin1.xml", "Capitales");
  EXPECT_STREQ(c.getChildNode(0).getAttribute("nombre"), "\xC3\x81vila");
  EXPECT_STREQ(c.getChildNode("Nota").getText(), "A\xC3\xB1o 2023: \xC2\xBA \xC2\xAA \xC2\xB0");

  XMLNode m = Open("utf16.xml", "Catalogo");
  EXPECT_STREQ(m.getChildNode(2).getAttribute("nombre"), "Hormig\xC3\xB3n armado");

  XMLNode s = Open("secciones.xml", "Informe");
  EXPECT_STREQ(s.getChildNode("Observaciones").getText(), "antesdespu\xC3\xA9s");
  EXPECT_STREQ(s.getChildNode("Memoria").getClear().value,
               "Descripci&#243;n del edificio<br>Segunda l&#237;nea<br><b>no es marca</b>");

  XMLNode t = Open("trabajo.xml", "DatosVORDA6.1");
  EXPECT_EQ(t.nChildNode(), 5);
  EXPECT_EQ(t.getChildNode(4).nAttribute(), 43);
  EXPECT_STREQ(t.getChildNode(4).getAttribute("hora"), "5");

  XMLNode d = Open("anidado_profundo.xml", "Nivel");
  int depth = 0;
  XMLNode leaf = d;
  while (leaf.nChildNode() > 0) {
    leaf = leaf.getChildNode(0);
    ++depth;
  }
  EXPECT_EQ(depth, 250);
  EXPECT_STREQ(leaf.getText(), "profundo");
}

}  // namespace
