// SPDX-License-Identifier: GPL-3.0-or-later
// The object frames of the memory map: one per object, kept in step with the
// memory and laid around each object's cells.
#include "views/VedereGrafica.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "doc/TarvonixDoc.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Obiect.h"
#include "views/ButonCasuta.h"
#include "views/CadruObiect.h"

void CVedereGrafica::SincronizeazaCadrele() {
  const CMemorie* pMemorie = Memorie();
  // An emptied map gets no frames until it is built again.
  if (!pMemorie || m_pButoane.empty()) return;
  // Every plain update comes here, twice when a frame is added: looking each
  // object up among the frames, and each frame among the objects, would cost
  // the square of the objects, and a hash set a node per object. Two sorted
  // arrays cost two allocations.
  const auto Ordine = std::less<const CObiect*>();
  std::vector<const CObiect*> obiecte;
  obiecte.reserve(pMemorie->m_listaObiecte.size());
  for (const std::unique_ptr<CObiect>& pObiect : pMemorie->m_listaObiecte) obiecte.push_back(pObiect.get());
  std::sort(obiecte.begin(), obiecte.end(), Ordine);
  std::vector<const CObiect*> cuCadru;
  cuCadru.reserve(m_listaCadre.size());
  for (auto it = m_listaCadre.begin(); it != m_listaCadre.end();) {
    if (!std::binary_search(obiecte.begin(), obiecte.end(), (*it)->m_pObiect, Ordine)) {
      delete *it;
      it = m_listaCadre.erase(it);
    } else {
      cuCadru.push_back((*it)->m_pObiect);
      ++it;
    }
  }
  std::sort(cuCadru.begin(), cuCadru.end(), Ordine);
  if (pMemorie->NumarObiecte() == 0) return;

  bool bAdaugat = false;
  for (const std::unique_ptr<CObiect>& pObiect : pMemorie->m_listaObiecte) {
    if (std::binary_search(cuCadru.begin(), cuCadru.end(), pObiect.get(), Ordine)) continue;
    auto* pCadru = new CCadruObiect(Formular());
    pCadru->m_pObiect = pObiect.get();
    pCadru->setGeometry(0, 0, 0, 0);
    // Under the cells, so that they are drawn over it and get the clicks, but
    // over the other frames: a frame overlaps the frames of the pages above
    // and below by its outline's row, and an opaque frame on top hides them
    // there, so that showing it repaints no neighbour. Either way that row is
    // the black outline. A frame keeps its place when it moves.
    pCadru->stackUnder(m_pButoane.front());
    pCadru->show();
    m_listaCadre.push_back(pCadru);
    bAdaugat = true;
  }
  if (bAdaugat) AseazaCadrele();
}

void CVedereGrafica::AseazaCadrele() {
  const CMemorie* pMemorie = Memorie();
  if (!pMemorie || m_pButoane.empty()) return;
  const CAsezareHarta asezare = Asezarea();
  const int iTotal = static_cast<int>(m_pButoane.size());

  for (CCadruObiect* pCadru : m_listaCadre) {
    CObiect* pObiect = pCadru->m_pObiect;
    const long long f =
        static_cast<long long>(pObiect->m_adresa.m_iPagina) * asezare.m_iCasutePePagina + pObiect->m_adresa.m_iPozitie;
    const long long l = f + pObiect->m_iNumarOcteti - 1;
    if (pObiect->m_adresa.EsteNil() || f < 0 || l < f || l >= iTotal) continue;

    const QRect dorit = asezare.Cadru(f, l);
    if (pCadru->geometry() == dorit) continue;

    pCadru->setGeometry(dorit);
    pObiect->SetModificat(true);
    for (long long i = f; i <= l; ++i) m_pButoane[i]->m_pCasuta->SetModificat(true);
  }
  ActualizeazaToateVederile(0);
}
