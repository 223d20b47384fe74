// The writer: compact and indented layout, escaping, declarations, files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "common/xml/tests/xml_test_util.h"
#include "common/xml/xml.h"

using xmltest::OptionsGuard;
using xmltest::TempDir;

namespace {

struct LayoutCase {
  const char* name;
  std::function<XMLNode()> build;
  const char* compact;
  const char* indented;
};

class WriterLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(WriterLayout, CompactAndIndented) {
  XMLNode n = GetParam().build();
  EXPECT_EQ(n.createXMLStdString(0), GetParam().compact);
  EXPECT_EQ(n.createXMLStdString(1), GetParam().indented);
}

XMLNode Parsed(const char* text) { return XMLNode::parseString(text); }

INSTANTIATE_TEST_SUITE_P(
    Writer, WriterLayout,
    ::testing::Values(
        LayoutCase{"EmptyElementWithAQuoteInAValue",
                   [] {
                     XMLNode a = XMLNode::createXMLTopNode("a");
                     a.addAttribute("v", "\"");
                     return a;
                   },
                   "<a v=\"&quot;\"/>", "<a v=\"&quot;\"/>\n"},
        LayoutCase{"SingleTextOnOneLine", [] { return Parsed("<a><b>t</b></a>"); }, "<a><b>t</b></a>",
                   "<a>\n\t<b>t</b>\n</a>\n"},
        LayoutCase{"DeclarationIsFollowedByItsContentAtTheSameDepth",
                   [] {
                     XMLNode d = XMLNode::createXMLTopNode("xml version=\"1.0\" encoding=\"UTF-8\"", 1);
                     XMLNode r = d.addChild("DatosVORDA6.1");
                     r.addChild("Item").addAttribute("Hora", "1");
                     r.addChild("Item").addAttribute("Hora", "2");
                     return d;
                   },
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DatosVORDA6.1><Item Hora=\"1\"/><Item "
                   "Hora=\"2\"/></DatosVORDA6.1>",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DatosVORDA6.1>\n\t<Item Hora=\"1\"/>\n\t<Item "
                   "Hora=\"2\"/>\n</DatosVORDA6.1>\n"},
        LayoutCase{"ParsedDeclarationWithAttributes",
                   [] { return Parsed("<?xml version='1.0' encoding='UTF-8'?><r>x</r>"); },
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>x</r>",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>x</r>\n"},
        LayoutCase{"MixedContentGetsALineEach", [] { return Parsed("<p>uno<b/>dos</p>"); },
                   "<p>uno<b/>dos</p>", "<p>\n\tuno\n\t<b/>\n\tdos\n</p>\n"},
        LayoutCase{"ClearSectionsAreWrittenUnchanged",
                   [] {
                     XMLNode a = XMLNode::createXMLTopNode("a");
                     a.addClear("A&#241;o<br>x & y<br>");
                     a.addClear(" nota ", "<!--", "-->");
                     return a;
                   },
                   "<a><![CDATA[A&#241;o<br>x & y<br>]]><!-- nota --></a>",
                   "<a>\n\t<![CDATA[A&#241;o<br>x & y<br>]]>\n\t<!-- nota -->\n</a>\n"},
        LayoutCase{"TextsAndValuesAreEscaped",
                   [] {
                     XMLNode a = XMLNode::createXMLTopNode("Dato");
                     a.addAttribute("name", "A\xC3\xB1o 5% <1> & 'x'");
                     a.addText("\xC2\xBA y \xC2\xB0");
                     return a;
                   },
                   "<Dato name=\"A&#241;o 5&#37; &lt;1&gt; &amp; &apos;x&apos;\">&#186; y &#176;</Dato>",
                   "<Dato name=\"A&#241;o 5&#37; &lt;1&gt; &amp; &apos;x&apos;\">&#186; y &#176;</Dato>\n"},
        LayoutCase{"AttributeWithoutValueAndEmptyText",
                   [] {
                     XMLNode a = XMLNode::createXMLTopNode("a");
                     a.addAttribute("flag", nullptr);
                     a.addText("");
                     return a;
                   },
                   "<a flag></a>", "<a flag></a>\n"},
        LayoutCase{"DocumentContainerWritesItsContentOnly",
                   [] { return Parsed("<!--c--><a/><b/>"); }, "<!--c--><a/><b/>",
                   "\t<!--c-->\n<a/>\n<b/>\n"},
        LayoutCase{"NestedDeclaration", [] { return Parsed("<r><?pi x='1'?><b/></r>"); },
                   "<r><?pi x=\"1\"?><b/></r>", "<r>\n\t<?pi x=\"1\"?>\n\t<b/>\n</r>\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Writer, WithoutDroppingWhiteSpaceTheOutputIsCompact) {
  OptionsGuard guard;
  XMLNode::setGlobalOptions(XMLEncodingUTF8, 1, 0, 1);
  EXPECT_EQ(Parsed("<a><b>t</b><c/></a>").createXMLStdString(1), "<a><b>t</b><c/></a>");
}

TEST(Writer, CreateXMLStringGivesAMallocBufferAndItsLength) {
  XMLNode n = Parsed("<a><b/></a>");
  int length = -1;
  char* s = n.createXMLString(0, &length);
  ASSERT_NE(s, nullptr);
  EXPECT_STREQ(s, "<a><b/></a>");
  EXPECT_EQ(length, 11);
  std::free(s);
  EXPECT_EQ(XMLNode().createXMLString(1, &length), nullptr);
  EXPECT_EQ(length, 0);
}

TEST(Writer, NonAsciiOutsideTheTableFollowsTheEncoding) {
  OptionsGuard guard;
  XMLNode n = XMLNode::createXMLTopNode("a");
  n.addText("\xE2\x82\xAC \xC3\xB6 \xC3\xB1");  // € ö ñ
  EXPECT_EQ(n.createXMLStdString(0), "<a>\xE2\x82\xAC \xC3\xB6 &#241;</a>");
  XMLNode::setGlobalOptions(XMLEncodingSingleByte);
  EXPECT_EQ(n.createXMLStdString(0), "<a>&#8364; &#246; &#241;</a>");
}

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct FileCase {
  const char* name;
  XMLCharEncoding encoding;
  const char* encodingName;
  bool declarationTop;
  const char* expected;
};

class WriterFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(WriterFiles, DeclarationAndByteOrderMark) {
  OptionsGuard guard;
  const FileCase& c = GetParam();
  XMLNode::setGlobalOptions(c.encoding);
  XMLNode top;
  if (c.declarationTop) {
    top = XMLNode::createXMLTopNode("xml version=\"1.0\" encoding=\"UTF-8\"", 1);
    top.addChild("r").addText("\xC3\xA1");
  } else {
    top = XMLNode::createXMLTopNode("r");
    top.addText("\xC3\xA1");
  }
  TempDir dir;
  EXPECT_EQ(top.writeToFile(dir / "f.xml", c.encodingName, 1), eXMLErrorNone);
  EXPECT_EQ(ReadAll(dir / "f.xml"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Writer, WriterFiles,
    ::testing::Values(
        FileCase{"Utf8Element", XMLEncodingUTF8, "ignored", false,
                 "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<r>&#225;</r>\n"},
        FileCase{"Utf8Declaration", XMLEncodingUTF8, nullptr, true,
                 "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>&#225;</r>\n"},
        FileCase{"SingleByteDefaultName", XMLEncodingSingleByte, nullptr, false,
                 "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<r>&#225;</r>\n"},
        FileCase{"SingleByteGivenName", XMLEncodingSingleByte, "windows-1252", false,
                 "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<r>&#225;</r>\n"},
        FileCase{"SingleByteDeclaration", XMLEncodingSingleByte, nullptr, true,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>&#225;</r>\n"},
        FileCase{"ShiftJis", XMLEncodingShiftJIS, "x", false,
                 "<?xml version=\"1.0\" encoding=\"SHIFT-JIS\"?>\n<r>&#225;</r>\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Writer, FileFailuresAndTheEmptyNode) {
  TempDir dir;
  XMLNode n = XMLNode::createXMLTopNode("r");
  EXPECT_EQ(n.writeToFile(dir / "no_such_folder" / "f.xml"), eXMLErrorCannotOpenWriteFile);
  EXPECT_EQ(n.writeToFile(dir.path()), eXMLErrorCannotOpenWriteFile);  // a folder
  EXPECT_EQ(XMLNode().writeToFile(dir / "empty.xml"), eXMLErrorNone);
  EXPECT_FALSE(std::filesystem::exists(dir / "empty.xml"));
  EXPECT_STREQ(XMLNode::getErrorMessage(eXMLErrorCannotOpenWriteFile), "Error: unable to open file for writing");
}

TEST(Writer, ReplacingAFileLeavesNoTemporaryBehind) {
  TempDir dir;
  const auto target = dir / "Prueba.xml";
  {
    std::ofstream(target) << "old content";
  }
  std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  XMLNode n = XMLNode::createXMLTopNode("r");
  n.addAttribute("v", "1");
  ASSERT_EQ(n.writeToFile(target.string().c_str()), eXMLErrorNone);
  EXPECT_EQ(ReadAll(target), "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<r v=\"1\"/>\n");
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);
  EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(Writer, WritingThroughALinkReplacesTheLinkedFile) {
  TempDir dir;
  std::ofstream(dir / "real.xml") << "old";
  std::filesystem::create_symlink(dir / "real.xml", dir / "link.xml");
  ASSERT_EQ(XMLNode::createXMLTopNode("r").writeToFile(dir / "link.xml"), eXMLErrorNone);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.xml"));
  EXPECT_NE(ReadAll(dir / "real.xml").find("<r/>"), std::string::npos);
}

}  // namespace
