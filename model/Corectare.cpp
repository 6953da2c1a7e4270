// SPDX-License-Identifier: GPL-3.0-or-later
#include "Corectare.h"

#include <algorithm>
#include <cctype>

namespace {

bool EsteBlanc(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A number of at most 3 digits: no page or position has more.
bool Numar(std::string_view s, int& iNumar) {
  if (s.empty() || s.size() > 3 || !std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; })) return false;
  iNumar = 0;
  for (char c : s) iNumar = iNumar * 10 + (c - '0');
  return true;
}

void Intelege(CRaspuns& raspuns) {
  std::vector<std::string> cuvinte;
  std::string sLipit;
  for (char c : raspuns.m_sText) {
    if (EsteBlanc(c)) {
      if (!cuvinte.empty() && !cuvinte.back().empty()) cuvinte.emplace_back();
      continue;
    }
    if (cuvinte.empty()) cuvinte.emplace_back();
    const char cMic = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    cuvinte.back() += cMic;
    sLipit += cMic;
  }
  if (!cuvinte.empty() && cuvinte.back().empty()) cuvinte.pop_back();
  if (cuvinte == std::vector<std::string>{"nu", "incape"}) {
    raspuns.m_bInteles = true;
    return;
  }
  const std::size_t iVirgula = sLipit.find(',');
  int iPagina = 0;
  int iPozitie = 0;
  if (iVirgula != std::string::npos && Numar(std::string_view(sLipit).substr(0, iVirgula), iPagina) &&
      Numar(std::string_view(sLipit).substr(iVirgula + 1), iPozitie)) {
    raspuns.m_bInteles = raspuns.m_bPlasat = true;
    raspuns.m_adresa = CAdresa(iPagina, iPozitie);
  }
}

}  // namespace

std::vector<CRaspuns> CitesteRaspunsurile(std::string_view sText) {
  std::vector<CRaspuns> raspunsuri;
  int iLinie = 0;
  while (!sText.empty()) {
    const std::size_t iCapat = sText.find('\n');
    std::string_view sLinie = sText.substr(0, iCapat);
    sText.remove_prefix(iCapat == std::string_view::npos ? sText.size() : iCapat + 1);
    ++iLinie;
    sLinie = sLinie.substr(0, sLinie.find('#'));
    while (!sLinie.empty() && EsteBlanc(sLinie.front())) sLinie.remove_prefix(1);
    while (!sLinie.empty() && EsteBlanc(sLinie.back())) sLinie.remove_suffix(1);
    if (sLinie.empty()) continue;
    CRaspuns raspuns;
    raspuns.m_iLinie = iLinie;
    raspuns.m_sText = sLinie;
    Intelege(raspuns);
    raspunsuri.push_back(std::move(raspuns));
  }
  return raspunsuri;
}

CCorectare Corecteaza(const std::vector<CIntrebare>& intrebari, const std::vector<CRaspuns>& raspunsuri) {
  CCorectare corectare;
  for (std::size_t i = 0; i < intrebari.size(); ++i) {
    CVerdict verdict;
    verdict.m_pIntrebare = &intrebari[i];
    if (i < raspunsuri.size()) {
      const CRaspuns& raspuns = raspunsuri[i];
      verdict.m_pRaspuns = &raspuns;
      verdict.m_bCorect = raspuns.m_bInteles && raspuns.m_bPlasat == intrebari[i].m_bPlasat &&
                          (!raspuns.m_bPlasat || (raspuns.m_adresa.m_iPagina == intrebari[i].m_adresa.m_iPagina &&
                                                  raspuns.m_adresa.m_iPozitie == intrebari[i].m_adresa.m_iPozitie));
    }
    corectare.m_iCorecte += verdict.m_bCorect ? 1 : 0;
    corectare.m_verdicte.push_back(verdict);
  }
  corectare.m_iInPlus = raspunsuri.size() > intrebari.size() ? static_cast<int>(raspunsuri.size() - intrebari.size()) : 0;
  return corectare;
}
