// SPDX-License-Identifier: GPL-3.0-or-later
// The answers to the new-memory dialog and the editors of integers, reals,
// strings and arrays: what they are given, and what the object then holds.
#include <sstream>

#include <QListWidget>

#include "Soak.h"
#include "TexteTastate.h"
#include "dialogs/DialogIntreg.h"
#include "dialogs/DialogReal.h"
#include "dialogs/DialogSir.h"
#include "dialogs/DialogTablou.h"
#include "doc/ComenziTarvonix.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"
#include "model/text/Intrare.h"
#include "model/text/Mesaje.h"

void Soak::DocumentNou(CDialogDocumentNou& dialog) {
  // Tiny memories come too, but most have room for a few objects of each kind.
  QString sPagini = QString::number(Intre(1, 16));
  QString sCasute = QString::number(Sansa(25) ? Intre(1, 32) : Intre(12, 32));
  if (Sansa(10)) sPagini = QString::fromUtf8(Unul(g_texteIntregi).m_sText);
  if (Sansa(10)) sCasute = QString::fromUtf8(Unul(g_texteIntregi).m_sText);
  Noteaza("new memory " + sPagini.toStdString() + " x " + sCasute.toStdString());
  CompleteazaDocumentNou(dialog, sPagini, sCasute);
  // It closes only with valid values.
  if (dialog.isVisible()) CompleteazaDocumentNou(dialog, QString::number(Intre(1, 16)), QString::number(Intre(1, 32)));
}

// The object a value dialog edits: the one just placed for it, or the
// selected row's for Modifica.
CObiect* Soak::ObiectulDialogului(ETip eTip, const char* sCe) {
  CObiect* pObj = VerificaPlasarea(true, sCe);
  if (!pObj) pObj = ObiectulSelectat();
  if (!pObj || pObj->m_eTip != eTip) {
    Eroare(std::string("the ") + sCe + " dialog opened for no " + sCe);
    return nullptr;
  }
  return pObj;
}

// Whether pObiect is still an object of type eTip in the memory of the
// door's iInceput-th start: a new object whose dialog was cancelled is freed
// as the dialog ends, and a request to open a file may replace the memory.
bool Soak::Inregistrat(const CObiect* pObiect, ETip eTip, std::uint64_t iInceput) const {
  if (!pObiect || !Memorie() || m_numarator.m_iInceputuri != iInceput) return false;
  return Memorie()->IndexObiect(pObiect) != -1 && pObiect->m_eTip == eTip;
}

void Soak::DialogIntreg(CDialogIntreg& dialog) {
  auto* pIntreg = static_cast<CIntreg*>(ObiectulDialogului(ETip::Intreg, "integer"));
  const std::uint64_t iInceput = m_numarator.m_iInceputuri;
  const int iInainte = pIntreg ? pIntreg->m_iValoare : 0;
  const CTextIntreg& text = Unul(g_texteIntregi);
  Noteaza(std::string("integer \"") + text.m_sText + "\"");
  Tasteaza(dialog.EditValoare(), QString::fromUtf8(text.m_sText));
  int iAsteptat = iInainte;
  if (!Sansa(10)) {
    ClickRefuzat(dialog, 1, text.m_iValoare ? QString() : QString::fromUtf8(g_sMesajIntreg), "integer");
    if (text.m_iValoare) iAsteptat = *text.m_iValoare;
  }
  if (dialog.isVisible()) Click(dialog, 2);
  if (Inregistrat(pIntreg, ETip::Intreg, iInceput) && pIntreg->m_iValoare != iAsteptat)
    Eroare("the integer holds " + std::to_string(pIntreg->m_iValoare) + ", not " + std::to_string(iAsteptat));
}

void Soak::DialogReal(CDialogReal& dialog) {
  auto* pReal = static_cast<CReal*>(ObiectulDialogului(ETip::Real, "real"));
  const std::uint64_t iInceput = m_numarator.m_iInceputuri;
  const double dInainte = pReal ? pReal->m_dValoare : 0;
  const CTextReal& text = Unul(g_texteReale);
  Noteaza(std::string("real \"") + text.m_sText + "\"");
  Tasteaza(dialog.EditValoare(), QString::fromUtf8(text.m_sText));
  double dAsteptat = dInainte;
  if (!Sansa(10)) {
    ClickRefuzat(dialog, 1, text.m_dValoare ? QString() : QString::fromUtf8(g_sMesajReal), "real");
    if (text.m_dValoare) dAsteptat = *text.m_dValoare;
  }
  if (dialog.isVisible()) Click(dialog, 2);
  if (Inregistrat(pReal, ETip::Real, iInceput) && pReal->m_dValoare != dAsteptat) {
    std::ostringstream s;
    s.precision(17);
    s << "the real holds " << pReal->m_dValoare << ", not " << dAsteptat;
    Eroare(s.str());
  }
}

void Soak::DialogSir(CDialogSir& dialog) {
  // Modifica edits a copy, which is placed as a new string once accepted.
  const bool bModifica = m_iComanda == Comanda::Modifica;
  if (bModifica) {
    if (CObiect* pObj = ObiectulSelectat(); pObj && pObj->m_eTip == ETip::SirDeCaractere) {
      m_pSirVechi = static_cast<CSirDeCaractere*>(pObj);
      m_sSirVechi = m_pSirVechi->m_sSir;
    }
  }
  const CTextSir& text = Unul(g_texteSiruri);
  Noteaza(std::string("string \"") + text.m_sText + "\"");
  Tasteaza(dialog.EditValoare(), QString::fromUtf8(text.m_sText));
  if (Sansa(10)) {
    Click(dialog, 2);
    return;
  }
  QString sRefuz;
  if (!text.m_sir)
    sRefuz = QString::fromStdString(text.m_sRefuzat ? MesajCaracterFaraOctet(text.m_sRefuzat)
                                                    : MesajMaximCaractere(g_iMaximCaractereSir));
  ClickRefuzat(dialog, 1, sRefuz, "string");
  if (text.m_sir && !dialog.isVisible()) {
    m_sirAcceptat = *text.m_sir;
    m_iMarimeIncercata = static_cast<int>(text.m_sir->size()) + 1;
    m_bFaraIndiciu = bModifica;
  }
  if (dialog.isVisible()) Click(dialog, 2);
}

void Soak::Tablou(CDialogTablou& dialog) {
  CTablou* pTablou = nullptr;
  if (dialog.EditDimensiune()->isEnabled()) {
    std::optional<int> dimensiune;
    QString sDimensiune;
    if (Sansa(85)) {
      dimensiune = Intre(1, 32);
      sDimensiune = QString::number(*dimensiune);
    } else {
      const CTextIntreg& text = Unul(g_texteIntregi);
      sDimensiune = QString::fromUtf8(text.m_sText);
      dimensiune = text.m_iValoare;
    }
    Noteaza("array of \"" + sDimensiune.toStdString() + "\"");
    Tasteaza(dialog.EditDimensiune(), sDimensiune);
    if (Sansa(8)) {
      Click(dialog, 2);
      return;
    }
    if (!dimensiune || *dimensiune < g_iMinimDimensiune || *dimensiune > g_iMaximDimensiune) {
      ClickRefuzat(dialog, 1,
                   QString::fromStdString(dimensiune ? MesajInterval(g_iMinimDimensiune, g_iMaximDimensiune)
                                                     : std::string(g_sMesajIntreg)),
                   "array dimension");
      Click(dialog, 2);
      return;
    }
    m_iMarimeIncercata = 2 * *dimensiune + 2;
    m_bDimensiuneAcceptata = true;
    const int iRefuzuri = m_iRefuzuriMemorie;
    Click(dialog, 1);
    pTablou = static_cast<CTablou*>(VerificaPlasarea(true, "array"));
    if (!pTablou) {
      if (m_iRefuzuriMemorie == iRefuzuri) Eroare("the array was neither placed nor refused");
      Click(dialog, 2);
      return;
    }
    // A new array holds 1 to its dimension.
    bool bValori = pTablou->m_eTip == ETip::Tablou && pTablou->m_iDimensiune == *dimensiune;
    for (int j = 1; bValori && j <= pTablou->m_iDimensiune; ++j) bValori = pTablou->m_pComponente[j] == j;
    if (!bValori) Eroare("the new array is not 1 to " + std::to_string(*dimensiune));
  } else {
    CObiect* pObj = ObiectulSelectat();
    if (!pObj || pObj->m_eTip != ETip::Tablou) Eroare("the array dialog opened for no array");
    else pTablou = static_cast<CTablou*>(pObj);
  }
  QListWidget* pComponente = dialog.ListaComponente();
  for (int iEditari = Intre(0, 4); iEditari > 0; --iEditari) {
    const int iRand = Intre(-1, pComponente->count() - 1);
    if (iRand >= 0) {
      QListWidgetItem* pRand = pComponente->item(iRand);
      pComponente->scrollToItem(pRand);
      QTest::mouseClick(pComponente->viewport(), Qt::LeftButton, {}, pComponente->visualItemRect(pRand).center());
    } else {
      pComponente->clearSelection();
    }
    const QModelIndexList selectate = pComponente->selectionModel()->selectedIndexes();
    const int iSelectat = selectate.isEmpty() ? -1 : selectate.front().row();
    const CTextIntreg& text = Unul(g_texteIntregi);
    const QString sValoare = QString::fromUtf8(text.m_sText);
    if (iRand >= 0 && iSelectat >= 0 && Sansa(30)) {
      // An edit in place ends by giving the row its new text.
      Noteaza("component " + std::to_string(iSelectat) + " edited in place to \"" + text.m_sText + "\"");
      pComponente->item(iSelectat)->setText(sValoare);
    } else {
      Noteaza("component " + std::to_string(iSelectat) + " := \"" + text.m_sText + "\"");
      Tasteaza(dialog.EditComponenta(), sValoare);
      ClickRefuzat(dialog, 1017, iSelectat < 0 ? QString::fromUtf8(g_sMesajNiciUnElementSelectat) : QString(),
                   "array component");
    }
    if (pTablou && iSelectat >= 0 && iSelectat < pTablou->m_iDimensiune &&
        pTablou->m_pComponente[iSelectat + 1] != text.m_iAtoi)
      Eroare("component " + std::to_string(iSelectat + 1) + " holds " +
             std::to_string(pTablou->m_pComponente[iSelectat + 1]) + ", not " + std::to_string(text.m_iAtoi));
  }
  Noteaza("array OK");
  Click(dialog, 1);
}
