#pragma once
// Node data and the helpers that the tree, the parser and the writer share.
// Not part of the library's interface.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/xml/xml.h"

namespace xmlimpl {

struct Attr {
  char* name = nullptr;   // never null
  char* value = nullptr;  // null: attribute without value
  // nameInBlock: the name lies in the node's attribute block (not owned).
  // valueInBlock: the value is not owned on its own: it lies in the node's
  // attribute block, or (name owned) in the name's own allocation.
  bool nameInBlock = false;
  bool valueInBlock = false;
};

struct Clear {
  char* value = nullptr;          // owned
  const char* openTag = nullptr;  // clear-tag table or interned text, never owned
  const char* closeTag = nullptr;
};

}  // namespace xmlimpl

struct XMLNodeData {
  // The parser allocates a node and its name together (WithName); every
  // node is freed with delete, which takes the allocation whole.
  static XMLNodeData* WithName(const char* name, size_t n);
  static void operator delete(void* p) { ::operator delete(p); }

  char* name = nullptr;  // owned (or, nameInline, part of the node's allocation); null for a document container
  bool nameInline = false;
  // One allocation holding the names and values of the attributes the parser
  // read, so that a parsed element costs a few allocations, not two per
  // attribute.
  char* attributeBlock = nullptr;
  bool isDeclaration = false;
  XMLNodeData* parent = nullptr;  // not counted
  int refCount = 1;
  std::vector<XMLNodeData*> children;  // each entry holds one reference
  std::vector<char*> texts;            // owned
  std::vector<xmlimpl::Clear> clears;
  std::vector<xmlimpl::Attr> attributes;
  // Content in document order: index * 4 + kind (0 child, 2 text, 3 clear).
  std::vector<int> order;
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
