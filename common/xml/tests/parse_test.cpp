// The parser: tokens, warnings and errors with their place, clear sections,
// references, options and the nesting limit.

#include <gtest/gtest.h>

#include <string>

#include "common/xml/tests/xml_test_util.h"
#include "common/xml/xml.h"

using xmltest::Layout;
using xmltest::OptionsGuard;

namespace {

struct ParseCase {
  const char* name;
  const char* text;
  const char* tag;
  XMLErrorInfo error;
  int line, column;    // -1: not checked
  const char* root;    // name of the result ("#document" for a container, "" for the empty node)
  const char* layout;  // content of the result, nullptr: not checked
};

std::string RootName(const XMLNode& n) {
  if (n.isEmpty()) return "";
  return n.getName() ? n.getName() : "#document";
}

class ParseCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCases, GiveTheirTreeAndResult) {
  const ParseCase& c = GetParam();
  XMLResults r;
  r.line = r.column = 99;
  XMLNode n = XMLNode::parseString(c.text, c.tag, &r);
  EXPECT_EQ(r.error, c.error) << XMLNode::getErrorMessage(r.error);
  if (c.line >= 0) {
    EXPECT_EQ(r.line, c.line);
  }
  if (c.column >= 0) {
    EXPECT_EQ(r.column, c.column);
  }
  EXPECT_EQ(RootName(n), c.root);
  if (c.layout) {
    EXPECT_EQ(Layout(n), c.layout);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Parser, ParseCases,
    ::testing::Values(
        // Warnings keep the tree; the place is just after the stray end tag.
        ParseCase{"MissingEndTag", "<a><b></a>", nullptr, eXMLErrorMissingEndTag, 1, 11, "a", "E(b)"},
        ParseCase{"MissingEndTagOnALaterLine", "<a>\n  <b>\n</a>", nullptr, eXMLErrorMissingEndTag, 3, 5,
                  "a", "E(b)"},
        ParseCase{"UnclosedElementAtTheEnd", "<a>", nullptr, eXMLErrorMissingEndTag, 1, 4, "a", ""},
        ParseCase{"StrayEndTagAtTheTop", "<a/></x><b/>", nullptr, eXMLErrorMissingEndTag, 1, 9, "a", ""},
        ParseCase{"EndTagMatchingNothing", "<a></b>", nullptr, eXMLErrorUnmatchedEndTag, 1, 8, "", nullptr},
        ParseCase{"EndTagMatchingNothingTwoLevelsUp", "<a><b></c></a>", nullptr, eXMLErrorUnmatchedEndTag,
                  -1, -1, "", nullptr},
        // The XML declaration at the top stays open and holds the rest.
        ParseCase{"DeclarationHoldsTheDocument", "<?xml version='1.0'?><root><x/></root>", nullptr,
                  eXMLErrorNone, 0, 0, "xml", "E(root)"},
        ParseCase{"FirstTagBelowTheDeclaration", "<?xml version='1.0'?><root><x/></root>", "ROOT",
                  eXMLErrorNone, 0, 0, "root", "E(x)"},
        ParseCase{"OnlyAComment", "<!-- only a comment -->", nullptr, eXMLErrorNoXMLTagFound, 1, 24,
                  "#document", "C(<!--| only a comment |-->)"},
        ParseCase{"OnlyACommentWithFirstTag", "<!-- only a comment -->", "r", eXMLErrorFirstTagNotFound,
                  0, 0, "", nullptr},
        ParseCase{"FirstTagMissing", "<a><b/></a>", "c", eXMLErrorFirstTagNotFound, 0, 0, "", nullptr},
        ParseCase{"EmptyText", "", nullptr, eXMLErrorNoXMLTagFound, 1, 1, "#document", ""},
        ParseCase{"NoText", nullptr, nullptr, eXMLErrorNoElements, 0, 0, "", nullptr},
        ParseCase{"TwoTopElements", "<a/><b/>", nullptr, eXMLErrorNone, 0, 0, "#document", "E(a) E(b)"},
        ParseCase{"TwoTopElementsWithFirstTag", "<a/><b/>", "B", eXMLErrorNone, 0, 0, "b", ""},
        ParseCase{"CommentJoinsTexts", "<a>one <!-- c --> two</a>", nullptr, eXMLErrorNone, 0, 0, "a",
                  "T(onetwo)"},
        ParseCase{"CommentBetweenElementsStays", "<a><b/><!--c--><d/></a>", nullptr, eXMLErrorNone, 0, 0,
                  "a", "E(b) C(<!--|c|-->) E(d)"},
        ParseCase{"WhiteSpaceDropped", "<a>  x  </a>", nullptr, eXMLErrorNone, 0, 0, "a", "T(x)"},
        ParseCase{"ValueWithUnclosedQuote", "<a x=\"1></a>", nullptr, eXMLErrorNone, 0, 0, "a", ""},
        ParseCase{"DoctypeWithInternalSubset", "<!DOCTYPE r [ <!ENTITY e \"x\"> ]>\n<r/>", nullptr,
                  eXMLErrorNone, 0, 0, "#document", "C(<!DOCTYPE| r [ <!ENTITY e \"x\"> |]>) E(r)"},
        ParseCase{"SimpleDoctype", "<!DOCTYPE r><r/>", "r", eXMLErrorNone, 0, 0, "r", ""},
        ParseCase{"UnterminatedCdata", "<a><![CDATA[x</a>", nullptr, eXMLErrorUnmatchedEndClearTag, 1, 13,
                  "", nullptr},
        ParseCase{"UnterminatedDoctypeSubset", "<!DOCTYPE r [ <!ENTITY e 'x'> <r/>", nullptr,
                  eXMLErrorNoXMLTagFound, -1, -1, "#document", nullptr},
        ParseCase{"PreBlock", "<r><PRE>a <b> c</PRE></r>", nullptr, eXMLErrorNone, 0, 0, "r",
                  "C(<PRE>|a <b> c|</PRE>)"},
        ParseCase{"CdataKeepsMarkup", "<r>x<![CDATA[<y>&amp;]]>z</r>", nullptr, eXMLErrorNone, 0, 0, "r",
                  "T(x) C(<![CDATA[|<y>&amp;|]]>) T(z)"},
        ParseCase{"MissingStartTagName", "<a><></a>", nullptr, eXMLErrorMissingTagName, 1, 6, "", nullptr},
        ParseCase{"MissingEndTagName", "<a></>", nullptr, eXMLErrorMissingEndTagName, 1, 7, "", nullptr},
        ParseCase{"EndTagWithoutClose", "<a></a b>", nullptr, eXMLErrorMissingEndTagName, -1, -1, "",
                  nullptr},
        ParseCase{"EqualsInPlaceOfAName", "<a =x>", nullptr, eXMLErrorUnexpectedToken, 1, 5, "", nullptr},
        ParseCase{"ClearSectionInsideATag", "<a <![CDATA[x]]>>", nullptr, eXMLErrorUnexpectedToken, -1,
                  -1, "", nullptr},
        ParseCase{"TextEndsInsideATag", "<r><a x='1'", nullptr, eXMLErrorUnexpectedToken, -1, -1, "",
                  nullptr},
        ParseCase{"UnknownEntity", "<a>&foo;</a>", nullptr, eXMLErrorUnknownCharacterEntity, -1, -1, "",
                  nullptr},
        ParseCase{"UnknownEntityInValue", "<a b='x&y'/>", nullptr, eXMLErrorUnknownCharacterEntity, -1,
                  -1, "", nullptr},
        ParseCase{"ReferenceToCodePointZero", "<a b=\"&#0;\"/>", nullptr, eXMLErrorUnknownCharacterEntity,
                  -1, -1, "", nullptr},
        ParseCase{"ReferenceToAControlCharacter", "<a>&#x1B;</a>", nullptr,
                  eXMLErrorUnknownCharacterEntity, -1, -1, "", nullptr},
        ParseCase{"ReferencesDecodeToUtf8", "<a>&#x1F600;&#256;&AMP;&#xE1;&#225;&#x000E0;&#9;</a>", nullptr,
                  eXMLErrorNone, 0, 0, "a", "T(\xF0\x9F\x98\x80\xC4\x80&\xC3\xA1\xC3\xA1\xC3\xA0\t)"},
        ParseCase{"NameStartingWithADigit", "<1a><2b/></1a>", nullptr, eXMLErrorNone, 0, 0, "1a", "E(2b)"},
        // A declaration below the top is complete at its "?>", with or without attributes.
        ParseCase{"NestedDeclarationWithoutAttributes", "<r><?pi?><b/></r>", nullptr, eXMLErrorNone, 0, 0,
                  "r", "E(pi) E(b)"},
        ParseCase{"NestedDeclarationWithAttributes", "<r><?pi x=\"1\"?><b/></r>", nullptr, eXMLErrorNone,
                  0, 0, "r", "E(pi) E(b)"},
        ParseCase{"NestedDeclarationWithAnUnquotedValue", "<r><?pi x=1?><b/></r>", nullptr, eXMLErrorNone,
                  0, 0, "r", "E(pi) E(b)"},
        ParseCase{"MixedContent", "<p>uno<b>dos</b>tres<i/>cuatro</p>", nullptr, eXMLErrorNone, 0, 0, "p",
                  "T(uno) E(b) T(tres) E(i) T(cuatro)"},
        ParseCase{"EndTagNameIsMatchedWithoutCase", "<Datos><x></X></DATOS >", nullptr, eXMLErrorNone, 0,
                  0, "Datos", "E(x)"},
        ParseCase{"EndTagNameMustEndWhereTheNameEnds", "<a><ab></a></ab></a>", nullptr,
                  eXMLErrorMissingEndTag, -1, -1, "a", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Parser, AttributesWithAndWithoutValues) {
  XMLNode n = XMLNode::parseString("<a x=1 y='2' z q = \"&lt;&#37;&gt;\"></a>");
  ASSERT_EQ(n.nAttribute(), 4);
  EXPECT_STREQ(n.getAttribute("x"), "1");
  EXPECT_STREQ(n.getAttribute("y"), "2");
  EXPECT_STREQ(n.getAttributeAt(2).name, "z");
  EXPECT_EQ(n.getAttributeAt(2).value, nullptr);
  EXPECT_STREQ(n.getAttribute("q"), "<%>");
}

TEST(Parser, UnclosedQuoteIsReadAsPlainText) {
  XMLNode n = XMLNode::parseString("<a x=\"1></a>");
  EXPECT_STREQ(n.getAttribute("x"), "\"1");
}

TEST(Parser, DeclarationAttributes) {
  XMLNode n = XMLNode::parseString("<?xml version='1.0' encoding=\"UTF-8\"?><root/>");
  ASSERT_TRUE(n.isDeclaration());
  EXPECT_STREQ(n.getName(), "xml");
  ASSERT_EQ(n.nAttribute(), 2);
  EXPECT_STREQ(n.getAttribute("version"), "1.0");
  EXPECT_STREQ(n.getAttribute("encoding"), "UTF-8");
  // An unquoted last value loses the "?" of the closing "?>".
  EXPECT_STREQ(XMLNode::parseString("<?xml version=1.0?><r/>").getAttribute("version"), "1.0");
}

TEST(Parser, OptionsChangeCommentsAndWhiteSpace) {
  OptionsGuard guard;
  XMLNode::setGlobalOptions(XMLEncodingUTF8, 1, 1, 0);
  EXPECT_EQ(Layout(XMLNode::parseString("<a>one <!-- c --> two</a>")), "T(one) C(<!--| c |-->) T(two)");
  XMLNode::setGlobalOptions(XMLEncodingUTF8, 1, 0, 1);
  EXPECT_EQ(Layout(XMLNode::parseString("<a>  x  </a>")), "T(  x  )");
  EXPECT_EQ(Layout(XMLNode::parseString("<a>\n\t<b/>\n</a>")), "T(\n\t) E(b) T(\n)");
}

TEST(Parser, ManyCommentsInOneTextStayLinear) {
  std::string text = "<a>";
  for (int i = 0; i < 200000; ++i) text += "x<!---->";
  text += "x</a>";
  XMLResults r;
  XMLNode n = XMLNode::parseString(text.c_str(), nullptr, &r);
  ASSERT_EQ(r.error, eXMLErrorNone);
  ASSERT_EQ(n.nText(), 1);
  EXPECT_EQ(n.nClear(), 0);
  EXPECT_EQ(std::string(n.getText(0)), std::string(200001, 'x'));
}

// The stepping table of the encoding: in UTF-8 a lead byte takes the next
// byte with it, so that byte is never markup; in single-byte mode it is.
TEST(Parser, EncodingDecidesHowTextIsStepped) {
  OptionsGuard guard;
  const char* stray = "<a>\xC3<b/></a>";
  XMLNode::setGlobalOptions(XMLEncodingUTF8);
  EXPECT_EQ(Layout(XMLNode::parseString(stray)), "T(\xC3<b/>)");
  XMLNode::setGlobalOptions(XMLEncodingSingleByte);
  EXPECT_EQ(Layout(XMLNode::parseString(stray)), "T(\xC3) E(b)");

  // Columns count characters: é is one in UTF-8 and two bytes otherwise.
  XMLResults r;
  XMLNode::setGlobalOptions(XMLEncodingUTF8);
  XMLNode::parseString("<a>\xC3\xA9\xC3\xA9</b>", nullptr, &r);
  EXPECT_EQ(r.error, eXMLErrorUnmatchedEndTag);
  EXPECT_EQ(r.column, 10);
  XMLNode::setGlobalOptions(XMLEncodingSingleByte);
  XMLNode::parseString("<a>\xC3\xA9\xC3\xA9</b>", nullptr, &r);
  EXPECT_EQ(r.column, 12);
}

TEST(Parser, IncompleteCharacterAtTheEndStopsAtTheEnd) {
  XMLResults r;
  XMLNode n = XMLNode::parseString("<a>x\xF0", nullptr, &r);
  EXPECT_EQ(r.error, eXMLErrorMissingEndTag);
  EXPECT_STREQ(n.getText(0), "x\xF0");
  n = XMLNode::parseString("<a b='\xE2", nullptr, &r);
  EXPECT_EQ(r.error, eXMLErrorUnexpectedToken);
}

std::string Nested(int depth, const char* name = "n") {
  std::string s;
  for (int i = 0; i < depth; ++i) s += std::string("<") + name + ">";
  for (int i = 0; i < depth; ++i) s += std::string("</") + name + ">";
  return s;
}

TEST(Parser, NestingUpToTheLimitIsRead) {
  XMLResults r;
  XMLNode n = XMLNode::parseString(Nested(XML_MAX_DEPTH).c_str(), nullptr, &r);
  EXPECT_EQ(r.error, eXMLErrorNone);
  int depth = 0;
  for (XMLNode c = n; !c.isEmpty(); c = c.getChildNode(0)) ++depth;
  EXPECT_EQ(depth, XML_MAX_DEPTH);
}

TEST(Parser, NestingBeyondTheLimitIsRefused) {
  XMLResults r;
  XMLNode n = XMLNode::parseString(Nested(XML_MAX_DEPTH + 1).c_str(), nullptr, &r);
  EXPECT_EQ(r.error, eXMLErrorNestingTooDeep);
  EXPECT_TRUE(n.isEmpty());
  EXPECT_EQ(r.line, 1);
  EXPECT_EQ(r.column, 3 * XML_MAX_DEPTH + 3);  // just after the refused name
  EXPECT_STREQ(XMLNode::getErrorMessage(r.error), "Error: Elements nested too deeply");
}

TEST(Parser, DepthBombIsRefusedWithoutExhaustingTheStack) {
  std::string bomb = "<?xml version=\"1.0\"?>";
  for (int i = 0; i < 2000000; ++i) bomb += "<a>";
  XMLResults r;
  XMLNode n = XMLNode::parseString(bomb.c_str(), nullptr, &r);
  EXPECT_EQ(r.error, eXMLErrorNestingTooDeep);
  EXPECT_TRUE(n.isEmpty());
}

}  // namespace
