// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/strategii/PasiComparatie.h"

#include <algorithm>
#include <iterator>
#include <utility>

using EFel = CPasStrategie::EFel;

CPasiComparatie::CPasiComparatie(std::vector<EStrategie> strategii) : m_strategii(std::move(strategii)) {}

CPasiComparatie::~CPasiComparatie() = default;

// bAcelasi says that the history is the one compared before, perhaps changed since: the replay is
// then kept and only brought up to date, and the user's step is held.
void CPasiComparatie::Compara(const CIstoric& istoric, bool bAcelasi) {
  const int iInainte = Pasul();
  // Read before the replay moves. A window on the last step, or with no step yet, follows the end
  // as the history grows.
  const bool bLaSfarsit = iInainte < 0 || iInainte == NumarPasi() - 1;
  const bool bDeLaCapat = !bAcelasi || !m_pRedare || m_pIstoric != &istoric;
  if (bDeLaCapat) {
    // Released first, so that two replays with their memories are never held at once.
    m_pRedare.reset();
    m_pRedare = std::make_unique<CRedareStrategii>(istoric, m_strategii);
    m_pIstoric = &istoric;
    m_dezacorduri.clear();
  }
  // Leaves the replay at the last step, which is the one most often shown.
  m_pRedare->Urmeaza();
  // The disagreements before the first step compared again stay as they were.
  const int iPrimulNou = bDeLaCapat ? 0 : static_cast<int>(m_pRedare->PasiiPastrati());
  // With disagreements at 2, 5 and 9 and six steps kept, 9 goes and the steps from 6 on are tested
  // again. The list stays ascending, which the binary searches here and in DezacordulDeLa need.
  m_dezacorduri.erase(std::lower_bound(m_dezacorduri.begin(), m_dezacorduri.end(), iPrimulNou), m_dezacorduri.end());
  for (int i = iPrimulNou; i < NumarPasi(); ++i) {
    if (Dezacord(i)) m_dezacorduri.push_back(i);
  }
  const int iUltimul = std::max(NumarPasi() - 1, 0);
  // A history that became shorter may have lost the step: from step 8, with five steps left, the
  // window lands on step 4.
  if (bAcelasi && !bLaSfarsit) m_pRedare->MergiLa(std::min(iInainte, iUltimul));
}

void CPasiComparatie::Goleste() {
  m_pRedare.reset();
  m_pIstoric = nullptr;
  m_dezacorduri.clear();
}

int CPasiComparatie::Pasul() const { return m_pRedare ? m_pRedare->Pasul() : -1; }

void CPasiComparatie::MergiLa(int iPas) {
  if (m_pRedare) m_pRedare->MergiLa(iPas);
}

const CMemorie* CPasiComparatie::Memoria(int j) const { return m_pRedare ? m_pRedare->Memoria(j) : nullptr; }

// Needs a replay and indices in range; neither is checked. The step the replay stands on is read
// from its current row, the others from the stored steps.
const CPasStrategie& CPasiComparatie::Pas(int iPas, int j) const {
  if (iPas == m_pRedare->Pasul()) return m_pRedare->Randul()[static_cast<std::size_t>(j)];
  return m_pRedare->Pasii()[static_cast<std::size_t>(iPas)][static_cast<std::size_t>(j)];
}

bool CPasiComparatie::Dezacord(int iPas) const {
  if (iPas < 0 || iPas >= NumarPasi()) return false;
  const std::vector<CPasStrategie>& rand = m_pRedare->Pasii()[static_cast<std::size_t>(iPas)];
  // The address counts only when both rules placed the object; two equal outcomes of another kind
  // agree. Comparing each rule with the first is enough, as this sameness carries over from one to
  // the next.
  const auto Acelasi = [](const CPasStrategie& a, const CPasStrategie& b) {
    return a.m_eFel == b.m_eFel && (a.m_eFel != EFel::Plasat || a.m_adresa == b.m_adresa);
  };
  return std::any_of(rand.begin(), rand.end(), [&](const CPasStrategie& p) { return !Acelasi(p, rand.front()); });
}

// The step shown is itself skipped: with disagreements at 3 and 7, from step 3 forward gives 7 and
// backward gives -1, for none.
int CPasiComparatie::DezacordulDeLa(int iDirectie) const {
  const int iPas = Pasul();
  if (iDirectie > 0) {
    const auto it = std::upper_bound(m_dezacorduri.begin(), m_dezacorduri.end(), iPas);
    return it == m_dezacorduri.end() ? -1 : *it;
  }
  const auto it = std::lower_bound(m_dezacorduri.begin(), m_dezacorduri.end(), iPas);
  return it == m_dezacorduri.begin() ? -1 : *std::prev(it);
}
