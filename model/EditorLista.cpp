// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorLista.h"

#include <algorithm>
#include <memory>

#include "Lista.h"
#include "Memorie.h"

namespace {

CAdresa AdresaSauNil(const CLista* pElement) { return pElement ? pElement->m_adresa : CAdresa(); }

}  // namespace

CEditorLista::CEditorLista(CUsaMemorie& usa, CLista* pElement)
    : m_usa(usa), m_memorie(*usa.Memorie()), m_elemente(ElementeleListei(m_memorie, pElement)) {}

CLista* CEditorLista::ElementulDinRand(int iRand) const {
  return iRand >= 0 && iRand < static_cast<int>(m_elemente.size()) ? m_elemente[iRand] : nullptr;
}

int CEditorLista::RandulElementului(const CLista* pElement) const {
  auto it = std::find(m_elemente.begin(), m_elemente.end(), pElement);
  return it == m_elemente.end() ? -1 : static_cast<int>(it - m_elemente.begin());
}

CRezultatUsa CEditorLista::ElementNou() {
  auto pNou = std::make_unique<CLista>();
  if (!m_memorie.AlocaObiect(pNou.get())) return m_usa.FaraLoc(std::move(pNou), nullptr);
  CRezultatUsa rezultat;
  rezultat.m_pObiect = pNou.release();
  return rezultat;
}

namespace {

CRezultatUsa FaraElement() { return CRezultatUsa::Refuz(ERezultatUsa::FaraElement); }

}  // namespace

CRezultatUsa CEditorLista::Schimbat(CLista* pElement) { return m_usa.Schimbat(pElement); }

void CEditorLista::LeagaRandul(int iRand) {
  CLista* pElement = ElementulDinRand(iRand);
  if (!pElement) return;
  pElement->m_adresaPredecesor = AdresaSauNil(ElementulDinRand(iRand - 1));
  pElement->m_adresaUrmator = AdresaSauNil(ElementulDinRand(iRand + 1));
  pElement->SetModificat(true);
}

void CEditorLista::LeagaCapetele() {
  // A damaged file may give the first row a predecessor or the last a
  // successor (a ring walked from one of its elements): the list the rows
  // show ends at both of them.
  if (m_elemente.empty()) return;
  CLista* pPrimul = m_elemente.front();
  CLista* pUltimul = m_elemente.back();
  if (!pPrimul->m_adresaPredecesor.EsteNil()) {
    pPrimul->m_adresaPredecesor = CAdresa();
    pPrimul->SetModificat(true);
  }
  if (!pUltimul->m_adresaUrmator.EsteNil()) {
    pUltimul->m_adresaUrmator = CAdresa();
    pUltimul->SetModificat(true);
  }
}

CRezultatUsa CEditorLista::AdaugaInainte(int iRand) {
  if (!ElementulDinRand(iRand)) return FaraElement();
  CRezultatUsa rezultat = ElementNou();
  if (!rezultat.Reusit()) {
    // The element is not wanted any more.
    rezultat.m_pNeplasat.reset();
    return rezultat;
  }
  auto* pNou = static_cast<CLista*>(rezultat.m_pObiect);
  m_elemente.insert(m_elemente.begin() + iRand, pNou);
  for (int i = iRand - 1; i <= iRand + 1; ++i) LeagaRandul(i);
  LeagaCapetele();
  return Schimbat(pNou);
}

CRezultatUsa CEditorLista::AdaugaDupa(int iRand) {
  if (!ElementulDinRand(iRand)) return FaraElement();
  CRezultatUsa rezultat = ElementNou();
  if (!rezultat.Reusit()) {
    // The element is not wanted any more.
    rezultat.m_pNeplasat.reset();
    return rezultat;
  }
  auto* pNou = static_cast<CLista*>(rezultat.m_pObiect);
  m_elemente.insert(m_elemente.begin() + iRand + 1, pNou);
  for (int i = iRand; i <= iRand + 2; ++i) LeagaRandul(i);
  LeagaCapetele();
  return Schimbat(pNou);
}

CRezultatUsa CEditorLista::Elimina(int iRand) {
  CLista* pElement = ElementulDinRand(iRand);
  if (!pElement) return FaraElement();
  m_elemente.erase(m_elemente.begin() + iRand);
  LeagaRandul(iRand - 1);
  LeagaRandul(iRand);
  LeagaCapetele();
  m_memorie.DealocaObiect(pElement);
  return Schimbat(nullptr);
}

CRezultatUsa CEditorLista::ModificaValoarea(int iRand, int iValoare) {
  CLista* pElement = ElementulDinRand(iRand);
  if (!pElement) return FaraElement();
  pElement->m_iValoare = iValoare;
  pElement->SetModificat(true);
  return Schimbat(pElement);
}
