// Encodings and edge whitespace through a round trip: a UTF-16 and a
// Windows-1252 file read and written come out declared as what is written
// (xmllint accepts them), encodings the library cannot convert are refused,
// and the whitespace at the edges of a text given by references survives.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "common/xml/tests/xml_test_util.h"
#include "common/xml/xml.h"

using xmltest::Dump;
using xmltest::TempDir;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(PV_SOURCE_DIR) / "common/xml/tests/fixtures";

std::string Leer(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void EscribirBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// xmllint's verdict on a file (true when it parses without error).
bool XmllintAcepta(const std::filesystem::path& p) {
  const std::string orden = "xmllint --noout '" + p.string() + "' 2>/dev/null";
  return std::system(orden.c_str()) == 0;
}

TEST(Codificacion, FicherosUtf16YWindows1252SeEscribenDeclarandoLoQueSon) {
  TempDir dir;
  for (const char* nombre : {"utf16.xml", "latin1.xml"}) {
    SCOPED_TRACE(nombre);
    XMLResults r;
    XMLNode leido = XMLNode::parseFile(kFixtures / nombre, nullptr, &r);
    ASSERT_EQ(r.error, eXMLErrorNone);
    const std::filesystem::path copia = dir / nombre;
    ASSERT_EQ(leido.writeToFile(copia), eXMLErrorNone);
    const std::string escrito = Leer(copia);
    // UTF-8 bytes are written: the declaration says so.
    EXPECT_NE(escrito.find("encoding=\"UTF-8\""), std::string::npos) << escrito.substr(0, 80);
    EXPECT_EQ(escrito.find("ISO-8859-1"), std::string::npos);
    EXPECT_EQ(escrito.find("UTF-16"), std::string::npos);
    EXPECT_TRUE(XmllintAcepta(copia)) << escrito.substr(0, 200);
    // And it reads back to the same tree.
    XMLNode otra = XMLNode::parseFile(copia, nullptr, &r);
    ASSERT_EQ(r.error, eXMLErrorNone);
    EXPECT_EQ(Dump(otra), Dump(leido));
  }
}

// Windows-1252 proper: the bytes 0x80-0x9F are letters and signs (euro,
// ellipsis, curly quotes), not control characters as in ISO-8859-1.
TEST(Codificacion, UnFicheroWindows1252ConSusSignosPropiosSeEscribeEnUtf8) {
  TempDir dir;
  const std::filesystem::path origen = dir / "cp1252.xml";
  EscribirBytes(origen, "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
                        "<Precio moneda=\"\x80\" nota=\"\x93" "a\xF1o\x94\">10 \x80\x85</Precio>\n");
  XMLResults r;
  XMLNode leido = XMLNode::parseFile(origen, "Precio", &r);
  ASSERT_EQ(r.error, eXMLErrorNone);
  EXPECT_STREQ(leido.getAttribute("moneda"), "\xE2\x82\xAC");
  EXPECT_STREQ(leido.getAttribute("nota"), "\xE2\x80\x9C" "a\xC3\xB1o\xE2\x80\x9D");
  EXPECT_STREQ(leido.getText(), "10 \xE2\x82\xAC\xE2\x80\xA6");

  XMLNode doc = XMLNode::parseFile(origen, nullptr, &r);
  ASSERT_EQ(r.error, eXMLErrorNone);
  const std::filesystem::path copia = dir / "copia.xml";
  ASSERT_EQ(doc.writeToFile(copia), eXMLErrorNone);
  const std::string escrito = Leer(copia);
  EXPECT_NE(escrito.find("encoding=\"UTF-8\""), std::string::npos) << escrito;
  EXPECT_EQ(escrito.find("1252"), std::string::npos) << escrito;
  EXPECT_NE(escrito.find("10 \xE2\x82\xAC\xE2\x80\xA6"), std::string::npos) << escrito;
  EXPECT_TRUE(XmllintAcepta(copia)) << escrito;
}

TEST(Codificacion, UnaDeclaracionQueYaDiceUtf8SeEscribeIgual) {
  XMLNode doc = XMLNode::createXMLTopNode("xml version=\"1.0\" encoding=\"UTF-8\"", 1);
  doc.addChild("a").addText("x");
  EXPECT_EQ(doc.createXMLStdString(0), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>x</a>");
  XMLNode leido = XMLNode::parseString("<?xml version=\"1.0\" encoding=\"utf-8\"?><a>x</a>");
  EXPECT_EQ(leido.createXMLStdString(0), "<?xml version=\"1.0\" encoding=\"utf-8\"?><a>x</a>");
}

TEST(Codificacion, LasCodificacionesAsiaticasSeRechazan) {
  TempDir dir;
  for (const char* nombre : {"Big5", "GBK", "GB2312", "Shift_JIS"}) {
    SCOPED_TRACE(nombre);
    const std::filesystem::path p = dir / (std::string(nombre) + ".xml");
    // Bytes that are no UTF-8: what such a file carries.
    EscribirBytes(p, std::string("<?xml version=\"1.0\" encoding=\"") + nombre +
                         "\"?>\n<a nombre=\"\xA4\xA4\xA4\xE5\">\xB4\xFA</a>\n");
    XMLResults r;
    XMLNode n = XMLNode::parseFile(p, nullptr, &r);
    EXPECT_EQ(r.error, eXMLErrorCharConversionError);
    EXPECT_TRUE(n.isEmpty());
    const std::string texto = XMLNode::openFileErrorText(p.string(), "a", r);
    EXPECT_NE(texto.find(XMLNode::getErrorMessage(eXMLErrorCharConversionError)), std::string::npos);
  }
}

TEST(Codificacion, LosBlancosDeLosBordesDadosPorReferenciasSobrevivenALaIdaYVuelta) {
  const char* origen =
      "<r><a>&#10;x&#10;</a><b>&#9;dos palabras&#9;</b><c>&#13;&#10;</c><d>sin bordes</d><e>&#10; y</e></r>";
  XMLNode leido = XMLNode::parseString(origen);
  ASSERT_EQ(std::string(leido.getChildNode("a").getText()), "\nx\n");
  ASSERT_EQ(std::string(leido.getChildNode("b").getText()), "\tdos palabras\t");
  ASSERT_EQ(std::string(leido.getChildNode("e").getText()), "\n y");
  ASSERT_EQ(std::string(leido.getChildNode("c").getText()), "\r\n");
  for (int formato : {0, 1}) {
    SCOPED_TRACE(formato);
    const std::string texto = leido.createXMLStdString(formato);
    XMLNode otra = XMLNode::parseString(texto.c_str());
    EXPECT_EQ(Dump(otra), Dump(leido)) << texto;
  }
  TempDir dir;
  ASSERT_EQ(leido.writeToFile(dir / "bordes.xml"), eXMLErrorNone);
  XMLResults r;
  EXPECT_EQ(Dump(XMLNode::parseFile(dir / "bordes.xml", "r", &r)), Dump(leido));
  // Edge spaces are written as spaces (the exchange files carry them so)
  // and dropped on reading, as before.
  XMLNode espacios = XMLNode::parseString("<a>&#32;x&#32;</a>");
  ASSERT_EQ(std::string(espacios.getText()), " x ");
  EXPECT_EQ(espacios.createXMLStdString(0), "<a> x </a>");
  // Literal whitespace around a text is still dropped, as the forgiving parse does.
  EXPECT_EQ(std::string(XMLNode::parseString("<a>\n\t x \n</a>").getText()), "x");
}

}  // namespace
