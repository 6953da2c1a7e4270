// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The rules by which typed text becomes a value: the dialogs' data exchange
// and the command-line companion both use them, so a value is accepted or
// refused the same way everywhere. Each rule takes the text as typed and
// gives the value, or nothing when the entry is refused; the refusal's
// message comes from the Mesaj... function beside it. The conversions do not
// depend on the user's locale: the decimal point is always ".".

// A signed 32-bit integer: blanks and tabs around it, an optional sign, decimal
// digits; beyond the range it becomes the nearest limit. A result of 0 counts
// only when the first non-blank character is "0". Only the first 31
// characters are read.
std::optional<int> CitesteIntreg(std::string_view sText);
inline constexpr const char* g_sMesajIntreg = "Please enter an integer.";

// A decimal number: blanks and tabs around it, an optional sign, digits with
// an optional ".", an optional exponent. Too large a number becomes infinity.
// A result of 0 counts only when the first non-blank character is "0". Only
// the first 31 characters are read.
std::optional<double> CitesteReal(std::string_view sText);
inline constexpr const char* g_sMesajReal = "Please enter a number.";

// An integer from iMinim to iMaxim: the integer rule, then the range.
std::string MesajInterval(int iMinim, int iMaxim);

// A text of at most iMaxim characters.
std::string MesajMaximCaractere(int iMaxim);

// The string dialog takes a text of at most this many characters (bytes).
inline constexpr int g_iMaximCaractereSir = 32;

// A character of a string that has no byte of its own (CodareCp1250.h), given
// in UTF-8: it could not take one cell. In the language in force.
std::string MesajCaracterFaraOctet(std::string_view sCaracter);

// The array dialog takes a dimension in this range.
inline constexpr int g_iMinimDimensiune = 1;
inline constexpr int g_iMaximDimensiune = 32;

// The C library's atoi: leading white space, an optional sign, the digits up
// to the first other character; no digits give 0. Never refused. Beyond the
// 32-bit range it becomes the nearest limit.
int Atoi(std::string_view sText);

// The text of a real as an edit shows it: 15 significant digits ("%.*g").
std::string TextReal(double dValoare);

// The shortest text that reads back as the same double ("inf", "nan" too),
// as files and the command line write a real.
std::string TextRealExact(double dValoare);
