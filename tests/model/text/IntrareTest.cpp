// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "model/text/Intrare.h"

namespace {

// Fixes how typed text becomes an integer or a real number, how a real is written back as text,
// and the wording of the messages. The two strict readers answer unusable text with an empty
// optional, which stays distinct from a valid 0, whereas Atoi gives a number for whatever it gets.
// Only the locale test touches state outside itself.
TEST(Intrare, IntegerEntries) {
  struct Caz {
    const char* sNume;
    std::string sText;
    std::optional<int> asteptat;
  };
  // Values out of range are clamped to the limits of int. A zero passes unsigned, not as "-0" or
  // "+0". In the last case 30 blanks and the 7 fill the 31 characters read, so the x is never
  // seen.
  const Caz cazuri[] = {
      {"plain", "42", 42},
      {"blanksAndTabsAround", " \t42 \t ", 42},
      {"plusSign", "+7", 7},
      {"negative", "-5", -5},
      {"zero", "0", 0},
      {"doubleZero", "00", 0},
      {"minusZero", "-0", std::nullopt},
      {"plusZero", "+0", std::nullopt},
      {"empty", "", std::nullopt},
      {"onlyBlanks", "   ", std::nullopt},
      {"trailingLetters", "12abc", std::nullopt},
      {"decimal", "1.5", std::nullopt},
      {"innerBlank", "1 2", std::nullopt},
      {"newlineIsNotABlank", "\n5", std::nullopt},
      {"elevenNines", "99999999999", 2147483647},
      {"belowMinimum", "-99999999999999999999999", -2147483647 - 1},
      {"minimum", "-2147483648", -2147483647 - 1},
      {"onlyFirst31CharactersRead", std::string(30, ' ') + "7x", 7},
  };
  for (const Caz& caz : cazuri) EXPECT_EQ(CitesteIntreg(caz.sText), caz.asteptat) << caz.sNume;
}

TEST(Intrare, RealEntries) {
  struct Caz {
    const char* sNume;
    std::string sText;
    std::optional<double> asteptat;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // A result of zero passes as "0.0" but not as ".0" or "1e-999", though ".5" needs no leading
  // digit. Overflow gives a signed infinity, yet the word "inf" is refused.
  const Caz cazuri[] = {
      {"half", "2.5", 2.5},
      {"exponent", "1e3", 1000},
      {"zeroPointZero", "0.0", 0},
      {"negative", "-0.5", -0.5},
      {"blanksAround", "\t 3.25  ", 3.25},
      {"plusSign", "+4", 4},
      {"leadingPoint", ".5", 0.5},
      {"trailingPoint", "7.", 7},
      {"capitalExponentWithSign", "-2.5E-2", -0.025},
      {"pointZeroHasNoLeadingZero", ".0", std::nullopt},
      {"comma", "1,5", std::nullopt},
      {"empty", "", std::nullopt},
      {"onlyPoint", ".", std::nullopt},
      {"bareExponent", "1e", std::nullopt},
      {"infinityWord", "inf", std::nullopt},
      {"nanWord", "nan", std::nullopt},
      {"hex", "0x10", std::nullopt},
      {"overflowIsInfinity", "1e999", inf},
      {"negativeOverflow", "-5e400", -inf},
      {"underflowIsZeroAndRefused", "1e-999", std::nullopt},
  };
  for (const Caz& caz : cazuri) EXPECT_EQ(CitesteReal(caz.sText), caz.asteptat) << caz.sNume;
}

TEST(Intrare, ConversionsIgnoreTheUsersLocale) {
  // A locale with a decimal comma, where one is installed; C otherwise.
  const char* pLocal = std::setlocale(LC_ALL, "ro_RO.UTF-8");
  // Under a decimal comma, a conversion that followed the locale would stop at the point in "2.5"
  // and accept "2,5".
  EXPECT_EQ(CitesteReal("2.5"), 2.5);
  EXPECT_EQ(CitesteReal("2,5"), std::nullopt);
  EXPECT_EQ(TextReal(2.5), "2.5");
  // The locale belongs to the whole process, so it must go back to "C", the one a program starts
  // in, or later tests would inherit it. A null result means nothing was changed.
  if (pLocal) std::setlocale(LC_ALL, "C");
}

TEST(Intrare, AtoiNeverRefuses) {
  struct Caz {
    std::string sText;
    int iAsteptat;
  };
  // Reading stops at the first character that does not fit: "1.9" gives 1, and "- 4" gives 0
  // because a blank follows the sign. Unlike in CitesteIntreg, a leading newline is skipped.
  const Caz cazuri[] = {{"17", 17},   {"  -3x", -3},        {"\n\t+8", 8}, {"", 0},
                        {"abc", 0},   {"1.9", 1},           {"- 4", 0},    {"99999999999", 2147483647},
                        {"-99999999999", -2147483647 - 1}};
  for (const Caz& caz : cazuri) EXPECT_EQ(Atoi(caz.sText), caz.iAsteptat) << '"' << caz.sText << '"';
}

TEST(Intrare, RealTextHasFifteenSignificantDigits) {
  // The results match printf's %.15g: trailing zeros are dropped, 1e20 needs an exponent because
  // 20 is not below 15, and 0.0001 is still written plainly.
  EXPECT_EQ(TextReal(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(TextReal(2.5), "2.5");
  EXPECT_EQ(TextReal(10), "10");
  EXPECT_EQ(TextReal(1e20), "1e+20");
  EXPECT_EQ(TextReal(-0.0001), "-0.0001");
}

TEST(Intrare, Messages) {
  EXPECT_EQ(MesajInterval(1, 16), "Please enter an integer between 1 and 16.");
  EXPECT_EQ(MesajMaximCaractere(32), "Please enter no more than 32 characters.");
  EXPECT_STREQ(g_sMesajIntreg, "Please enter an integer.");
  EXPECT_STREQ(g_sMesajReal, "Please enter a number.");
}

}  // namespace
