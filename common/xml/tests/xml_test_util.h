#pragma once
// Helpers shared by the XML library's tests.

#include <filesystem>
#include <string>
#include <unistd.h>

#include "common/xml/xml.h"

namespace xmltest {

// Restores the process-wide options when a test is done with them.
class OptionsGuard {
 public:
  OptionsGuard() : saved_(XMLNode::getGlobalOptions()) {}
  ~OptionsGuard() {
    XMLNode::setGlobalOptions(saved_.encoding, saved_.guessWideChars, saved_.dropWhiteSpace,
                              saved_.removeCommentsInText);
  }

 private:
  XMLGlobalOptions saved_;
};

// The content of a node in document order, one token per entry:
// E(name) for an element, T(text) for a text, C(open|value|close) for a clear.
inline std::string Layout(const XMLNode& n) {
  std::string s;
  for (int i = 0; i < n.nElement(); ++i) {
    const XMLContent c = n.getContent(i);
    if (!s.empty()) s += ' ';
    switch (c.kind) {
      case eXMLContentChild: {
        const char* name = n.getChildNode(c.index).getName();
        s += std::string("E(") + (name ? name : "") + ")";
        break;
      }
      case eXMLContentText:
        s += std::string("T(") + n.getText(c.index) + ")";
        break;
      case eXMLContentClear: {
        const XMLClear cl = n.getClear(c.index);
        s += std::string("C(") + cl.openTag + "|" + cl.value + "|" + cl.closeTag + ")";
        break;
      }
      default:
        s += "?";
    }
  }
  return s;
}

// A full, unescaped description of a subtree (name, declaration flag,
// attributes and content in order), for comparing trees.
inline void DumpInto(const XMLNode& n, std::string& s, int depth) {
  s.append(static_cast<size_t>(depth), ' ');
  s += n.isDeclaration() ? "?" : "";
  s += n.getName() ? n.getName() : "#document";
  for (int i = 0; i < n.nAttribute(); ++i) {
    const XMLAttribute a = n.getAttributeAt(i);
    s += std::string(" [") + a.name + (a.value ? std::string("=") + a.value : std::string()) + "]";
  }
  s += '\n';
  for (int i = 0; i < n.nElement(); ++i) {
    const XMLContent c = n.getContent(i);
    if (c.kind == eXMLContentChild) {
      DumpInto(n.getChildNode(c.index), s, depth + 1);
    } else {
      s.append(static_cast<size_t>(depth + 1), ' ');
      if (c.kind == eXMLContentText) {
        s += std::string("text{") + n.getText(c.index) + "}\n";
      } else {
        const XMLClear cl = n.getClear(c.index);
        s += std::string("clear{") + cl.openTag + "}{" + cl.value + "}{" + cl.closeTag + "}\n";
      }
    }
  }
}

inline std::string Dump(const XMLNode& n) {
  std::string s;
  if (!n.isEmpty()) DumpInto(n, s, 0);
  return s;
}

// A fresh folder under the system's temporary folder, removed at the end.
class TempDir {
 public:
  TempDir() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("pv_xml_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace xmltest
