#include "common/xml/base64.h"

#include <array>
#include <cstdint>

namespace {

constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeValues() {
  std::array<int8_t, 256> v{};
  for (auto& x : v) x = -1;
  for (int i = 0; i < 64; ++i) v[static_cast<unsigned char>(kAlfabeto[i])] = static_cast<int8_t>(i);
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

std::string DecodificarBase64Texto(std::string_view texto) {
  std::string limpio;
  limpio.reserve(texto.size());
  for (char ch : texto)
    if (ch == '=' || kValues[static_cast<unsigned char>(ch)] >= 0) limpio.push_back(ch);
  return DecodificarBase64(limpio);
}

std::string CodificarBase64(const void* bytes, std::size_t n) {
  const auto* b = static_cast<const unsigned char*>(bytes);
  std::string out;
  out.reserve((n + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= n; i += 3) {
    const uint32_t g = (uint32_t{b[i]} << 16) | (uint32_t{b[i + 1]} << 8) | b[i + 2];
    for (int s = 18; s >= 0; s -= 6) out.push_back(kAlfabeto[(g >> s) & 0x3F]);
  }
  if (n - i == 1) {
    const uint32_t g = uint32_t{b[i]} << 16;
    out.push_back(kAlfabeto[(g >> 18) & 0x3F]);
    out.push_back(kAlfabeto[(g >> 12) & 0x3F]);
    out += "==";
  } else if (n - i == 2) {
    const uint32_t g = (uint32_t{b[i]} << 16) | (uint32_t{b[i + 1]} << 8);
    out.push_back(kAlfabeto[(g >> 18) & 0x3F]);
    out.push_back(kAlfabeto[(g >> 12) & 0x3F]);
    out.push_back(kAlfabeto[(g >> 6) & 0x3F]);
    out.push_back('=');
  }
  return out;
}
