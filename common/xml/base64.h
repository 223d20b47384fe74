#pragma once
// Base64 (RFC 4648 alphabet A-Z a-z 0-9 + /, pad "=").

#include <cstddef>
#include <string>
#include <string_view>

// Decodes the longest leading run of base64 characters: the walk stops,
// silently, at the first "=", at the end of the text or at any character
// outside A-Z a-z 0-9 + / (a line break or a space included). A final group
// of two or three characters gives one or two bytes, a single character none.
// The result may hold zero bytes.
std::string DecodificarBase64(std::string_view texto);

// Decodes a text that carries base64 among other characters (a data URL,
// CDATA markers, line breaks): every character that is not a letter, a
// digit, "+", "/" or "=" is dropped first, then the rest is decoded as
// DecodificarBase64 does, so the first "=" ends the data.
std::string DecodificarBase64Texto(std::string_view texto);

// Standard base64 of `n` bytes, on one line: a final group of one byte gives
// two characters and "==", of two bytes three characters and "=". No bytes
// give the empty text.
std::string CodificarBase64(const void* bytes, std::size_t n);
inline std::string CodificarBase64(std::string_view bytes) { return CodificarBase64(bytes.data(), bytes.size()); }
