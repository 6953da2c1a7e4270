// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Strings in the memory take one cell per character, one byte each, in
// Windows-1250: the single-byte encoding that holds the Romanian letters
// (ă â î ș ț and their capitals) together with ASCII. These convert between
// those bytes and the UTF-16 text that the window system shows.
//
// Romanian text in this encoding has always stored ș and ț (comma below) in
// the bytes of ş and ţ (cedilla), which look alike; both forms encode to
// those bytes, and the bytes read back as the comma forms that Romanian
// uses. Every byte reads as some character, so any string a file holds can be
// shown, and reading then writing gives back the same bytes.

// The bytes of sText, one per character; or nothing when some character has
// no byte (then *pPozitie, when given, is the index of the first one).
std::optional<std::string> InCp1250(std::u16string_view sText, std::size_t* pPozitie = nullptr);

// The text of sOcteti, one character per byte.
std::u16string DinCp1250(std::string_view sOcteti);

// The same for UTF-8 text, as a terminal gives it: the bytes, or nothing when
// some character has no byte or the text is not well-formed UTF-8 (then
// *pCaracter, when given, holds that character's UTF-8, or the bad bytes).
std::optional<std::string> InCp1250DinUtf8(std::string_view sUtf8, std::string* pCaracter = nullptr);

// The text of sOcteti as UTF-8.
std::string Utf8DinCp1250(std::string_view sOcteti);

// The code point of the UTF-8 sequence that starts at sUtf8[i] (i below the
// size) and its length in bytes; a length of 0 for a malformed sequence
// (overlong forms and surrogates included).
std::pair<char32_t, std::size_t> CaracterUtf8(std::string_view sUtf8, std::size_t i);

// Whether sText is well-formed UTF-8 from end to end.
bool EsteUtf8(std::string_view sText);

// UTF-16 text, little-endian or big-endian (bMareIntai), as UTF-8; nothing
// when it is not well-formed (an odd number of bytes, a lone surrogate).
std::optional<std::string> Utf8DinUtf16(std::string_view sOcteti, bool bMareIntai);

// A piece of text that a message quotes back: its first iMaxim characters,
// and "…" when there were more, so that a word of a hostile file cannot
// make a message no one can read. A malformed byte counts as a character.
inline constexpr std::size_t g_iMaximCitat = 40;
std::string InceputCitat(std::string_view sUtf8, std::size_t iMaxim = g_iMaximCitat);

// True for a byte that reads as a control character: below 0x20, 0x7F, and
// the five bytes the encoding leaves unassigned, which read as the C1
// controls of the same number. Such a byte shows nothing of its own.
bool EsteCaracterDeControl(unsigned char cOctet);
