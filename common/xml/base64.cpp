#include "common/xml/base64.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::array<int8_t, 256> MakeValues() {
  std::array<int8_t, 256> v{};
  for (auto& x : v) x = -1;
  const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int i = 0; i < 64; ++i) v[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
  return v;
}
constexpr std::array<int8_t, 256> kValues = MakeValues();

}  // namespace

std::string DecodificarBase64(std::string_view texto) {
  std::string out;
  out.reserve(texto.size() / 4 * 3 + 2);
  uint32_t group = 0;
  int k = 0;
  for (char ch : texto) {
    const int v = kValues[static_cast<unsigned char>(ch)];
    if (v < 0) break;  // "=" and every foreign character end the data
    group = (group << 6) | static_cast<uint32_t>(v);
    if (++k == 4) {
      out.push_back(static_cast<char>((group >> 16) & 0xFF));
      out.push_back(static_cast<char>((group >> 8) & 0xFF));
      out.push_back(static_cast<char>(group & 0xFF));
      group = 0;
      k = 0;
    }
  }
  // An incomplete group gives the bytes its characters fully determine.
  if (k == 2) {
    out.push_back(static_cast<char>((group >> 4) & 0xFF));
  } else if (k == 3) {
    out.push_back(static_cast<char>((group >> 10) & 0xFF));
    out.push_back(static_cast<char>((group >> 2) & 0xFF));
  }
  return out;
}
