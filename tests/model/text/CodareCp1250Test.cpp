// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "model/text/CodareCp1250.h"

namespace {

// Checks the conversions between the one-byte encoding Windows-1250 and UTF-16 or UTF-8, together
// with the test for control characters and the shortening of long quotes. Loops over the 256 byte
// values prove the round trips, while small tables fix chosen characters and refusals. A
// conversion to bytes that fails gives an empty optional and, when handed a pointer, tells which
// character stopped it. The tests share no state and can run in any order.
TEST(CodareCp1250, EveryByteReadsAsACharacterThatWritesBackToIt) {
  // Unassigned bytes take part too, so two bytes may not read as the same character: only one of
  // them could be written back.
  for (int i = 0; i < 256; ++i) {
    const std::string sOctet(1, static_cast<char>(i));
    const std::u16string sText = DinCp1250(sOctet);
    ASSERT_EQ(sText.size(), 1u) << "byte " << i;
    EXPECT_EQ(InCp1250(sText), sOctet) << "byte " << i;
  }
}

TEST(CodareCp1250, RomanianLettersTakeOneByteEach) {
  struct Caz {
    std::u16string sText;
    std::string sOcteti;
  };
  const Caz cazuri[] = {
      {u"ăâîșț", "\xE3\xE2\xEE\xBA\xFE"},
      {u"ĂÂÎȘȚ", "\xC3\xC2\xCE\xAA\xDE"},
      {u"şţŞŢ", "\xBA\xFE\xAA\xDE"},  // the cedilla forms share the bytes
      {u"Ana are 5 mere!", "Ana are 5 mere!"},
      {u"€„”", "\x80\x84\x94"},
      {u"", ""},
  };
  for (const Caz& caz : cazuri) {
    EXPECT_EQ(InCp1250(caz.sText), caz.sOcteti);
  }
  // Not the inverse for the cedilla forms: ş is written as 0xBA, which reads back as ș.
  EXPECT_EQ(DinCp1250("\xBA\xFE\xAA\xDE"), u"șțȘȚ") << "read back as the letters Romanian uses";
}

TEST(CodareCp1250, ACharacterWithoutAByteIsRefusedWithItsPlace) {
  struct Caz {
    std::u16string sText;
    std::size_t iPozitie;
  };
  // Places count UTF-16 units from zero, and a surrogate pair is reported at its first half.
  const Caz cazuri[] = {
      {u"abc\u4E2D", 3},            // CJK
      {u"x\U0001F600y", 1},         // beyond 16 bits: a surrogate pair
      {u"\u0436", 0},               // Cyrillic
      {u"ab\u00F1", 2},             // ñ is not in this encoding
      {u"a\u0306", 1},              // a combining mark alone
  };
  for (const Caz& caz : cazuri) {
    // 99 is no expected place, so a refusal that leaves the variable untouched fails, even where 0
    // is expected.
    std::size_t iPozitie = 99;
    EXPECT_EQ(InCp1250(caz.sText, &iPozitie), std::nullopt);
    EXPECT_EQ(iPozitie, caz.iPozitie);
  }
}

TEST(CodareCp1250, Utf8TextBothWays) {
  EXPECT_EQ(InCp1250DinUtf8("ăâîșț ok"), std::string("\xE3\xE2\xEE\xBA\xFE ok"));
  EXPECT_EQ(Utf8DinCp1250("\xE3\xE2\xEE\xBA\xFE ok"), "ăâîșț ok");
  for (int i = 0; i < 256; ++i) {
    const std::string sOctet(1, static_cast<char>(i));
    EXPECT_EQ(InCp1250DinUtf8(Utf8DinCp1250(sOctet)), sOctet) << "byte " << i;
  }

  struct Caz {
    const char* sNume;
    std::string sUtf8;
    std::string sCaracter;
  };
  // A well-formed character without a byte is reported whole; from malformed input only the first
  // offending byte is, so "\xED\xA0\x80" gives "\xED".
  const Caz refuzate[] = {
      {"noByte", "a\u4E2Db", "\u4E2D"},
      {"beyond16Bits", "\U0001F600", "\U0001F600"},
      {"loneContinuation", "a\x80", "\x80"},
      {"truncated", "\xC4", "\xC4"},
      {"overlong", "\xC0\xAF", "\xC0"},
      {"surrogate", "\xED\xA0\x80", "\xED"},
  };
  for (const Caz& caz : refuzate) {
    std::string sCaracter;
    EXPECT_EQ(InCp1250DinUtf8(caz.sUtf8, &sCaracter), std::nullopt) << caz.sNume;
    EXPECT_EQ(sCaracter, caz.sCaracter) << caz.sNume;
  }
}

TEST(CodareCp1250, ControlCharactersAreTheC0AndC1CodesAndTheUnassignedBytes) {
  struct Caz {
    const char* sNume;
    unsigned char c;
    bool bControl;
  };
  const Caz cazuri[] = {
      {"nul", 0x00, true},
      {"tab", 0x09, true},
      {"unit separator", 0x1F, true},
      {"space", 0x20, false},
      {"tilde", 0x7E, false},
      {"delete", 0x7F, true},
      {"euro sign", 0x80, false},
      {"unassigned 0x81", 0x81, true},
      {"unassigned 0x83", 0x83, true},
      {"unassigned 0x88", 0x88, true},
      {"unassigned 0x90", 0x90, true},
      {"unassigned 0x98", 0x98, true},
      {"trade mark", 0x99, false},
      {"no-break space", 0xA0, false},
      {"soft hyphen", 0xAD, false},
      {"s with comma below", 0xBA, false},
      {"dot above", 0xFF, false},
  };
  for (const Caz& caz : cazuri) EXPECT_EQ(EsteCaracterDeControl(caz.c), caz.bControl) << caz.sNume;

  // The table above only samples the bytes; the total of 38 also catches a wrong answer for one it
  // leaves out.
  int iControl = 0;
  for (int i = 0; i < 256; ++i) iControl += EsteCaracterDeControl(static_cast<unsigned char>(i));
  EXPECT_EQ(iControl, 32 + 1 + 5) << "C0, delete and the five unassigned bytes, nothing else";
}

TEST(CodareCp1250, AQuoteKeepsItsFirstCharactersWhole) {
  EXPECT_EQ(InceputCitat("scurt"), "scurt");
  EXPECT_EQ(InceputCitat(std::string(40, 'a')), std::string(40, 'a'));
  // The limit is 40 characters unless given, and the ellipsis comes on top of it; a text of
  // exactly 40 gets none.
  EXPECT_EQ(InceputCitat(std::string(10u << 20, 'a')), std::string(40, 'a') + "…");
  // A letter of two bytes is never cut in half.
  EXPECT_EQ(InceputCitat("ăăăă", 3), "ăăă…");
  // Bytes that are not valid UTF-8 count as one character each.
  EXPECT_EQ(InceputCitat("\xFF\xFF\xFF", 2), "\xFF\xFF…");
}

}  // namespace
