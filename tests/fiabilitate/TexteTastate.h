// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <climits>
#include <limits>
#include <optional>
#include <string>

// What users type into the dialogs' edits, each text with what the program
// must make of it by the entry rules (model/text/Intrare.h), written out here by
// hand: numbers in and out of range, words, nothing, letters of the language
// and beyond it. A value is what must be stored; none, a refusal.

struct CTextIntreg {
  const char* m_sText;
  std::optional<int> m_iValoare;  // the integer rule (value dialogs, list values, the array's dimension)
  int m_iAtoi;                    // the array's components, which take what atoi makes of any text
};

inline constexpr CTextIntreg g_texteIntregi[] = {
    {"0", 0, 0},
    {"1", 1, 1},
    {"-1", -1, -1},
    {"7", 7, 7},
    {"42", 42, 42},
    {"-300", -300, -300},
    {"32767", 32767, 32767},
    {"-32768", -32768, -32768},
    {"32768", 32768, 32768},
    {"2147483647", INT_MAX, INT_MAX},
    {"-2147483648", INT_MIN, INT_MIN},
    {"2147483648", INT_MAX, INT_MAX},  // beyond the range: the nearest limit
    {"99999999999", INT_MAX, INT_MAX},
    {"", std::nullopt, 0},
    {"abc", std::nullopt, 0},
    {"12abc", std::nullopt, 12},
    {" 5", 5, 5},
    {"3.5", std::nullopt, 3},
    {"+8", 8, 8},
    {"0x10", std::nullopt, 0},
    {"--2", std::nullopt, 0},
};

struct CTextReal {
  const char* m_sText;
  std::optional<double> m_dValoare;
};

inline constexpr CTextReal g_texteReale[] = {
    {"0", 0.0},
    {"1.5", 1.5},
    {"-2.25", -2.25},
    {"3e10", 3e10},
    {"-1e-300", -1e-300},
    {"1e400", std::numeric_limits<double>::infinity()},  // too large: infinity
    {"nan", std::nullopt},
    {"inf", std::nullopt},
    {"-0", std::nullopt},  // a zero counts only when it starts with "0"
    {"12,5", std::nullopt},
    {"abc", std::nullopt},
    {"", std::nullopt},
    {"7", 7.0},
    {"1.7976931348623157e308", std::numeric_limits<double>::max()},
    {"4.9e-324", std::numeric_limits<double>::denorm_min()},
    {".5", 0.5},
};

struct CTextSir {
  const char* m_sText;               // UTF-8
  std::optional<std::string> m_sir;  // the bytes stored (Windows-1250)
  const char* m_sRefuzat = nullptr;  // for a refusal, the character that has no byte (UTF-8); none: too long
};

inline const CTextSir g_texteSiruri[] = {
    {"", std::string()},
    {"a", std::string("a")},
    {"salut", std::string("salut")},
    {"Tarvonix", std::string("Tarvonix")},
    {"ăîșțâ ĂÎȘȚÂ", std::string("\xE3\xEE\xBA\xFE\xE2 \xC3\xCE\xAA\xDE\xC2")},
    {"0123456789012345678901234567890", std::string("0123456789012345678901234567890")},
    {"01234567890123456789012345678901", std::string("01234567890123456789012345678901")},
    // The edit holds 32 characters: the rest of the typing goes nowhere.
    {"012345678901234567890123456789012345", std::string("01234567890123456789012345678901")},
    {"€ ß", std::string("\x80 \xDF")},
    {"日本", std::nullopt, "日"},
    {"😀", std::nullopt, "😀"},
    // A line edit takes no tab.
    {"tab\there", std::string("tabhere")},
    {"x y z", std::string("x y z")},
};
