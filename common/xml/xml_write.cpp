// The writer: a tree back to XML text, compact or indented with tabs, and
// files written through a temporary file renamed over the target.

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#if __has_include(<unistd.h>)
#include <unistd.h>
#define PV_XML_HAVE_FSYNC 1
#endif

#include "common/xml/xml_internal.h"

using namespace xmlimpl;

namespace {

void Tabs(std::string& out, int n) { out.append(static_cast<size_t>(n), '\t'); }

struct Frame {
  const XMLNodeData* node;
  int depth;
  size_t next;  // next content entry to write
  bool singleText;
};

// Writes the start of a node (its tag, or nothing for a document container)
// and returns its frame.
Frame Open(std::string& out, const XMLNodeData* n, int depth, bool indent) {
  const bool hasContent = !n->order.empty();
  const bool singleText = indent && n->name && !n->isDeclaration && n->texts.size() == 1 &&
                          n->children.empty() && n->clears.empty();
  if (n->name) {
    if (indent) Tabs(out, depth);
    out += '<';
    if (n->isDeclaration) out += '?';
    out += n->name;
    for (const Attr& a : n->attributes) {
      if (!a.name || !*a.name) continue;
      out += ' ';
      out += a.name;
      if (a.value) {
        out += "=\"";
        AppendEscaped(out, a.value);
        out += '"';
      }
    }
    if (n->isDeclaration) {
      out += "?>";
      if (indent) out += '\n';
    } else if (hasContent) {
      out += '>';
      if (indent && !singleText) out += '\n';
    }
  }
  return Frame{n, depth, 0, singleText};
}

void Close(std::string& out, const Frame& f, bool indent) {
  const XMLNodeData* n = f.node;
  if (!n->name || n->isDeclaration) return;  // no end for these
  if (!n->order.empty()) {
    if (indent && !f.singleText) Tabs(out, f.depth);
    out += "</";
    out += n->name;
    out += '>';
  } else {
    out += "/>";
  }
  if (indent) out += '\n';
}

// Without recursion, so that trees of any depth are written safely.
void WriteTree(std::string& out, const XMLNodeData* root, bool indent) {
  std::vector<Frame> stack;
  stack.push_back(Open(out, root, 0, indent));
  while (!stack.empty()) {
    Frame& f = stack.back();
    const XMLNodeData* n = f.node;
    if (f.next >= n->order.size()) {
      const Frame done = f;
      stack.pop_back();
      Close(out, done, indent);
      continue;
    }
    const int entry = n->order[f.next++];
    const size_t index = static_cast<size_t>(entry >> 2);
    switch (entry & 3) {
      case kKindText: {
        const char* text = n->texts[index];
        if (!text || !*text) break;
        if (indent && !f.singleText) {
          Tabs(out, f.depth + 1);
          AppendEscaped(out, text);
          out += '\n';
        } else {
          AppendEscaped(out, text);
        }
        break;
      }
      case kKindClear: {
        const Clear& c = n->clears[index];
        if (indent && c.openTag && *c.openTag) Tabs(out, f.depth + 1);
        if (c.openTag) out += c.openTag;
        if (c.value) out += c.value;
        if (c.closeTag) out += c.closeTag;
        if (indent) out += '\n';
        break;
      }
      default: {
        const int depth = (n->name && !n->isDeclaration) ? f.depth + 1 : f.depth;
        const XMLNodeData* child = n->children[index];
        stack.push_back(Open(out, child, depth, indent));  // `f` is not used after this
        break;
      }
    }
  }
}

bool Indented(int format) { return format != 0 && Options().dropWhiteSpace; }

// Writes `content` to `path` through a temporary file in the same folder.
XMLErrorInfo WriteFileSafely(const std::filesystem::path& target, const std::string& content) {
  std::error_code ec;
  std::filesystem::path path = target;
  if (std::filesystem::is_symlink(path, ec)) {
    // Replace the file the link points at, not the link.
    const auto resolved = std::filesystem::weakly_canonical(path, ec);
    if (!ec) path = resolved;
  }
  if (std::filesystem::is_directory(path, ec)) return eXMLErrorCannotOpenWriteFile;

  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp;
  std::FILE* f = nullptr;
  for (int attempt = 0; attempt < 100 && !f; ++attempt) {
    char suffix[64] = ".tmp";
    char* p = suffix + 4;
    char* const e = suffix + sizeof(suffix) - 1;
#ifdef PV_XML_HAVE_FSYNC
    p = std::to_chars(p, e, static_cast<long>(::getpid())).ptr;
#endif
    *p++ = '.';
    p = std::to_chars(p, e, counter.fetch_add(1)).ptr;
    *p = 0;
    temp = path;
    temp += suffix;
    f = std::fopen(temp.c_str(), "wbx");
    if (!f && errno != EEXIST) break;
  }
  if (!f) return eXMLErrorCannotOpenWriteFile;

  bool ok = content.empty() || std::fwrite(content.data(), 1, content.size(), f) == content.size();
  ok = std::fflush(f) == 0 && ok;
#ifdef PV_XML_HAVE_FSYNC
  ok = ::fsync(::fileno(f)) == 0 && ok;
#endif
  ok = std::fclose(f) == 0 && ok;
  if (ok) {
    if (std::filesystem::exists(path, ec)) {
      // Keep the permissions of the file being replaced.
      const auto perms = std::filesystem::status(path, ec).permissions();
      if (!ec) std::filesystem::permissions(temp, perms, ec);
    }
    std::filesystem::rename(temp, path, ec);
    ok = !ec;
  }
  if (!ok) {
    std::filesystem::remove(temp, ec);
    return eXMLErrorCannotWriteFile;
  }
  return eXMLErrorNone;
}

}  // namespace

std::string XMLNode::createXMLStdString(int format) const {
  std::string out;
  if (!d_) return out;
  WriteTree(out, d_, Indented(format));
  return out;
}

char* XMLNode::createXMLString(int format, int* length) const {
  if (!d_) {
    if (length) *length = 0;
    return nullptr;
  }
  const std::string text = createXMLStdString(format);
  char* p = static_cast<char*>(std::malloc(text.size() + 1));
  if (!p) throw std::bad_alloc();
  std::memcpy(p, text.data(), text.size());
  p[text.size()] = 0;
  if (length) *length = text.size() > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(text.size());
  return p;
}

XMLErrorInfo XMLNode::writeToFile(const char* path, const char* encoding, char format) const {
  if (!d_) return eXMLErrorNone;
  if (!path) return eXMLErrorCannotOpenWriteFile;
  return writeToFile(std::filesystem::path(path), encoding, format);
}

XMLErrorInfo XMLNode::writeToFile(const std::filesystem::path& path, const char* encoding,
                                  char format) const {
  if (!d_) return eXMLErrorNone;
  const XMLCharEncoding enc = Options().encoding;
  std::string out;
  const bool startsWithDeclaration =
      d_->isDeclaration || (!d_->name && !d_->children.empty() && d_->children.front()->isDeclaration);
  if (enc == XMLEncodingUTF8) out += "\xEF\xBB\xBF";
  if (!startsWithDeclaration) {
    const char* name = enc == XMLEncodingUTF8      ? "utf-8"
                       : enc == XMLEncodingShiftJIS ? "SHIFT-JIS"
                       : (encoding ? encoding : "ISO-8859-1");
    out += "<?xml version=\"1.0\" encoding=\"";
    out += name;
    out += "\"?>\n";
  }
  WriteTree(out, d_, Indented(format));
  return WriteFileSafely(path, out);
}
