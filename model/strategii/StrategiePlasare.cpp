// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/strategii/StrategiePlasare.h"

#include <array>

#include "model/memorie/Memorie.h"

namespace {

constexpr std::array<std::string_view, 4> g_nume = {"first", "next", "best", "worst"};

bool Libera(const CMemorie& memorie, int iPagina, int iPozitie) {
  return !memorie.m_pPagini[iPagina].m_pCasute[iPozitie].m_pObiect;
}

// Whether n cells from iPozitie are free and inside the page.
bool Incape(const CMemorie& memorie, int iPagina, int iPozitie, int n) {
  const int iCasute = memorie.m_pPagini[iPagina].m_iNumarCasute;
  if (iPozitie < 0 || iPozitie > iCasute - n) return false;
  for (int i = iPozitie; i < iPozitie + n; ++i) {
    if (!Libera(memorie, iPagina, i)) return false;
  }
  return true;
}

}  // namespace

std::string_view NumeStrategie(EStrategie eStrategie) { return g_nume[static_cast<std::size_t>(eStrategie)]; }

std::optional<EStrategie> StrategieDinNume(std::string_view sNume) {
  for (std::size_t i = 0; i < g_nume.size(); ++i) {
    if (g_nume[i] == sNume) return static_cast<EStrategie>(i);
  }
  return std::nullopt;
}

std::optional<CAdresa> CStrategiePlasare::Alege(const CMemorie& memorie, int iMarime, const CAdresa* pSugestie) {
  // Every page has the same size: an object larger than one fits nowhere.
  if (iMarime < 1 || memorie.m_iNumarPagini < 1 || iMarime > memorie.m_pPagini[0].m_iNumarCasute)
    return std::nullopt;
  switch (m_eStrategie) {
    case EStrategie::PrimaPotrivire: return PrimaPotrivireaMemoriei(memorie, iMarime, pSugestie);
    case EStrategie::UrmatoareaPotrivire: return UrmatoareaPotrivire(memorie, iMarime);
    case EStrategie::CeaMaiBuna: return DupaLungime(memorie, iMarime, true);
    case EStrategie::CeaMaiRea: return DupaLungime(memorie, iMarime, false);
  }
  return std::nullopt;
}

std::optional<CAdresa> CStrategiePlasare::PrimaPotrivireaMemoriei(const CMemorie& memorie, int n, const CAdresa* pSugestie) {
  const std::optional<CAdresa> loc = memorie.PrimaPotrivire(n, pSugestie);
  // First fit reads each page it searches from the start position on: to the
  // end of the run it takes, or to the end of the page it passes.
  const int iPrimaPagina = pSugestie ? pSugestie->m_iPagina : 0;
  const int iStart = pSugestie ? pSugestie->m_iPozitie : 0;
  if (iPrimaPagina < 0 || iStart < 0) return loc;
  const int iUltimaPagina = loc ? loc->m_iPagina : memorie.m_iNumarPagini - 1;
  for (int p = iPrimaPagina; p <= iUltimaPagina; ++p) {
    const int iCasute = memorie.m_pPagini[p].m_iNumarCasute;
    if (loc && p == loc->m_iPagina) m_iCasuteExaminate += loc->m_iPozitie - iStart + n;
    else if (iStart < iCasute) m_iCasuteExaminate += iCasute - iStart;
  }
  return loc;
}

std::optional<CAdresa> CStrategiePlasare::UrmatoareaPotrivire(const CMemorie& memorie, int n) {
  const int iCasute = memorie.m_pPagini[0].m_iNumarCasute;
  const int iTotal = memorie.m_iNumarPagini * iCasute;
  // The memory may have been read again (a going back) into another shape.
  if (m_iUrmatoarea >= iTotal) m_iUrmatoarea = 0;
  for (int k = 0; k < iTotal; ++k) {
    const int c = (m_iUrmatoarea + k) % iTotal;
    if (Incape(memorie, c / iCasute, c % iCasute, n)) {
      m_iCasuteExaminate += k + n;
      m_iUrmatoarea = (c + n) % iTotal;
      return CAdresa(c / iCasute, c % iCasute);
    }
  }
  m_iCasuteExaminate += iTotal;
  return std::nullopt;
}

std::optional<CAdresa> CStrategiePlasare::DupaLungime(const CMemorie& memorie, int n, bool bCeaMaiScurta) {
  std::optional<CAdresa> ales;
  int iLungimeAleasa = 0;
  for (int p = 0; p < memorie.m_iNumarPagini; ++p) {
    const int iCasute = memorie.m_pPagini[p].m_iNumarCasute;
    m_iCasuteExaminate += iCasute;
    for (int i = 0; i < iCasute; ++i) {
      if (!Libera(memorie, p, i)) continue;
      const int iInceput = i;
      while (i < iCasute && Libera(memorie, p, i)) ++i;
      const int iLungime = i - iInceput;
      // Strictly better only: a tie keeps the lower address, found first.
      if (iLungime >= n && (!ales || (bCeaMaiScurta ? iLungime < iLungimeAleasa : iLungime > iLungimeAleasa))) {
        ales = CAdresa(p, iInceput);
        iLungimeAleasa = iLungime;
      }
    }
  }
  return ales;
}
