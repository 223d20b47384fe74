#pragma once
// The system's XML document library.
//
// A document lives in memory as a tree of reference-counted nodes reached
// through XMLNode handles (one pointer wide, passed by value; copies share the
// node). The empty handle stands for "no node": every lookup that finds
// nothing returns it, and every operation accepts it.
//
// Texts are zero-terminated UTF-8. The tree holds names, attribute values and
// texts exactly as given (the parser stores them with references already
// decoded); the writer escapes texts and attribute values with the entity
// table, so "Año 5%" is written "A&#241;o 5&#37;". Element and attribute names
// are compared without regard to the case of ASCII letters.
//
// Nothing here throws, shows a message or ends the process: every outcome is
// an XMLErrorInfo code. A reader opens its file with openFileHelper and, when
// the returned node is empty, shows openFileErrorText(...) under the caption
// XML_PARSING_ERROR_CAPTION (the window application) or prints it to standard
// error (the console programs), and abandons only the operation under way:
//
//   XMLResults r;
//   XMLNode raiz = XMLNode::openFileHelper(ruta, "Capitales", &r);
//   if (raiz.isEmpty()) {
//     rtl::host().Mensaje(XMLNode::openFileErrorText(ruta.string(), "Capitales", r),
//                         XML_PARSING_ERROR_CAPTION, rtl::Botones::Ok, rtl::Icono::Error);
//     return false;
//   }
//
// Files are written through a temporary file in the target's folder that is
// renamed over the target, so a failed write leaves the old file untouched.
//
// Not thread-safe: a tree and the global options belong to one thread.

#include <filesystem>
#include <string>
#include <string_view>

// Result codes. Texts: XMLNode::getErrorMessage.
enum XMLErrorInfo : int {
  eXMLErrorNone = 0,
  eXMLErrorMissingEndTag = 1,                  // warning: the tree is returned
  eXMLErrorNoXMLTagFound = 2,                  // warning: the tree is returned
  eXMLErrorEmpty = 3,
  eXMLErrorMissingTagName = 4,
  eXMLErrorMissingEndTagName = 5,
  eXMLErrorUnmatchedEndTag = 6,
  eXMLErrorUnmatchedEndClearTag = 7,
  eXMLErrorUnexpectedToken = 8,
  eXMLErrorNoElements = 9,
  eXMLErrorFileNotFound = 10,
  eXMLErrorFirstTagNotFound = 11,
  eXMLErrorUnknownCharacterEntity = 12,
  eXMLErrorCharacterCodeAbove255 = 13,        // not raised: every reference decodes to UTF-8
  eXMLErrorCharConversionError = 14,
  eXMLErrorCannotOpenWriteFile = 15,
  eXMLErrorCannotWriteFile = 16,
  eXMLErrorBase64DataSizeIsNotMultipleOf4 = 17,
  eXMLErrorBase64DecodeIllegalCharacter = 18,
  eXMLErrorBase64DecodeTruncatedData = 19,
  eXMLErrorBase64DecodeBufferTooSmall = 20,
  // Elements nested deeper than XML_MAX_DEPTH: refused instead of exhausting
  // the stack.
  eXMLErrorNestingTooDeep = 30,
};
using XMLError = XMLErrorInfo;

// Character encodings. It selects the byte-length table by which the parser
// steps through text and the declaration the writer puts in front of a file.
// Text inside the program is always UTF-8 whatever this setting says.
enum XMLCharEncoding : unsigned char {
  XMLEncodingNone = 0,      // only as a result of guessCharEncoding
  XMLEncodingUTF8 = 1,
  XMLEncodingSingleByte = 2,  // ASCII, ISO-8859-1, Windows-1252 ...
  XMLEncodingShiftJIS = 3,
  XMLEncodingGB2312 = 4,
  XMLEncodingBig5 = 5,
  XMLEncodingGBK = 6,
};

// Deepest element nesting the parser accepts (the document level counts as 0,
// the root element as 1, an XML declaration that wraps the root as one more).
inline constexpr int XML_MAX_DEPTH = 256;

// Caption under which the window application shows a file that cannot be read.
inline constexpr const char* XML_PARSING_ERROR_CAPTION = "XML Parsing error";

// Outcome of a parse; line and column (from 1) of the place where the parse
// stopped when error is not 0 (0 and 0 for eXMLErrorFirstTagNotFound).
struct XMLResults {
  XMLErrorInfo error = eXMLErrorNone;
  int line = 0;
  int column = 0;
};

// An attribute; value is null for an attribute read or added without one.
struct XMLAttribute {
  const char* name = nullptr;
  const char* value = nullptr;
};

// A section kept verbatim ("<![CDATA[" ... "]]>", "<!--" ... "-->", ...).
struct XMLClear {
  const char* value = nullptr;
  const char* openTag = nullptr;
  const char* closeTag = nullptr;
};

// Kind of a content entry, in document order.
enum XMLContentKind : int {
  eXMLContentNone = -1,
  eXMLContentChild = 0,
  eXMLContentText = 2,
  eXMLContentClear = 3,
};
struct XMLContent {
  XMLContentKind kind = eXMLContentNone;
  int index = -1;  // position within its own kind (getChildNode / getText / getClear)
};

struct XMLGlobalOptions {
  XMLCharEncoding encoding = XMLEncodingUTF8;
  bool guessWideChars = true;   // UTF-16 files are recognised and converted
  bool dropWhiteSpace = true;   // texts are trimmed; the writer may indent
  bool removeCommentsInText = true;  // "a <!--c--> b" reads as the text "ab"
};

struct XMLNodeData;

class XMLNode {
 public:
  // --- handles -------------------------------------------------------------
  XMLNode() noexcept = default;  // the empty node
  XMLNode(const XMLNode& other) noexcept;
  XMLNode(XMLNode&& other) noexcept;
  explicit XMLNode(XMLNodeData* data) noexcept;  // shares existing node data
  XMLNode& operator=(const XMLNode& other) noexcept;
  XMLNode& operator=(XMLNode&& other) noexcept;
  ~XMLNode();

  static XMLNode emptyNode() { return XMLNode(); }
  // A new node without parent. With isDeclaration set it is written between
  // "<?" and "?>" (the project files use "xml version=\"1.0\" encoding=\"UTF-8\"").
  static XMLNode createXMLTopNode(const char* name, char isDeclaration = 0);
  // An independent copy of the node and its whole subtree, without parent.
  XMLNode deepCopy() const;
  // Detaches the node from its parent and empties it and its whole subtree
  // (also descendants that other handles hold). This handle stays valid and
  // shows a node without name or content.
  void deleteNodeContent();

  // Same node (or both empty).
  bool operator==(const XMLNode& other) const noexcept { return d_ == other.d_; }
  bool operator!=(const XMLNode& other) const noexcept { return d_ != other.d_; }

  // --- navigation (all accept the empty node) -------------------------------
  const char* getName() const;  // null for the empty node and a document container
  bool isEmpty() const noexcept { return d_ == nullptr; }
  bool isDeclaration() const;
  int nChildNode() const;
  int nChildNode(const char* name) const;
  int nText() const;
  int nClear() const;
  int nAttribute() const;
  int nElement() const;  // content entries: children, texts and clear sections

  XMLNode getChildNode(int i = 0) const;
  // Next child named `name` from index *i (from 0 when i is null); on success
  // *i becomes the found index + 1, on failure it is left as it was.
  XMLNode getChildNode(const char* name, int* i = nullptr) const;
  // j >= 0: the (j+1)-th child named `name`; j < 0: the last one.
  XMLNode getChildNode(const char* name, int j) const;
  // Next child named `name` (from *counter) with an attribute `attributeName`
  // whose value equals `attributeValue` (ASCII case ignored); with a null
  // value any child carrying that attribute qualifies.
  XMLNode getChildNodeWithAttribute(const char* name, const char* attributeName,
                                    const char* attributeValue = nullptr,
                                    int* counter = nullptr) const;
  XMLNode getParentNode() const;

  // Value of the next attribute named `name` from *i; null when there is none
  // or when it has no value. Valid until that attribute changes or the node
  // is freed.
  const char* getAttribute(const char* name, int* i = nullptr) const;
  XMLAttribute getAttributeAt(int i) const;  // two nulls out of range
  const char* getText(int i = 0) const;      // null out of range
  XMLClear getClear(int i = 0) const;        // three nulls out of range
  XMLContent getContent(int i) const;        // i-th entry in document order

  // --- building and changing ------------------------------------------------
  // Positions count content entries (children, texts and clear sections
  // together); -1 or any position outside the content means "at the end".
  XMLNode addChild(const char* name, char isDeclaration = 0, int pos = -1);
  // Moves `child` (detached from its former parent) under this node. A
  // nameless document container gives all its children. Moving a node under
  // itself or one of its own descendants is refused (nothing changes).
  XMLNode addChild(XMLNode child, int pos = -1);
  XMLAttribute addAttribute(const char* name, const char* value);
  const char* addText(const char* text, int pos = -1);
  // Null tags stand for "<![CDATA[" and "]]>".
  XMLClear addClear(const char* value, const char* openTag = nullptr,
                    const char* closeTag = nullptr, int pos = -1);
  // Sets the first attribute named `oldName` (adding it when absent); with a
  // newName it is renamed as well.
  XMLAttribute updateAttribute(const char* value, const char* newName, const char* oldName);
  // i >= nClear() appends a new CDATA section.
  XMLClear updateClear(const char* value, int i = 0);
  // i >= nText() appends the text at the end of the content.
  const char* updateText(const char* value, int i = 0);

  // --- parsing ----------------------------------------------------------------
  // The root of the parsed text. With `tag` the first element of that name is
  // returned instead (the result itself or one of its children). Errors give
  // the empty node; the warnings 1 and 2 give the tree read so far.
  static XMLNode parseString(const char* text, const char* tag = nullptr,
                             XMLResults* results = nullptr);
  // Reads the whole file, converts UTF-16 and 8-bit files to UTF-8, skips a
  // byte-order mark and parses it.
  static XMLNode parseFile(const char* path, const char* tag = nullptr,
                           XMLResults* results = nullptr);
  static XMLNode parseFile(const std::filesystem::path& path, const char* tag = nullptr,
                           XMLResults* results = nullptr);
  // parseFile that also treats the warnings as failures: the root element
  // named `tag`, or the empty node with `results` telling why. It neither
  // shows anything nor ends the process; see openFileErrorText.
  static XMLNode openFileHelper(const char* path, const char* tag,
                                XMLResults* results = nullptr);
  static XMLNode openFileHelper(const std::filesystem::path& path, const char* tag,
                                XMLResults* results = nullptr);
  // "XML Parsing error inside file '<path>'.\n<error text>\nAt line <l>,
  // column <c>.\n", plus "First Tag should be '<tag>'.\n" for error 11.
  static std::string openFileErrorText(std::string_view path, const char* tag,
                                       const XMLResults& results);
  // 0 (no usable guess) to 6. With `consultDeclaration` the encoding named in
  // the first 200 bytes decides between the guessed UTF-8 and the others.
  static XMLCharEncoding guessCharEncoding(const void* buffer, int length,
                                           char consultDeclaration = 1);

  // --- writing ----------------------------------------------------------------
  // The node and its subtree as text, in a buffer from std::malloc that the
  // caller frees with std::free; null (length 0) for the empty node. Indented
  // with tabs when `format` is not 0 and the drop-white-space option is on.
  char* createXMLString(int format = 1, int* length = nullptr) const;
  std::string createXMLStdString(int format = 1) const;
  // The bytes writeToFile writes, for a caller that writes them itself.
  std::string createFileText(const char* encoding = nullptr, char format = 1) const;
  // Writes the subtree to a file, with an XML declaration in front unless the
  // tree starts with its own, and a UTF-8 byte-order mark in UTF-8 mode.
  // Returns 0, eXMLErrorCannotOpenWriteFile or eXMLErrorCannotWriteFile. The
  // empty node writes nothing and returns 0.
  XMLErrorInfo writeToFile(const char* path, const char* encoding = nullptr, char format = 1) const;
  XMLErrorInfo writeToFile(const std::filesystem::path& path, const char* encoding = nullptr,
                           char format = 1) const;

  // --- options and messages -----------------------------------------------------
  static const char* getErrorMessage(XMLErrorInfo error);
  // Returns 0 when set, 1 when the encoding is refused (the flags are set in
  // either case, the encoding stays as it was).
  static char setGlobalOptions(XMLCharEncoding encoding = XMLEncodingUTF8, char guessWideChars = 1,
                               char dropWhiteSpace = 1, char removeCommentsInText = 1);
  static XMLGlobalOptions getGlobalOptions();

  XMLNodeData* data() const noexcept { return d_; }

 private:
  XMLNodeData* d_ = nullptr;
};

// Escapes single texts with the entity table, for callers that place
// already-escaped text into a clear section. The result lives in the tool's
// buffer until the next call.
class ToXMLStringTool {
 public:
  ToXMLStringTool() = default;
  ToXMLStringTool(const ToXMLStringTool&) = delete;
  ToXMLStringTool& operator=(const ToXMLStringTool&) = delete;
  ~ToXMLStringTool() { clear(); }

  // The escaped text; "" (not the buffer) for a null text.
  const char* toXML(const char* text);
  void clear();

  const char* buffer() const { return buffer_; }
  int capacity() const { return capacity_; }

 private:
  char* buffer_ = nullptr;
  int capacity_ = 0;
};

// The leading decimal integer of a text: blanks skipped, optional sign, 0 when
// no digit follows (or for a null text).
long xmlAtol(const char* text);
