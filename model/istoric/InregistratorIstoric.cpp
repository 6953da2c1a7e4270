// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/istoric/InregistratorIstoric.h"

#include "model/istoric/Istoric.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"
#include "model/memorie/UsaMemorie.h"

namespace {

// The value a new object holds (the one a random constructor drew, too).
void ValoareaObiectului(const CObiect& obiect, CPasIstoric& pas) {
  switch (obiect.m_eTip) {
    case ETip::Intreg: pas.m_valoare = static_cast<const CIntreg&>(obiect).m_iValoare; break;
    case ETip::Real: pas.m_valoare = static_cast<const CReal&>(obiect).m_dValoare; break;
    case ETip::SirDeCaractere: pas.m_valoare = static_cast<const CSirDeCaractere&>(obiect).m_sSir; break;
    case ETip::Lista: pas.m_valoare = static_cast<const CLista&>(obiect).m_iValoare; break;
    case ETip::Tablou: {
      const auto& tablou = static_cast<const CTablou&>(obiect);
      // Components sit from index 1 up, so a dimension of 3 copies cells 1, 2 and 3 into
      // m_componente[0] to [2]; ObiectulPasului shifts them back by one when the step is replayed.
      if (tablou.m_pComponente)
        pas.m_componente.assign(tablou.m_pComponente.get() + 1, tablou.m_pComponente.get() + 1 + tablou.m_iDimensiune);
      break;
    }
    case ETip::NuEsteFolosit: break;
  }
}

CPasIstoric Pasul(const CSchimbareMemorie& schimbare) {
  CPasIstoric pas;
  pas.m_eTip = schimbare.m_eTip;
  pas.m_iObiect = schimbare.m_iObiect;
  switch (schimbare.m_eFel) {
    case ESchimbare::Plasat:
    // Both outcomes share one path, since a placement that found no room is recorded with the same
    // request; only the block after the switch tells them apart.
    case ESchimbare::FaraLoc:
      // A refused string's new text is a change of that string.
      if (schimbare.m_iObiect >= 0) {
        pas.m_eFel = EFelPas::Valoare;
        pas.m_valoare = schimbare.m_valoare;
        break;
      }
      pas.m_eFel = EFelPas::Aloca;
      // The object itself is read when there is one, because it holds the value a random
      // constructor drew; a replay then repeats that number instead of drawing another.
      if (schimbare.m_pObiect) {
        ValoareaObiectului(*schimbare.m_pObiect, pas);
      } else {
        pas.m_valoare = schimbare.m_valoare;
      }
      pas.m_bAleator = schimbare.m_bAleator;
      pas.m_sugestie = schimbare.m_sugestie;
      pas.m_iAncora = schimbare.m_iAncora;
      pas.m_bInainte = schimbare.m_bInainte;
      break;
    case ESchimbare::Schimbat:
      // Components count from 1, so 0 means the change was to the object's own value.
      pas.m_eFel = schimbare.m_iComponenta > 0 ? EFelPas::Componenta : EFelPas::Valoare;
      pas.m_iComponenta = schimbare.m_iComponenta;
      pas.m_valoare = schimbare.m_valoare;
      break;
    case ESchimbare::Mutat:
      pas.m_eFel = EFelPas::Valoare;
      pas.m_valoare = schimbare.m_valoare;
      break;
    case ESchimbare::Eliberat: pas.m_eFel = EFelPas::Elibereaza; break;
    case ESchimbare::Revenire:
      pas.m_eFel = EFelPas::Revenire;
      pas.m_iPasRevenire = schimbare.m_iStare;
      break;
    // Auzi returns before calling here for these two kinds, so the default m_eFel of Aloca never
    // reaches the history through them.
    case ESchimbare::Inceput:
    case ESchimbare::Preluat: break;
  }
  // Has to follow the switch: Plaseaza() decides from m_eFel, which the switch sets, together with
  // m_eTip. On a refusal m_iObiect stays -1 and the address keeps its default.
  if (pas.Plaseaza()) {
    pas.m_rezultat.m_bCunoscut = true;
    pas.m_rezultat.m_bPlasat = schimbare.m_eFel != ESchimbare::FaraLoc;
    if (pas.m_rezultat.m_bPlasat) {
      pas.m_rezultat.m_iObiect = schimbare.m_iNou;
      pas.m_rezultat.m_adresa = schimbare.m_adresa;
    }
  }
  return pas;
}

}  // namespace

// The history gets its step 0 before listening begins, because CIstoric::Adauga drops a step when
// there is no start to link it to.
CInregistratorIstoric::CInregistratorIstoric(CUsaMemorie& usa, CIstoric& istoric) : m_istoric(istoric) {
  if (usa.Memorie()) {
    m_istoric.Incepe(*usa.Memorie());
  } else {
    m_istoric.Goleste();
  }
  usa.Asculta(this);
}

bool CInregistratorIstoric::UltimulPasAPlasat(int iObiect, int iUltimul) const {
  const CPasIstoric* pUltimul = m_istoric.UltimulPas();
  return pUltimul && pUltimul->m_eFel == EFelPas::Aloca && pUltimul->m_rezultat.m_bPlasat &&
         pUltimul->m_rezultat.m_iObiect == iObiect && iObiect == iUltimul;
}

void CInregistratorIstoric::Auzi(const CSchimbareMemorie& schimbare) {
  if (schimbare.m_eFel == ESchimbare::Inceput) {
    if (schimbare.m_pMemorie) {
      m_istoric.Incepe(*schimbare.m_pMemorie);
    } else {
      m_istoric.Goleste();
    }
    return;
  }
  // Without a memory there is no state to link a step to. Preluat leaves the steps as they are,
  // since they already lead to the memory taken over.
  if (schimbare.m_eFel == ESchimbare::Preluat || !schimbare.m_pMemorie) return;
  const CMemorie& memorie = *schimbare.m_pMemorie;
  const bool bAlNoului = schimbare.m_bAlNoului && m_istoric.UltimulPas();
  // A value change leaves the registry's length alone, so the newest object is at the count minus
  // one: with 5 objects, index 4.
  if (bAlNoului && schimbare.m_eFel == ESchimbare::Schimbat &&
      UltimulPasAPlasat(schimbare.m_iObiect, memorie.NumarObiecte() - 1)) {
    // The placement is now one with this value, as "alloc Intreg 42" is,
    // and replays so.
    CPasIstoric pas = *m_istoric.UltimulPas();
    pas.m_valoare = schimbare.m_valoare;
    pas.m_bAleator = false;
    m_istoric.InlocuiesteUltimulPas(std::move(pas), memorie);
    return;
  }
  // The free has already been carried out, so the count is one lower: the newest of 5 objects had
  // index 4, and NumarObiecte() now gives 4.
  if (bAlNoului && schimbare.m_eFel == ESchimbare::Eliberat &&
      UltimulPasAPlasat(schimbare.m_iObiect, memorie.NumarObiecte())) {
    m_istoric.RetrageUltimulPas();
    return;
  }
  // Everything else becomes a step, including a first value or a free whose placement is no longer
  // the last step.
  m_istoric.Adauga(Pasul(schimbare), memorie);
}
