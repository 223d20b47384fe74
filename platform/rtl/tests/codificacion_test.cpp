#include "platform/rtl/codificacion.h"

#include <gtest/gtest.h>

namespace rtl {
namespace {

TEST(Cp1252, ZonaAlta) {
  struct Caso {
    unsigned char byte;
    const char* utf8;
  };
  const Caso casos[] = {
      {0x80, "€"}, {0x82, "‚"}, {0x83, "ƒ"}, {0x84, "„"}, {0x85, "…"}, {0x86, "†"}, {0x87, "‡"},
      {0x88, "ˆ"}, {0x89, "‰"}, {0x8A, "Š"}, {0x8B, "‹"}, {0x8C, "Œ"}, {0x8E, "Ž"}, {0x91, "‘"},
      {0x92, "’"}, {0x93, "“"}, {0x94, "”"}, {0x95, "•"}, {0x96, "–"}, {0x97, "—"}, {0x98, "˜"},
      {0x99, "™"}, {0x9A, "š"}, {0x9B, "›"}, {0x9C, "œ"}, {0x9E, "ž"}, {0x9F, "Ÿ"}, {0xA0, "\u00A0"},
      {0xAA, "ª"}, {0xBA, "º"}, {0xB2, "²"}, {0xC1, "Á"}, {0xD1, "Ñ"}, {0xE1, "á"}, {0xF1, "ñ"},
      {0xFC, "ü"}, {0xFF, "ÿ"}, {0x81, "\u0081"}, {0x8D, "\u008D"}, {0x8F, "\u008F"}, {0x90, "\u0090"},
      {0x9D, "\u009D"},
  };
  for (const Caso& c : casos) {
    std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(Cp1252ToUtf8(byte), c.utf8) << static_cast<int>(c.byte);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), byte) << c.utf8;
  }
}

TEST(Cp1252, IdaYVueltaDeTodosLosBytes) {
  std::string todos;
  for (int b = 0; b < 256; ++b) todos.push_back(static_cast<char>(b));
  std::string utf8 = Cp1252ToUtf8(todos);
  EXPECT_TRUE(IsValidUtf8(utf8));
  EXPECT_EQ(Utf8ToCp1252(utf8), todos);
}

TEST(Cp1252, SinFormaYMalFormados) {
  EXPECT_EQ(Utf8ToCp1252("año 日本 €"), "a\xF1o ?? \x80");
  EXPECT_EQ(Utf8ToCp1252("Ω", '_'), "_");
  EXPECT_EQ(Utf8ToCp1252("\u0080"), "?");  // a C1 control that 1252 does not hold
  // A stray byte is taken as a Windows-1252 byte.
  EXPECT_EQ(Utf8ToCp1252("caf\xE9 ñ"), "caf\xE9 \xF1");
}

TEST(Cp1252, ReferenciasNumericas) {
  // Windows-1252 characters stay bytes; the others become references; the
  // 256 bytes still survive a round trip.
  EXPECT_EQ(Utf8ToCp1252Referencias("€ ŝ año 𝄞 <&>"), "\x80 &#349; a\xF1o &#119070; <&>");
  EXPECT_EQ(Utf8ToCp1252Referencias("\u0080"), "&#128;");
  EXPECT_EQ(Utf8ToCp1252Referencias("caf\xE9"), "caf\xE9");
  std::string todos;
  for (int b = 0; b < 256; ++b) todos.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToCp1252Referencias(Cp1252ToUtf8(todos)), todos);
}

TEST(Utf8, Validez) {
  for (const char* bueno : {"", "abc", "ñandú", "€", "𝄞", "\xEF\xBB\xBF"}) EXPECT_TRUE(IsValidUtf8(bueno)) << bueno;
  for (const char* malo : {"\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80",
                           "\xE1", "ab\xC3", "\x80", "\xFF", "caf\xE9"})
    EXPECT_FALSE(IsValidUtf8(malo)) << malo;
}

TEST(Utf8, Adivinar) {
  EXPECT_EQ(ToUtf8Guess("Cataluña"), "Cataluña");
  EXPECT_EQ(ToUtf8Guess("Catalu\xF1" "a"), "Cataluña");
  EXPECT_EQ(ToUtf8Guess("\x80 5"), "€ 5");
}

TEST(Caja, Espanol) {
  EXPECT_EQ(ToUpper("ñandú pingüino àèìòù ç"), "ÑANDÚ PINGÜINO ÀÈÌÒÙ Ç");
  EXPECT_EQ(ToLower("ÑANDÚ PINGÜINO ÁÉÍÓÚ Ç"), "ñandú pingüino áéíóú ç");
  EXPECT_EQ(ToUpper("šžœÿ"), "ŠŽŒŸ");
  EXPECT_EQ(ToLower("ŠŽŒŸ"), "šžœÿ");
  // Signs that look like letters are not changed.
  EXPECT_EQ(ToUpper("× ÷ ß µ º ª 1,5"), "× ÷ ß µ º ª 1,5");
  EXPECT_EQ(ToLower("× ÷"), "× ÷");
  // Malformed bytes pass through.
  EXPECT_EQ(ToUpper("a\xE9z"), "A\xE9Z");
}

TEST(Caja, Comparacion) {
  EXPECT_TRUE(EqualsIgnoreCase("Capitales.XML", "capitales.xml"));
  EXPECT_TRUE(EqualsIgnoreCase("ÁREA", "área"));
  EXPECT_TRUE(EqualsIgnoreCase("", ""));
  EXPECT_FALSE(EqualsIgnoreCase("area", "área"));
  EXPECT_FALSE(EqualsIgnoreCase("abc", "abd"));
  EXPECT_FALSE(EqualsIgnoreCase("abc", "abcd"));
  EXPECT_FALSE(EqualsIgnoreCase("@", "`"));  // 0x40 and 0x60 are not a letter pair
}

}  // namespace
}  // namespace rtl
