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
