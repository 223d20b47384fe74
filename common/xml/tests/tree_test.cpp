// Tree editing, content order, navigation and the lifetime of node data.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/xml/tests/xml_test_util.h"
#include "common/xml/xml.h"

using xmltest::Layout;

namespace {

XMLNode Parse(const char* text) {
  XMLResults r;
  XMLNode n = XMLNode::parseString(text, nullptr, &r);
  EXPECT_EQ(r.error, eXMLErrorNone) << text;
  return n;
}

struct OrderCase {
  const char* name;
  const char* start;                    // parsed (compact) starting element
  std::function<void(XMLNode&)> edit;   // the change
  const char* layout;                   // content afterwards
};

class ContentOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ContentOrder, EditsLandWhereAsked) {
  XMLNode n = Parse(GetParam().start);
  GetParam().edit(n);
  EXPECT_EQ(Layout(n), GetParam().layout);
}

INSTANTIATE_TEST_SUITE_P(
    Tree, ContentOrder,
    ::testing::Values(
        // The new text becomes text 0, the old one text 1.
        OrderCase{"TextAtFront", "<a><e/>old</a>",
                  [](XMLNode& n) {
                    n.addText("new", 0);
                    EXPECT_STREQ(n.getText(0), "new");
                    EXPECT_STREQ(n.getText(1), "old");
                  },
                  "T(new) E(e) T(old)"},
        // The new element becomes child 0.
        OrderCase{"ElementAtFront", "<a>t<e/></a>",
                  [](XMLNode& n) {
                    n.addChild("n", 0, 0);
                    EXPECT_STREQ(n.getChildNode(0).getName(), "n");
                    EXPECT_STREQ(n.getChildNode(1).getName(), "e");
                  },
                  "E(n) T(t) E(e)"},
        OrderCase{"ElementInTheMiddleTakesTheIndexOfTheNextElement", "<a><x/>t<y/></a>",
                  [](XMLNode& n) {
                    n.addChild("m", 0, 1);
                    EXPECT_STREQ(n.getChildNode(1).getName(), "m");
                  },
                  "E(x) E(m) T(t) E(y)"},
        OrderCase{"ClearBetweenTexts", "<a>t1<x/>t2</a>",
                  [](XMLNode& n) { n.addClear("v", nullptr, nullptr, 2); },
                  "T(t1) E(x) C(<![CDATA[|v|]]>) T(t2)"},
        OrderCase{"PositionsOutsideTheContentAppend", "<a>t<x/></a>",
                  [](XMLNode& n) {
                    n.addText("five", 5);
                    n.addChild("minus", 0, -1);
                    n.addClear("c", "<!--", "-->", 99);
                  },
                  "T(t) E(x) T(five) E(minus) C(<!--|c|-->)"},
        // Two entries are left after taking b out, so position 2 becomes 1.
        OrderCase{"MoveMiddleChildToPosition2KeepsOrder", "<p><a/><b/><c/></p>",
                  [](XMLNode& n) { n.addChild(n.getChildNode(1), 2); }, "E(a) E(b) E(c)"},
        OrderCase{"MoveMiddleChildToPosition3PutsItLast", "<p><a/><b/><c/></p>",
                  [](XMLNode& n) { n.addChild(n.getChildNode(1), 3); }, "E(a) E(c) E(b)"},
        OrderCase{"MoveChildToFront", "<p><a/>t<b/></p>",
                  [](XMLNode& n) { n.addChild(n.getChildNode(1), 0); }, "E(b) E(a) T(t)"},
        OrderCase{"MoveFromAnotherParent", "<p><a><x/></a><b/></p>",
                  [](XMLNode& n) {
                    XMLNode x = n.getChildNode(0).getChildNode(0);
                    n.getChildNode(1).addChild(x, -1);
                    EXPECT_EQ(n.getChildNode(0).nChildNode(), 0);
                    EXPECT_EQ(x.getParentNode(), n.getChildNode(1));
                  },
                  "E(a) E(b)"},
        OrderCase{"DeleteMiddleChildRenumbersTheRest", "<p><a/>t<b/><c/></p>",
                  [](XMLNode& n) {
                    n.getChildNode(1).deleteNodeContent();
                    EXPECT_STREQ(n.getChildNode(1).getName(), "c");
                  },
                  "E(a) T(t) E(c)"},
        OrderCase{"UpdateTextBeyondTheEndAppends", "<p><a/>t</p>",
                  [](XMLNode& n) {
                    n.updateText("u", 0);
                    n.updateText("more", 4);
                  },
                  "E(a) T(u) T(more)"},
        // Asking for clear section 7 of two appends a third, CDATA, section.
        OrderCase{"UpdateClearBeyondTheEndAppendsCdata", "<p><!--a--><x/><![CDATA[b]]></p>",
                  [](XMLNode& n) {
                    n.updateClear("z", 7);
                    EXPECT_EQ(n.nClear(), 3);
                    n.updateClear("A", 0);
                  },
                  "C(<!--|A|-->) E(x) C(<![CDATA[|b|]]>) C(<![CDATA[|z|]]>)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tree, RepeatedLookupWithCounterVisitsEachNamedChildOnce) {
  XMLNode n = Parse("<r><Capa i='0'/><x/><capa i='1'/><CAPA i='2'/><y/></r>");
  int counter = 0;
  std::vector<std::string> seen;
  for (XMLNode c = n.getChildNode("capa", &counter); !c.isEmpty(); c = n.getChildNode("capa", &counter)) {
    seen.push_back(c.getAttribute("i"));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(counter, 4);  // one past the last match, left there by the failed lookup
  EXPECT_EQ(n.nChildNode("CaPa"), 3);
  EXPECT_EQ(n.nChildNode(), 5);
}

TEST(Tree, LookupByNameAndRank) {
  XMLNode n = Parse("<r><Capa i='0'/><Capa i='1'/><Capa i='2'/><capa i='3'/></r>");
  EXPECT_STREQ(n.getChildNode("Capa", -1).getAttribute("i"), "3");
  EXPECT_STREQ(n.getChildNode("Capa", 0).getAttribute("i"), "0");
  EXPECT_STREQ(n.getChildNode("Capa", 2).getAttribute("i"), "2");
  EXPECT_TRUE(n.getChildNode("Capa", 4).isEmpty());
  EXPECT_TRUE(n.getChildNode("Otra", -1).isEmpty());
}

TEST(Tree, LookupsOutOfRangeAndOnTheEmptyNodeFindNothing) {
  XMLNode n = Parse("<r><a/><b/><c/><d/><e/></r>");
  EXPECT_FALSE(n.getChildNode(4).isEmpty());
  EXPECT_TRUE(n.getChildNode(5).isEmpty());
  EXPECT_TRUE(n.getChildNode(-1).isEmpty());

  const XMLNode empty;
  EXPECT_TRUE(empty.getChildNode(0).isEmpty());
  EXPECT_TRUE(empty.getChildNode("a").isEmpty());
  EXPECT_TRUE(empty.getChildNodeWithAttribute("a", "b", "c").isEmpty());
  EXPECT_TRUE(empty.getParentNode().isEmpty());
  EXPECT_EQ(empty.getName(), nullptr);
  EXPECT_EQ(empty.getAttribute("a"), nullptr);
  EXPECT_EQ(empty.getText(0), nullptr);
  EXPECT_EQ(empty.getClear(0).value, nullptr);
  EXPECT_EQ(empty.nChildNode(), 0);
  EXPECT_FALSE(empty.isDeclaration());
  EXPECT_TRUE(empty.deepCopy().isEmpty());
  // Writing through the empty node changes nothing and reports nothing.
  XMLNode e2;
  EXPECT_TRUE(e2.addChild("x").isEmpty());
  EXPECT_EQ(e2.addAttribute("a", "b").name, nullptr);
  EXPECT_EQ(e2.addText("t"), nullptr);
  EXPECT_EQ(e2.addClear("c").value, nullptr);
  EXPECT_EQ(e2.updateAttribute("v", nullptr, "a").name, nullptr);
  e2.deleteNodeContent();
  EXPECT_TRUE(e2.isEmpty());
}

TEST(Tree, AttributesWithoutValue) {
  XMLNode n = Parse("<r><e flag/><e flag='no'/><e Flag='SI' flag='x'/></r>");
  EXPECT_EQ(n.getChildNode(0).getAttribute("flag"), nullptr);
  int k = 0;
  // With a null value a child that merely carries the attribute qualifies.
  EXPECT_EQ(n.getChildNodeWithAttribute("e", "flag", nullptr, &k), n.getChildNode(0));
  EXPECT_EQ(k, 1);
  // Values compare without regard to case; every attribute of the name is tried.
  EXPECT_EQ(n.getChildNodeWithAttribute("E", "FLAG", "si"), n.getChildNode(2));
  EXPECT_EQ(n.getChildNodeWithAttribute("e", "flag", "x"), n.getChildNode(2));
  // An attribute without value ends the trial of its child.
  EXPECT_TRUE(Parse("<r><e a b a='1'/></r>").getChildNodeWithAttribute("e", "a", "1").isEmpty());

  int i = 0;
  XMLNode e = n.getChildNode(2);
  EXPECT_STREQ(e.getAttribute("flag", &i), "SI");
  EXPECT_STREQ(e.getAttribute("flag", &i), "x");
  EXPECT_EQ(i, 2);
  EXPECT_EQ(e.getAttribute("flag", &i), nullptr);
  EXPECT_EQ(i, 2);
}

TEST(Tree, AttributesAreAddedAndUpdated) {
  XMLNode n = XMLNode::createXMLTopNode("e");
  n.addAttribute("a", "1");
  n.addAttribute("a", "2");  // a repeated name gives a further attribute
  n.addAttribute("b", nullptr);
  EXPECT_EQ(n.nAttribute(), 3);
  EXPECT_EQ(n.addAttribute(nullptr, "x").name, nullptr);

  XMLAttribute a = n.updateAttribute("9", nullptr, "A");  // first of the name, in place
  EXPECT_STREQ(a.name, "a");
  EXPECT_STREQ(n.getAttributeAt(0).value, "9");
  EXPECT_STREQ(n.getAttributeAt(1).value, "2");
  n.updateAttribute("v", "renamed", "b");
  EXPECT_STREQ(n.getAttributeAt(2).name, "renamed");
  EXPECT_STREQ(n.getAttributeAt(2).value, "v");
  n.updateAttribute("3", "c", "a");  // renamed, with a new value
  EXPECT_STREQ(n.getAttributeAt(0).name, "c");
  EXPECT_STREQ(n.getAttributeAt(0).value, "3");
  n.updateAttribute("new", nullptr, "absent");  // appended when absent
  EXPECT_STREQ(n.getAttributeAt(3).name, "absent");
  EXPECT_STREQ(n.getAttribute("ABSENT"), "new");
}

TEST(Tree, ParsedAttributesCanBeChanged) {
  // Parsed names and values share one allocation; changing either must keep the other.
  XMLNode n = Parse("<e a='1' b='2'/>");
  n.updateAttribute("10", nullptr, "a");
  n.updateAttribute(nullptr, "bb", "b");
  EXPECT_STREQ(n.getAttribute("a"), "10");
  EXPECT_STREQ(n.getAttributeAt(1).name, "bb");
  EXPECT_EQ(n.getAttributeAt(1).value, nullptr);
  EXPECT_EQ(n.createXMLStdString(0), "<e a=\"10\" bb/>");
}

TEST(Tree, ReturnedTextsStayValidWhileTheNodeGrows) {
  XMLNode n = XMLNode::createXMLTopNode("e");
  const char* first = n.addAttribute("n0", "valor inicial").value;
  const char* text = n.addText("texto");
  for (int i = 0; i < 1000; ++i) {
    const std::string name = "n" + std::to_string(i + 1);
    n.addAttribute(name.c_str(), "x");
    n.addText("t", 0);
  }
  EXPECT_STREQ(first, "valor inicial");
  EXPECT_STREQ(text, "texto");
}

TEST(Tree, DeleteNodeContentEmptiesTheNodeAndItsSubtree) {
  XMLNode doc = Parse("<r><a x='1'>t<b><c/></b></a><z/></r>");
  XMLNode a = doc.getChildNode("a");
  XMLNode c = a.getChildNode("b").getChildNode("c");  // held elsewhere: emptied too
  a.deleteNodeContent();
  EXPECT_FALSE(a.isEmpty());
  EXPECT_EQ(a.getName(), nullptr);
  EXPECT_EQ(a.nElement(), 0);
  EXPECT_EQ(a.nAttribute(), 0);
  EXPECT_TRUE(a.getParentNode().isEmpty());
  EXPECT_FALSE(c.isEmpty());
  EXPECT_EQ(c.getName(), nullptr);
  EXPECT_EQ(Layout(doc), "E(z)");
}

TEST(Tree, AnElementHeldByAHandleOutlivesItsDocument) {
  XMLNode b;
  {
    XMLNode doc = Parse("<r><a><b k='v'><c/>t</b></a></r>");
    b = doc.getChildNode("a").getChildNode("b");
  }
  ASSERT_FALSE(b.isEmpty());
  EXPECT_STREQ(b.getName(), "b");
  EXPECT_STREQ(b.getAttribute("k"), "v");
  EXPECT_EQ(Layout(b), "E(c) T(t)");
  EXPECT_TRUE(b.getParentNode().isEmpty());
}

// A parsed document keeps its nodes and texts in memory of its own; nodes
// moved out of it, edited or emptied and refilled stay whole after the
// document and its other handles are gone.
TEST(Tree, ParsedNodesMovedAndEditedOutliveTheirDocument) {
  XMLNode destino = XMLNode::createXMLTopNode("destino");
  XMLNode vaciado;
  {
    XMLNode doc = Parse("<r><a k='v' j='w'>uno<!--x-->dos<![CDATA[c]]><b/></a><z q='1'>t</z><y/></r>");
    XMLNode a = doc.getChildNode("a");
    a.updateAttribute("nuevo", nullptr, "k");
    a.updateText("texto editado", 0);
    a.updateClear("otra", 0);
    a.getChildNode("b").addAttribute("m", "n");
    destino.addChild(a);
    destino.addChild(doc.getChildNode("z"), 0);
    vaciado = doc.getChildNode("y");
    vaciado.deleteNodeContent();
    vaciado.addText("de nuevo");
    vaciado.addAttribute("p", "q");
    XMLNode mas = Parse("<m>m</m>");
    vaciado.addChild(mas);
  }
  EXPECT_EQ(destino.createXMLStdString(0),
            "<destino><z q=\"1\">t</z><a k=\"nuevo\" j=\"w\">texto editado<![CDATA[otra]]><b m=\"n\"/></a></destino>");
  // Emptied, the node has no name: only its new content is written.
  EXPECT_EQ(vaciado.createXMLStdString(0), "de nuevo<m>m</m>");
  EXPECT_STREQ(vaciado.getAttribute("p"), "q");
}

TEST(Tree, ChildrenStayInTheDocumentWhenTheirHandlesGo) {
  XMLNode doc = XMLNode::createXMLTopNode("xml version=\"1.0\" encoding=\"UTF-8\"", 1);
  {
    XMLNode root = doc.addChild("Raiz");
    XMLNode item = root.addChild("Item");
    item.addAttribute("Hora", "1");
  }
  EXPECT_STREQ(doc.getChildNode("Raiz").getChildNode(0).getAttribute("hora"), "1");
}

TEST(Tree, DeepCopyIsIndependent) {
  XMLNode doc = Parse("<?xml version='1.0'?><r a='1'>t<!--c--><x><y/></x><![CDATA[d]]></r>");
  ASSERT_TRUE(doc.isDeclaration());
  XMLNode copy = doc.deepCopy();
  EXPECT_TRUE(copy.isDeclaration());
  EXPECT_TRUE(copy.getParentNode().isEmpty());
  EXPECT_EQ(xmltest::Dump(copy), xmltest::Dump(doc));

  XMLNode r = copy.getChildNode("r");
  r.updateAttribute("2", nullptr, "a");
  r.getChildNode("x").addChild("z");
  r.addText("more");
  EXPECT_STREQ(doc.getChildNode("r").getAttribute("a"), "1");
  EXPECT_EQ(Layout(doc.getChildNode("r").getChildNode("x")), "E(y)");
  EXPECT_EQ(doc.getChildNode("r").nText(), 1);
  // Clear tags are shared with the original, not copied.
  EXPECT_EQ(r.getClear(0).openTag, doc.getChildNode("r").getClear(0).openTag);
}

TEST(Tree, AddChildWithANullNameAddsNothing) {
  XMLNode n = XMLNode::createXMLTopNode("r");
  EXPECT_TRUE(n.addChild(static_cast<const char*>(nullptr)).isEmpty());
  EXPECT_EQ(n.nElement(), 0);
}

TEST(Tree, ADocumentContainerHandsOverAllItsChildren) {
  XMLNode container = Parse("<a/><b/>t<c/>");
  ASSERT_EQ(container.getName(), nullptr);
  XMLNode target = Parse("<r><x/><y/></r>");
  target.addChild(container, 1);
  EXPECT_EQ(Layout(target), "E(x) E(a) E(b) E(c) E(y)");
  EXPECT_EQ(Layout(container), "T(t)");
}

TEST(Tree, MovingANodeUnderItselfIsRefused) {
  XMLNode doc = Parse("<r><a><b><c/></b></a></r>");
  XMLNode a = doc.getChildNode("a");
  XMLNode c = a.getChildNode("b").getChildNode("c");
  const std::string before = xmltest::Dump(doc);
  c.addChild(a);
  a.addChild(a);
  EXPECT_EQ(xmltest::Dump(doc), before);
}

TEST(Tree, TopNodesAndHandles) {
  XMLNode top = XMLNode::createXMLTopNode("xml version=\"1.0\"", 1);
  EXPECT_TRUE(top.isDeclaration());
  EXPECT_TRUE(XMLNode::createXMLTopNode(nullptr).getName() == nullptr);
  XMLNode same = top;
  EXPECT_EQ(same, top);
  same = same;  // self-assignment changes nothing
  EXPECT_EQ(same, top);
  XMLNode moved = std::move(same);
  EXPECT_TRUE(same.isEmpty());
  EXPECT_EQ(moved, top);
  XMLNode fromData(top.data());
  EXPECT_EQ(fromData, top);
}

TEST(Tree, XmlAtol) {
  const struct {
    const char* text;
    long value;
  } cases[] = {{"42", 42}, {"  -17abc", -17}, {"+8", 8}, {"\t\n3", 3}, {"abc", 0}, {"", 0},
               {nullptr, 0}, {"- 5", 0}, {"99999999999999999999999", 9223372036854775807L}};
  for (const auto& c : cases) EXPECT_EQ(xmlAtol(c.text), c.value) << (c.text ? c.text : "null");
}

// Trees built through the interface have no depth limit; releasing, copying
// and writing them must not recurse.
TEST(Tree, VeryDeepTreesAreCopiedWrittenAndReleasedWithoutRecursion) {
  constexpr int kDepth = 200000;
  XMLNode top = XMLNode::createXMLTopNode("n");
  {
    XMLNode cur = top;
    for (int i = 1; i < kDepth; ++i) cur = cur.addChild("n");
    cur.addText("fondo");
  }
  XMLNode copy = top.deepCopy();
  const std::string text = copy.createXMLStdString(0);
  EXPECT_EQ(text.size(), static_cast<size_t>(kDepth) * 7 + 5);
  EXPECT_NE(text.find("<n>fondo</n>"), std::string::npos);
  copy = XMLNode();
  top.getChildNode(0).deleteNodeContent();
  EXPECT_EQ(top.nChildNode(), 0);
}

}  // namespace
