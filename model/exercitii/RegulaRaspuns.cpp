// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exercitii/RegulaRaspuns.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "model/text/CodareCp1250.h"

namespace {

bool EsteBlanc(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The answer's letters as compared: lower case, and the Romanian letters
// without their marks, so that "Nu Încape" reads as "nu incape".
std::string Pliat(std::string_view sUtf8) {
  std::string s;
  for (std::size_t i = 0; i < sUtf8.size();) {
    const auto [cod, n] = CaracterUtf8(sUtf8, i);
    i += n ? n : 1;
    // A mark an editor wrote after its letter rather than with it.
    if (cod >= 0x300 && cod <= 0x36F) continue;
    switch (cod) {
      case U'\u00A0': s += ' '; break;  // a word processor's fixed blank
      case U'\u00EE': case U'\u00CE': s += 'i'; break;  // î Î
      case U'\u00E2': case U'\u00C2': case U'\u0103': case U'\u0102': s += 'a'; break;  // â Â ă Ă
      default:
        s += cod < 0x80 && n ? static_cast<char>(std::tolower(static_cast<int>(cod))) : '?';
    }
  }
  return s;
}

bool Numar(std::string_view s, int& iNumar) {
  if (s.empty() || s.size() > 3 || !std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; })) return false;
  iNumar = 0;
  for (char c : s) iNumar = iNumar * 10 + (c - '0');
  return true;
}

}  // namespace

std::optional<CLocRaspuns> CitesteRaspunsul(std::string_view sUtf8) {
  std::vector<std::string> cuvinte;
  std::string sLipit;
  for (char c : Pliat(sUtf8)) {
    if (EsteBlanc(c)) {
      if (!cuvinte.empty() && !cuvinte.back().empty()) cuvinte.emplace_back();
      continue;
    }
    if (cuvinte.empty()) cuvinte.emplace_back();
    cuvinte.back() += c;
    sLipit += c;
  }
  if (!cuvinte.empty() && cuvinte.back().empty()) cuvinte.pop_back();
  if (cuvinte == std::vector<std::string>{"nu", "incape"} || cuvinte == std::vector<std::string>{"does", "not", "fit"})
    return CLocRaspuns{};
  const std::size_t iVirgula = sLipit.find(',');
  int iPagina = 0;
  int iPozitie = 0;
  if (iVirgula == std::string::npos || !Numar(std::string_view(sLipit).substr(0, iVirgula), iPagina) ||
      !Numar(std::string_view(sLipit).substr(iVirgula + 1), iPozitie))
    return std::nullopt;
  return CLocRaspuns{true, CAdresa(iPagina, iPozitie)};
}

bool RaspunsCorect(const std::optional<CLocRaspuns>& dat, const CLocRaspuns& corect) {
  return dat && dat->m_bPlasat == corect.m_bPlasat && (!dat->m_bPlasat || dat->m_adresa == corect.m_adresa);
}
