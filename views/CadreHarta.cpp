// SPDX-License-Identifier: GPL-3.0-or-later
// The object frames of the memory map: one per object, kept in step with the
// memory and laid around each object's cells, painted by the form.
#include "views/VedereGrafica.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "doc/TarvonixDoc.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Obiect.h"
#include "views/ButonCasuta.h"
#include "views/FormularHarta.h"

const std::vector<CCadruObiect>& CVedereGrafica::Cadre() const { return m_pFormular->Cadre(); }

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
  cuCadru.reserve(Cadre().size());
  m_pFormular->PastreazaCadrele([&](const CCadruObiect& cadru) {
    if (!std::binary_search(obiecte.begin(), obiecte.end(), cadru.m_pObiect, Ordine)) return false;
    cuCadru.push_back(cadru.m_pObiect);
    return true;
  });
  std::sort(cuCadru.begin(), cuCadru.end(), Ordine);
  if (pMemorie->NumarObiecte() == 0) return;

  bool bAdaugat = false;
  for (const std::unique_ptr<CObiect>& pObiect : pMemorie->m_listaObiecte) {
    if (std::binary_search(cuCadru.begin(), cuCadru.end(), pObiect.get(), Ordine)) continue;
    m_pFormular->AdaugaCadru(pObiect.get());
    bAdaugat = true;
  }
  if (bAdaugat) AseazaCadrele();
}

void CVedereGrafica::AseazaCadrele() {
  const CMemorie* pMemorie = Memorie();
  if (!pMemorie || m_pButoane.empty()) return;
  const CAsezareHarta asezare = Asezarea();
  m_pFormular->SeteazaAsezarea(asezare);
  const int iTotal = static_cast<int>(m_pButoane.size());

  for (std::size_t c = 0; c < Cadre().size(); ++c) {
    CObiect* pObiect = Cadre()[c].m_pObiect;
    const long long f =
        static_cast<long long>(pObiect->m_adresa.m_iPagina) * asezare.m_iCasutePePagina + pObiect->m_adresa.m_iPozitie;
    const long long l = f + pObiect->m_iNumarOcteti - 1;
    if (pObiect->m_adresa.EsteNil() || f < 0 || l < f || l >= iTotal) continue;
    // A frame that moves repaints where it was and where it goes; its cells
    // move with it.
    if (!m_pFormular->MutaCadrul(c, asezare.Cadru(f, l))) continue;
    pObiect->SetModificat(true);
    for (long long i = f; i <= l; ++i) m_pButoane[i]->m_pCasuta->SetModificat(true);
  }
  ActualizeazaToateVederile(0);
}
