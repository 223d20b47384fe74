// libFuzzer target: any bytes through the parser, the writer, the tree
// operations, the escaping and base64, under every combination of options.
// The first byte chooses the options; the rest is the text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/xml/base64.h"
#include "common/xml/xml.h"
#include "common/xml/xml_internal.h"

namespace {

void Walk(const XMLNode& root) {
  // Bounded walk over the first children and their attributes.
  XMLNode n = root;
  for (int level = 0; level < 64 && !n.isEmpty(); ++level) {
    for (int i = 0; i < n.nAttribute() && i < 8; ++i) {
      const XMLAttribute a = n.getAttributeAt(i);
      (void)n.getAttribute(a.name);
      (void)n.getChildNodeWithAttribute(n.getName() ? n.getName() : "x", a.name, a.value);
    }
    for (int i = 0; i < n.nText() && i < 4; ++i) (void)n.getText(i);
    for (int i = 0; i < n.nClear() && i < 4; ++i) (void)n.getClear(i);
    n = n.getChildNode(n.nChildNode() - 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t flags = data[0];
  XMLNode::setGlobalOptions(static_cast<XMLCharEncoding>(1 + flags % 6), 1, (flags >> 3) & 1,
                            (flags >> 4) & 1);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  XMLResults r;
  XMLNode doc = XMLNode::parseString(text.c_str(), (flags & 0x20) ? "a" : nullptr, &r);
  (void)XMLNode::getErrorMessage(r.error);
  {
    // The parser's shortcuts change nothing: the same result and tree without them.
    xmlimpl::SetParserShortcuts(false);
    XMLResults sin;
    const XMLNode otro = XMLNode::parseString(text.c_str(), (flags & 0x20) ? "a" : nullptr, &sin);
    xmlimpl::SetParserShortcuts(true);
    if (sin.error != r.error || sin.line != r.line || sin.column != r.column || otro.isEmpty() != doc.isEmpty() ||
        (!doc.isEmpty() && otro.createXMLStdString(0) != doc.createXMLStdString(0)))
      __builtin_trap();
  }
  if (!doc.isEmpty()) {
    Walk(doc);
    const std::string compact = doc.createXMLStdString(0);
    int length = 0;
    std::free(doc.createXMLString(1, &length));
    const std::string indented = doc.createXMLStdString(1);
    XMLNode again = XMLNode::parseString(indented.c_str());
    Walk(again);

    XMLNode copy = doc.deepCopy();
    XMLNode child = copy.getChildNode(0);
    XMLNode added = copy.addChild("nuevo", 0, 1);
    added.addAttribute("a", "A\xC3\xB1o 5%");
    added.addText(compact.substr(0, 16).c_str(), 0);
    added.addClear("c", nullptr, nullptr, -1);
    copy.addChild(child, 0);
    child.addChild(copy);  // refused: copy holds child
    copy.updateAttribute("v", nullptr, "a");
    doc.getChildNode(0).deleteNodeContent();
    (void)copy.createXMLStdString(1);
  }

  ToXMLStringTool tool;
  (void)tool.toXML(text.c_str());
  (void)DecodificarBase64(text);
  (void)XMLNode::guessCharEncoding(text.data(), static_cast<int>(text.size()), 1);
  (void)xmlAtol(text.c_str());
  return 0;
}
