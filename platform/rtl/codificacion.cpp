#include "platform/rtl/codificacion.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace rtl {

namespace {

// Code points of the bytes 0x80..0x9F. The five bytes Windows leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same
// number, so that any byte sequence survives a round trip.
constexpr std::array<char32_t, 32> kAlto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t DeByte(unsigned char b) { return b >= 0x80 && b < 0xA0 ? kAlto[b - 0x80] : b; }

// The Windows-1252 byte of a code point, or -1 when it has none.
int AByte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (size_t i = 0; i < kAlto.size(); ++i)
    if (kAlto[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

void Codificar(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Decodes one well-formed UTF-8 character at `i` (no overlong forms, no
// surrogates, nothing above U+10FFFF). Returns its length, 0 when malformed.
size_t Decodificar(std::string_view t, size_t i, char32_t& c) {
  auto b0 = static_cast<unsigned char>(t[i]);
  if (b0 < 0x80) {
    c = b0;
    return 1;
  }
  size_t n;
  char32_t minimo;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2, c = b0 & 0x1F, minimo = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3, c = b0 & 0x0F, minimo = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4, c = b0 & 0x07, minimo = 0x10000;
  } else {
    return 0;
  }
  if (i + n > t.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    auto b = static_cast<unsigned char>(t[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return n;
}

char32_t Mayuscula(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  switch (c) {
    case 0xFF: return 0x178;
    case 0x161: return 0x160;
    case 0x17E: return 0x17D;
    case 0x153: return 0x152;
    default: return c;
  }
}

char32_t Minuscula(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  switch (c) {
    case 0x178: return 0xFF;
    case 0x160: return 0x161;
    case 0x17D: return 0x17E;
    case 0x152: return 0x153;
    default: return c;
  }
}

template <typename F>
std::string CambiarCaja(std::string_view t, F f) {
  std::string out;
  out.reserve(t.size());
  for (size_t i = 0; i < t.size();) {
    char32_t c;
    size_t n = Decodificar(t, i, c);
    if (n == 0) {
      out.push_back(t[i++]);  // malformed byte: kept as it is
      continue;
    }
    Codificar(out, f(c));
    i += n;
  }
  return out;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char ch : text) Codificar(out, DeByte(static_cast<unsigned char>(ch)));
  return out;
}

namespace {

// `sinForma(out, c)` writes a character that has no Windows-1252 byte.
template <typename F>
std::string ACp1252(std::string_view text, F sinForma) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t c;
    size_t n = Decodificar(text, i, c);
    if (n == 0) {
      out.push_back(text[i++]);
      continue;
    }
    int b = AByte(c);
    if (b < 0)
      sinForma(out, c);
    else
      out.push_back(static_cast<char>(b));
    i += n;
  }
  return out;
}

}  // namespace

std::string Utf8ToCp1252(std::string_view text, char replacement) {
  return ACp1252(text, [replacement](std::string& out, char32_t) { out.push_back(replacement); });
}

std::string Utf8ToCp1252Referencias(std::string_view text) {
  return ACp1252(text, [](std::string& out, char32_t c) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<unsigned long>(c));
    out += "&#";
    out.append(buf, r.ptr);
    out += ';';
  });
}

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    char32_t c;
    size_t n = Decodificar(text, i, c);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string ToUtf8Guess(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  return Cp1252ToUtf8(text);
}

std::string ToUpper(std::string_view text) { return CambiarCaja(text, Mayuscula); }
std::string ToLower(std::string_view text) { return CambiarCaja(text, Minuscula); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Both cases of every letter handled have the same UTF-8 length.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (x >= 0x80 || y >= 0x80) return ToLower(a) == ToLower(b);
    if (x != y && Minuscula(x) != Minuscula(y)) return false;
  }
  return true;
}

}  // namespace rtl
