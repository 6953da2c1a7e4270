// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The command line of tarvonix-cli, split but not yet checked against its
// command. Only the exact words --at, --before, --after, --until, --history,
// --force, --strategies, --json, --help, -h, --version, exercise's --seed,
// --pages, --cells, --steps, --types, --mix, --key, --lang and -- are options;
// every other argument,
// "-5" included, is positional, and after -- every argument is.
struct CArgumenteConsola {
  std::string m_sComanda;                 // the first positional argument
  std::vector<std::string> m_argumente;   // the positional arguments after it
  std::optional<std::string> m_sLa;       // --at PAGE,POS
  std::optional<std::string> m_sInainte;  // --before INDEX
  std::optional<std::string> m_sDupa;     // --after INDEX
  std::optional<std::string> m_sPana;     // --until N: replay stops after step N
  std::optional<std::string> m_sIstoric;  // --history FILE: the change becomes a step of it
  std::optional<std::string> m_sStrategii;  // --strategies first,next,...: what compare compares
  // exercise: the seed, the memory's shape, the number of steps, the types,
  // the mix of requests and the answer key's file.
  std::optional<std::string> m_sSamanta;
  std::optional<std::string> m_sPagini;
  std::optional<std::string> m_sCasute;
  std::optional<std::string> m_sPasi;
  std::optional<std::string> m_sTipuri;
  std::optional<std::string> m_sAmestec;
  std::optional<std::string> m_sCheie;
  std::optional<std::string> m_sLimba;    // --lang ro|en: the language of the messages
  bool m_bForta = false;                  // --force: new or replay may replace a file
  bool m_bJson = false;                   // --json: compare writes one JSON object
  bool m_bAjutor = false;                 // --help or -h
  bool m_bVersiune = false;               // --version
};

// Whether --at, --before or --after is given: the options only alloc takes.
inline bool AreOptiuniDeLoc(const CArgumenteConsola& linie) {
  return linie.m_sLa || linie.m_sInainte || linie.m_sDupa;
}

// False, with the reason (in the language in force) in sEroare, for an unknown option (a word starting
// with "--"), an option with a value given twice, or an option without its
// value.
bool AnalizeazaLinia(int argc, const char* const* argv, CArgumenteConsola& linie, std::string& sEroare);

// The short usage, one line per command form, ending in a newline; and what
// --help adds after it; in the language in force. The upper-case words are
// the names a refused argument is given by. The manual page's synopsis is
// checked against the Romanian usage (tests/tools/).
std::string TextFolosire();
std::string TextAjutor();

// What --version prints: "tarvonix-cli VERSION" and a newline.
std::string TextVersiune();

// A whole decimal integer with an optional sign and nothing else around it;
// beyond the 32-bit range it becomes the nearest limit, which no index or
// address of a memory reaches.
std::optional<int> NumarStrict(std::string_view sText);
