#pragma once
// The character-reference decoder of utf8vorda: numeric character references
// ("&#233;", "&#xE9;") turned into UTF-8 bytes, except inside the
// <DatosPersonalizados> blocks, which are copied as written. It works on bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace utf8vorda {

// The UTF-8 bytes of a code point; empty above U+10FFFF.
std::string codepointToUTF8(uint32_t codigo);

// The code point a reference's group names ("x" and hexadecimal digits, or
// decimal digits and whatever follows them); nothing when it does not fit in
// 32 bits, or when a group without "x" has no leading decimal digit.
std::optional<uint32_t> NumeroDeReferencia(std::string_view grupo);

// Every "&#(x?[0-9A-Fa-f]+);" replaced by the bytes of its code point. A
// reference above U+10FFFF (or beyond 32 bits) is removed; one that would
// break the file stays as written: a code point XML does not allow (0, the
// control characters but tab, CR and LF, the surrogates, U+FFFE and U+FFFF),
// a markup character ("<", "&", ">", '"', "'"), and a group without "x" that
// starts with a letter.
std::string decodeNCR(std::string_view texto);

// The whole file: decoded outside the <DatosPersonalizados …</DatosPersonalizados>
// blocks, copied inside them.
std::string Decodificar(std::string_view fichero);

// The program: utf8vorda <entrada> <salida>; returns the exit code.
int Principal(int argc, const char* const* argv);

}  // namespace utf8vorda
