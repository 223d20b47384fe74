#pragma once
// Node data and the helpers that the tree, the parser and the writer share.
// Not part of the library's interface.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "common/xml/xml.h"

namespace xmlimpl {

// Memory of one parse: the nodes it makes, their names, attribute arrays,
// texts and clear sections are cut from a few large blocks, freed together
// when the last of those nodes goes. Nothing is freed piece by piece.
class Arena {
 public:
  // An arena whose first block suits a text of `textSize` bytes.
  static Arena* Create(size_t textSize);
  // `n` bytes aligned to `align` (a power of two not above 16).
  void* Alloc(size_t n, size_t align) {
    const uintptr_t at = (reinterpret_cast<uintptr_t>(cur_) + (align - 1)) & ~static_cast<uintptr_t>(align - 1);
    if (at + n <= reinterpret_cast<uintptr_t>(end_)) {
      cur_ = reinterpret_cast<char*>(at + n);
      return reinterpret_cast<void*>(at);
    }
    return AllocSlow(n, align);
  }
  // A zero-terminated copy of [s, s+n).
  char* Copy(const char* s, size_t n);
  // A node of the arena was made / has gone; the last one frees the arena.
  void AddNode() { ++nodes_; }
  void DropNode() {
    if (--nodes_ == 0) Destroy();
  }
  // Frees the arena when no node lives in it (a parse that made none).
  void DestroyIfUnused() {
    if (nodes_ == 0) Destroy();
  }

 private:
  struct Block {
    Block* next;
  };
  Arena() = default;
  void* AllocSlow(size_t n, size_t align);
  void Destroy();

  Block* blocks_ = nullptr;
  char* cur_ = nullptr;
  char* end_ = nullptr;
  size_t nextBlock_ = 0;
  size_t nodes_ = 0;
};

// A growable array of trivially copyable entries. Its buffer is its own
// (std::malloc) or lies in an arena (then never freed by the array; growing
// moves the entries to a buffer of its own, or to a new piece of the arena).
template <class T>
class Vec {
 public:
  size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  T& operator[](size_t i) { return p_[i]; }
  const T& operator[](size_t i) const { return p_[i]; }
  T* begin() { return p_; }
  T* end() { return p_ + n_; }
  const T* begin() const { return p_; }
  const T* end() const { return p_ + n_; }
  T& front() { return p_[0]; }
  T& back() { return p_[n_ - 1]; }
  const T& front() const { return p_[0]; }
  const T& back() const { return p_[n_ - 1]; }

  void push_back(const T& v) {
    if (n_ == cap_) Grow(n_ + 1, nullptr);
    p_[n_++] = v;
  }
  // push_back that grows into the arena (the parser's way).
  void push_back(const T& v, Arena* arena) {
    if (n_ == cap_) Grow(n_ + 1, arena);
    p_[n_++] = v;
  }
  // A new last entry, left for the caller to fill.
  T& Append() {
    if (n_ == cap_) Grow(n_ + 1, nullptr);
    return p_[n_++];
  }
  void pop_back() { --n_; }
  void clear() { n_ = 0; }
  T* data() { return p_; }
  void insert(size_t at, const T& v) {
    if (n_ == cap_) Grow(n_ + 1, nullptr);
    std::memmove(p_ + at + 1, p_ + at, (n_ - at) * sizeof(T));
    p_[at] = v;
    ++n_;
  }
  void erase(size_t at) {
    std::memmove(p_ + at, p_ + at + 1, (n_ - at - 1) * sizeof(T));
    --n_;
  }
  void reserve(size_t k) {
    if (k > cap_) Grow(k, nullptr);
  }
  // A copy of another array's entries, in a buffer of its own.
  void CopyFrom(const Vec& other) {
    Reset();
    if (other.n_ == 0) return;
    Grow(other.n_, nullptr);
    std::memcpy(p_, other.p_, other.n_ * sizeof(T));
    n_ = other.n_;
  }
  // Takes `count` entries that lie in an arena as the whole content.
  void Borrow(T* entries, size_t count) {
    Reset();
    p_ = entries;
    n_ = static_cast<uint32_t>(count);
    cap_ = static_cast<uint32_t>(count);
  }
  // Empty, with its buffer freed when it owns one.
  void Reset() {
    if (own_) std::free(p_);
    p_ = nullptr;
    n_ = cap_ = 0;
    own_ = false;
  }

 private:
  void Grow(size_t need, Arena* arena) {
    size_t c = cap_ * 2;
    if (c < need) c = need;
    if (c < 4) c = 4;
    if (c > UINT32_MAX) throw std::bad_alloc();
    T* q;
    if (arena) {
      q = static_cast<T*>(arena->Alloc(c * sizeof(T), alignof(T) < 8 ? 8 : alignof(T)));
    } else {
      q = static_cast<T*>(std::malloc(c * sizeof(T)));
      if (!q) throw std::bad_alloc();
    }
    if (n_) std::memcpy(q, p_, n_ * sizeof(T));
    if (own_) std::free(p_);
    p_ = q;
    cap_ = static_cast<uint32_t>(c);
    own_ = arena == nullptr;
  }

  T* p_ = nullptr;
  uint32_t n_ = 0;
  uint32_t cap_ = 0;
  bool own_ = false;
};

struct Attr {
  char* name = nullptr;   // never null
  char* value = nullptr;  // null: attribute without value
  // nameInBlock: the name is not owned on its own (it lies in an arena).
  // valueInBlock: the value is not owned on its own: it lies in an arena,
  // or (name owned) in the name's own allocation.
  bool nameInBlock = false;
  bool valueInBlock = false;
};

struct Text {
  char* value = nullptr;
  bool owned = true;  // from std::malloc; otherwise in an arena
};

struct Clear {
  char* value = nullptr;          // owned unless valueInArena
  const char* openTag = nullptr;  // clear-tag table or interned text, never owned
  const char* closeTag = nullptr;
  bool valueInArena = false;
};

}  // namespace xmlimpl

struct XMLNodeData {
  // A node and its name in one allocation of the parse's arena.
  static XMLNodeData* InArena(xmlimpl::Arena* arena, const char* name, size_t n);

  char* name = nullptr;  // null for a document container
  // Where the node itself lives: null for std::malloc (freed with delete),
  // else the arena of its parse.
  xmlimpl::Arena* arena = nullptr;
  XMLNodeData* parent = nullptr;  // not counted
  int refCount = 1;
  bool isDeclaration = false;
  bool nameOwned = true;  // name from std::malloc
  // Some attribute, text or clear value may be owned (nodes that only hold
  // what their parse put in the arena have nothing to free one by one).
  bool ownsContent = true;
  xmlimpl::Vec<XMLNodeData*> children;  // each entry holds one reference
  xmlimpl::Vec<xmlimpl::Text> texts;
  xmlimpl::Vec<xmlimpl::Clear> clears;
  xmlimpl::Vec<xmlimpl::Attr> attributes;
  // Content in document order: index * 4 + kind (0 child, 2 text, 3 clear).
  xmlimpl::Vec<int> order;
};

namespace xmlimpl {

inline constexpr int kKindChild = 0;
inline constexpr int kKindText = 2;
inline constexpr int kKindClear = 3;

// --- owned texts (std::malloc / std::free) ---
char* Dup(const char* s);
char* Dup(const char* s, size_t n);
// Frees the texts an attribute owns and replaces them.
void FreeAttr(Attr& a);
void SetAttrName(Attr& a, char* name);
void SetAttrValue(Attr& a, char* value);
// An attribute whose name and value share one allocation.
Attr MakeAttr(const char* name, const char* value);

// --- tree steps used by the parser ---
// Inserts an order entry of `kind` at `pos`; returns the index the new item
// takes in its own array (the caller inserts it there).
int InsertOrder(XMLNodeData* d, int kind, int pos, int count);
// Removes `child` from its parent's arrays (the child's parent field and
// reference count are left to the caller); returns the parent's entry count.
int Detach(XMLNodeData* child);
// Lowers nothing: frees or empties `d` and its subtree as the release rule
// says, once its reference count has been lowered by the caller.
void Release(XMLNodeData* d, bool force);

// --- clear-tag table ---
struct ClearTagRow {
  const char* open;
  size_t openLen;
  const char* close;
};
inline constexpr int kClearRows = 4;
extern const ClearTagRow kClearTags[kClearRows];
inline constexpr int kRowCData = 0;
inline constexpr int kRowDoctype = 1;
inline constexpr int kRowComment = 2;
inline constexpr int kRowPre = 3;
// "]>" closes a DOCTYPE with an internal subset.
extern const char* const kDoctypeSubsetClose;
// A tag text that lives as long as the process: the table's own text when it
// equals one of its rows, otherwise an interned copy.
const char* InternTag(const char* tag);

// --- parser shortcuts ---
// The parser steps by bytes where that stops at the same bytes as stepping by
// characters, and reads name="value" pairs without its general tokens. Both
// are on unless turned off here; the tests and the fuzzer compare the trees
// and results of both ways.
void SetParserShortcuts(bool on);

// --- character stepping (options) ---
const XMLGlobalOptions& Options();
// Byte-length table of the current encoding: 256 entries, 0 for the zero byte.
const unsigned char* StepTable();
const unsigned char* StepTableFor(XMLCharEncoding e);

inline bool IsWhite(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
inline unsigned char LowerAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }
// ASCII-case-insensitive equality of two zero-terminated texts (null equals nothing).
bool EqualsNoCase(const char* a, const char* b);

// --- entity table, escaping and decoding ---
// Decodes the references of [s, s+n) into `out` (replacing its content).
// Returns eXMLErrorNone or eXMLErrorUnknownCharacterEntity.
XMLErrorInfo DecodeReferences(const char* s, size_t n, std::string& out);
// Length of the escaped form of a zero-terminated text.
size_t EscapedLength(const char* text);
// Writes the escaped form at dst (EscapedLength bytes, no zero); returns its end.
char* WriteEscaped(char* dst, const char* text);

// Windows-1252 byte to its Unicode code point.
uint32_t Cp1252ToUnicode(unsigned char b);
// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, uint32_t cp);
// Length of the valid UTF-8 sequence at s (within n bytes), 0 when invalid;
// *cp receives the code point.
int DecodeUtf8(const unsigned char* s, size_t n, uint32_t* cp);

}  // namespace xmlimpl
