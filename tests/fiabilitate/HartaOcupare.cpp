// SPDX-License-Identifier: GPL-3.0-or-later
#include "HartaOcupare.h"

#include "model/memorie/Memorie.h"

CHartaOcupare::CHartaOcupare(const CMemorie& memorie)
    : m_pMemorie(&memorie),
      m_iPagini(memorie.m_iNumarPagini),
      m_iCasute(memorie.m_iNumarPagini > 0 ? memorie.m_pPagini[0].m_iNumarCasute : 0) {
  m_ocupate.reserve(static_cast<std::size_t>(m_iPagini) * m_iCasute);
  for (int p = 0; p < m_iPagini; ++p) {
    for (int i = 0; i < m_iCasute; ++i) m_ocupate.push_back(memorie.m_pPagini[p].m_pCasute[i].m_pObiect != nullptr);
  }
}

std::optional<CAdresa> CHartaOcupare::Loc(int iMarime, const CAdresa* pCasutaAleasa) const {
  const int iPrimaPagina = pCasutaAleasa ? pCasutaAleasa->m_iPagina : 0;
  const int iDeLa = pCasutaAleasa ? pCasutaAleasa->m_iPozitie : 0;
  if (iMarime < 1 || iPrimaPagina < 0 || iDeLa < 0) return std::nullopt;
  for (int p = iPrimaPagina; p < m_iPagini; ++p) {
    int iLibere = 0;  // free cells in a row, ending at i
    for (int i = iDeLa; i < m_iCasute; ++i) {
      iLibere = m_ocupate[static_cast<std::size_t>(p) * m_iCasute + i] ? 0 : iLibere + 1;
      if (iLibere == iMarime) return CAdresa(p, i - iMarime + 1);
    }
  }
  return std::nullopt;
}
