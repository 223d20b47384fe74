#pragma once
// Text inside the program is UTF-8; files written as 8-bit Windows text are
// converted at the boundary.

#include <string>
#include <string_view>

namespace rtl {

std::string Cp1252ToUtf8(std::string_view text);
// Characters with no Windows-1252 form become `replacement`; malformed UTF-8
// bytes are taken as Windows-1252 bytes.
std::string Utf8ToCp1252(std::string_view text, char replacement = '?');
// As Utf8ToCp1252, but a character with no Windows-1252 form is written as a
// decimal numeric character reference, as HTML reads it ("ŝ" -> "&#349;").
std::string Utf8ToCp1252Referencias(std::string_view text);
bool IsValidUtf8(std::string_view text);
// UTF-8 when valid, else taken as Windows-1252 and converted.
std::string ToUtf8Guess(std::string_view text);

// Case handling of UTF-8 texts for the Spanish letters: ASCII, the accented
// Latin-1 letters (á/Á, ñ/Ñ, ü/Ü ...) and the Windows-1252 letters š ž œ ÿ.
// Other characters and malformed bytes are kept as they are.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace rtl
