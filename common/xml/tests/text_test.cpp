// The entity table both ways, ToXMLStringTool, options, result texts and the
// encoding guess.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/xml/tests/xml_test_util.h"
#include "common/xml/xml.h"

using xmltest::OptionsGuard;

namespace {

// Escapes through the writer: the text of an element in compact output.
std::string Escaped(const char* text) {
  ToXMLStringTool tool;
  return tool.toXML(text);
}

// Decodes through the parser: the text of <a>...</a>.
std::string Decoded(const std::string& escaped, XMLErrorInfo* error = nullptr) {
  XMLResults r;
  XMLNode n = XMLNode::parseString(("<a>" + escaped + "</a>").c_str(), nullptr, &r);
  if (error) *error = r.error;
  const char* t = n.getText(0);
  return t ? t : "";
}

// The 37 rows of the entity table, in their order, as UTF-8 characters...
const char* const kTableCharacters =
    "&<>\"'\xC3\xA1\xC3\xA0\xC3\xA9\xC3\xA8\xC3\xAD\xC3\xAC\xC3\xB3\xC3\xB2\xC3\xBA\xC3\xB9\xC3\xB1\xC3\x91"
    "\xC3\xBC\xC3\xA7\xC3\x81\xC3\x80\xC3\x88\xC3\x89\xC3\x8D\xC3\x8C\xC3\x93\xC3\x92\xC3\x9A\xC3\x99"
    "\xC3\xAF\xC2\xAA\xC2\xBA\xC2\xB0\xC3\x87!#%";
// ...and the references they are written as.
const char* const kTableReferences =
    "&amp;&lt;&gt;&quot;&apos;&#225;&#x000E0;&#233;&#x000E8;&#237;&#x000EC;&#243;&#x000F2;&#250;"
    "&#x000F9;&#241;&#209;&#252;&#x000E7;&#x000C1;&#x000C0;&#x000C8;&#x000C9;&#x000CD;&#x000CC;"
    "&#x000D3;&#x000D2;&#x000DA;&#x000D9;&#x000EF;&#170;&#186;&#176;&#199;&#33;&#35;&#37;";

TEST(EntityTable, EveryRowIsWrittenAsItsReferenceAndReadBack) {
  EXPECT_EQ(Escaped(kTableCharacters), kTableReferences);
  EXPECT_EQ(Decoded(kTableReferences), kTableCharacters);
}

TEST(EntityTable, AnoCincoPorCientoBothWaysInEveryEncoding) {
  OptionsGuard guard;
  for (int e = XMLEncodingUTF8; e <= XMLEncodingGBK; ++e) {
    XMLNode::setGlobalOptions(static_cast<XMLCharEncoding>(e));
    SCOPED_TRACE(e);
    EXPECT_EQ(Escaped("A\xC3\xB1o 5%"), "A&#241;o 5&#37;");
    // The same text in Windows-1252 (a byte that is not UTF-8) gives the same.
    EXPECT_EQ(Escaped("A\xF1o 5%"), "A&#241;o 5&#37;");
    EXPECT_EQ(Decoded("A&#241;o 5&#37;"), "A\xC3\xB1o 5%");
  }
}

TEST(EntityTable, OrdinalAndDegreeSigns) {
  EXPECT_EQ(Escaped("1\xC2\xBA 20\xC2\xB0" "C"), "1&#186; 20&#176;C");
  EXPECT_EQ(Decoded("1&#186; 20&#176;C"), "1\xC2\xBA 20\xC2\xB0" "C");
}

struct DecodeCase {
  const char* escaped;
  const char* text;  // nullptr: unknown character entity
};

class References : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(References, Decode) {
  XMLErrorInfo error;
  const std::string text = Decoded(GetParam().escaped, &error);
  if (GetParam().text) {
    EXPECT_EQ(error, eXMLErrorNone);
    EXPECT_EQ(text, GetParam().text);
  } else {
    EXPECT_EQ(error, eXMLErrorUnknownCharacterEntity);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EntityTable, References,
    ::testing::Values(DecodeCase{"&AMP;", "&"}, DecodeCase{"&Amp;", "&"}, DecodeCase{"&amp;", "&"},
                      DecodeCase{"&LT;&Gt;&QUOT;&apos;", "<>\"'"}, DecodeCase{"&#xE1;", "\xC3\xA1"},
                      DecodeCase{"&#XE1;", "\xC3\xA1"}, DecodeCase{"&#225;", "\xC3\xA1"},
                      DecodeCase{"&#x000E0;", "\xC3\xA0"}, DecodeCase{"&#0065;", "A"},
                      // Every numeric reference becomes UTF-8, beyond 255 too.
                      DecodeCase{"&#256;", "\xC4\x80"}, DecodeCase{"&#8364;", "\xE2\x82\xAC"},
                      DecodeCase{"&#x10FFFF;", "\xF4\x8F\xBF\xBF"}, DecodeCase{"&#10;", "\n"},
                      DecodeCase{"&#12a;", nullptr}, DecodeCase{"&#x1G;", nullptr},
                      DecodeCase{"&foo;", nullptr}, DecodeCase{"&amp", nullptr},
                      DecodeCase{"x&#12", nullptr}, DecodeCase{"&#;", nullptr}, DecodeCase{"&#x;", nullptr},
                      DecodeCase{"&", nullptr}, DecodeCase{"&#", nullptr},
                      // Code points that XML does not allow are refused.
                      DecodeCase{"&#0;", nullptr}, DecodeCase{"&#8;", nullptr}, DecodeCase{"&#x1F;", nullptr},
                      DecodeCase{"&#xD800;", nullptr}, DecodeCase{"&#xFFFE;", nullptr},
                      DecodeCase{"&#x110000;", nullptr}, DecodeCase{"&#99999999999999999999;", nullptr}));

TEST(EntityTable, TheEndOfTheReferencePieceCounts) {
  // In an attribute value the piece ends with the value: ";" after it does not count.
  XMLResults r;
  XMLNode::parseString("<a b='&#65' c=';'/>", nullptr, &r);
  EXPECT_EQ(r.error, eXMLErrorUnknownCharacterEntity);
}

TEST(ToXMLStringTool, NullTextAndBufferGrowth) {
  ToXMLStringTool tool;
  EXPECT_STREQ(tool.toXML(nullptr), "");
  EXPECT_EQ(tool.buffer(), nullptr);
  EXPECT_EQ(tool.capacity(), 0);

  EXPECT_STREQ(tool.toXML("a<b"), "a&lt;b");
  EXPECT_EQ(tool.capacity(), 7);  // exactly the escaped length plus one
  const char* buffer = tool.buffer();
  EXPECT_STREQ(tool.toXML(nullptr), "");
  EXPECT_EQ(tool.buffer(), buffer);  // left as it was
  EXPECT_STREQ(tool.toXML("x"), "x");
  EXPECT_EQ(tool.capacity(), 7);  // a larger buffer is kept
  EXPECT_STREQ(tool.toXML("\xC3\xB1\xC3\xB1"), "&#241;&#241;");
  EXPECT_EQ(tool.capacity(), 13);
  tool.clear();
  EXPECT_EQ(tool.buffer(), nullptr);
  EXPECT_EQ(tool.capacity(), 0);
}

TEST(Options, RefusedEncodingStillSetsTheFlags) {
  OptionsGuard guard;
  ASSERT_EQ(XMLNode::setGlobalOptions(XMLEncodingSingleByte, 1, 1, 1), 0);
  EXPECT_EQ(XMLNode::setGlobalOptions(static_cast<XMLCharEncoding>(7), 0, 0, 0), 1);
  XMLGlobalOptions o = XMLNode::getGlobalOptions();
  EXPECT_EQ(o.encoding, XMLEncodingSingleByte);
  EXPECT_FALSE(o.guessWideChars);
  EXPECT_FALSE(o.dropWhiteSpace);
  EXPECT_FALSE(o.removeCommentsInText);
  EXPECT_EQ(XMLNode::setGlobalOptions(XMLEncodingNone), 1);
  EXPECT_EQ(XMLNode::getGlobalOptions().encoding, XMLEncodingSingleByte);
}

TEST(Options, DefaultsAtStart) {
  const XMLGlobalOptions o = XMLNode::getGlobalOptions();
  EXPECT_EQ(o.encoding, XMLEncodingUTF8);
  EXPECT_TRUE(o.guessWideChars);
  EXPECT_TRUE(o.dropWhiteSpace);
  EXPECT_TRUE(o.removeCommentsInText);
}

TEST(Options, ResultTexts) {
  const struct {
    int code;
    const char* text;
  } cases[] = {
      {0, "No error"},
      {1, "Warning: Unmatched end tag"},
      {2, "Warning: No XML tag found"},
      {3, "Error: No XML data"},
      {6, "Error: Unmatched end tag"},
      {11, "Error: First Tag not found"},
      {12, "Error: Unknown character entity"},
      {13, "Error: Character code above 255 is forbidden in MultiByte char mode."},
      {14, "Error: unable to convert between WideChar and MultiByte chars"},
      {16, "Error: cannot write into file"},
      {20, "Error: Base64 decode output buffer is too small"},
      {21, "Unknown"},
      {-1, "Unknown"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(XMLNode::getErrorMessage(static_cast<XMLErrorInfo>(c.code)), c.text) << c.code;
  }
}

std::string Padded(std::string text) {
  while (text.size() < 40) text += ' ';
  return text;
}

TEST(EncodingGuess, Cases) {
  const std::string latin = Padded("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE1" "A</a>");
  const std::string utf8Named = Padded("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xE1" "A</a>");
  const std::string goodUtf8 = Padded("<?xml version='1.0' encoding = ' utf8'?><a>\xC3\xA1</a>");
  const std::string none = Padded("<a>plain ascii text only</a>");
  const std::string sjis = Padded("<?xml version=\"1.0\" encoding=\"Shift-JIS\"?><a/>");
  const std::string big5 = Padded("<?xml version=\"1.0\" encoding=\"big5\"?><a/>");
  const std::string bom = Padded("\xEF\xBB\xBF<a>\xE1</a>");
  const std::string wide("<\0a\0>\0<\0/\0a\0>\0 \0 \0 \0 \0 \0 \0 \0 \0 \0 \0", 34);
  auto guess = [](const std::string& s, int length = -1, char consult = 1) {
    return XMLNode::guessCharEncoding(s.data(), length < 0 ? static_cast<int>(s.size()) : length, consult);
  };
  EXPECT_EQ(guess(latin, 24), XMLEncodingNone);  // fewer than 25 bytes
  EXPECT_EQ(guess(latin), XMLEncodingSingleByte);
  EXPECT_EQ(guess(utf8Named), XMLEncodingNone);  // says UTF-8, is not
  EXPECT_EQ(guess(utf8Named, -1, 0), XMLEncodingSingleByte);
  EXPECT_EQ(guess(goodUtf8), XMLEncodingUTF8);
  EXPECT_EQ(guess(none), XMLEncodingUTF8);
  EXPECT_EQ(guess(sjis), XMLEncodingShiftJIS);
  EXPECT_EQ(guess(big5), XMLEncodingBig5);
  EXPECT_EQ(guess(bom), XMLEncodingUTF8);
  EXPECT_EQ(guess(wide), XMLEncodingNone);
}

}  // namespace
