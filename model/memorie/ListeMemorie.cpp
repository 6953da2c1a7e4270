// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/ListeMemorie.h"

#include <algorithm>

#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"

CLista* ElementulDeLaAdresa(const CMemorie& memorie, CAdresa adresa) {
  CObiect* pObj = memorie.ObiectulDeLaAdresa(adresa);
  return pObj && pObj->m_eTip == ETip::Lista ? static_cast<CLista*>(pObj) : nullptr;
}

std::vector<CLista*> ElementeleListei(const CMemorie& memorie, CLista* pElement) {
  auto vizitat = [](const std::vector<CLista*>& elemente, const CLista* p) {
    return std::find(elemente.begin(), elemente.end(), p) != elemente.end();
  };

  // Back to the first element; the elements passed are kept only to stop a cycle.
  std::vector<CLista*> elemente{pElement};
  CLista* pPrimul = pElement;
  while (CLista* p = ElementulDeLaAdresa(memorie, pPrimul->m_adresaPredecesor)) {
    if (vizitat(elemente, p)) break;
    elemente.push_back(p);
    pPrimul = p;
  }

  auto inainte = [&] {
    while (CLista* p = ElementulDeLaAdresa(memorie, elemente.back()->m_adresaUrmator)) {
      if (vizitat(elemente, p)) break;
      elemente.push_back(p);
    }
  };
  elemente.assign(1, pPrimul);
  inainte();
  // Links that disagree may lead forward from the first element without
  // passing the one the walk began at (a ring entered through a side link):
  // that element is still a row, with whatever follows it.
  if (!vizitat(elemente, pElement)) {
    elemente.push_back(pElement);
    inainte();
  }
  return elemente;
}

std::vector<CLegaturaGresita> LegaturileGresite(const CMemorie& memorie) {
  std::vector<CLegaturaGresita> gresite;
  for (int i = 0; i < memorie.NumarObiecte(); ++i) {
    const CObiect* pObj = memorie.ObiectulDeLa(i);
    if (pObj->m_eTip != ETip::Lista) continue;
    const CLista& element = static_cast<const CLista&>(*pObj);
    for (const bool bUrmator : {false, true}) {
      const CAdresa legatura = bUrmator ? element.m_adresaUrmator : element.m_adresaPredecesor;
      if (legatura.EsteNil()) continue;
      const CLista* pVecin = ElementulDeLaAdresa(memorie, legatura);
      if (!pVecin || pVecin->m_adresa != legatura) {
        gresite.push_back({i, bUrmator, legatura, true});
        continue;
      }
      const CAdresa inapoi = bUrmator ? pVecin->m_adresaPredecesor : pVecin->m_adresaUrmator;
      if (inapoi != element.m_adresa) gresite.push_back({i, bUrmator, legatura, false});
    }
  }
  return gresite;
}

std::vector<CListaFaraCapat> ListeleFaraCapat(const CMemorie& memorie) {
  std::vector<const CLista*> elemente;
  for (int i = 0; i < memorie.NumarObiecte(); ++i) {
    const CObiect* pObj = memorie.ObiectulDeLa(i);
    elemente.push_back(pObj->m_eTip == ETip::Lista ? static_cast<const CLista*>(pObj) : nullptr);
  }
  // Past the end when the link leads to no list element.
  auto indexul = [&](const CLista* p) {
    return p ? static_cast<int>(std::find(elemente.begin(), elemente.end(), p) - elemente.begin())
             : static_cast<int>(elemente.size());
  };

  std::vector<CListaFaraCapat> fara;
  for (const bool bUrmator : {false, true}) {
    // Each element is followed once: 0 not yet, 1 on the current walk, 2 done.
    std::vector<int> stare(elemente.size(), 0);
    for (std::size_t i = 0; i < elemente.size(); ++i) {
      if (!elemente[i] || stare[i]) continue;
      std::vector<int> drum;
      int j = static_cast<int>(i);
      while (j < static_cast<int>(elemente.size()) && stare[j] == 0) {
        stare[j] = 1;
        drum.push_back(j);
        const CLista& element = *elemente[j];
        j = indexul(ElementulDeLaAdresa(memorie, bUrmator ? element.m_adresaUrmator : element.m_adresaPredecesor));
      }
      if (j < static_cast<int>(elemente.size()) && stare[j] == 1) {
        // Back on this walk: the elements from j on go round for ever.
        const auto itInel = std::find(drum.begin(), drum.end(), j);
        fara.push_back({*std::min_element(itInel, drum.end()), bUrmator});
      }
      for (const int k : drum) stare[k] = 2;
    }
  }
  std::sort(fara.begin(), fara.end(), [](const CListaFaraCapat& a, const CListaFaraCapat& b) {
    return a.m_iObiect != b.m_iObiect ? a.m_iObiect < b.m_iObiect : a.m_bFaraUltimul < b.m_bFaraUltimul;
  });
  return fara;
}
