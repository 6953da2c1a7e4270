// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/EditorLista.h"

#include <algorithm>
#include <memory>

#include "model/memorie/Lista.h"
#include "model/memorie/ListeMemorie.h"
#include "model/memorie/Memorie.h"

namespace {

// A default-constructed address is nil, which is what a missing neighbour must become in a link.
CAdresa AdresaSauNil(const CLista* pElement) { return pElement ? pElement->m_adresa : CAdresa(); }

}  // namespace

CEditorLista::CEditorLista(CMemorie& memorie, CLista* pElement)
    : m_memorie(memorie), m_elemente(ElementeleListei(memorie, pElement)) {}

CLista* CEditorLista::ElementulDinRand(int iRand) const {
  return iRand >= 0 && iRand < static_cast<int>(m_elemente.size()) ? m_elemente[iRand] : nullptr;
}

int CEditorLista::RandulElementului(const CLista* pElement) const {
  auto it = std::find(m_elemente.begin(), m_elemente.end(), pElement);
  return it == m_elemente.end() ? -1 : static_cast<int>(it - m_elemente.begin());
}

CLista* CEditorLista::ElementNou(std::optional<int> iValoare, CUrmaCautare* pUrma) {
  // The choice is on whether a value was given, not on the value itself, so a given 0 is kept and
  // not replaced by a random one.
  auto pNou = iValoare ? std::make_unique<CLista>(*iValoare) : std::make_unique<CLista>();
  // The unique_ptr owns the element until it is placed: a refused one is destroyed on return, a
  // placed one is released and later freed through DealocaObiect.
  if (!m_memorie.AlocaObiect(pNou.get(), nullptr, pUrma)) return nullptr;
  return pNou.release();
}

void CEditorLista::LeagaRandul(int iRand) {
  CLista* pElement = ElementulDinRand(iRand);
  // Rows past either end are skipped, so callers may pass iRand - 1 or iRand + 1 unchecked. The
  // links come from m_elemente alone, which must therefore be updated before this is called.
  if (!pElement) return;
  pElement->m_adresaPredecesor = AdresaSauNil(ElementulDinRand(iRand - 1));
  pElement->m_adresaUrmator = AdresaSauNil(ElementulDinRand(iRand + 1));
  pElement->SetModificat(true);
  m_atinse.push_back(pElement);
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
    m_atinse.push_back(pPrimul);
  }
  // In a list of one row this is the same element as pPrimul, which may then be listed twice in
  // m_atinse.
  if (!pUltimul->m_adresaUrmator.EsteNil()) {
    pUltimul->m_adresaUrmator = CAdresa();
    pUltimul->SetModificat(true);
    m_atinse.push_back(pUltimul);
  }
}

ERezultatLista CEditorLista::AdaugaInainte(int iRand, std::optional<int> iValoare, CUrmaCautare* pUrma) {
  m_atinse.clear();
  // The row is checked before anything is allocated, so a bad row leaves the memory as it was.
  if (!ElementulDinRand(iRand)) return ERezultatLista::FaraElement;
  CLista* pNou = ElementNou(iValoare, pUrma);
  if (!pNou) return ERezultatLista::MemorieInsuficienta;
  m_elemente.insert(m_elemente.begin() + iRand, pNou);
  // The new element now stands at iRand and the old one at iRand + 1. Inserting N before row 1 of
  // A, B gives A, N, B and relinks rows 0 to 2.
  for (int i = iRand - 1; i <= iRand + 1; ++i) LeagaRandul(i);
  LeagaCapetele();
  return ERezultatLista::Reusit;
}

ERezultatLista CEditorLista::AdaugaDupa(int iRand, std::optional<int> iValoare, CUrmaCautare* pUrma) {
  m_atinse.clear();
  if (!ElementulDinRand(iRand)) return ERezultatLista::FaraElement;
  CLista* pNou = ElementNou(iValoare, pUrma);
  if (!pNou) return ERezultatLista::MemorieInsuficienta;
  m_elemente.insert(m_elemente.begin() + iRand + 1, pNou);
  // Here the new element is at iRand + 1, between the named element and its former successor at
  // iRand + 2.
  for (int i = iRand; i <= iRand + 2; ++i) LeagaRandul(i);
  LeagaCapetele();
  return ERezultatLista::Reusit;
}

ERezultatLista CEditorLista::Elimina(int iRand) {
  m_atinse.clear();
  CLista* pElement = ElementulDinRand(iRand);
  if (!pElement) return ERezultatLista::FaraElement;
  // Once the row is erased, its successor has moved into iRand, so relinking iRand - 1 and iRand
  // joins the two neighbours. Removing row 1 of A, B, C leaves A, C, linked as rows 0 and 1.
  m_elemente.erase(m_elemente.begin() + iRand);
  LeagaRandul(iRand - 1);
  LeagaRandul(iRand);
  LeagaCapetele();
  // Freed last, when the neighbours no longer hold its address.
  m_memorie.DealocaObiect(pElement);
  return ERezultatLista::Reusit;
}

ERezultatLista CEditorLista::ModificaValoarea(int iRand, int iValoare) {
  m_atinse.clear();
  CLista* pElement = ElementulDinRand(iRand);
  if (!pElement) return ERezultatLista::FaraElement;
  pElement->m_iValoare = iValoare;
  pElement->SetModificat(true);
  m_atinse.push_back(pElement);
  return ERezultatLista::Reusit;
}
