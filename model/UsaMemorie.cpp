// SPDX-License-Identifier: GPL-3.0-or-later
#include "UsaMemorie.h"

#include "Aleator.h"
#include "EditorLista.h"
#include "Intreg.h"
#include "Lista.h"
#include "Memorie.h"
#include "Mesaje.h"
#include "Real.h"
#include "SirDeCaractere.h"
#include "StatisticiMemorie.h"
#include "Tablou.h"

const char* CRezultatUsa::Mesaj() const {
  switch (m_eCod) {
    case ERezultatUsa::Reusit: return "";
    case ERezultatUsa::FaraObiect: return g_sMesajNiciUnObiectSelectat;
    case ERezultatUsa::FaraElement: return g_sMesajNiciUnElementSelectat;
    case ERezultatUsa::MemorieInsuficienta: return g_sMesajMemorieInsuficienta;
  }
  return "";
}

void CUsaMemorie::Incepe(CMemorie* pMemorie) {
  m_pMemorie = pMemorie;
  ++m_iSchimbari;
  ++m_iInceputuri;
}

CRezultatUsa CUsaMemorie::FaraLoc(ETip eTip, int iMarime, const CAdresa* pSugestie) const {
  CRezultatUsa rezultat = CRezultatUsa::Refuz(ERezultatUsa::MemorieInsuficienta);
  if (m_pMemorie) rezultat.m_sMotiv = TextAlocareEsuata(*m_pMemorie, NumeTip(eTip), iMarime, pSugestie);
  return rezultat;
}

CRezultatUsa CUsaMemorie::Plaseaza(std::unique_ptr<CObiect> pObiect, const CAdresa* pSugestie) {
  // Nothing to place has no size to explain.
  if (!pObiect) return CRezultatUsa::Refuz(ERezultatUsa::MemorieInsuficienta);
  if (!m_pMemorie || !m_pMemorie->AlocaObiect(pObiect.get(), pSugestie)) {
    CRezultatUsa rezultat = FaraLoc(pObiect->m_eTip, pObiect->m_iNumarOcteti, pSugestie);
    rezultat.m_pNeplasat = std::move(pObiect);
    return rezultat;
  }
  return Schimbat(pObiect.release());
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
  return Plaseaza(std::move(pObiect), pSugestie);
}

void CUsaMemorie::Marcheaza(int iObiect) {
  m_pMemorie->ObiectulDeLa(iObiect)->SetModificat(true);
  m_pMemorie->SetModificatObiect(iObiect, true);
}

CRezultatUsa CUsaMemorie::SchimbaValoarea(int iObiect, const CValoare& valoare) {
  CObiect* pObiect = m_pMemorie ? m_pMemorie->ObiectulDeLa(iObiect) : nullptr;
  if (!pObiect) return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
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
  return Schimbat(pObiect);
}

CRezultatUsa CUsaMemorie::InlocuiesteSirul(int iObiect, std::string sOcteti) {
  CObiect* pVechi = m_pMemorie->ObiectulDeLa(iObiect);
  auto pNou = std::make_unique<CSirDeCaractere>();
  pNou->SetSir(std::move(sOcteti));
  if (!m_pMemorie->AlocaObiect(pNou.get())) {
    // The old string is drawn again, as it was.
    pVechi->SetModificat(true);
    return FaraLoc(ETip::SirDeCaractere, pNou->m_iNumarOcteti, nullptr);
  }
  CObiect* pPlasat = pNou.release();
  m_pMemorie->DealocaObiect(pVechi);
  return Schimbat(pPlasat);
}

CRezultatUsa CUsaMemorie::SchimbaComponenta(int iObiect, int k, int iValoare) {
  CObiect* pObiect = m_pMemorie ? m_pMemorie->ObiectulDeLa(iObiect) : nullptr;
  if (!pObiect || pObiect->m_eTip != ETip::Tablou) return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
  auto* pTablou = static_cast<CTablou*>(pObiect);
  if (k < 1 || k > pTablou->m_iDimensiune || !pTablou->m_pComponente) return CRezultatUsa::Refuz(ERezultatUsa::FaraElement);
  pTablou->m_pComponente[k] = iValoare;
  Marcheaza(iObiect);
  return Schimbat(pTablou);
}

CRezultatUsa CUsaMemorie::Elibereaza(int iObiect) {
  CObiect* pObiect = m_pMemorie ? m_pMemorie->ObiectulDeLa(iObiect) : nullptr;
  if (!pObiect) return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
  if (pObiect->m_eTip == ETip::Lista) {
    auto* pElement = static_cast<CLista*>(pObiect);
    CEditorLista editor(*m_pMemorie, pElement);
    return Elimina(editor, editor.RandulElementului(pElement));
  }
  m_pMemorie->DealocaObiect(iObiect);
  return Schimbat(nullptr);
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

CRezultatUsa CUsaMemorie::AdaugaInainte(CEditorLista& editor, int iRand) {
  const ERezultatLista eRezultat = editor.AdaugaInainte(iRand);
  return DinLista(eRezultat, editor.ElementulDinRand(iRand));
}

CRezultatUsa CUsaMemorie::AdaugaDupa(CEditorLista& editor, int iRand) {
  const ERezultatLista eRezultat = editor.AdaugaDupa(iRand);
  return DinLista(eRezultat, editor.ElementulDinRand(iRand + 1));
}

CRezultatUsa CUsaMemorie::Elimina(CEditorLista& editor, int iRand) {
  return DinLista(editor.Elimina(iRand), nullptr);
}

CRezultatUsa CUsaMemorie::ModificaValoarea(CEditorLista& editor, int iRand, int iValoare) {
  const ERezultatLista eRezultat = editor.ModificaValoarea(iRand, iValoare);
  return DinLista(eRezultat, editor.ElementulDinRand(iRand));
}
