// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exercitii/Corectare.h"

#include <algorithm>
#include <cctype>

#include "model/memorie/FisierDocument.h"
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
  for (char c : Pliat(raspuns.m_sText)) {
    if (EsteBlanc(c)) {
      if (!cuvinte.empty() && !cuvinte.back().empty()) cuvinte.emplace_back();
      continue;
    }
    if (cuvinte.empty()) cuvinte.emplace_back();
    cuvinte.back() += c;
    sLipit += c;
  }
  if (!cuvinte.empty() && cuvinte.back().empty()) cuvinte.pop_back();
  if (cuvinte == std::vector<std::string>{"nu", "incape"} ||
      cuvinte == std::vector<std::string>{"does", "not", "fit"}) {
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

CRaspunsuriCitite CitesteRaspunsurile(std::string_view sOcteti) {
  CRaspunsuriCitite citite;
  if (sOcteti.size() > g_iMarimeMaximaCitita) {
    citite.m_sMotiv = "fisierul are mai mult de " + std::to_string(g_iMarimeMaximaCitita >> 20) +
                      " MiB; raspunsurile nu sunt atat de multe";
    return citite;
  }
  std::optional<std::string> sUtf16;
  if (sOcteti.starts_with("\xFF\xFE") || sOcteti.starts_with("\xFE\xFF")) {
    sUtf16 = Utf8DinUtf16(sOcteti.substr(2), sOcteti[0] == '\xFE');
    if (!sUtf16) {
      citite.m_sMotiv = "fisierul incepe ca un text UTF-16, dar nu este unul";
      return citite;
    }
    sOcteti = *sUtf16;
  }
  if (sOcteti.starts_with("\xEF\xBB\xBF")) sOcteti.remove_prefix(3);
  const std::string sDinCodare = EsteUtf8(sOcteti) ? std::string() : Utf8DinCp1250(sOcteti);
  std::string_view sText = sDinCodare.empty() ? sOcteti : std::string_view(sDinCodare);

  int iLinie = 0;
  while (!sText.empty()) {
    const std::size_t iCapat = sText.find('\n');
    std::string_view sLinie = sText.substr(0, iCapat);
    sText.remove_prefix(iCapat == std::string_view::npos ? sText.size() : iCapat + 1);
    ++iLinie;
    const auto itControl = std::ranges::find_if(sLinie, [](char c) {
      const auto o = static_cast<unsigned char>(c);
      return (o < 0x20 && c != '\t' && c != '\r') || o == 0x7F;
    });
    if (itControl != sLinie.end()) {
      static constexpr char g_sHex[] = "0123456789ABCDEF";
      const auto o = static_cast<unsigned char>(*itControl);
      citite.m_sMotiv = "linia " + std::to_string(iLinie) + ": " +
                        (o == 0 ? std::string("linia are un octet 0; nu este text")
                                : std::string("linia are caracterul de control \\x") + g_sHex[o >> 4] + g_sHex[o & 15] +
                                      "; nu este text");
      citite.m_raspunsuri.clear();
      return citite;
    }
    sLinie = sLinie.substr(0, sLinie.find('#'));
    while (!sLinie.empty() && EsteBlanc(sLinie.front())) sLinie.remove_prefix(1);
    while (!sLinie.empty() && EsteBlanc(sLinie.back())) sLinie.remove_suffix(1);
    if (sLinie.empty()) continue;
    CRaspuns raspuns;
    raspuns.m_iLinie = iLinie;
    raspuns.m_sText = sLinie;
    Intelege(raspuns);
    citite.m_raspunsuri.push_back(std::move(raspuns));
  }
  citite.m_bCitite = true;
  return citite;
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
