// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <random>
#include <string>

#include "model/istoric/Istoric.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/UsaMemorie.h"

// A seeded class session of iPasi changes through a recording door: every
// kind of step, a new object's value given after it was placed (its step
// amended) or the object given up (its step taken back), and goings back to
// any earlier step, many across the copies the replay keeps. fDupa runs
// after each change.
template <typename F>
inline void FaSesiune(CUsaMemorie& usa, const CIstoric& istoric, int iPasi, F fDupa) {
  std::mt19937 aleator(20270104);
  const auto Alege = [&aleator](int n) { return static_cast<int>(aleator() % static_cast<unsigned>(n)); };
  CMemorie& memorie = *usa.Memorie();
  for (int k = 0; k < iPasi; ++k) {
    const int n = memorie.NumarObiecte();
    const int iFel = Alege(12);
    if (iFel < 5 || n == 0) {
      auto pSir = std::make_unique<CSirDeCaractere>();
      pSir->SetSir(std::string(static_cast<std::size_t>(Alege(7)), 'a'));
      const CAdresa la(Alege(memorie.m_iNumarPagini), Alege(8));
      const CRezultatUsa rezultat = usa.Plaseaza(std::move(pSir), iFel == 0 ? &la : nullptr);
      if (rezultat.Reusit() && iFel == 1) {
        fDupa();
        usa.DaValoareaNoului(memorie.NumarObiecte() - 1, std::string(static_cast<std::size_t>(Alege(3)), 'b'));
      } else if (rezultat.Reusit() && iFel == 2) {
        fDupa();
        usa.RenuntaLaNoul(memorie.NumarObiecte() - 1);
      }
    } else if (iFel < 10) {
      usa.Elibereaza(Alege(n));
    } else if (iFel == 10) {
      usa.SchimbaValoarea(Alege(n), std::string(static_cast<std::size_t>(Alege(9)), 'c'));
    } else {
      RevinoLaPasul(usa, istoric, Alege(istoric.NumarPasi()));
    }
    fDupa();
  }
}
