#pragma once
// Base64 decoding (RFC 4648 alphabet). The system has no encoder.

#include <string>
#include <string_view>

// Decodes the longest leading run of base64 characters: the walk stops,
// silently, at the first "=", at the end of the text or at any character
// outside A-Z a-z 0-9 + / (a line break or a space included). A final group
// of two or three characters gives one or two bytes, a single character none.
// The result may hold zero bytes.
std::string DecodificarBase64(std::string_view texto);
