// The parser: a forgiving single-pass reader that keeps going after a missing
// or misplaced end tag, keeps comments, CDATA, DOCTYPE and <PRE> blocks as
// clear sections and decodes references in texts and attribute values. It
// recurses once per element level, up to XML_MAX_DEPTH.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "common/xml/xml_internal.h"

using namespace xmlimpl;

namespace {

enum class Tok {
  End,
  ClearStart,
  Quoted,
  Equals,
  TagClose,
  TagStart,
  EndTagStart,
  DeclStart,
  ShortClose,
  Text,
};

struct Token {
  Tok kind;
  size_t start;  // index of the token's first byte
  size_t len;    // bytes of a text or quoted token
  int clearRow;  // row of the clear-tag table for Tok::ClearStart
};

enum class TagState { Name, Equals, Value };

bool IsValidUtf8(const unsigned char* b, size_t len);

// Bytes that end a plain text: white space and the markup bytes.
constexpr std::array<bool, 256> MakePlainStops() {
  std::array<bool, 256> t{};
  for (unsigned char c : {' ', '\t', '\r', '\n', '<', '>', '=', '/'}) t[c] = true;
  return t;
}
constexpr std::array<bool, 256> kPlainStops = MakePlainStops();

// Eight bytes at a time: the bytes of `w` equal to `c` have their high bit
// set in the result, and the lowest such bit marks the first of them (a
// borrow can only mark bytes above a true one).
inline uint64_t BytesEqual(uint64_t w, unsigned char c) {
  const uint64_t x = w ^ (0x0101010101010101ULL * c);
  return (x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL;
}

// Index of the first byte of [p, p + n) that ends a plain text (kPlainStops);
// n when none does. Every such byte is below 0x40: a word without a byte
// whose two high bits are clear holds none.
inline size_t FindPlainStop(const char* p, size_t n) {
  size_t i = 0;
  for (; n - i >= 8; i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    uint64_t low = ~w & (~w << 1) & 0x8080808080808080ULL;  // bits 7 and 6 clear
    while (low != 0) {
      const size_t k = i + static_cast<size_t>(__builtin_ctzll(low) >> 3);
      if (kPlainStops[static_cast<unsigned char>(p[k])]) return k;
      low &= low - 1;
    }
  }
  for (; i < n; ++i)
    if (kPlainStops[static_cast<unsigned char>(p[i])]) return i;
  return n;
}

// A short copy without a call (the overlapping halves of the source).
inline void CopyShort(char* d, const char* s, size_t n) {
  if (n > 16 && n <= 32) {
    char a[16], b[16];
    std::memcpy(a, s, 16);
    std::memcpy(b, s + n - 16, 16);
    std::memcpy(d, a, 16);
    std::memcpy(d + n - 16, b, 16);
  } else if (n >= 8 && n <= 16) {
    uint64_t a, b;
    std::memcpy(&a, s, 8);
    std::memcpy(&b, s + n - 8, 8);
    std::memcpy(d, &a, 8);
    std::memcpy(d + n - 8, &b, 8);
  } else if (n >= 4 && n < 8) {
    uint32_t a, b;
    std::memcpy(&a, s, 4);
    std::memcpy(&b, s + n - 4, 4);
    std::memcpy(d, &a, 4);
    std::memcpy(d + n - 4, &b, 4);
  } else if (n < 4) {
    for (size_t k = 0; k < n; ++k) d[k] = s[k];
  } else {
    std::memcpy(d, s, n);
  }
}

// Index of the first byte of [p, p + n) that is `a`, `b` or `c`; n when none is.
inline size_t FindFirstOf3(const char* p, size_t n, unsigned char a, unsigned char b, unsigned char c) {
  size_t i = 0;
  for (; n - i >= 8; i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    const uint64_t m = BytesEqual(w, a) | BytesEqual(w, b) | BytesEqual(w, c);
    if (m != 0) return i + static_cast<size_t>(__builtin_ctzll(m) >> 3);
  }
  for (; i < n; ++i) {
    const unsigned char d = static_cast<unsigned char>(p[i]);
    if (d == a || d == b || d == c) return i;
  }
  return n;
}

bool gShortcuts = true;

class Parser {
 public:
  // `utf8Valid`: the text is known to be valid UTF-8. text[n] is a zero byte.
  // What the parse makes is cut from `arena`.
  Parser(const char* text, size_t n, bool utf8Valid, Arena* arena)
      : t_(text), n_(n), step_(StepTable()), opt_(Options()), arena_(arena) {
    // Stepping by characters stops at the same bytes as stepping by bytes
    // when every character is one byte, or when the text is valid UTF-8 and
    // is stepped as UTF-8: the bytes of a multi-byte character are never
    // ASCII, and every markup byte is.
    if (!gShortcuts) {
      bytewise_ = false;
    } else if (step_ == StepTableFor(XMLEncodingSingleByte)) {
      bytewise_ = true;
    } else if (step_ == StepTableFor(XMLEncodingUTF8)) {
      bytewise_ = utf8Valid || IsValidUtf8(reinterpret_cast<const unsigned char*>(text), n);
    }
  }
  ~Parser() { attrs_.Reset(); }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  // Parses the content of a document container.
  void ParseDocument(XMLNodeData* container) {
    hasPending_ = true;
    pending_ = 0;
    ParseNode(container, 0, false, TagState::Name, 0, 0);
  }

  XMLErrorInfo error() const { return error_; }
  size_t CurrentIndex() const { return i_; }
  size_t MissingEndIndex() const { return missingEndIndex_; }

 private:
  // --- tokens -----------------------------------------------------------
  size_t CharLen(size_t at) const {
    size_t len = step_[static_cast<unsigned char>(t_[at])];
    if (len == 0) len = 1;
    return len > n_ - at ? n_ - at : len;
  }

  void SkipWhite() {
    while (i_ < n_ && IsWhite(static_cast<unsigned char>(t_[i_]))) ++i_;
  }

  // A plain text from `start`, scanning from `from`.
  Token PlainText(size_t start, size_t from) {
    size_t j = from;
    if (bytewise_) {
      for (; j < n_; ++j) {
        const unsigned char c = static_cast<unsigned char>(t_[j]);
        if (!kPlainStops[c]) continue;
        if (IsWhite(c)) {
          i_ = j + 1;
          return Token{Tok::Text, start, j - start, -1};
        }
        if (c != '/' || (j + 1 < n_ && t_[j + 1] == '>')) break;
      }
      i_ = j;
      return Token{Tok::Text, start, j - start, -1};
    }
    while (j < n_) {
      const unsigned char c = static_cast<unsigned char>(t_[j]);
      if (IsWhite(c)) {
        i_ = j + 1;
        return Token{Tok::Text, start, j - start, -1};
      }
      if (c == '<' || c == '>' || c == '=' || (c == '/' && j + 1 < n_ && t_[j + 1] == '>')) break;
      j += CharLen(j);
    }
    i_ = j;
    return Token{Tok::Text, start, j - start, -1};
  }

  Token Next() {
    SkipWhite();
    const size_t s = i_;
    if (s >= n_) return Token{Tok::End, s, 0, -1};
    const char c = t_[s];
    if (c == '<') {
      // Every clear section opens with "<!" or "<P".
      if (s + 1 < n_ && (t_[s + 1] == '!' || t_[s + 1] == 'P')) {
        for (int r = 0; r < kClearRows; ++r) {
          const auto& row = kClearTags[r];
          if (n_ - s >= row.openLen && std::memcmp(t_ + s, row.open, row.openLen) == 0) {
            i_ = s + row.openLen;
            return Token{Tok::ClearStart, s, row.openLen, r};
          }
        }
      }
      if (s + 1 < n_ && t_[s + 1] == '/') {
        i_ = s + 2;
        return Token{Tok::EndTagStart, s, 2, -1};
      }
      if (s + 1 < n_ && t_[s + 1] == '?') {
        i_ = s + 2;
        return Token{Tok::DeclStart, s, 2, -1};
      }
      i_ = s + 1;
      return Token{Tok::TagStart, s, 1, -1};
    }
    if (c == '"' || c == '\'') {
      size_t j = s + 1;
      if (bytewise_) {
        for (; j < n_; ++j) {
          const char d = t_[j];
          if (d == c) {
            i_ = j + 1;
            return Token{Tok::Quoted, s, j + 1 - s, -1};
          }
          if (d == '<') break;
        }
        return PlainText(s, s + 1);
      }
      while (j < n_) {
        const char d = t_[j];
        if (d == c) {
          i_ = j + 1;
          return Token{Tok::Quoted, s, j + 1 - s, -1};
        }
        if (d == '<') break;
        j += CharLen(j);
      }
      // Not closed before "<" or the end: a plain text that begins at the quote.
      return PlainText(s, s + 1);
    }
    if (c == '=') {
      i_ = s + 1;
      return Token{Tok::Equals, s, 1, -1};
    }
    if (c == '>') {
      i_ = s + 1;
      return Token{Tok::TagClose, s, 1, -1};
    }
    if (c == '/' && s + 1 < n_ && t_[s + 1] == '>') {
      i_ = s + 2;
      return Token{Tok::ShortClose, s, 2, -1};
    }
    return PlainText(s, s + CharLen(s));
  }

  // Outside a tag only markup matters: every other token would be ignored,
  // so the scan goes straight to the next "<" (by whole characters).
  Token NextMarkup() {
    if (bytewise_) {
      const void* lt = i_ < n_ ? std::memchr(t_ + i_, '<', n_ - i_) : nullptr;
      i_ = lt ? static_cast<size_t>(static_cast<const char*>(lt) - t_) : n_;
    } else {
      while (i_ < n_ && t_[i_] != '<') i_ += CharLen(i_);
    }
    return Next();
  }

  // --- helpers -----------------------------------------------------------
  // The end tag at `at` names `node`: the node's name equals the first bytes
  // of the end-tag text and the byte after them closes the name.
  bool EndTagMatches(const XMLNodeData* node, size_t at) const {
    if (!node->name) return false;
    const char* name = node->name;
    size_t k = 0;
    for (; name[k]; ++k) {
      if (at + k >= n_) return false;
      if (LowerAscii(static_cast<unsigned char>(name[k])) !=
          LowerAscii(static_cast<unsigned char>(t_[at + k])))
        return false;
    }
    if (at + k >= n_) return false;
    const unsigned char after = static_cast<unsigned char>(t_[at + k]);
    return IsWhite(after) || after == '/' || after == '<' || after == '=' || after == '>';
  }

  bool Fail(XMLErrorInfo e) {
    error_ = e;
    return false;
  }

  void SetPending(size_t at) {
    hasPending_ = true;
    pending_ = at;
  }

  // Adds the text pending since pending_ up to `end` to the node's content.
  bool Flush(XMLNodeData* node, size_t end) {
    if (!hasPending_) return true;
    hasPending_ = false;
    size_t s = pending_;
    size_t e = end;
    if (s >= e) return true;
    if (opt_.dropWhiteSpace) {
      while (s < e && IsWhite(static_cast<unsigned char>(t_[s]))) ++s;
      while (e > s && IsWhite(static_cast<unsigned char>(t_[e - 1]))) --e;
    }
    if (s >= e) return true;
    const XMLErrorInfo err = DecodeReferences(t_ + s, e - s, scratch_);
    if (err != eXMLErrorNone) return Fail(err);

    const size_t no = node->order.size();
    if (opt_.removeCommentsInText && no >= 2 && !node->texts.empty() && !node->clears.empty() &&
        (node->order[no - 1] & 3) == kKindClear && (node->order[no - 2] & 3) == kKindText &&
        node->clears[node->order[no - 1] >> 2].openTag == kClearTags[kRowComment].open) {
      // "one <!-- c --> two": the comment goes, the texts are joined.
      node->clears.pop_back();  // its value lies in the arena
      node->order.pop_back();
      const size_t ti = static_cast<size_t>(node->order[no - 2] >> 2);
      AppendToText(node, ti, scratch_);
      return true;
    }
    const size_t ti = node->texts.size();
    node->texts.push_back(Text{arena_->Copy(scratch_.data(), scratch_.size()), false}, arena_);
    node->order.push_back(static_cast<int>(ti) * 4 + kKindText, arena_);
    return true;
  }

  // Joins `extra` to a text (in the arena); repeated joins into the same
  // text grow it geometrically, so a long run of comments stays linear.
  void AppendToText(XMLNodeData* node, size_t ti, const std::string& extra) {
    char*& text = node->texts[ti].value;
    size_t len, cap;
    if (mergeNode_ == node && mergeIndex_ == ti && mergeText_ == text) {
      len = mergeLen_;
      cap = mergeCap_;
    } else {
      len = std::strlen(text);
      cap = len + 1;
    }
    const size_t need = len + extra.size() + 1;
    if (need > cap) {
      size_t grown = cap * 2 > need ? cap * 2 : need;
      char* p = static_cast<char*>(arena_->Alloc(grown, 1));
      std::memcpy(p, text, len);
      text = p;
      cap = grown;
    }
    std::memcpy(text + len, extra.data(), extra.size());
    len += extra.size();
    text[len] = 0;
    mergeNode_ = node;
    mergeIndex_ = ti;
    mergeText_ = text;
    mergeLen_ = len;
    mergeCap_ = cap;
  }

  // Reads a clear section whose opening text ends at i_.
  bool ReadClear(XMLNodeData* node, int row) {
    const size_t from = i_;
    size_t end;
    const char* closeTag = kClearTags[row].close;
    size_t closeLen = std::strlen(closeTag);
    if (row == kRowDoctype) {
      size_t j = from;
      while (j < n_ && t_[j] != '>' && t_[j] != '<') j += CharLen(j);
      if (j >= n_) return Fail(eXMLErrorUnmatchedEndClearTag);
      if (t_[j] == '>') {
        end = j;
      } else {
        // An internal subset: the section ends at the first "]>".
        closeTag = kDoctypeSubsetClose;
        closeLen = 2;
        const void* f = memmem(t_ + from, n_ - from, closeTag, closeLen);
        if (!f) return Fail(eXMLErrorUnmatchedEndClearTag);
        end = static_cast<size_t>(static_cast<const char*>(f) - t_);
      }
    } else {
      const void* f = memmem(t_ + from, n_ - from, closeTag, closeLen);
      if (!f) return Fail(eXMLErrorUnmatchedEndClearTag);
      end = static_cast<size_t>(static_cast<const char*>(f) - t_);
    }
    node->clears.push_back(Clear{arena_->Copy(t_ + from, end - from), kClearTags[row].open, closeTag, true}, arena_);
    node->order.push_back(static_cast<int>(node->clears.size() - 1) * 4 + kKindClear, arena_);
    i_ = end + closeLen;
    return true;
  }

  // An attribute read in the tag, its name and value copied to the arena;
  // the node takes the attributes of its tag at CommitAttrs.
  void AddPendingAttr(size_t nameStart, size_t nameLen, const char* value, size_t valueLen, bool hasValue) {
    char* name = static_cast<char*>(arena_->Alloc(nameLen + 1 + (hasValue ? valueLen + 1 : 0), 1));
    CopyShort(name, t_ + nameStart, nameLen);
    name[nameLen] = 0;
    char* v = nullptr;
    if (hasValue) {
      v = name + nameLen + 1;
      CopyShort(v, value, valueLen);
      v[valueLen] = 0;
    }
    NewAttr(name, v);
  }
  // A value that holds no reference, taken from the text as it is.
  void AddPendingAttrInText(size_t nameStart, size_t nameLen, size_t valueStart, size_t valueLen) {
    if (valueStart != nameStart + nameLen + 2) {
      AddPendingAttr(nameStart, nameLen, t_ + valueStart, valueLen, true);
      return;
    }
    // name="value" is copied whole; the "=" and the closing quote become the zeros.
    const size_t span = nameLen + 2 + valueLen;
    char* p = static_cast<char*>(arena_->Alloc(span + 1, 1));
    CopyShort(p, t_ + nameStart, span);
    p[nameLen] = 0;
    p[span] = 0;
    NewAttr(p, p + nameLen + 2);
  }

  // Filled field by field: a whole Attr built apart and copied in would be
  // read back before its stores are done.
  void NewAttr(char* name, char* value) {
    Attr& a = attrs_.Append();
    a.name = name;
    a.value = value;
    a.nameInBlock = true;
    a.valueInBlock = true;
  }

  // Moves the attributes read in the tag into the node.
  void CommitAttrs(XMLNodeData* node) {
    if (attrs_.empty()) return;
    if (node->attributes.empty()) {
      Attr* a = static_cast<Attr*>(arena_->Alloc(attrs_.size() * sizeof(Attr), alignof(Attr)));
      std::memcpy(static_cast<void*>(a), attrs_.data(), attrs_.size() * sizeof(Attr));
      node->attributes.Borrow(a, attrs_.size());
    } else {
      for (const Attr& a : attrs_) node->attributes.push_back(a, arena_);
    }
    attrs_.clear();
  }

  // The attributes written name="value" (or with single quotes) that follow
  // in a tag, read without the general tokens: each pair is taken only when
  // the tokens would give exactly a name, "=" and a closed quoted value; at
  // anything else the general path goes on from the start of that pair.
  // False after a failure (a reference that does not decode).
  bool QuickAttributes() {
    for (;;) {
      SkipWhite();
      const size_t s = i_;
      if (s >= n_) return true;
      const unsigned char first = static_cast<unsigned char>(t_[s]);
      if (kPlainStops[first] || first == '"' || first == '\'') return true;
      size_t j = s + 1 + FindPlainStop(t_ + s + 1, n_ - s - 1);
      const size_t nameLen = j - s;
      while (j < n_ && IsWhite(static_cast<unsigned char>(t_[j]))) ++j;
      if (j >= n_ || t_[j] != '=') return true;
      ++j;
      while (j < n_ && IsWhite(static_cast<unsigned char>(t_[j]))) ++j;
      if (j >= n_ || (t_[j] != '"' && t_[j] != '\'')) return true;
      const char quote = t_[j];
      const size_t vs = j + 1;
      size_t k = vs + FindFirstOf3(t_ + vs, n_ - vs, static_cast<unsigned char>(quote), '<', '&');
      const bool referencias = k < n_ && t_[k] == '&';
      if (referencias) k += FindFirstOf3(t_ + k, n_ - k, static_cast<unsigned char>(quote), '<', '<');
      if (k >= n_ || t_[k] != quote) return true;
      i_ = k + 1;
      if (!referencias) {
        AddPendingAttrInText(s, nameLen, vs, k - vs);
      } else {
        const XMLErrorInfo err = DecodeReferences(t_ + vs, k - vs, scratch_);
        if (err != eXMLErrorNone) return Fail(err);
        AddPendingAttr(s, nameLen, scratch_.data(), scratch_.size(), true);
      }
    }
  }

  XMLNodeData* AddChildNode(XMLNodeData* node, const Token& name, bool declaration) {
    XMLNodeData* c = XMLNodeData::InArena(arena_, t_ + name.start, name.len);
    c->isDeclaration = declaration;
    c->parent = node;
    node->order.push_back(static_cast<int>(node->children.size()) * 4 + kKindChild, arena_);
    node->children.push_back(c, arena_);
    return c;
  }

  // --- elements ----------------------------------------------------------
  // Parses one node: its tag (unless `inTag` is false: the document level)
  // and its content. Returns true when the node is complete, false when the
  // parse ends (the end of the text or an error).
  bool ParseNode(XMLNodeData* node, int depth, bool inTag, TagState state, size_t attrName,
                 size_t attrNameLen) {
    bool valueTookQuestion = false;
    for (;;) {
      if (inTag) {
        if (state == TagState::Name && bytewise_ && !node->isDeclaration && !QuickAttributes()) return false;
        const Token tk = Next();
        switch (state) {
          case TagState::Name:
            if (tk.kind == Tok::Text) {
              valueTookQuestion = false;
              attrName = tk.start;
              attrNameLen = tk.len;
              state = TagState::Equals;
            } else if (tk.kind == Tok::TagClose) {
              CommitAttrs(node);
              SetPending(i_);
              // An unquoted last value took the "?" of "?>" with it; the
              // declaration is complete all the same below the document level.
              if (valueTookQuestion && node->parent && node->parent->parent) return true;
              inTag = false;
            } else if (tk.kind == Tok::ShortClose) {
              CommitAttrs(node);
              SetPending(i_);
              return true;
            } else {
              return Fail(eXMLErrorUnexpectedToken);
            }
            break;
          case TagState::Equals:
            if (tk.kind == Tok::Text) {
              AddPendingAttr(attrName, attrNameLen, nullptr, 0, false);
              attrName = tk.start;
              attrNameLen = tk.len;
            } else if (tk.kind == Tok::TagClose || tk.kind == Tok::ShortClose) {
              SetPending(i_);
              bool shortClose = tk.kind == Tok::ShortClose;
              if (node->isDeclaration && attrNameLen > 0 && t_[attrName + attrNameLen - 1] == '?') {
                --attrNameLen;
                // "?>" completes a declaration below the document level.
                if (node->parent && node->parent->parent) shortClose = true;
              }
              if (attrNameLen > 0) AddPendingAttr(attrName, attrNameLen, nullptr, 0, false);
              CommitAttrs(node);
              if (shortClose) return true;
              inTag = false;
              state = TagState::Name;
            } else if (tk.kind == Tok::Equals) {
              state = TagState::Value;
            } else {
              return Fail(eXMLErrorUnexpectedToken);
            }
            break;
          case TagState::Value:
            if (tk.kind == Tok::Text || tk.kind == Tok::Quoted) {
              size_t vs = tk.start;
              size_t vl = tk.len;
              valueTookQuestion = false;
              if (node->isDeclaration && vl > 0 && t_[vs + vl - 1] == '?') {
                --vl;
                valueTookQuestion = tk.kind == Tok::Text;
              }
              if (tk.kind == Tok::Quoted && vl >= 2) {
                ++vs;
                vl -= 2;
              }
              // The text holds no zero byte (ParseBuffer ends it at the first).
              if (std::memchr(t_ + vs, '&', vl) == nullptr) {
                AddPendingAttrInText(attrName, attrNameLen, vs, vl);
              } else {
                const XMLErrorInfo err = DecodeReferences(t_ + vs, vl, scratch_);
                if (err != eXMLErrorNone) return Fail(err);
                AddPendingAttr(attrName, attrNameLen, scratch_.data(), scratch_.size(), true);
              }
              state = TagState::Name;
            } else {
              return Fail(eXMLErrorUnexpectedToken);
            }
            break;
        }
        continue;
      }

      const Token tk = NextMarkup();
      switch (tk.kind) {
        case Tok::TagStart:
        case Tok::DeclStart: {
          if (!Flush(node, tk.start)) return false;
          const Token name = Next();
          if (name.kind != Tok::Text) return Fail(eXMLErrorMissingTagName);
          if (depth + 1 > XML_MAX_DEPTH) return Fail(eXMLErrorNestingTooDeep);
          const bool decl = tk.kind == Tok::DeclStart;
          Token childName = name;
          TagState childState = TagState::Name;
          size_t childAttr = 0, childAttrLen = 0;
          // "<?name?>" without attributes: the "?" closes the declaration
          // instead of becoming part of its name.
          if (decl && name.len > 1 && t_[name.start + name.len - 1] == '?') {
            size_t j = i_;
            while (j < n_ && IsWhite(static_cast<unsigned char>(t_[j]))) ++j;
            if (j < n_ && t_[j] == '>') {
              --childName.len;
              childState = TagState::Equals;
              childAttr = name.start + name.len - 1;
              childAttrLen = 1;
            }
          }
          XMLNodeData* child = AddChildNode(node, childName, decl);
          if (!ParseNode(child, depth + 1, true, childState, childAttr, childAttrLen)) return false;
          if (pendingEndLen_ > 0) {
            if (!node->name) return Fail(eXMLErrorUnmatchedEndTag);
            if (EndTagMatches(node, pendingEnd_)) pendingEndLen_ = 0;
            return true;
          }
          break;
        }
        case Tok::EndTagStart: {
          if (!Flush(node, tk.start)) return false;
          const Token name = Next();
          if (name.kind != Tok::Text) return Fail(eXMLErrorMissingEndTagName);
          const Token close = Next();
          if (close.kind != Tok::TagClose) return Fail(eXMLErrorMissingEndTagName);
          SetPending(i_);
          if (!EndTagMatches(node, name.start)) {
            error_ = eXMLErrorMissingEndTag;
            missingEndIndex_ = i_;
            pendingEnd_ = name.start;
            pendingEndLen_ = name.len;
          }
          return true;
        }
        case Tok::ClearStart:
          if (!Flush(node, tk.start)) return false;
          if (!ReadClear(node, tk.clearRow)) return false;
          SetPending(i_);
          break;
        case Tok::End:
          if (!node->isDeclaration && node->parent) {
            error_ = eXMLErrorMissingEndTag;
            missingEndIndex_ = i_;
          }
          Flush(node, n_);
          return false;
        default:
          break;  // cannot happen: NextMarkup stops only at "<" or the end
      }
    }
  }

  const char* t_;
  size_t n_;
  size_t i_ = 0;
  const unsigned char* step_;
  bool bytewise_ = false;
  XMLGlobalOptions opt_;
  bool hasPending_ = false;
  size_t pending_ = 0;
  XMLErrorInfo error_ = eXMLErrorNone;
  size_t missingEndIndex_ = 0;
  size_t pendingEnd_ = 0;
  size_t pendingEndLen_ = 0;
  Arena* arena_;
  std::string scratch_;
  Vec<Attr> attrs_;  // owns its buffer: freed by the destructor
  // The text most recently joined to (see AppendToText).
  XMLNodeData* mergeNode_ = nullptr;
  size_t mergeIndex_ = 0;
  const char* mergeText_ = nullptr;
  size_t mergeLen_ = 0, mergeCap_ = 0;
};

// Line and column (from 1) of byte `at`; a multi-byte character counts once.
void LineColumn(const char* t, size_t n, size_t at, XMLResults* r) {
  const unsigned char* step = StepTable();
  long line = 1, column = 1;
  size_t i = 0;
  if (at > n) at = n;
  while (i < at) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c == '\n') {
      ++line;
      column = 1;
      ++i;
      continue;
    }
    ++column;
    size_t len = step[c] ? step[c] : 1;
    i += len;
  }
  r->line = line > INT32_MAX ? INT32_MAX : static_cast<int>(line);
  r->column = column > INT32_MAX ? INT32_MAX : static_cast<int>(column);
}

// The n bytes at `text` hold no zero byte and a zero byte follows them (every
// caller ends its text at the first one, in a buffer that has it). `utf8Valid`:
// they are known to be valid UTF-8.
XMLNode ParseBuffer(const char* text, size_t n, const char* tag, XMLResults* results, bool utf8Valid = false) {
  // Every node of the parse, the document container included, lives in
  // one arena.
  Arena* arena = Arena::Create(n);
  XMLNodeData* made;
  try {
    made = XMLNodeData::InArena(arena, nullptr, 0);
  } catch (...) {
    arena->DestroyIfUnused();
    throw;
  }
  XMLNode container(made);
  --made->refCount;  // the node's first reference is the handle's
  XMLNodeData* c = container.data();
  Parser parser(text, n, utf8Valid, arena);
  parser.ParseDocument(c);

  XMLErrorInfo error = parser.error();
  if (c->children.empty()) error = eXMLErrorNoXMLTagFound;

  XMLNode result;
  if (c->children.size() == 1 && c->texts.empty() && c->clears.empty() && c->attributes.empty()) {
    result = XMLNode(c->children.front());
    Detach(c->children.front());
    --result.data()->refCount;  // the container's entry
    result.data()->parent = nullptr;
  } else {
    result = container;
  }
  container = XMLNode();

  const bool warning = error == eXMLErrorNone || error == eXMLErrorMissingEndTag ||
                       error == eXMLErrorNoXMLTagFound;
  if (!warning) {
    result = XMLNode();
  } else if (tag && *tag && !EqualsNoCase(result.getName(), tag)) {
    result = result.getChildNode(tag);
    if (result.isEmpty()) error = eXMLErrorFirstTagNotFound;
  }

  if (results) {
    results->error = error;
    results->line = 0;
    results->column = 0;
    if (error != eXMLErrorNone && error != eXMLErrorFirstTagNotFound) {
      // The place where the parse stopped; for the warning of a missing end
      // tag, the place just after the end tag that did not match.
      const size_t stop = error == eXMLErrorMissingEndTag ? parser.MissingEndIndex() : parser.CurrentIndex();
      LineColumn(text, n, stop, results);
    }
  }
  return result;
}

// --- files ------------------------------------------------------------------

// The encoding named by the "encoding" attribute in the first 200 bytes:
// XMLEncodingNone when there is none, else the value it names (any name
// that is neither UTF-8 nor one of the East Asian ones counts as single-byte).
XMLCharEncoding DeclaredEncoding(const char* buf, size_t len, bool utf16IsUtf8) {
  const size_t n = len < 200 ? len : 200;
  const std::string head(buf, ::strnlen(buf, n));
  size_t p = head.find("encoding");
  if (p == std::string::npos) return XMLEncodingNone;
  p += 8;
  while (p < head.size() && IsWhite(static_cast<unsigned char>(head[p]))) ++p;
  if (p >= head.size() || head[p] != '=') return XMLEncodingNone;
  ++p;
  while (p < head.size() && IsWhite(static_cast<unsigned char>(head[p]))) ++p;
  if (p >= head.size() || (head[p] != '"' && head[p] != '\'')) return XMLEncodingNone;
  ++p;
  while (p < head.size() && IsWhite(static_cast<unsigned char>(head[p]))) ++p;
  auto starts = [&](const char* word) {
    const size_t k = std::strlen(word);
    if (head.size() - p < k) return false;
    for (size_t i = 0; i < k; ++i) {
      if (LowerAscii(static_cast<unsigned char>(head[p + i])) !=
          LowerAscii(static_cast<unsigned char>(word[i])))
        return false;
    }
    return true;
  };
  if (starts("utf-8") || starts("utf8")) return XMLEncodingUTF8;
  if (utf16IsUtf8 && (starts("utf-16") || starts("utf16"))) return XMLEncodingUTF8;
  if (starts("shiftjis") || starts("shift-jis") || starts("shift_jis") || starts("sjis") || starts("windows-31j") ||
      starts("cp932"))
    return XMLEncodingShiftJIS;
  if (starts("GB2312")) return XMLEncodingGB2312;
  if (starts("Big5")) return XMLEncodingBig5;
  if (starts("GBK") || starts("GB18030") || starts("cp936")) return XMLEncodingGBK;
  return XMLEncodingSingleByte;
}

// The declared encoding is one of the multi-byte ones the library has no
// conversion for (East Asian encodings, UTF-32): such a file is refused
// rather than read as something it is not.
bool DeclaresUnconvertible(const char* buf, size_t len) {
  const XMLCharEncoding e = DeclaredEncoding(buf, len, true);
  if (e == XMLEncodingShiftJIS || e == XMLEncodingGB2312 || e == XMLEncodingBig5 || e == XMLEncodingGBK) return true;
  if (e != XMLEncodingSingleByte) return false;
  const size_t n = len < 200 ? len : 200;
  std::string head(buf, ::strnlen(buf, n));
  for (char& c : head) c = static_cast<char>(LowerAscii(static_cast<unsigned char>(c)));
  const size_t p = head.find("encoding");
  if (p == std::string::npos) return false;
  const size_t q = head.find_first_of("\"'", p);
  if (q == std::string::npos) return false;
  const std::string_view nombre = std::string_view(head).substr(q + 1);
  for (const char* multibyte : {"euc-", "euc_", "iso-2022", "utf-32", "utf32", "ucs-4", "ucs4", "hz-gb"})
    if (nombre.substr(0, std::strlen(multibyte)) == multibyte) return true;
  return false;
}

// 0: not UTF-16; 1: little-endian; 2: big-endian. A byte-order mark decides;
// without one, text whose every other byte is zero is taken as UTF-16.
int LooksLikeUtf16(const unsigned char* b, size_t len) {
  if (len >= 2 && b[0] == 0xFF && b[1] == 0xFE) return 1;
  if (len >= 2 && b[0] == 0xFE && b[1] == 0xFF) return 2;
  if (len < 4) return 0;
  const size_t n = (len < 512 ? len : 512) & ~static_cast<size_t>(1);
  size_t zeroEven = 0, zeroOdd = 0;
  for (size_t i = 0; i < n; i += 2) {
    zeroEven += b[i] == 0;
    zeroOdd += b[i + 1] == 0;
  }
  const size_t pairs = n / 2;
  if (zeroOdd * 4 >= pairs * 3 && zeroEven * 8 < pairs) return 1;
  if (zeroEven * 4 >= pairs * 3 && zeroOdd * 8 < pairs) return 2;
  return 0;
}

// UTF-16 to UTF-8, up to the first zero character. False on a lone surrogate.
bool Utf16ToUtf8(const unsigned char* b, size_t len, bool bigEndian, std::string& out) {
  out.clear();
  out.reserve(len);
  auto unit = [&](size_t i) -> uint32_t {
    return bigEndian ? (uint32_t(b[i]) << 8) | b[i + 1] : (uint32_t(b[i + 1]) << 8) | b[i];
  };
  for (size_t i = 0; i + 1 < len; i += 2) {
    uint32_t u = unit(i);
    if (u == 0) break;
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 3 >= len) return false;
      const uint32_t lo = unit(i + 2);
      if (lo < 0xDC00 || lo > 0xDFFF) return false;
      u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
      i += 2;
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      return false;
    }
    AppendUtf8(out, u);
  }
  return true;
}

bool IsValidUtf8(const unsigned char* b, size_t len) {
  size_t i = 0;
  while (i < len) {
    // Sixty-four ASCII bytes at a time.
    while (len - i >= 64) {
      uint64_t w[8];
      std::memcpy(w, b + i, 64);
      if (((w[0] | w[1] | w[2] | w[3] | w[4] | w[5] | w[6] | w[7]) & 0x8080808080808080ULL) != 0) break;
      i += 64;
    }
    // Eight ASCII bytes at a time.
    uint64_t word;
    if (len - i >= 8 && (std::memcpy(&word, b + i, 8), (word & 0x8080808080808080ULL) == 0)) {
      i += 8;
      continue;
    }
    if (b[i] < 0x80) {
      ++i;
      continue;
    }
    uint32_t cp;
    const int k = DecodeUtf8(b + i, len - i, &cp);
    if (k == 0) return false;
    i += static_cast<size_t>(k);
  }
  return true;
}

// Windows-1252 bytes to UTF-8; with keepUtf8, valid UTF-8 sequences are kept
// as they are and only the other bytes are converted.
std::string ToUtf8(const unsigned char* b, size_t len, bool keepUtf8) {
  std::string out;
  out.reserve(len + len / 8);
  size_t i = 0;
  while (i < len) {
    if (b[i] < 0x80) {
      out.push_back(static_cast<char>(b[i++]));
      continue;
    }
    uint32_t cp;
    const int k = keepUtf8 ? DecodeUtf8(b + i, len - i, &cp) : 0;
    if (k > 0) {
      out.append(reinterpret_cast<const char*>(b + i), static_cast<size_t>(k));
      i += static_cast<size_t>(k);
    } else {
      AppendUtf8(out, Cp1252ToUnicode(b[i++]));
    }
  }
  return out;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& data) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  data.clear();
  const auto expected = std::filesystem::file_size(path, ec);
  if (!ec && expected > 0) data.reserve(static_cast<size_t>(expected));
  char chunk[1 << 16];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof(chunk), f)) > 0) data.append(chunk, got);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  return !failed;
}

}  // namespace

// ---------------------------------------------------------------------------

void xmlimpl::SetParserShortcuts(bool on) { gShortcuts = on; }

XMLNode XMLNode::parseString(const char* text, const char* tag, XMLResults* results) {
  if (!text) {
    if (results) *results = XMLResults{eXMLErrorNoElements, 0, 0};
    return XMLNode();
  }
  return ParseBuffer(text, std::strlen(text), tag, results);
}

XMLNode XMLNode::parseFile(const char* path, const char* tag, XMLResults* results) {
  if (!path) {
    if (results) *results = XMLResults{eXMLErrorFileNotFound, 0, 0};
    return XMLNode();
  }
  return parseFile(std::filesystem::path(path), tag, results);
}

namespace {

// A file converted to UTF-8 is held as UTF-8: its declaration says so, so
// that writing the tree declares what is written.
XMLNode DeclaradoUtf8(XMLNode n) {
  XMLNode declaracion = n;
  if (!n.isDeclaration()) declaracion = n.nChildNode() > 0 ? n.getChildNode(0) : XMLNode();
  if (!declaracion.isEmpty() && declaracion.isDeclaration() && declaracion.getName() &&
      EqualsNoCase(declaracion.getName(), "xml") && declaracion.getAttribute("encoding") != nullptr)
    declaracion.updateAttribute("UTF-8", nullptr, "encoding");
  return n;
}

}  // namespace

XMLNode XMLNode::parseFile(const std::filesystem::path& path, const char* tag, XMLResults* results) {
  if (results) *results = XMLResults{eXMLErrorNone, 0, 0};
  std::string data;
  if (!ReadWholeFile(path, data)) {
    if (results) results->error = eXMLErrorFileNotFound;
    return XMLNode();
  }
  if (data.empty()) {
    if (results) results->error = eXMLErrorEmpty;
    return XMLNode();
  }
  const auto* b = reinterpret_cast<const unsigned char*>(data.data());
  size_t len = data.size();

  // Text inside the program is UTF-8: UTF-16 files and 8-bit files are
  // converted before they are parsed.
  const int wide = Options().guessWideChars ? LooksLikeUtf16(b, len) : 0;
  if (wide) {
    size_t skip = 0;
    if (len >= 2 && ((wide == 1 && b[0] == 0xFF && b[1] == 0xFE) ||
                     (wide == 2 && b[0] == 0xFE && b[1] == 0xFF)))
      skip = 2;
    std::string utf8;
    if (!Utf16ToUtf8(b + skip, len - skip, wide == 2, utf8)) {
      if (results) results->error = eXMLErrorCharConversionError;
      return XMLNode();
    }
    return DeclaradoUtf8(ParseBuffer(utf8.data(), utf8.size(), tag, results, true));
  }
  size_t skip = 0;
  if (len >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) skip = 3;
  const char* text = data.data() + skip;
  len -= skip;
  const size_t antesDelNulo = ::strnlen(text, len);
  // Text files hold no NUL byte: one followed by more data is a damaged
  // file, not the end of the document (trailing NULs alone are padding).
  for (size_t i = antesDelNulo; i < len; ++i)
    if (text[i] != '\0') {
      if (results) {
        results->error = eXMLErrorUnexpectedToken;
        results->line = 1 + static_cast<int>(std::count(text, text + antesDelNulo, '\n'));
        size_t inicioLinea = antesDelNulo;
        while (inicioLinea > 0 && text[inicioLinea - 1] != '\n') --inicioLinea;
        results->column = 1 + static_cast<int>(antesDelNulo - inicioLinea);
      }
      return XMLNode();
    }
  len = antesDelNulo;
  // A UTF-8 byte-order mark decides, whatever the declaration says (a file
  // that names UTF-16 but is not wide text is read like one naming UTF-8). A file
  // that names a single-byte encoding is read as Windows-1252 (a superset of
  // ISO-8859-1). In a file that names none, or UTF-8, a byte that is not part
  // of a valid UTF-8 sequence is taken as Windows-1252 as well. Files in East
  // Asian encodings and other multi-byte ones are refused (above).
  const XMLCharEncoding declared = skip ? XMLEncodingUTF8 : DeclaredEncoding(text, len, true);
  const auto* tb = reinterpret_cast<const unsigned char*>(text);
  if (!skip && DeclaresUnconvertible(text, len)) {
    if (results) results->error = eXMLErrorCharConversionError;
    return XMLNode();
  }
  if (declared == XMLEncodingSingleByte) {
    const std::string utf8 = ToUtf8(tb, len, false);
    return DeclaradoUtf8(ParseBuffer(utf8.data(), utf8.size(), tag, results, true));
  }
  if (!IsValidUtf8(tb, len)) {
    const std::string utf8 = ToUtf8(tb, len, true);
    return ParseBuffer(utf8.data(), utf8.size(), tag, results, true);
  }
  return ParseBuffer(text, len, tag, results, true);
}

XMLNode XMLNode::openFileHelper(const char* path, const char* tag, XMLResults* results) {
  if (!path) {
    if (results) *results = XMLResults{eXMLErrorFileNotFound, 0, 0};
    return XMLNode();
  }
  return openFileHelper(std::filesystem::path(path), tag, results);
}

XMLNode XMLNode::openFileHelper(const std::filesystem::path& path, const char* tag,
                                XMLResults* results) {
  XMLResults r;
  XMLNode root = parseFile(path, tag, &r);
  if (results) *results = r;
  // Warnings count as failures here: readers rely on a complete document.
  if (r.error != eXMLErrorNone) return XMLNode();
  return root;
}

std::string XMLNode::openFileErrorText(std::string_view path, const char* tag,
                                       const XMLResults& results) {
  auto number = [](int v) {
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof(buf), v);
    return std::string(buf, res.ptr);
  };
  std::string text = "XML Parsing error inside file '";
  text += path;
  text += "'.\n";
  text += getErrorMessage(results.error);
  text += "\nAt line ";
  text += number(results.line);
  text += ", column ";
  text += number(results.column);
  text += ".\n";
  if (results.error == eXMLErrorFirstTagNotFound) {
    text += "First Tag should be '";
    text += tag ? tag : "";
    text += "'.\n";
  }
  if (results.error == eXMLErrorCharConversionError)
    text += "El fichero está escrito en una codificación de caracteres que el programa no lee (lee UTF-8, "
            "UTF-16 e ISO-8859-1/Windows-1252).\n";
  return text;
}

XMLCharEncoding XMLNode::guessCharEncoding(const void* buffer, int length, char consultDeclaration) {
  if (!buffer || length < 25) return XMLEncodingNone;
  const auto* b = static_cast<const unsigned char*>(buffer);
  const size_t len = static_cast<size_t>(length);
  if (Options().guessWideChars && LooksLikeUtf16(b, len)) return XMLEncodingNone;
  if (b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) return XMLEncodingUTF8;

  XMLCharEncoding best = XMLEncodingUTF8;
  const unsigned char* utf8 = StepTableFor(XMLEncodingUTF8);
  size_t i = 0;
  while (i < len && b[i]) {
    const size_t k = utf8[b[i]];
    bool broken = false;
    for (size_t j = 1; j < k && i + j < len; ++j) {
      if ((b[i + j] & 0xC0) != 0x80) {
        broken = true;
        break;
      }
    }
    if (broken) {
      best = XMLEncodingSingleByte;
      break;
    }
    i += k;
  }
  if (!consultDeclaration) return best;
  const XMLCharEncoding declared = DeclaredEncoding(reinterpret_cast<const char*>(b), len, false);
  if (declared == XMLEncodingNone) return best;
  if (declared == XMLEncodingUTF8) return best == XMLEncodingUTF8 ? XMLEncodingUTF8 : XMLEncodingNone;
  return declared;
}
