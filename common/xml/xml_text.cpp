// Global options, byte-length tables, result texts, the entity table with
// escaping and reference decoding, ToXMLStringTool and xmlAtol.

#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <set>

#include "common/xml/xml_internal.h"

namespace xmlimpl {

// ---------------------------------------------------------------------------
// Owned texts

char* Dup(const char* s, size_t n) {
  char* p = static_cast<char*>(std::malloc(n + 1));
  if (!p) throw std::bad_alloc();
  if (n) std::memcpy(p, s, n);
  p[n] = 0;
  return p;
}

char* Dup(const char* s) { return s ? Dup(s, std::strlen(s)) : nullptr; }

void FreeAttr(Attr& a) {
  if (!a.valueInBlock) std::free(a.value);
  if (!a.nameInBlock) std::free(a.name);
  a.name = nullptr;
  a.value = nullptr;
  a.nameInBlock = a.valueInBlock = false;
}

void SetAttrName(Attr& a, char* name) {
  if (a.value && a.valueInBlock && !a.nameInBlock) {
    a.value = Dup(a.value);  // it lived in the old name's allocation
    a.valueInBlock = false;
  }
  if (!a.nameInBlock) std::free(a.name);
  a.name = name;
  a.nameInBlock = false;
}

void SetAttrValue(Attr& a, char* value) {
  if (!a.valueInBlock) std::free(a.value);
  a.value = value;
  a.valueInBlock = false;
}

Attr MakeAttr(const char* name, const char* value) {
  const size_t n = std::strlen(name);
  const size_t v = value ? std::strlen(value) + 1 : 0;
  char* p = static_cast<char*>(std::malloc(n + 1 + v));
  if (!p) throw std::bad_alloc();
  std::memcpy(p, name, n + 1);
  char* stored = nullptr;
  if (value) {
    stored = p + n + 1;
    std::memcpy(stored, value, v);
  }
  return Attr{p, stored, false, value != nullptr};
}

bool EqualsNoCase(const char* a, const char* b) {
  if (!a || !b) return false;
  for (;; ++a, ++b) {
    const unsigned char x = LowerAscii(static_cast<unsigned char>(*a));
    const unsigned char y = LowerAscii(static_cast<unsigned char>(*b));
    if (x != y) return false;
    if (!x) return true;
  }
}

// ---------------------------------------------------------------------------
// Clear-tag table

const ClearTagRow kClearTags[kClearRows] = {
    {"<![CDATA[", 9, "]]>"},
    {"<!DOCTYPE", 9, ">"},
    {"<!--", 4, "-->"},
    {"<PRE>", 5, "</PRE>"},
};
const char* const kDoctypeSubsetClose = "]>";

const char* InternTag(const char* tag) {
  if (!tag) return nullptr;
  for (const auto& row : kClearTags) {
    if (std::strcmp(tag, row.open) == 0) return row.open;
    if (std::strcmp(tag, row.close) == 0) return row.close;
  }
  if (std::strcmp(tag, kDoctypeSubsetClose) == 0) return kDoctypeSubsetClose;
  // Tags given by callers are kept for the life of the process, so that no
  // node ever points at a caller's text that has gone.
  static std::mutex mutex;
  static std::set<std::string>* pool = new std::set<std::string>();
  std::lock_guard<std::mutex> lock(mutex);
  return pool->insert(std::string(tag)).first->c_str();
}

// ---------------------------------------------------------------------------
// Options and byte-length tables

namespace {

using StepArray = std::array<unsigned char, 256>;

constexpr StepArray MakeStep(XMLCharEncoding e) {
  StepArray t{};
  for (int b = 1; b < 256; ++b) {
    unsigned char len = 1;
    switch (e) {
      case XMLEncodingUTF8:
        if (b >= 0xC2 && b <= 0xDF) len = 2;
        else if (b >= 0xE0 && b <= 0xEF) len = 3;
        else if (b >= 0xF0 && b <= 0xF4) len = 4;
        break;
      case XMLEncodingShiftJIS:
        if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF)) len = 2;
        break;
      case XMLEncodingGB2312:
        if (b >= 0xA1 && b <= 0xF7) len = 2;
        break;
      case XMLEncodingBig5:
      case XMLEncodingGBK:
        if (b >= 0x81 && b <= 0xFE) len = 2;
        break;
      default:
        break;
    }
    t[b] = len;
  }
  return t;
}

constexpr StepArray kStepUtf8 = MakeStep(XMLEncodingUTF8);
constexpr StepArray kStepSingle = MakeStep(XMLEncodingSingleByte);
constexpr StepArray kStepShiftJis = MakeStep(XMLEncodingShiftJIS);
constexpr StepArray kStepGb2312 = MakeStep(XMLEncodingGB2312);
constexpr StepArray kStepBig5 = MakeStep(XMLEncodingBig5);

XMLGlobalOptions gOptions;
const unsigned char* gStep = kStepUtf8.data();

}  // namespace

const XMLGlobalOptions& Options() { return gOptions; }
const unsigned char* StepTable() { return gStep; }

const unsigned char* StepTableFor(XMLCharEncoding e) {
  switch (e) {
    case XMLEncodingUTF8: return kStepUtf8.data();
    case XMLEncodingSingleByte: return kStepSingle.data();
    case XMLEncodingShiftJIS: return kStepShiftJis.data();
    case XMLEncodingGB2312: return kStepGb2312.data();
    case XMLEncodingBig5:
    case XMLEncodingGBK: return kStepBig5.data();
    default: return nullptr;
  }
}

// ---------------------------------------------------------------------------
// UTF-8 and Windows-1252

namespace {
constexpr uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

uint32_t Cp1252ToUnicode(unsigned char b) {
  return (b >= 0x80 && b <= 0x9F) ? kCp1252High[b - 0x80] : b;
}

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

int DecodeUtf8(const unsigned char* s, size_t n, uint32_t* cp) {
  if (n == 0) return 0;
  const unsigned char b = s[0];
  if (b < 0x80) {
    *cp = b;
    return 1;
  }
  int len;
  uint32_t v;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2;
    v = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3;
    v = b & 0x0F;
    if (b == 0xE0) lo = 0xA0;       // no overlong forms
    else if (b == 0xED) hi = 0x9F;  // no surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4;
    v = b & 0x07;
    if (b == 0xF0) lo = 0x90;
    else if (b == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (n < static_cast<size_t>(len)) return 0;
  for (int k = 1; k < len; ++k) {
    const unsigned char c = s[k];
    if (k == 1 ? (c < lo || c > hi) : (c < 0x80 || c > 0xBF)) return 0;
    v = (v << 6) | (c & 0x3F);
  }
  *cp = v;
  return len;
}

// ---------------------------------------------------------------------------
// Entity table

namespace {

struct EntityRow {
  const char* text;
  unsigned char len;
  unsigned char ch;  // the character, as its Latin-1 code point
};

constexpr EntityRow kEntities[] = {
    {"&amp;", 5, 0x26},       {"&lt;", 4, 0x3C},        {"&gt;", 4, 0x3E},
    {"&quot;", 6, 0x22},      {"&apos;", 6, 0x27},      {"&#225;", 6, 0xE1},
    {"&#x000E0;", 9, 0xE0},   {"&#233;", 6, 0xE9},      {"&#x000E8;", 9, 0xE8},
    {"&#237;", 6, 0xED},      {"&#x000EC;", 9, 0xEC},   {"&#243;", 6, 0xF3},
    {"&#x000F2;", 9, 0xF2},   {"&#250;", 6, 0xFA},      {"&#x000F9;", 9, 0xF9},
    {"&#241;", 6, 0xF1},      {"&#209;", 6, 0xD1},      {"&#252;", 6, 0xFC},
    {"&#x000E7;", 9, 0xE7},   {"&#x000C1;", 9, 0xC1},   {"&#x000C0;", 9, 0xC0},
    {"&#x000C8;", 9, 0xC8},   {"&#x000C9;", 9, 0xC9},   {"&#x000CD;", 9, 0xCD},
    {"&#x000CC;", 9, 0xCC},   {"&#x000D3;", 9, 0xD3},   {"&#x000D2;", 9, 0xD2},
    {"&#x000DA;", 9, 0xDA},   {"&#x000D9;", 9, 0xD9},   {"&#x000EF;", 9, 0xEF},
    {"&#170;", 6, 0xAA},      {"&#186;", 6, 0xBA},      {"&#176;", 6, 0xB0},
    {"&#199;", 6, 0xC7},      {"&#33;", 5, 0x21},       {"&#35;", 5, 0x23},
    {"&#37;", 5, 0x25},
};
constexpr int kEntityRows = sizeof(kEntities) / sizeof(kEntities[0]);
static_assert(kEntityRows == 37);

// Reference text of each Latin-1 code point that the table holds (first row wins).
struct RefByCode {
  std::array<const char*, 256> text{};
  std::array<unsigned char, 256> len{};
  // ASCII bytes written unchanged: every one from 01 to 7F outside the table.
  std::array<bool, 256> plain{};
};

constexpr RefByCode MakeRefByCode() {
  RefByCode r{};
  for (int i = kEntityRows - 1; i >= 0; --i) {
    r.text[kEntities[i].ch] = kEntities[i].text;
    r.len[kEntities[i].ch] = kEntities[i].len;
  }
  for (int b = 1; b < 0x80; ++b) r.plain[b] = r.text[b] == nullptr;
  return r;
}
constexpr RefByCode kRefs = MakeRefByCode();

// Output of the escaping: a counter or a raw buffer.
struct CountSink {
  size_t n = 0;
  void Put(const char*, size_t k) { n += k; }
};
struct BufferSink {
  char* p;
  void Put(const char* q, size_t k) {
    std::memcpy(p, q, k);
    p += k;
  }
};

template <class Sink>
void PutDecimalRef(Sink& sink, uint32_t cp) {
  char buf[16];
  char* e = buf + sizeof(buf);
  char* b = e;
  *--b = ';';
  do {
    *--b = static_cast<char>('0' + cp % 10);
    cp /= 10;
  } while (cp);
  *--b = '#';
  *--b = '&';
  sink.Put(b, static_cast<size_t>(e - b));
}

// Texts are UTF-8. The characters of the entity table become its references;
// in UTF-8 mode every other character is written unchanged, in the other
// modes every other non-ASCII character becomes a decimal reference so that
// the file stays true to the declaration written with it. A byte that does
// not begin a valid UTF-8 sequence is read as a Windows-1252 character.
template <class Sink>
void Escape(Sink& sink, const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  const bool rawNonAscii = Options().encoding == XMLEncodingUTF8;
  while (*p) {
    const unsigned char* q = p;
    while (kRefs.plain[*q]) ++q;
    if (q != p) {
      sink.Put(reinterpret_cast<const char*>(p), static_cast<size_t>(q - p));
      p = q;
      if (!*p) break;
    }
    const unsigned char c = *p;
    if (c < 0x80) {
      sink.Put(kRefs.text[c], kRefs.len[c]);
      ++p;
      continue;
    }
    uint32_t cp = 0;
    // A zero byte is never a continuation byte, so this stops at the end.
    int len = DecodeUtf8(p, 4, &cp);
    bool valid = len > 0;
    if (!valid) {
      cp = Cp1252ToUnicode(c);
      len = 1;
    }
    if (cp < 256 && kRefs.text[cp]) {
      sink.Put(kRefs.text[cp], kRefs.len[cp]);
    } else if (valid && rawNonAscii) {
      sink.Put(reinterpret_cast<const char*>(p), static_cast<size_t>(len));
    } else {
      PutDecimalRef(sink, cp);
    }
    p += len;
  }
}

bool XmlAllowsCodePoint(uint32_t cp) {
  return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
         (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

int HexDigit(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

char* WriteEscaped(char* dst, const char* text) {
  if (!text) return dst;
  BufferSink sink{dst};
  Escape(sink, text);
  return sink.p;
}

size_t EscapedLength(const char* text) {
  if (!text) return 0;
  CountSink c;
  Escape(c, text);
  return c.n;
}

XMLErrorInfo DecodeReferences(const char* s, size_t n, std::string& out) {
  out.clear();
  n = ::strnlen(s, n);  // a zero byte ends the text
  if (!std::memchr(s, '&', n)) {
    out.assign(s, n);
    return eXMLErrorNone;
  }
  out.reserve(n);
  const unsigned char* step = StepTable();
  size_t i = 0;
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c != '&') {
      size_t len = step[c] ? step[c] : 1;
      if (len > n - i) len = n - i;
      out.append(s + i, len);
      i += len;
      continue;
    }
    if (n - i > 2 && s[i + 1] == '#') {
      size_t j = i + 2;
      const bool hex = s[j] == 'x' || s[j] == 'X';
      if (hex) ++j;
      const void* semi = std::memchr(s + j, ';', n - j);
      if (!semi) return eXMLErrorUnknownCharacterEntity;
      const size_t end = static_cast<size_t>(static_cast<const char*>(semi) - s);
      uint32_t value = 0;
      for (size_t k = j; k < end; ++k) {
        const unsigned char d = static_cast<unsigned char>(s[k]);
        const int digit = hex ? HexDigit(d) : (d >= '0' && d <= '9' ? d - '0' : -1);
        if (digit < 0) return eXMLErrorUnknownCharacterEntity;
        value = value * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
        if (value > 0x10FFFF) value = 0x110000;  // stays out of range, no overflow
      }
      // Only characters that XML allows (no &#0;, no control characters,
      // no surrogates, nothing above U+10FFFF).
      if (!XmlAllowsCodePoint(value)) return eXMLErrorUnknownCharacterEntity;
      AppendUtf8(out, value);
      i = end + 1;
      continue;
    }
    bool found = false;
    for (const auto& row : kEntities) {
      if (row.len > n - i) continue;
      bool same = true;
      for (size_t k = 0; k < row.len; ++k) {
        if (LowerAscii(static_cast<unsigned char>(s[i + k])) !=
            LowerAscii(static_cast<unsigned char>(row.text[k]))) {
          same = false;
          break;
        }
      }
      if (same) {
        AppendUtf8(out, row.ch);
        i += row.len;
        found = true;
        break;
      }
    }
    if (!found) return eXMLErrorUnknownCharacterEntity;
  }
  return eXMLErrorNone;
}

}  // namespace xmlimpl

using namespace xmlimpl;

// ---------------------------------------------------------------------------
// Options and messages

char XMLNode::setGlobalOptions(XMLCharEncoding encoding, char guessWideChars, char dropWhiteSpace,
                               char removeCommentsInText) {
  gOptions.guessWideChars = guessWideChars != 0;
  gOptions.dropWhiteSpace = dropWhiteSpace != 0;
  gOptions.removeCommentsInText = removeCommentsInText != 0;
  const unsigned char* table = StepTableFor(encoding);
  if (!table) return 1;
  gOptions.encoding = encoding;
  gStep = table;
  return 0;
}

XMLGlobalOptions XMLNode::getGlobalOptions() { return gOptions; }

const char* XMLNode::getErrorMessage(XMLErrorInfo error) {
  switch (error) {
    case eXMLErrorNone: return "No error";
    case eXMLErrorMissingEndTag: return "Warning: Unmatched end tag";
    case eXMLErrorNoXMLTagFound: return "Warning: No XML tag found";
    case eXMLErrorEmpty: return "Error: No XML data";
    case eXMLErrorMissingTagName: return "Error: Missing start tag name";
    case eXMLErrorMissingEndTagName: return "Error: Missing end tag name";
    case eXMLErrorUnmatchedEndTag: return "Error: Unmatched end tag";
    case eXMLErrorUnmatchedEndClearTag: return "Error: Unmatched clear tag end";
    case eXMLErrorUnexpectedToken: return "Error: Unexpected token found";
    case eXMLErrorNoElements: return "Error: No elements found";
    case eXMLErrorFileNotFound: return "Error: File not found";
    case eXMLErrorFirstTagNotFound: return "Error: First Tag not found";
    case eXMLErrorUnknownCharacterEntity: return "Error: Unknown character entity";
    case eXMLErrorCharacterCodeAbove255:
      return "Error: Character code above 255 is forbidden in MultiByte char mode.";
    case eXMLErrorCharConversionError:
      return "Error: unable to convert between WideChar and MultiByte chars";
    case eXMLErrorCannotOpenWriteFile: return "Error: unable to open file for writing";
    case eXMLErrorCannotWriteFile: return "Error: cannot write into file";
    case eXMLErrorBase64DataSizeIsNotMultipleOf4:
      return "Warning: Base64-string length is not a multiple of 4";
    case eXMLErrorBase64DecodeIllegalCharacter:
      return "Error: Base64-string contains an illegal character";
    case eXMLErrorBase64DecodeTruncatedData: return "Warning: Base64-string is truncated";
    case eXMLErrorBase64DecodeBufferTooSmall:
      return "Error: Base64 decode output buffer is too small";
    case eXMLErrorNestingTooDeep: return "Error: Elements nested too deeply";
  }
  return "Unknown";
}

// ---------------------------------------------------------------------------
// ToXMLStringTool

const char* ToXMLStringTool::toXML(const char* text) {
  if (!text) return "";
  const size_t len = EscapedLength(text);
  if (len + 1 > static_cast<size_t>(INT_MAX)) throw std::bad_alloc();
  if (static_cast<size_t>(capacity_) < len + 1) {
    std::free(buffer_);
    buffer_ = static_cast<char*>(std::malloc(len + 1));
    if (!buffer_) {
      capacity_ = 0;
      throw std::bad_alloc();
    }
    capacity_ = static_cast<int>(len + 1);
  }
  BufferSink sink{buffer_};
  Escape(sink, text);
  *sink.p = 0;
  return buffer_;
}

void ToXMLStringTool::clear() {
  std::free(buffer_);
  buffer_ = nullptr;
  capacity_ = 0;
}

// ---------------------------------------------------------------------------

long xmlAtol(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  unsigned long value = 0;
  const unsigned long limit = negative ? static_cast<unsigned long>(LONG_MAX) + 1UL
                                       : static_cast<unsigned long>(LONG_MAX);
  for (; *p >= '0' && *p <= '9'; ++p) {
    const unsigned long digit = static_cast<unsigned long>(*p - '0');
    if (value > (limit - digit) / 10) {
      value = limit;  // saturates instead of overflowing
      break;
    }
    value = value * 10 + digit;
  }
  if (negative) return value == limit ? LONG_MIN : -static_cast<long>(value);
  return static_cast<long>(value);
}
