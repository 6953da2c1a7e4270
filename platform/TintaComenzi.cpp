// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TintaComenzi.h"

std::vector<CTintaComenzi*> CTintaComenzi::Lant() { return {this}; }

const CTintaComenzi::CBloc* CTintaComenzi::Cauta(const std::map<int, CBloc>& tabel, int iComanda) const {
  auto it = tabel.upper_bound(iComanda);
  if (it == tabel.begin()) return nullptr;
  --it;
  return iComanda <= it->second.m_iUltima ? &it->second : nullptr;
}

CStareComanda CTintaComenzi::StareComanda(int iComanda) {
  const std::vector<CTintaComenzi*> lant = Lant();
  CStareComanda stare;
  for (CTintaComenzi* pTinta : lant) {
    if (const CBloc* pBloc = pTinta->Cauta(pTinta->m_stari, iComanda)) {
      stare.m_bActivata = true;
      pBloc->m_fStare(iComanda, stare);
      return stare;
    }
  }
  for (CTintaComenzi* pTinta : lant) {
    if (pTinta->Cauta(pTinta->m_actiuni, iComanda)) {
      stare.m_bActivata = true;
      break;
    }
  }
  return stare;
}

bool CTintaComenzi::ExecutaComanda(int iComanda) {
  // A key or a button may still fire for a command that has just become
  // disabled: it is asked again before it runs.
  if (!StareComanda(iComanda).m_bActivata) return false;
  for (CTintaComenzi* pTinta : Lant()) {
    if (const CBloc* pBloc = pTinta->Cauta(pTinta->m_actiuni, iComanda)) {
      // The handler may replace the tables; it runs from a copy.
      const std::function<void(int)> fActiune = pBloc->m_fActiune;
      fActiune(iComanda);
      return true;
    }
  }
  return false;
}

void CTintaComenzi::TrateazaComanda(int iComanda, std::function<void()> fActiune) {
  m_actiuni[iComanda] = {iComanda, [f = std::move(fActiune)](int) { f(); }, {}};
}

void CTintaComenzi::TrateazaComenzile(int iPrima, int iUltima, std::function<void(int)> fActiune) {
  m_actiuni[iPrima] = {iUltima, std::move(fActiune), {}};
}

void CTintaComenzi::DecideStarea(int iComanda, std::function<void(CStareComanda&)> fStare) {
  m_stari[iComanda] = {iComanda, {}, [f = std::move(fStare)](int, CStareComanda& stare) { f(stare); }};
}

void CTintaComenzi::DecideStarea(int iPrima, int iUltima, std::function<void(int, CStareComanda&)> fStare) {
  m_stari[iPrima] = {iUltima, {}, std::move(fStare)};
}
