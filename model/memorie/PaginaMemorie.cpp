// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/PaginaMemorie.h"

#include <algorithm>
#include <functional>

#include "model/memorie/Memorie.h"
#include "model/memorie/Obiect.h"
#include "model/text/Raportare.h"

void CPaginaMemorie::Creaza(int iNumarCasute) {
  m_iNumarCasute = iNumarCasute > 0 ? iNumarCasute : 0;
  m_pCasute = m_iNumarCasute > 0 ? std::make_unique<CCasuta[]>(m_iNumarCasute) : nullptr;
  for (int i = 0; i < m_iNumarCasute; ++i) m_pCasute[i].m_pPagina = this;
}

std::optional<int> CPaginaMemorie::CautaLoc(int n, int iStart, CUrmaCautare* pUrma) const {
  // An object always takes at least one cell; a smaller size (only possible in
  // a damaged file) would otherwise be "placed" with no cells at all.
  if (n < 1 || iStart < 0) return std::nullopt;

  // Finding the page's index is a walk of the memory's pages: only for a
  // trace.
  const auto Noteaza = [&](CPasCautare::EFel eFel, int iPozitie, int iLungime) {
    if (pUrma)
      pUrma->m_pasi.push_back({eFel, m_pMemorie ? m_pMemorie->IndexPagina(this) : -1, iPozitie, iLungime});
  };
  // Each free run that starts from iDe to before iPana, passed over as too
  // short. First fit lands at the start of a free run (or at iStart), so the
  // runs before its landing place are exactly those it passed over: they are
  // written down after the search, which stays as tight as without a trace.
  const auto NoteazaZonele = [&](int iDe, int iPana) {
    if (!pUrma) return;
    for (int i = iDe; i < iPana; ++i) {
      if (m_pCasute[i].m_pObiect) continue;
      const int iInceput = i;
      while (i < m_iNumarCasute && !m_pCasute[i].m_pObiect) ++i;
      Noteaza(CPasCautare::EFel::ZonaPreaScurta, iInceput, i - iInceput);
    }
  };
  if (n > m_iNumarCasute) {
    Noteaza(CPasCautare::EFel::PaginaMaiMica, iStart, m_iNumarCasute);
    return std::nullopt;
  }
  if (iStart > m_iNumarCasute - n) {
    Noteaza(CPasCautare::EFel::StartDupaCapat, iStart, std::max(0, m_iNumarCasute - iStart));
    return std::nullopt;
  }

  for (int s = iStart; s <= m_iNumarCasute - n; ++s) {
    int iOcupata = -1;
    for (int i = s + n - 1; i >= s; --i) {
      if (m_pCasute[i].m_pObiect) {
        iOcupata = i;
        break;
      }
    }
    // Every candidate up to the occupied cell would contain it too; skipping
    // them gives the same run as trying each, in time linear in the page.
    if (iOcupata != -1) {
      s = iOcupata;
      continue;
    }
    NoteazaZonele(iStart, s);
    Noteaza(CPasCautare::EFel::Gasit, s, n);
    return s;
  }
  NoteazaZonele(iStart, m_iNumarCasute);
  return std::nullopt;
}

std::optional<CAdresa> CPaginaMemorie::AlocaObiect(CObiect* pObj, const CAdresa* pAdresa, CUrmaCautare* pUrma) {
  const int n = pObj->m_iNumarOcteti;
  const std::optional<int> s = CautaLoc(n, pAdresa ? pAdresa->m_iPozitie : 0, pUrma);
  if (!s) return std::nullopt;
  const int iPagina = m_pMemorie ? m_pMemorie->IndexPagina(this) : -1;
  if (iPagina == -1) {
    RaporteazaMesaj("EROARE la alocare \"CAdresa* CPaginaMemorie::AlocaObiect( CObiect* pObj )\"", ETitluMesaj::Gol);
    return std::nullopt;
  }
  for (int i = *s; i < *s + n; ++i) {
    m_pCasute[i].m_pObiect = pObj;
    m_pCasute[i].m_bModificat = true;
  }
  return CAdresa(iPagina, *s);
}

bool CPaginaMemorie::ElibereazaObiect(const CObiect* pObj) {
  if (!m_pMemorie || m_pMemorie->IndexPagina(this) != pObj->m_adresa.m_iPagina) return false;

  const int s = pObj->m_adresa.m_iPozitie;
  const int n = pObj->m_iNumarOcteti;
  if (s < 0 || n < 1 || s > m_iNumarCasute - n) return false;
  for (int i = s; i < s + n; ++i) {
    if (m_pCasute[i].m_pObiect != pObj) return false;
  }
  for (int i = s; i < s + n; ++i) {
    m_pCasute[i].m_pObiect = nullptr;
    m_pCasute[i].m_bModificat = true;
  }
  return true;
}

int CPaginaMemorie::IndexCasuta(const CCasuta* pCasuta) const {
  // std::less gives a total order even for pointers into different arrays.
  const std::less<const CCasuta*> inainte;
  const CCasuta* pPrima = m_pCasute.get();
  if (!pPrima || inainte(pCasuta, pPrima) || !inainte(pCasuta, pPrima + m_iNumarCasute)) return -1;
  return static_cast<int>(pCasuta - pPrima);
}

CCasuta* CPaginaMemorie::Casuta(int iPozitie) const {
  if (iPozitie < 0 || iPozitie >= m_iNumarCasute) return nullptr;
  return &m_pCasute[iPozitie];
}
