// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "model/istoric/InregistratorIstoric.h"
#include "model/istoric/Istoric.h"
#include "model/memorie/Aleator.h"
#include "model/memorie/EditorLista.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/UsaMemorie.h"

// A long history, as a class would make one over many lessons: a seeded walk
// through usa (a door of an empty memory, recorded into istoric) that keeps
// the memory about two thirds full and makes every kind of step (placements
// of every type, some from a chosen cell, frees, values, a string's new
// text, array components, list inserts and, now and then, a step back),
// until the history has iPasi steps after its start.
inline void FaIstoricLung(CUsaMemorie& usa, const CIstoric& istoric, int iPasi, std::uint32_t iSamanta = 20261215) {
  InitializeazaAleator(iSamanta);
  std::mt19937 gen(iSamanta);
  CMemorie& memorie = *usa.Memorie();
  const auto Alege = [&gen](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
  while (istoric.NumarPasi() <= iPasi) {
    const int n = memorie.NumarObiecte();
    const int iObiect = n ? Alege(n) : -1;
    CObiect* pObiect = memorie.ObiectulDeLa(iObiect);
    const int iFel = Alege(20);
    if (iFel < 8 && n < 60) {
      const CAdresa la(Alege(16), Alege(32));
      usa.AlocaAleator(iFel < 2 ? &la : nullptr);
    } else if (iFel < 12 && pObiect) {
      usa.Elibereaza(iObiect);
    } else if (iFel < 14 && pObiect && pObiect->m_eTip == ETip::Intreg) {
      usa.SchimbaValoarea(iObiect, Alege(1000));
    } else if (iFel < 15 && pObiect && pObiect->m_eTip == ETip::SirDeCaractere) {
      usa.SchimbaValoarea(iObiect, std::string(static_cast<std::size_t>(Alege(8)), 's'));
    } else if (iFel < 16 && pObiect && pObiect->m_eTip == ETip::Tablou) {
      usa.SchimbaComponenta(iObiect, 1, Alege(100));
    } else if (iFel < 18 && pObiect && pObiect->m_eTip == ETip::Lista) {
      auto* pElement = static_cast<CLista*>(pObiect);
      CEditorLista editor(memorie, pElement);
      usa.AdaugaDupa(editor, editor.RandulElementului(pElement));
    } else if (iFel == 19 && Alege(20) == 0) {
      RevinoLaPasul(usa, istoric, Alege(istoric.NumarPasi()));
    } else if (pObiect) {
      usa.Elibereaza(iObiect);
    }
  }
}

// The same at the largest shape, 16 x 32, into memorie and istoric.
inline void FaIstoricLung(CMemorie& memorie, CIstoric& istoric, int iPasi, std::uint32_t iSamanta = 20261215) {
  memorie.Creaza(16, 32);
  CUsaMemorie usa(&memorie);
  const CInregistratorIstoric inregistrator(usa, istoric);
  FaIstoricLung(usa, istoric, iPasi, iSamanta);
}
