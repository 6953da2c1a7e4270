// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exercitii/Corectare.h"

#include <algorithm>

#include "model/memorie/FisierDocument.h"
#include "model/text/CodareCp1250.h"
#include "model/text/Traducere.h"

namespace {

bool EsteBlanc(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

CRaspunsuriCitite CitesteRaspunsurile(std::string_view sOcteti) {
  CRaspunsuriCitite citite;
  if (sOcteti.size() > g_iMarimeMaximaCitita) {
    citite.m_sMotiv =
        Tradu(SABLON_TRADUS("Corectare", "fisierul are mai mult de %1 MiB; raspunsurile nu sunt atat de multe"),
              {std::to_string(g_iMarimeMaximaCitita >> 20)});
    return citite;
  }
  std::optional<std::string> sUtf16;
  if (sOcteti.starts_with("\xFF\xFE") || sOcteti.starts_with("\xFE\xFF")) {
    sUtf16 = Utf8DinUtf16(sOcteti.substr(2), sOcteti[0] == '\xFE');
    if (!sUtf16) {
      citite.m_sMotiv = Tradu(SABLON_TRADUS("Corectare", "fisierul incepe ca un text UTF-16, dar nu este unul"));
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
      const std::string sMotiv =
          o == 0 ? Tradu(SABLON_TRADUS("Corectare", "linia are un octet 0; nu este text"))
                 : Tradu(SABLON_TRADUS("Corectare", "linia are caracterul de control %1; nu este text"),
                         {std::string("\\x") + g_sHex[o >> 4] + g_sHex[o & 15]});
      citite.m_sMotiv = Tradu(SABLON_TRADUS("Corectare", "linia %1: %2"), {std::to_string(iLinie), sMotiv});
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
    raspuns.m_loc = CitesteRaspunsul(sLinie);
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
      verdict.m_bCorect = RaspunsCorect(raspuns.m_loc, {intrebari[i].m_bPlasat, intrebari[i].m_adresa});
    }
    corectare.m_iCorecte += verdict.m_bCorect ? 1 : 0;
    corectare.m_verdicte.push_back(verdict);
  }
  corectare.m_iInPlus = raspunsuri.size() > intrebari.size() ? static_cast<int>(raspunsuri.size() - intrebari.size()) : 0;
  return corectare;
}
