// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text/CodareCp1250.h"

#include <utility>

namespace {

// The characters of bytes 0x80 to 0xFF. The five bytes the encoding leaves
// unassigned read as the control characters of the same number, so that they
// survive a round trip.
constexpr char16_t g_caractereSus[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x0218, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x0219, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x021A, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x021B, 0x02D9,
};

// Gives the byte of one UTF-16 unit, or nothing. ASCII maps to itself. The cedilla letters are
// matched before the table because the table holds only their comma forms. The rest are found by a
// linear search whose index plus 0x80 is the byte: U+0103 sits at index 0x63 and gives 0xE3, while
// U+00AA has no entry and gives nothing.
std::optional<unsigned char> Octet(char16_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  switch (c) {
    case 0x015E: return 0xAA;  // Ş
    case 0x015F: return 0xBA;  // ş
    case 0x0162: return 0xDE;  // Ţ
    case 0x0163: return 0xFE;  // ţ
    default: break;
  }
  for (int i = 0; i < 128; ++i) {
    if (g_caractereSus[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> InCp1250(std::u16string_view sText, std::size_t* pPozitie) {
  std::string sOcteti;
  sOcteti.reserve(sText.size());
  for (std::size_t i = 0; i < sText.size(); ++i) {
    // A character beyond 16 bits comes as two surrogates; neither has a byte.
    const std::optional<unsigned char> octet = Octet(sText[i]);
    if (!octet) {
      // The index counts UTF-16 units and is written only on failure.
      if (pPozitie) *pPozitie = i;
      return std::nullopt;
    }
    sOcteti.push_back(static_cast<char>(*octet));
  }
  return sOcteti;
}

std::u16string DinCp1250(std::string_view sOcteti) {
  std::u16string sText;
  sText.reserve(sOcteti.size());
  for (const char c : sOcteti) {
    // Plain char may be signed; without the cast a byte such as 0xE3 could be negative, pass the
    // ASCII test and miss the table.
    const auto octet = static_cast<unsigned char>(c);
    sText.push_back(octet < 0x80 ? char16_t(octet) : g_caractereSus[octet - 0x80]);
  }
  return sText;
}

namespace {

// Appends c in the shortest UTF-8 form without checking it, so a caller must pass a code point up
// to 0x10FFFF that is not a surrogate.
void AdaugaUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    s.push_back(static_cast<char>(0xC0 | (c >> 6)));
    s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    s.push_back(static_cast<char>(0xE0 | (c >> 12)));
    s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    s.push_back(static_cast<char>(0xF0 | (c >> 18)));
    s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

std::pair<char32_t, std::size_t> CaracterUtf8(std::string_view s, std::size_t i) {
  const auto o = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = o(i);
  // The top bits of the lead byte give the length: 110 means two bytes, 1110 three and 11110 four.
  // A continuation byte or any other lead gives 0.
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  // The end is checked before any continuation byte is read.
  if (n == 0 || i + n > s.size()) return {0, 0};
  // The mask keeps the payload bits of the lead byte. For C8 99, n is 2, the mask 0x1F leaves 8,
  // and the next byte adds 0x19: 8 * 64 + 25 = 537, which is U+0219.
  char32_t cod = n == 1 ? c : c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    if ((o(i + k) & 0xC0) != 0x80) return {0, 0};
    cod = (cod << 6) | (o(i + k) & 0x3F);
  }
  // The smallest code point allowed for each length, indexed by n. C0 80 decodes to 0, below 0x80,
  // and is refused as overlong.
  static constexpr char32_t s_minim[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cod < s_minim[n] || cod > 0x10FFFF || (cod >= 0xD800 && cod <= 0xDFFF)) return {0, 0};
  return {cod, n};
}

std::optional<std::string> InCp1250DinUtf8(std::string_view sUtf8, std::string* pCaracter) {
  std::string sOcteti;
  for (std::size_t i = 0; i < sUtf8.size();) {
    const auto [cod, n] = CaracterUtf8(sUtf8, i);
    // The limit is tested before the narrowing cast, which would turn U+10041 into "A". Testing n
    // rather than cod lets a NUL character count as valid.
    const std::optional<unsigned char> octet = n && cod <= 0xFFFF ? Octet(static_cast<char16_t>(cod)) : std::nullopt;
    if (!octet) {
      if (pCaracter) *pCaracter = std::string(sUtf8.substr(i, n ? n : 1));
      return std::nullopt;
    }
    sOcteti.push_back(static_cast<char>(*octet));
    i += n;
  }
  return sOcteti;
}

std::string Utf8DinCp1250(std::string_view sOcteti) {
  std::string s;
  // The table holds no surrogates, so each 16-bit unit is a whole code point.
  for (const char16_t c : DinCp1250(sOcteti)) AdaugaUtf8(s, c);
  return s;
}

bool EsteCaracterDeControl(unsigned char cOctet) {
  const char16_t c = cOctet < 0x80 ? char16_t(cOctet) : g_caractereSus[cOctet - 0x80];
  // The decoded character is tested, not the byte: 0x80 reads as the euro sign and is no control,
  // while 0x81 is one.
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

bool EsteUtf8(std::string_view sText) {
  for (std::size_t i = 0; i < sText.size();) {
    // ASCII needs no decoding, and is most of any text.
    if (static_cast<unsigned char>(sText[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t n = CaracterUtf8(sText, i).second;
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::optional<std::string> Utf8DinUtf16(std::string_view sOcteti, bool bMareIntai) {
  if (sOcteti.size() % 2 != 0) return std::nullopt;
  const auto Unitate = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(sOcteti[i]);
    const auto b = static_cast<unsigned char>(sOcteti[i + 1]);
    return static_cast<char32_t>(bMareIntai ? (a << 8) | b : (b << 8) | a);
  };
  std::string s;
  s.reserve(sOcteti.size() / 2);
  for (std::size_t i = 0; i < sOcteti.size(); i += 2) {
    char32_t c = Unitate(i);
    // A low surrogate met here has no high one before it, since a valid pair is consumed whole
    // below.
    if (c >= 0xDC00 && c <= 0xDFFF) return std::nullopt;
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 2 >= sOcteti.size()) return std::nullopt;
      const char32_t d = Unitate(i + 2);
      if (d < 0xDC00 || d > 0xDFFF) return std::nullopt;
      // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00);
      i += 2;
    }
    AdaugaUtf8(s, c);
  }
  return s;
}

std::string InceputCitat(std::string_view sUtf8, std::size_t iMaxim) {
  std::size_t i = 0;
  for (std::size_t iCaractere = 0; i < sUtf8.size() && iCaractere < iMaxim; ++iCaractere) {
    const std::size_t n = CaracterUtf8(sUtf8, i).second;
    // Stepping one byte over a malformed one keeps the loop advancing, and the cut never falls
    // inside a well-formed sequence.
    i += n ? n : 1;
  }
  return i < sUtf8.size() ? std::string(sUtf8.substr(0, i)) + "\xE2\x80\xA6"  // …
           : std::string(sUtf8);
}
