// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/UsaMemorie.h"

#include "model/istoric/Istoric.h"
#include "model/memorie/Aleator.h"
#include "model/memorie/EditorLista.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/StatisticiMemorie.h"
#include "model/memorie/Tablou.h"
#include "model/text/Mesaje.h"

const char* CRezultatUsa::Mesaj() const {
  switch (m_eCod) {
    case ERezultatUsa::Reusit: return "";
    case ERezultatUsa::FaraObiect: return g_sMesajNiciUnObiectSelectat;
    case ERezultatUsa::FaraElement: return g_sMesajNiciUnElementSelectat;
    case ERezultatUsa::MemorieInsuficienta: return g_sMesajMemorieInsuficienta;
  }
  return "";
}

namespace {

// A placement step for pObiect, with the value it holds (the one a random
// constructor drew, too).
CPasIstoric PasulPlasarii(const CObiect& obiect) {
  CPasIstoric pas;
  pas.m_eFel = EFelPas::Aloca;
  pas.m_eTip = obiect.m_eTip;
  switch (obiect.m_eTip) {
    case ETip::Intreg: pas.m_valoare = static_cast<const CIntreg&>(obiect).m_iValoare; break;
    case ETip::Real: pas.m_valoare = static_cast<const CReal&>(obiect).m_dValoare; break;
    case ETip::SirDeCaractere: pas.m_valoare = static_cast<const CSirDeCaractere&>(obiect).m_sSir; break;
    case ETip::Lista: pas.m_valoare = static_cast<const CLista&>(obiect).m_iValoare; break;
    case ETip::Tablou: {
      const auto& tablou = static_cast<const CTablou&>(obiect);
      if (tablou.m_pComponente)
        pas.m_componente.assign(tablou.m_pComponente.get() + 1, tablou.m_pComponente.get() + 1 + tablou.m_iDimensiune);
      break;
    }
    case ETip::NuEsteFolosit: break;
  }
  return pas;
}

CPasIstoric PasulValorii(int iObiect, ETip eTip, CValoare valoare) {
  CPasIstoric pas;
  pas.m_eFel = EFelPas::Valoare;
  pas.m_eTip = eTip;
  pas.m_iObiect = iObiect;
  pas.m_valoare = std::move(valoare);
  return pas;
}

CPasIstoric PasulEliberarii(int iObiect, ETip eTip) {
  CPasIstoric pas;
  pas.m_eFel = EFelPas::Elibereaza;
  pas.m_eTip = eTip;
  pas.m_iObiect = iObiect;
  return pas;
}

}  // namespace

void CUsaMemorie::Incepe(CMemorie* pMemorie) {
  m_pMemorie = pMemorie;
  ++m_iSchimbari;
  ++m_iInceputuri;
  if (!m_pIstoric) return;
  if (m_pMemorie) {
    m_pIstoric->Incepe(*m_pMemorie);
  } else {
    m_pIstoric->Goleste();
  }
}

void CUsaMemorie::Preia(CMemorie* pMemorie) {
  m_pMemorie = pMemorie;
  ++m_iSchimbari;
  ++m_iInceputuri;
}

void CUsaMemorie::Inregistreaza(CIstoric* pIstoric) {
  m_pIstoric = pIstoric;
  if (!m_pIstoric) return;
  if (m_pMemorie) {
    m_pIstoric->Incepe(*m_pMemorie);
  } else {
    m_pIstoric->Goleste();
  }
}

void CUsaMemorie::Inregistreaza(CPasIstoric pas, const CRezultatUsa& rezultat) {
  if (!m_pIstoric || !m_pMemorie) return;
  if (pas.Plaseaza()) {
    pas.m_rezultat.m_bCunoscut = true;
    pas.m_rezultat.m_bPlasat = rezultat.Reusit();
    if (rezultat.Reusit() && rezultat.m_pObiect) {
      pas.m_rezultat.m_iObiect = m_pMemorie->IndexObiect(rezultat.m_pObiect);
      pas.m_rezultat.m_adresa = rezultat.m_pObiect->m_adresa;
    }
  }
  m_pIstoric->Adauga(std::move(pas), *m_pMemorie);
}

bool CUsaMemorie::UltimulPasAPlasat(int iObiect) const {
  const CPasIstoric* pUltimul = m_pIstoric ? m_pIstoric->UltimulPas() : nullptr;
  return pUltimul && m_pMemorie && m_pMemorie->ObiectulDeLa(iObiect) && pUltimul->m_eFel == EFelPas::Aloca &&
         pUltimul->m_rezultat.m_bPlasat && pUltimul->m_rezultat.m_iObiect == iObiect &&
         iObiect == m_pMemorie->NumarObiecte() - 1;
}

CRezultatUsa CUsaMemorie::RenuntaLaNoul(int iObiect) {
  if (!UltimulPasAPlasat(iObiect)) return Elibereaza(iObiect);
  CIstoric* pIstoric = m_pIstoric;
  m_pIstoric = nullptr;
  CRezultatUsa rezultat = Elibereaza(iObiect);
  m_pIstoric = pIstoric;
  if (rezultat.Reusit()) m_pIstoric->RetrageUltimulPas();
  return rezultat;
}

CRezultatUsa CUsaMemorie::DaValoareaNoului(int iObiect, const CValoare& valoare) {
  const CPasIstoric* pUltimul = m_pIstoric ? m_pIstoric->UltimulPas() : nullptr;
  if (!UltimulPasAPlasat(iObiect) || std::holds_alternative<std::string>(valoare))
    return SchimbaValoarea(iObiect, valoare);
  // Given without the history, then the last step amended: the placement is
  // now one with this value, as "alloc Intreg 42" is, and replays so.
  CIstoric* pIstoric = m_pIstoric;
  m_pIstoric = nullptr;
  CRezultatUsa rezultat = SchimbaValoarea(iObiect, valoare);
  m_pIstoric = pIstoric;
  if (rezultat.Reusit()) {
    CPasIstoric pas = *pUltimul;
    pas.m_valoare = valoare;
    pas.m_bAleator = false;
    m_pIstoric->InlocuiesteUltimulPas(std::move(pas), *m_pMemorie);
  }
  return rezultat;
}

CRezultatUsa CUsaMemorie::FaraLoc(ETip eTip, int iMarime, const CAdresa* pSugestie) const {
  CRezultatUsa rezultat = CRezultatUsa::Refuz(ERezultatUsa::MemorieInsuficienta);
  if (m_pMemorie) rezultat.m_sMotiv = TextAlocareEsuata(*m_pMemorie, NumeTip(eTip), iMarime, pSugestie);
  return rezultat;
}

CRezultatUsa CUsaMemorie::Plaseaza(std::unique_ptr<CObiect> pObiect, const CAdresa* pSugestie, bool bAleator) {
  // Nothing to place has no size to explain.
  if (!pObiect) return CRezultatUsa::Refuz(ERezultatUsa::MemorieInsuficienta);
  CPasIstoric pas;
  if (m_pIstoric) {
    pas = PasulPlasarii(*pObiect);
    pas.m_bAleator = bAleator;
    if (pSugestie) pas.m_sugestie = *pSugestie;
  }
  if (!m_pMemorie || !m_pMemorie->AlocaObiect(pObiect.get(), pSugestie, m_pUrma)) {
    CRezultatUsa rezultat = FaraLoc(pObiect->m_eTip, pObiect->m_iNumarOcteti, pSugestie);
    rezultat.m_pNeplasat = std::move(pObiect);
    Inregistreaza(std::move(pas), rezultat);
    return rezultat;
  }
  CRezultatUsa rezultat = Schimbat(pObiect.release());
  Inregistreaza(std::move(pas), rezultat);
  return rezultat;
}

CRezultatUsa CUsaMemorie::AlocaAleator(const CAdresa* pSugestie) {
  std::unique_ptr<CObiect> pObiect;
  // The type is drawn first; the constructors then draw their own values.
  switch (NumarAleator() % 5) {
    case 0: pObiect = std::make_unique<CReal>(); break;
    case 1: pObiect = std::make_unique<CIntreg>(); break;
    case 2: pObiect = std::make_unique<CSirDeCaractere>(); break;
    case 3: {
      auto pTablou = std::make_unique<CTablou>();
      pTablou->Dimensioneaza(NumarAleator() % 15);
      pObiect = std::move(pTablou);
      break;
    }
    default: pObiect = std::make_unique<CLista>(); break;
  }
  return Plaseaza(std::move(pObiect), pSugestie, true);
}

void CUsaMemorie::Marcheaza(int iObiect) {
  m_pMemorie->ObiectulDeLa(iObiect)->SetModificat(true);
  m_pMemorie->SetModificatObiect(iObiect, true);
}

CRezultatUsa CUsaMemorie::SchimbaValoarea(int iObiect, const CValoare& valoare) {
  CObiect* pObiect = m_pMemorie ? m_pMemorie->ObiectulDeLa(iObiect) : nullptr;
  if (!pObiect) return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
  const ETip eTip = pObiect->m_eTip;
  if (const int* pIntreg = std::get_if<int>(&valoare)) {
    if (pObiect->m_eTip == ETip::Intreg) {
      static_cast<CIntreg*>(pObiect)->m_iValoare = *pIntreg;
    } else if (pObiect->m_eTip == ETip::Lista) {
      static_cast<CLista*>(pObiect)->m_iValoare = *pIntreg;
    } else {
      return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
    }
  } else if (const double* pReal = std::get_if<double>(&valoare)) {
    if (pObiect->m_eTip != ETip::Real) return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
    static_cast<CReal*>(pObiect)->m_dValoare = *pReal;
  } else {
    if (pObiect->m_eTip != ETip::SirDeCaractere) return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
    return InlocuiesteSirul(iObiect, std::get<std::string>(valoare));
  }
  Marcheaza(iObiect);
  CRezultatUsa rezultat = Schimbat(pObiect);
  Inregistreaza(PasulValorii(iObiect, eTip, valoare), rezultat);
  return rezultat;
}

CRezultatUsa CUsaMemorie::InlocuiesteSirul(int iObiect, std::string sOcteti) {
  CObiect* pVechi = m_pMemorie->ObiectulDeLa(iObiect);
  const CPasIstoric pas = PasulValorii(iObiect, ETip::SirDeCaractere, sOcteti);
  auto pNou = std::make_unique<CSirDeCaractere>();
  pNou->SetSir(std::move(sOcteti));
  if (!m_pMemorie->AlocaObiect(pNou.get(), nullptr, m_pUrma)) {
    // The old string is drawn again, as it was.
    pVechi->SetModificat(true);
    CRezultatUsa rezultat = FaraLoc(ETip::SirDeCaractere, pNou->m_iNumarOcteti, nullptr);
    Inregistreaza(pas, rezultat);
    return rezultat;
  }
  CObiect* pPlasat = pNou.release();
  m_pMemorie->DealocaObiect(pVechi);
  CRezultatUsa rezultat = Schimbat(pPlasat);
  Inregistreaza(pas, rezultat);
  return rezultat;
}

CRezultatUsa CUsaMemorie::SchimbaComponenta(int iObiect, int k, int iValoare) {
  CObiect* pObiect = m_pMemorie ? m_pMemorie->ObiectulDeLa(iObiect) : nullptr;
  if (!pObiect || pObiect->m_eTip != ETip::Tablou) return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
  auto* pTablou = static_cast<CTablou*>(pObiect);
  if (k < 1 || k > pTablou->m_iDimensiune || !pTablou->m_pComponente) return CRezultatUsa::Refuz(ERezultatUsa::FaraElement);
  pTablou->m_pComponente[k] = iValoare;
  Marcheaza(iObiect);
  CRezultatUsa rezultat = Schimbat(pTablou);
  CPasIstoric pas;
  pas.m_eFel = EFelPas::Componenta;
  pas.m_eTip = ETip::Tablou;
  pas.m_iObiect = iObiect;
  pas.m_iComponenta = k;
  pas.m_valoare = iValoare;
  Inregistreaza(std::move(pas), rezultat);
  return rezultat;
}

CRezultatUsa CUsaMemorie::Elibereaza(int iObiect) {
  CObiect* pObiect = m_pMemorie ? m_pMemorie->ObiectulDeLa(iObiect) : nullptr;
  if (!pObiect) return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
  if (pObiect->m_eTip == ETip::Lista) {
    auto* pElement = static_cast<CLista*>(pObiect);
    CEditorLista editor(*m_pMemorie, pElement);
    return Elimina(editor, editor.RandulElementului(pElement));
  }
  const ETip eTip = pObiect->m_eTip;
  m_pMemorie->DealocaObiect(iObiect);
  CRezultatUsa rezultat = Schimbat(nullptr);
  Inregistreaza(PasulEliberarii(iObiect, eTip), rezultat);
  return rezultat;
}

CRezultatUsa CUsaMemorie::DinLista(ERezultatLista eRezultat, CLista* pElement) {
  switch (eRezultat) {
    case ERezultatLista::Reusit: return Schimbat(pElement);
    case ERezultatLista::FaraElement: return CRezultatUsa::Refuz(ERezultatUsa::FaraElement);
    // A new element takes six cells and is placed without a hint. (Making
    // one to ask would draw a value from the random generator.)
    case ERezultatLista::MemorieInsuficienta: return FaraLoc(ETip::Lista, 6, nullptr);
  }
  return CRezultatUsa::Refuz(ERezultatUsa::FaraElement);
}

CRezultatUsa CUsaMemorie::Adauga(CEditorLista& editor, int iRand, bool bInainte, std::optional<int> iValoare) {
  const CLista* pAncora = editor.ElementulDinRand(iRand);
  if (!pAncora) return CRezultatUsa::Refuz(ERezultatUsa::FaraElement);
  CPasIstoric pas;
  pas.m_eFel = EFelPas::Aloca;
  pas.m_eTip = ETip::Lista;
  pas.m_iAncora = m_pMemorie->IndexObiect(pAncora);
  pas.m_bInainte = bInainte;
  if (iValoare) pas.m_valoare = *iValoare;
  const ERezultatLista eRezultat =
      bInainte ? editor.AdaugaInainte(iRand, iValoare, m_pUrma) : editor.AdaugaDupa(iRand, iValoare, m_pUrma);
  CLista* pNou = editor.ElementulDinRand(bInainte ? iRand : iRand + 1);
  CRezultatUsa rezultat = DinLista(eRezultat, pNou);
  // The value it drew, when it was not given one.
  if (rezultat.Reusit()) pas.m_valoare = pNou->m_iValoare;
  if (rezultat.Reusit() || rezultat == ERezultatUsa::MemorieInsuficienta) Inregistreaza(std::move(pas), rezultat);
  return rezultat;
}

CRezultatUsa CUsaMemorie::Elimina(CEditorLista& editor, int iRand) {
  const CLista* pElement = editor.ElementulDinRand(iRand);
  const int iObiect = pElement ? m_pMemorie->IndexObiect(pElement) : -1;
  CRezultatUsa rezultat = DinLista(editor.Elimina(iRand), nullptr);
  if (rezultat.Reusit()) Inregistreaza(PasulEliberarii(iObiect, ETip::Lista), rezultat);
  return rezultat;
}

CRezultatUsa CUsaMemorie::ModificaValoarea(CEditorLista& editor, int iRand, int iValoare) {
  const CLista* pElement = editor.ElementulDinRand(iRand);
  const ERezultatLista eRezultat = editor.ModificaValoarea(iRand, iValoare);
  CRezultatUsa rezultat = DinLista(eRezultat, editor.ElementulDinRand(iRand));
  if (rezultat.Reusit()) {
    const int iObiect = m_pMemorie->IndexObiect(pElement);
    Inregistreaza(PasulValorii(iObiect, ETip::Lista, iValoare), rezultat);
  }
  return rezultat;
}

CRezultatUsa CUsaMemorie::Revino(int iPas) {
  if (!m_pIstoric || !m_pMemorie || iPas < 0 || iPas >= m_pIstoric->NumarPasi())
    return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
  // Made apart and read back in place, so whoever holds the memory keeps it.
  const std::unique_ptr<CMemorie> pTrecut = m_pIstoric->Memoria(iPas);
  CitesteDocument(ScrieDocument(*pTrecut), *m_pMemorie);
  ++m_iInceputuri;
  CRezultatUsa rezultat = Schimbat(nullptr);
  CPasIstoric pas;
  pas.m_eFel = EFelPas::Revenire;
  pas.m_iPasRevenire = iPas;
  Inregistreaza(std::move(pas), rezultat);
  return rezultat;
}
