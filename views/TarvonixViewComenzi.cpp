// SPDX-License-Identifier: GPL-3.0-or-later
// The object list's commands that change the memory: each collects what the
// user gives in its type's dialog, asks the document's door, and shows a
// refusal; the document, which hears every change, shows it.
#include "views/TarvonixView.h"

#include <functional>
#include <memory>

#include "dialogs/DialogIntreg.h"
#include "dialogs/DialogLista.h"
#include "dialogs/DialogReal.h"
#include "dialogs/DialogSir.h"
#include "dialogs/DialogTablou.h"
#include "doc/TarvonixDoc.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"
#include "model/text/Mesaje.h"
#include "platform/CasetaMesaj.h"
#include "platform/Limba.h"

CObiect* CTarvonixView::Aloca(std::unique_ptr<CObiect> pNou) {
  CTarvonixDoc* pDocument = GetDocument();
  const CRezultatUsa rezultat = pDocument->Usa().Plaseaza(std::move(pNou), pDocument->m_pAdresaAleasa.get());
  return pDocument->Raporteaza(rezultat, this) ? rezultat.m_pObiect : nullptr;
}

int CTarvonixView::CereValoarea(CObiect* pObiect, const std::function<void(int iRand)>& fAnulat) {
  CTarvonixDoc* pDocument = GetDocument();
  m_bMemorieInlocuita = false;
  int iRandNou = -1;
  const auto Rand = [&] {
    CMemorie* pMemorie = Memorie();
    return pMemorie && !m_bMemorieInlocuita ? pMemorie->IndexObiect(pObiect) : -1;
  };
  // The dialog edits a copy; its answer reaches the memory as the dialog
  // ends, before a request waiting for it (a file to open) can replace the
  // memory.
  const auto Intreaba = [&](CDialog& dialog, auto fValoare) {
    connect(&dialog, &QDialog::accepted, this, [&] {
      const int iRand = Rand();
      if (iRand < 0) return;
      // A string takes new cells and a new row; with no room it stays as it was.
      // A new object's first value belongs to its placement.
      const CRezultatUsa rezultat = fAnulat ? pDocument->Usa().DaValoareaNoului(iRand, fValoare())
                                            : pDocument->Usa().SchimbaValoarea(iRand, fValoare());
      iRandNou = pDocument->Raporteaza(rezultat, this) ? Memorie()->IndexObiect(rezultat.m_pObiect) : iRand;
    });
    connect(&dialog, &QDialog::rejected, this, [&] {
      iRandNou = Rand();
      if (iRandNou >= 0 && fAnulat) fAnulat(iRandNou);
    });
    dialog.DoModal();
  };
  switch (pObiect->m_eTip) {
    case ETip::Intreg: {
      CIntreg copie(static_cast<const CIntreg*>(pObiect)->m_iValoare);
      CDialogIntreg dialog(&copie, this);
      Intreaba(dialog, [&] { return copie.m_iValoare; });
      break;
    }
    case ETip::Real: {
      CReal copie(static_cast<const CReal*>(pObiect)->m_dValoare);
      CDialogReal dialog(&copie, this);
      Intreaba(dialog, [&] { return copie.m_dValoare; });
      break;
    }
    case ETip::SirDeCaractere: {
      CSirDeCaractere copie;
      copie.SetSir(static_cast<const CSirDeCaractere*>(pObiect)->m_sSir);
      CDialogSir dialog(&copie, this);
      Intreaba(dialog, [&] { return copie.m_sSir; });
      break;
    }
    default:
      break;
  }
  return iRandNou;
}

void CTarvonixView::AdaugaIntreg() { AdaugaCuValoare(std::make_unique<CIntreg>()); }

void CTarvonixView::AdaugaReal() { AdaugaCuValoare(std::make_unique<CReal>()); }

void CTarvonixView::AdaugaCuValoare(std::unique_ptr<CObiect> pNou) {
  CObiect* pObiect = Aloca(std::move(pNou));
  if (!pObiect) return;
  UitaCasutaAleasa();
  // The new object shows, with its first value, while its dialog is open;
  // Cancel frees it again.
  CTarvonixDoc* pDocument = GetDocument();
  pDocument->ArataSchimbarile();
  CereValoarea(pObiect, [pDocument](int iRand) { pDocument->Usa().RenuntaLaNoul(iRand); });
  Termina();
}

void CTarvonixView::AdaugaSir() {
  // A string's size follows its text: it is placed only once the text is known.
  auto pSir = std::make_unique<CSirDeCaractere>();
  if (CDialogSir(pSir.get(), this).DoModal() == IDOK) {
    Aloca(std::move(pSir));
    UitaCasutaAleasa();
  }
  Termina();
}

int CTarvonixView::RuleazaPeRand(CDialog& dialog) {
  const CTarvonixDoc::CPeRand peRand(*GetDocument());
  return dialog.DoModal();
}

void CTarvonixView::AdaugaTablou() {
  // The dialog sizes the array and places it, or disposes of it.
  CTarvonixDoc* pDocument = GetDocument();
  CDialogTablou dialog(std::make_unique<CTablou>(), pDocument, pDocument->m_pAdresaAleasa.get(), this);
  RuleazaPeRand(dialog);
  UitaCasutaAleasa();
  Termina();
}

void CTarvonixView::AdaugaLista() {
  auto* pElement = static_cast<CLista*>(Aloca(std::make_unique<CLista>()));
  if (!pElement) return;
  UitaCasutaAleasa();
  CTarvonixDoc* pDocument = GetDocument();
  pDocument->ArataSchimbarile();
  CDialogLista dialog(pElement, pDocument, this);
  CMemorie* pMemorie = Memorie();
  if (RuleazaPeRand(dialog) == IDOK) {
    // The element itself may be gone: the dialog removes elements too.
    if (dialog.m_pPrimul) pMemorie->SetModificatObiect(pMemorie->IndexObiect(dialog.m_pPrimul), true);
  } else {
    pDocument->Usa().RenuntaLaNoul(pMemorie->IndexObiect(pElement));
  }
  Termina();
}

int CTarvonixView::ModificaValoarea(int iRand) { return CereValoarea(Memorie()->ObiectulDeLa(iRand)); }

int CTarvonixView::ModificaTablou(int iRand) {
  auto* pTablou = static_cast<CTablou*>(Memorie()->ObiectulDeLa(iRand));
  CDialogTablou dialog(pTablou, GetDocument(), this);
  if (RuleazaPeRand(dialog) == IDOK) pTablou->SetModificat(true);
  return iRand;
}

int CTarvonixView::ModificaLista(int iRand) {
  CDialogLista dialog(static_cast<CLista*>(Memorie()->ObiectulDeLa(iRand)), GetDocument(), this);
  if (RuleazaPeRand(dialog) != IDOK) return iRand;
  // The element opened may have been removed; the list's first one is shown.
  if (!dialog.m_pPrimul) return -1;
  dialog.m_pPrimul->SetModificat(true);
  return Memorie()->IndexObiect(dialog.m_pPrimul);
}

void CTarvonixView::OnAlocaAleator() {
  CTarvonixDoc* pDocument = GetDocument();
  if (!Memorie()) return;
  pDocument->Raporteaza(pDocument->Usa().AlocaAleator(pDocument->m_pAdresaAleasa.get()), this);
  UitaCasutaAleasa();
  Termina();
}

void CTarvonixView::OnActualizare() {
  if (CTarvonixDoc* pDocument = GetDocument()) pDocument->UpdateAllViews(0);
}

const CObiect* CTarvonixView::ObiectulSelectat(int& iRand) {
  CMemorie* pMemorie = Memorie();
  if (!pMemorie) return nullptr;
  iRand = RandulSelectat();
  const CObiect* pObj = iRand < 0 ? nullptr : pMemorie->ObiectulDeLa(iRand);
  if (!pObj) AfiseazaMesajAplicatie(this, TextModel(g_sMesajNiciUnObiectSelectat));
  return pObj;
}

void CTarvonixView::OnDealoca() {
  int iRand = -1;
  const CObiect* pObj = ObiectulSelectat(iRand);
  if (!pObj) return;
  // List elements are removed in the list dialog, which keeps the links whole.
  if (pObj->m_eTip == ETip::Lista) {
    OnModifica();
    return;
  }
  GetDocument()->Usa().Elibereaza(iRand);
  Termina();
}

void CTarvonixView::OnModifica() {
  int iRand = -1;
  const CObiect* pObj = ObiectulSelectat(iRand);
  if (!pObj) return;

  // The dialog may free the object (a string is replaced).
  const ETip eTip = pObj->m_eTip;
  int iRandNou = iRand;
  for (const CDialogTip& dialog : s_dialoguri) {
    if (dialog.m_eTip == eTip) iRandNou = (this->*dialog.m_pModifica)(iRand);
  }
  if (iRandNou >= 0 && Memorie()) {
    Memorie()->SetModificatObiect(iRandNou, true);
    // The row may be one the list does not show yet.
    Actualizeaza();
    SelecteazaRandul(iRandNou);
  }
  Termina();
}

void CTarvonixView::OnAlocaInCasutaAleasa() {
  CTarvonixDoc* pDocument = GetDocument();
  if (!pDocument) return;
  pDocument->m_bAlocaInCasutaAleasa = !pDocument->m_bAlocaInCasutaAleasa;
  if (!pDocument->m_bAlocaInCasutaAleasa) UitaCasutaAleasa();
}

void CTarvonixView::UitaCasutaAleasa() {
  if (CTarvonixDoc* pDocument = GetDocument()) pDocument->m_pAdresaAleasa.reset();
}
