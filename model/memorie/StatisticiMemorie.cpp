// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/StatisticiMemorie.h"

#include <algorithm>
#include <cstdlib>

#include "model/memorie/Memorie.h"

namespace {

// The longest free run of pagina among the cells from iStart on.
int CeaMaiLungaZona(const CPaginaMemorie& pagina, int iStart) {
  int iCea = 0;
  int iCurenta = 0;
  // A negative iStart is raised to 0; one at or past the end of the page leaves the loop unrun and
  // the result 0.
  for (int i = std::max(iStart, 0); i < pagina.m_iNumarCasute; ++i) {
    // An occupied cell restarts the count: free, free, occupied, free gives 1, 2, 0, 1 and a
    // longest run of 2.
    iCurenta = pagina.m_pCasute[i].m_pObiect ? 0 : iCurenta + 1;
    iCea = std::max(iCea, iCurenta);
  }
  return iCea;
}

}  // namespace

CStatisticiMemorie StatisticiMemorie(const CMemorie& memorie) {
  CStatisticiMemorie s;
  for (int p = 0; p < memorie.m_iNumarPagini; ++p) {
    const CPaginaMemorie& pagina = memorie.m_pPagini[p];
    // Reset for each page, so that a run never continues from the end of one page into the next.
    bool bInZona = false;
    int iLiberePagina = 0;
    for (int i = 0; i < pagina.m_iNumarCasute; ++i) {
      const bool bLibera = pagina.m_pCasute[i].m_pObiect == nullptr;
      ++s.m_iTotal;
      if (bLibera) {
        ++s.m_iLibere;
        ++iLiberePagina;
        // A run is counted once, at its first cell: the one that follows an occupied cell or opens
        // the page.
        if (!bInZona) ++s.m_iZone;
      } else {
        ++s.m_iOcupate;
      }
      bInZona = bLibera;
    }
    // The two maxima are taken separately and may come from different pages.
    s.m_iCeaMaiLungaZona = std::max(s.m_iCeaMaiLungaZona, CeaMaiLungaZona(pagina, 0));
    s.m_iLiberePePagina = std::max(s.m_iLiberePePagina, iLiberePagina);
  }
  return s;
}

double FragmentareExterna(const CStatisticiMemorie& s) {
  // The test keeps a full memory from dividing by zero, and the cast keeps the division from being
  // an integer one. A longest run of 6 with at most 8 free cells on a page gives 1 - 6/8 = 0.25.
  // No run is longer than its page's free count, so the result stays from 0 up to, but not
  // including, 1.
  return s.m_iLiberePePagina > 0 ? 1.0 - static_cast<double>(s.m_iCeaMaiLungaZona) / s.m_iLiberePePagina : 0.0;
}

int CeaMaiLungaZonaDeLa(const CMemorie& memorie, const CAdresa* pAdresa) {
  const int iPrimaPagina = pAdresa ? pAdresa->m_iPagina : 0;
  const int iStart = pAdresa ? pAdresa->m_iPozitie : 0;
  if (iPrimaPagina < 0 || iStart < 0) return 0;
  int iCea = 0;
  // The hint's position applies to every page searched, not only to the first.
  for (int p = iPrimaPagina; p < memorie.m_iNumarPagini; ++p)
    iCea = std::max(iCea, CeaMaiLungaZona(memorie.m_pPagini[p], iStart));
  return iCea;
}

std::string CuSubstantiv(int n, std::string_view sSingular, std::string_view sPlural) {
  std::string s = std::to_string(n) + ' ';
  if (n == 1 || n == -1) return s.append(sSingular);
  // From 20 on, unless the last two digits make 1 to 19, the noun takes "de".
  const int iUltimele = std::abs(n) % 100;
  // 20 and 100 take "de" (last digits 20 and 0), while 101 and 119 do not (1 and 19).
  if (std::abs(n) >= 20 && (iUltimele == 0 || iUltimele >= 20)) s += "de ";
  return s.append(sPlural);
}

std::string CuSubstantiv(int n, CSablonTradus singular, CSablonTradus plural) {
  // The "de" rule is Romanian only, so with a translator in force the number is followed directly
  // by the translated noun.
  if (!AreTraducator()) return CuSubstantiv(n, singular.m_sText, plural.m_sText);
  return std::to_string(n) + ' ' + Tradu(n == 1 || n == -1 ? singular : plural);
}

std::string Casute(int n) {
  return CuSubstantiv(n, SABLON_TRADUS("Substantive", "casuta"), SABLON_TRADUS("Substantive", "casute"));
}

std::string TextStatistici(const CStatisticiMemorie& s) {
  const std::string sOcupat = std::to_string(s.m_iOcupate);
  const std::string sTotal = std::to_string(s.m_iTotal);
  const std::string sLibere = std::to_string(s.m_iLibere);
  if (s.m_iLibere == 0)
    return Tradu(SABLON_TRADUS("Statistici", "Ocupat %1/%2 \u00b7 Liber %3"), {sOcupat, sTotal, sLibere});
  return Tradu(SABLON_TRADUS("Statistici", "Ocupat %1/%2 \u00b7 Liber %3 in %4 \u00b7 cea mai lunga %5"),
               {sOcupat, sTotal, sLibere,
                CuSubstantiv(s.m_iZone, SABLON_TRADUS("Substantive", "zona"), SABLON_TRADUS("Substantive", "zone")),
                std::to_string(s.m_iCeaMaiLungaZona)});
}

std::string TextAlocareEsuata(const CMemorie& memorie, std::string_view sTip, int iMarime,
                              const CAdresa* pAdresa) {
  const std::string sNume = Tradu("Tipuri", sTip);
  const std::string sMarime = Casute(iMarime);
  // The first page's size stands for all pages; without pages it is 0, and any object with cells
  // is reported as larger than a page.
  const int iPagina = memorie.m_iNumarPagini > 0 ? memorie.m_pPagini[0].m_iNumarCasute : 0;
  if (iMarime > iPagina) {
    return Tradu(SABLON_TRADUS("Statistici", "Nu incape: %1 are %2, mai mult decat o pagina (%3)"),
                 {sNume, sMarime, std::to_string(iPagina)});
  }
  const std::string sCea = std::to_string(CeaMaiLungaZonaDeLa(memorie, pAdresa));
  if (!pAdresa) {
    return Tradu(SABLON_TRADUS("Statistici", "Nu incape: %1 are %2, cea mai lunga zona libera are %3"),
                 {sNume, sMarime, sCea});
  }
  return Tradu(SABLON_TRADUS("Statistici",
                             "Nu incape: %1 are %2, cea mai lunga zona libera de la casuta aleasa "
                             "(pagina %3, pozitia %4) are %5"),
               {sNume, sMarime, std::to_string(pAdresa->m_iPagina), std::to_string(pAdresa->m_iPozitie), sCea});
}
