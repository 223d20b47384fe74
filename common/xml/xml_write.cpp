// The writer: a tree back to XML text, compact or indented with tabs, and
// files written through a temporary file renamed over the target.

#include <algorithm>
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

// The tree is walked twice by the same code: once to count the bytes, once
// to write them into a buffer of exactly that size.
struct CountSink {
  size_t n = 0;
  void Put(char) { ++n; }
  void Put(const char*, size_t k) { n += k; }
  void Put(const char* s) { n += std::strlen(s); }
  void Tabs(int k) { n += static_cast<size_t>(k); }
  void Escaped(const char* text) { n += EscapedLength(text); }
};

struct WriteSink {
  char* p;
  void Put(char c) { *p++ = c; }
  void Put(const char* s, size_t k) {
    std::memcpy(p, s, k);
    p += k;
  }
  void Put(const char* s) { Put(s, std::strlen(s)); }
  void Tabs(int k) {
    std::memset(p, '\t', static_cast<size_t>(k));
    p += k;
  }
  void Escaped(const char* text) { p = WriteEscaped(p, text); }
};

// A text of an element. The parse drops the whitespace around a text, so
// tabs and line ends at its edges (which references gave) are written as
// references. Edge spaces stay literal, as the exchange files this library
// writes carry them, and are dropped again on reading.
template <class Sink>
void PutText(Sink& out, const char* text) {
  const size_t n = std::strlen(text);
  size_t a = 0, b = n;
  while (a < n && IsWhite(static_cast<unsigned char>(text[a]))) ++a;
  while (b > a && IsWhite(static_cast<unsigned char>(text[b - 1]))) --b;
  const auto noEsEspacio = [](char c) { return c != ' '; };
  const bool bordes =
      std::any_of(text, text + a, noEsEspacio) || std::any_of(text + b, text + n, noEsEspacio);
  if (!bordes || !Options().dropWhiteSpace) {
    out.Escaped(text);
    return;
  }
  auto borde = [&out](char c) {
    if (c == ' ') {
      out.Put(' ');
      return;
    }
    char buf[8] = {'&', '#'};
    char* e = std::to_chars(buf + 2, buf + sizeof(buf), static_cast<int>(static_cast<unsigned char>(c))).ptr;
    *e++ = ';';
    out.Put(buf, static_cast<size_t>(e - buf));
  };
  for (size_t i = 0; i < a; ++i) borde(text[i]);
  if (b > a) out.Escaped(std::string(text + a, b - a).c_str());
  for (size_t i = b; i < n; ++i) borde(text[i]);
}

struct Frame {
  const XMLNodeData* node;
  int depth;
  size_t next;  // next content entry to write
  bool singleText;
};

// Writes the start of a node (its tag, or nothing for a document container)
// and returns its frame.
template <class Sink>
Frame Open(Sink& out, const XMLNodeData* n, int depth, bool indent) {
  const bool hasContent = !n->order.empty();
  const bool singleText = indent && n->name && !n->isDeclaration && n->texts.size() == 1 &&
                          n->children.empty() && n->clears.empty();
  if (n->name) {
    if (indent) out.Tabs(depth);
    out.Put('<');
    if (n->isDeclaration) out.Put('?');
    out.Put(n->name);
    for (const Attr& a : n->attributes) {
      if (!a.name || !*a.name) continue;
      out.Put(' ');
      out.Put(a.name);
      if (a.value) {
        out.Put("=\"", 2);
        out.Escaped(a.value);
        out.Put('"');
      }
    }
    if (n->isDeclaration) {
      out.Put("?>", 2);
      if (indent) out.Put('\n');
    } else if (hasContent) {
      out.Put('>');
      if (indent && !singleText) out.Put('\n');
    }
  }
  return Frame{n, depth, 0, singleText};
}

template <class Sink>
void Close(Sink& out, const Frame& f, bool indent) {
  const XMLNodeData* n = f.node;
  if (!n->name || n->isDeclaration) return;  // no end for these
  if (!n->order.empty()) {
    if (indent && !f.singleText) out.Tabs(f.depth);
    out.Put("</", 2);
    out.Put(n->name);
    out.Put('>');
  } else {
    out.Put("/>", 2);
  }
  if (indent) out.Put('\n');
}

// Without recursion, so that trees of any depth are written safely.
template <class Sink>
void WriteTree(Sink& out, const XMLNodeData* root, bool indent, std::vector<Frame>& stack) {
  stack.clear();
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
        const char* text = n->texts[index].value;
        if (!text || !*text) break;
        if (indent && !f.singleText) {
          out.Tabs(f.depth + 1);
          PutText(out, text);
          out.Put('\n');
        } else {
          PutText(out, text);
        }
        break;
      }
      case kKindClear: {
        const Clear& c = n->clears[index];
        if (indent && c.openTag && *c.openTag) out.Tabs(f.depth + 1);
        if (c.openTag) out.Put(c.openTag);
        if (c.value) out.Put(c.value);
        if (c.closeTag) out.Put(c.closeTag);
        if (indent) out.Put('\n');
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

// The text of a subtree after `prefix`, in a buffer of exactly its size plus
// a terminating zero, from std::malloc. `*size` receives the length.
char* Serialize(const XMLNodeData* root, bool indent, std::string_view prefix, size_t* size) {
  std::vector<Frame> stack;
  CountSink count;
  WriteTree(count, root, indent, stack);
  const size_t total = prefix.size() + count.n;
  char* buffer = static_cast<char*>(std::malloc(total + 1));
  if (!buffer) throw std::bad_alloc();
  if (!prefix.empty()) std::memcpy(buffer, prefix.data(), prefix.size());
  WriteSink write{buffer + prefix.size()};
  WriteTree(write, root, indent, stack);
  *write.p = 0;
  *size = total;
  return buffer;
}

bool Indented(int format) { return format != 0 && Options().dropWhiteSpace; }

// Writes `content` to `path` through a temporary file in the same folder.
XMLErrorInfo WriteFileSafely(const std::filesystem::path& target, std::string_view content) {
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
  const bool indent = Indented(format);
  std::vector<Frame> stack;
  CountSink count;
  WriteTree(count, d_, indent, stack);
  out.resize(count.n);
  WriteSink write{out.data()};
  WriteTree(write, d_, indent, stack);
  return out;
}

char* XMLNode::createXMLString(int format, int* length) const {
  if (!d_) {
    if (length) *length = 0;
    return nullptr;
  }
  size_t size = 0;
  char* text = Serialize(d_, Indented(format), {}, &size);
  if (length) *length = size > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(size);
  return text;
}

XMLErrorInfo XMLNode::writeToFile(const char* path, const char* encoding, char format) const {
  if (!d_) return eXMLErrorNone;
  if (!path) return eXMLErrorCannotOpenWriteFile;
  return writeToFile(std::filesystem::path(path), encoding, format);
}

XMLErrorInfo XMLNode::writeToFile(const std::filesystem::path& path, const char* encoding,
                                  char format) const {
  if (!d_) return eXMLErrorNone;
  return WriteFileSafely(path, createFileText(encoding, format));
}

std::string XMLNode::createFileText(const char* encoding, char format) const {
  if (!d_) return {};
  const XMLCharEncoding enc = Options().encoding;
  std::string out;  // byte-order mark and declaration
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
  size_t size = 0;
  char* text = Serialize(d_, Indented(format), out, &size);
  std::string result(text, size);
  std::free(text);
  return result;
}
