#include <gtest/gtest.h>

#include <string>

#include "common/xml/base64.h"

namespace {

struct Base64Case {
  std::string text;
  std::string bytes;
};

class Base64 : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64, Decodes) { EXPECT_EQ(DecodificarBase64(GetParam().text), GetParam().bytes); }

INSTANTIATE_TEST_SUITE_P(
    Rfc4648, Base64,
    ::testing::Values(Base64Case{"", ""}, Base64Case{"Zg==", "f"}, Base64Case{"Zm8=", "fo"},
                      Base64Case{"Zm9v", "foo"}, Base64Case{"Zm9vYg==", "foob"}, Base64Case{"Zm9vYmE=", "fooba"},
                      Base64Case{"Zm9vYmFy", "foobar"},
                      // Without padding the last group decodes as far as it reaches.
                      Base64Case{"Zg", "f"}, Base64Case{"Zm9vYmE", "fooba"},
                      Base64Case{"TWFu", "Man"}, Base64Case{"TWE=", "Ma"}, Base64Case{"TQ==", "M"},
                      // A line break, a space or any foreign character ends the data.
                      Base64Case{"TWFu\nTWFu", "Man"}, Base64Case{"TWFu TWFu", "Man"},
                      Base64Case{"TWFuT", "Man"}, Base64Case{"=TWFu", ""}, Base64Case{" TWFu", ""},
                      Base64Case{"TW-Fu", "M"}, Base64Case{"TWE=TWFu", "Ma"},
                      Base64Case{"AAAA", std::string(3, '\0')},
                      Base64Case{"+/+/", "\xFB\xFF\xBF"},
                      Base64Case{"iVBORw0KGgo=", "\x89PNG\r\n\x1A\n"}));

TEST(Base64, TextWithZeroBytesUsesItsOwnLength) {
  const std::string text("TWFu\0TWFu", 9);
  EXPECT_EQ(DecodificarBase64(text), "Man");
}

}  // namespace

namespace {

// RFC 4648, section 10: both ways.
struct Vector {
  std::string bytes;
  std::string text;
};

class Base64Vectors : public ::testing::TestWithParam<Vector> {};

TEST_P(Base64Vectors, EncodesAndDecodesBack) {
  EXPECT_EQ(CodificarBase64(GetParam().bytes), GetParam().text);
  EXPECT_EQ(DecodificarBase64Texto(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64Vectors,
                         ::testing::Values(Vector{"", ""}, Vector{"f", "Zg=="}, Vector{"fo", "Zm8="},
                                           Vector{"foo", "Zm9v"}, Vector{"foob", "Zm9vYg=="},
                                           Vector{"fooba", "Zm9vYmE="}, Vector{"foobar", "Zm9vYmFy"},
                                           Vector{"\xFB\xFF\xBF", "+/+/"},
                                           Vector{std::string(3, '\0'), "AAAA"}));

TEST(Base64Coder, EveryLengthAndByteValueRoundTrips) {
  // Lengths 0 to 5 cover groups of 0, 1 and 2 bytes left over; the bytes
  // include zero and every high value.
  for (std::size_t n = 0; n <= 5; ++n) {
    for (int start : {0, 1, 127, 250}) {
      std::string bytes;
      for (std::size_t i = 0; i < n; ++i) bytes.push_back(static_cast<char>((start + 37 * i) % 256));
      const std::string text = CodificarBase64(bytes);
      EXPECT_EQ(text.size(), (n + 2) / 3 * 4) << n;
      EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
      EXPECT_EQ(DecodificarBase64Texto(text), bytes) << n << " " << start;
      EXPECT_EQ(DecodificarBase64(text), bytes) << n << " " << start;
    }
  }
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(DecodificarBase64Texto(CodificarBase64(all)), all);
  EXPECT_EQ(CodificarBase64(nullptr, 0), "");
}

TEST(Base64Coder, LinesBrokenEvery76CharactersDecodeAsOneLine) {
  std::string bytes;
  for (int i = 0; i < 400; ++i) bytes.push_back(static_cast<char>(i * 7 % 256));
  const std::string line = CodificarBase64(bytes);
  std::string broken;
  for (std::size_t i = 0; i < line.size(); i += 76) broken += line.substr(i, 76) + "\r\n";
  ASSERT_GT(broken.size(), line.size() + 8);
  EXPECT_EQ(DecodificarBase64Texto(broken), bytes);
  // The plain decoder stops at the first line break.
  EXPECT_EQ(DecodificarBase64(broken).size(), 57u);
}

struct Filtered {
  std::string text;
  std::string bytes;
};

class Base64Filter : public ::testing::TestWithParam<Filtered> {};

TEST_P(Base64Filter, DropsForeignCharactersAndStopsAtThePad) {
  EXPECT_EQ(DecodificarBase64Texto(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Base64Filter,
    ::testing::Values(Filtered{"Zm9vYmFy]]>", "foobar"}, Filtered{" Zm9v\tYmFy ", "foobar"},
                      Filtered{"Zm9v-YmFy", "foobar"}, Filtered{"Zm\xC3\xA1" "9v", "foo"},
                      // The first "=" ends the data; a lone last character gives nothing.
                      Filtered{"Zm8=Zm9v", "fo"}, Filtered{"Zm9vY", "foo"}, Filtered{"=Zm9v", ""},
                      Filtered{"", ""}, Filtered{"]]>", ""}));

}  // namespace
