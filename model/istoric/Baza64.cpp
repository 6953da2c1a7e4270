// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/istoric/Baza64.h"

#include <algorithm>
#include <cstdint>

namespace {

// Packs three bytes into a 24-bit group written as four six-bit characters, and unpacks them the
// same way back; a character's position in this table is its value in both directions.
constexpr char g_sBaza64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string InBaza64(std::string_view sOcteti) {
  std::string s;
  // Rounded up to whole groups: 4 bytes take (4 + 2) / 3 * 4 = 8 characters.
  s.reserve((sOcteti.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < sOcteti.size(); i += 3) {
    // Through unsigned char, or a byte above 0x7F could be sign-extended and set bits outside its
    // place.
    std::uint32_t n = static_cast<unsigned char>(sOcteti[i]) << 16;
    if (i + 1 < sOcteti.size()) n |= static_cast<unsigned char>(sOcteti[i + 1]) << 8;
    if (i + 2 < sOcteti.size()) n |= static_cast<unsigned char>(sOcteti[i + 2]);
    s += g_sBaza64[(n >> 18) & 63];
    s += g_sBaza64[(n >> 12) & 63];
    // A lone "M" (0x4D) gives the values 19 and 16, then two paddings: "TQ==".
    s += i + 1 < sOcteti.size() ? g_sBaza64[(n >> 6) & 63] : '=';
    s += i + 2 < sOcteti.size() ? g_sBaza64[n & 63] : '=';
  }
  return s;
}

std::optional<std::string> DinBaza64(std::string_view s) {
  if (s.size() % 4 != 0) return std::nullopt;
  std::string sOcteti;
  sOcteti.reserve(s.size() / 4 * 3);
  for (std::size_t i = 0; i < s.size(); i += 4) {
    std::uint32_t n = 0;
    int iUmplutura = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = s[i + k];
      // Shifted before the padding test, so a padded place counts as six zero bits.
      n <<= 6;
      // Padding only at the very end, and only in the last two places.
      if (c == '=' && i + 4 == s.size() && k >= 2 && (k == 3 || s[i + 3] == '=')) {
        ++iUmplutura;
        continue;
      }
      const char* p = std::find(g_sBaza64, g_sBaza64 + 64, c);
      if (c == '\0' || p == g_sBaza64 + 64 || iUmplutura) return std::nullopt;
      n |= static_cast<std::uint32_t>(p - g_sBaza64);
    }
    sOcteti += static_cast<char>((n >> 16) & 0xFF);
    // Each padding drops one byte: "TQ==" makes n 0x4D0000 and keeps just 0x4D.
    if (iUmplutura < 2) sOcteti += static_cast<char>((n >> 8) & 0xFF);
    if (iUmplutura < 1) sOcteti += static_cast<char>(n & 0xFF);
  }
  return sOcteti;
}
