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
}

CRezultatUsa CUsaMemorie::FaraLoc(std::unique_ptr<CObiect> pObiect, const CAdresa* pSugestie) const {
  CRezultatUsa rezultat = CRezultatUsa::Refuz(ERezultatUsa::MemorieInsuficienta);
  if (m_pMemorie && pObiect)
    rezultat.m_sMotiv = TextAlocareEsuata(*m_pMemorie, NumeTip(pObiect->m_eTip), pObiect->m_iNumarOcteti, pSugestie);
  rezultat.m_pNeplasat = std::move(pObiect);
  return rezultat;
}

CRezultatUsa CUsaMemorie::Plaseaza(std::unique_ptr<CObiect> pObiect, const CAdresa* pSugestie) {
  if (!m_pMemorie || !pObiect || !m_pMemorie->AlocaObiect(pObiect.get(), pSugestie))
    return FaraLoc(std::move(pObiect), pSugestie);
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
    CRezultatUsa rezultat = FaraLoc(std::move(pNou), nullptr);
    rezultat.m_pNeplasat.reset();
    return rezultat;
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
    CEditorLista editor = EditorLista(pElement);
    return editor.Elimina(editor.RandulElementului(pElement));
  }
  m_pMemorie->DealocaObiect(iObiect);
  return Schimbat(nullptr);
}

CEditorLista CUsaMemorie::EditorLista(CLista* pElement) { return CEditorLista(*this, pElement); }
