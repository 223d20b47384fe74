// Reading files: results of parseFile and openFileHelper, the message a
// caller shows, byte-order marks and the conversion of UTF-16 and 8-bit files.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/xml/aviso_fichero.h"
#include "common/xml/tests/xml_test_util.h"
#include "common/xml/xml.h"

using xmltest::OptionsGuard;
using xmltest::TempDir;

namespace {

void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(Files, MissingAndEmptyFiles) {
  TempDir dir;
  XMLResults r;
  r.line = r.column = 7;
  EXPECT_TRUE(XMLNode::parseFile(dir / "missing.xml", nullptr, &r).isEmpty());
  EXPECT_EQ(r.error, eXMLErrorFileNotFound);
  EXPECT_EQ(r.line, 0);
  EXPECT_EQ(r.column, 0);

  WriteBytes(dir / "empty.xml", "");
  EXPECT_TRUE(XMLNode::parseFile((dir / "empty.xml").c_str(), nullptr, &r).isEmpty());
  EXPECT_EQ(r.error, eXMLErrorEmpty);

  EXPECT_TRUE(XMLNode::parseFile(dir.path(), nullptr, &r).isEmpty());  // a folder
  EXPECT_EQ(r.error, eXMLErrorFileNotFound);
}

// openFileHelper returns the failure instead of ending the program; the caller
// shows the text under "XML Parsing error" and goes on.
// The box a user sees: one Spanish sentence naming the file and saying what
// to do, then the library's detail as it is.
TEST(Files, ErrorTextForTheUserStartsWithASpanishSentence) {
  TempDir dir;
  WriteBytes(dir / "gb.xml", "<?xml version=\"1.0\"?>\n<gbXML/>\n");
  XMLResults r;
  ASSERT_TRUE(XMLNode::openFileHelper(dir / "gb.xml", "DatosEnergeticosDelEdificio", &r).isEmpty());
  const std::string ruta = (dir / "gb.xml").string();
  const struct {
    ClaseFicheroXML clase;
    std::string frase;
    const char* queHacer;
  } casos[] = {
      {ClaseFicheroXML::Proyecto, "El fichero «" + ruta + "» no es un proyecto de este programa: ",
       "Elija un proyecto guardado con este programa."},
      {ClaseFicheroXML::Datos, "No se ha podido leer el fichero de datos «" + ruta + "»: ",
       "Recupérelo de la instalación del programa"},
      {ClaseFicheroXML::Trabajo, "No se ha podido leer el fichero de trabajo del cálculo «" + ruta + "»: ",
       "Vuelva a calcular el proyecto"},
  };
  const std::string detalle = XMLNode::openFileErrorText(ruta, "DatosEnergeticosDelEdificio", r);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.frase);
    const std::string t = TextoErrorFicheroXML(c.clase, ruta, "DatosEnergeticosDelEdificio", r);
    EXPECT_EQ(t.rfind(c.frase, 0), 0u) << t;
    const std::size_t fin = t.find("\n\n");
    ASSERT_NE(fin, std::string::npos) << t;
    EXPECT_NE(t.substr(0, fin).find(c.queHacer), std::string::npos) << t;
    EXPECT_EQ(t.substr(fin + 2), detalle);
  }
}

TEST(Files, OpenFileHelperReportsEveryFailure) {
  TempDir dir;
  const auto missing = dir / "Capitales.xml";
  XMLResults r;
  XMLNode n = XMLNode::openFileHelper(missing, "Capitales", &r);
  EXPECT_TRUE(n.isEmpty());
  EXPECT_EQ(r.error, eXMLErrorFileNotFound);
  EXPECT_EQ(XMLNode::openFileErrorText(missing.string(), "Capitales", r),
            "XML Parsing error inside file '" + missing.string() +
                "'.\nError: File not found\nAt line 0, column 0.\n");
  EXPECT_STREQ(XML_PARSING_ERROR_CAPTION, "XML Parsing error");

  WriteBytes(dir / "otro.xml", "<?xml version=\"1.0\"?>\n<Otro/>\n");
  n = XMLNode::openFileHelper((dir / "otro.xml").c_str(), "Capitales", &r);
  EXPECT_TRUE(n.isEmpty());
  EXPECT_EQ(r.error, eXMLErrorFirstTagNotFound);
  EXPECT_EQ(XMLNode::openFileErrorText("otro.xml", "Capitales", r),
            "XML Parsing error inside file 'otro.xml'.\nError: First Tag not found\nAt line 0, column 0.\n"
            "First Tag should be 'Capitales'.\n");

  // Warnings count as failures here.
  WriteBytes(dir / "warn.xml", "<Capitales>\n<a>\n</Capitales>");
  n = XMLNode::openFileHelper(dir / "warn.xml", "Capitales", &r);
  EXPECT_TRUE(n.isEmpty());
  EXPECT_EQ(r.error, eXMLErrorMissingEndTag);
  EXPECT_EQ(XMLNode::openFileErrorText("warn.xml", "Capitales", r),
            "XML Parsing error inside file 'warn.xml'.\nWarning: Unmatched end tag\nAt line 3, column 13.\n");

  WriteBytes(dir / "ok.xml", "<?xml version=\"1.0\"?>\n<CAPITALES><p n='1'/></CAPITALES>\n");
  n = XMLNode::openFileHelper(dir / "ok.xml", "Capitales", &r);
  EXPECT_EQ(r.error, eXMLErrorNone);
  EXPECT_STREQ(n.getName(), "CAPITALES");
  EXPECT_TRUE(n.getParentNode().isEmpty());
  EXPECT_EQ(n.nChildNode(), 1);
}

struct EncodingCase {
  const char* name;
  std::string bytes;
  const char* text;  // text of the root element, UTF-8
};

class FileEncodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(FileEncodings, AreReadAsUtf8) {
  TempDir dir;
  WriteBytes(dir / "f.xml", GetParam().bytes);
  XMLResults r;
  XMLNode n = XMLNode::openFileHelper(dir / "f.xml", "r", &r);
  ASSERT_EQ(r.error, eXMLErrorNone) << XMLNode::getErrorMessage(r.error);
  EXPECT_STREQ(n.getText(0), GetParam().text);
}

std::string Utf16(const std::u16string& s, bool bigEndian, bool bom) {
  std::string out;
  if (bom) out += bigEndian ? std::string("\xFE\xFF") : std::string("\xFF\xFE");
  for (char16_t c : s) {
    const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
    out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileEncodings,
    ::testing::Values(
        EncodingCase{"Utf8WithMark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>A&#241;o \xC3\xB1</r>",
                     "A\xC3\xB1o \xC3\xB1"},
        EncodingCase{"Utf8WithoutMark", "<r>\xE2\x82\xAC</r>", "\xE2\x82\xAC"},
        EncodingCase{"Latin1Declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xE1\xF1&#241;</r>",
                     "\xC3\xA1\xC3\xB1\xC3\xB1"},
        EncodingCase{"Windows1252Declared", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>\x80</r>",
                     "\xE2\x82\xAC"},
        // Declared UTF-8 (or nothing) but holding 8-bit bytes: those bytes are Windows-1252.
        EncodingCase{"MislabelledLatin1", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>\xE1 \xC3\xA1</r>",
                     "\xC3\xA1 \xC3\xA1"},
        // A UTF-8 byte-order mark decides over the declaration.
        EncodingCase{"MarkWinsOverTheDeclaration",
                     "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xC3\xA1</r>", "\xC3\xA1"},
        EncodingCase{"NamesUtf16ButIsNarrow", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><r>\xC3\xA1</r>",
                     "\xC3\xA1"},
        EncodingCase{"Utf16LittleEndianWithMark", Utf16(u"<r>A\u00f1o \u20ac</r>", false, true),
                     "A\xC3\xB1o \xE2\x82\xAC"},
        EncodingCase{"Utf16BigEndianWithMark", Utf16(u"<r>\u00e1</r>", true, true), "\xC3\xA1"},
        EncodingCase{"Utf16WithoutMark", Utf16(u"<?xml version=\"1.0\"?><r>x</r>", false, false), "x"},
        EncodingCase{"Utf16SurrogatePair", Utf16(u"<r>\U0001F600</r>", false, true), "\xF0\x9F\x98\x80"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Files, BrokenUtf16IsAConversionError) {
  TempDir dir;
  WriteBytes(dir / "f.xml", Utf16(u"<r>", false, true) + std::string("\x00\xD8", 2) + Utf16(u"x</r>", false, false));
  XMLResults r;
  EXPECT_TRUE(XMLNode::parseFile(dir / "f.xml", nullptr, &r).isEmpty());
  EXPECT_EQ(r.error, eXMLErrorCharConversionError);
}

// Reading a file never decides how the next one is written.
TEST(Files, ReadingDoesNotChangeTheEncoding) {
  OptionsGuard guard;
  TempDir dir;
  WriteBytes(dir / "latin.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xE1</r>");
  XMLResults r;
  XMLNode n = XMLNode::openFileHelper(dir / "latin.xml", "r", &r);
  ASSERT_EQ(r.error, eXMLErrorNone);
  EXPECT_EQ(XMLNode::getGlobalOptions().encoding, XMLEncodingUTF8);
  ASSERT_EQ(n.writeToFile(dir / "out.xml"), eXMLErrorNone);
  std::ifstream in(dir / "out.xml", std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(written, "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<r>&#225;</r>\n");
}

TEST(Files, WrittenFilesReadBack) {
  TempDir dir;
  XMLNode doc = XMLNode::createXMLTopNode("xml version=\"1.0\" encoding=\"UTF-8\"", 1);
  XMLNode root = doc.addChild("Proyecto");
  root.addChild("Nombre").addAttribute("name", "Cami\xC3\xB1o \"Ca\xC3\xB1" "ada\" 100% <b>");
  root.addChild("Memoria").addClear("L\xC3\xADnea 1<br>L\xC3\xADnea 2<br>");
  ASSERT_EQ(doc.writeToFile(dir / "p.xml", nullptr, 1), eXMLErrorNone);

  XMLResults r;
  XMLNode back = XMLNode::openFileHelper(dir / "p.xml", "proyecto", &r);
  ASSERT_EQ(r.error, eXMLErrorNone);
  EXPECT_STREQ(back.getChildNode("Nombre").getAttribute("name"), "Cami\xC3\xB1o \"Ca\xC3\xB1" "ada\" 100% <b>");
  EXPECT_STREQ(back.getChildNode("Memoria").getClear(0).value, "L\xC3\xADnea 1<br>L\xC3\xADnea 2<br>");
}

}  // namespace
