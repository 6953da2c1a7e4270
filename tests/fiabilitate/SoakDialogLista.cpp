// SPDX-License-Identifier: GPL-3.0-or-later
// The answers to the list dialog: elements inserted, removed and given
// values, with its rows checked against the list after each.
#include <QTreeWidget>

#include "RanduriLista.h"
#include "Soak.h"
#include "TexteTastate.h"
#include "dialogs/DialogLista.h"
#include "model/memorie/Lista.h"
#include "model/text/Intrare.h"
#include "model/text/Mesaje.h"

void Soak::ListaDialog(CDialogLista& dialog) {
  VerificaPlasarea(true, "list element");
  if (std::string sEroare = VerificaRandurileListei(dialog, *Memorie()); !sEroare.empty()) Eroare("as the dialog opened: " + sEroare);
  QTreeWidget* pElemente = dialog.ListaElemente();
  for (int iEditari = Intre(0, 6); iEditari > 0 && dialog.isVisible(); --iEditari) {
    const int iRand = Intre(-1, pElemente->topLevelItemCount() - 1);
    if (iRand >= 0) {
      QTreeWidgetItem* pRand = pElemente->topLevelItem(iRand);
      pElemente->scrollToItem(pRand);
      QTest::mouseClick(pElemente->viewport(), Qt::LeftButton, {}, pElemente->visualItemRect(pRand).center());
    } else if (Sansa(50)) {
      pElemente->clearSelection();
    }
    const std::vector<CAdresa> inainte = AdreseRanduri(dialog);
    const int s = RandulSelectat(dialog);
    const int iObiecte = Memorie()->NumarObiecte();
    Fotografiaza();
    const QString sNiciUnul = QString::fromUtf8(g_sMesajNiciUnElementSelectat);
    const std::string sRand = "element " + std::to_string(s);
    std::vector<CAdresa> asteptate = inainte;
    switch (Intre(0, 3)) {
      case 0:
      case 1: {
        const bool bInainte = m_aleator() % 2 == 0;
        Noteaza(sRand + (bInainte ? " insert before" : " insert after"));
        const std::optional<CAdresa> loc = m_ocupare.Loc(6);
        const int iRefuzuri = m_iRefuzuriMemorie;
        ClickRefuzat(dialog, bInainte ? 4 : 5, s < 0 ? sNiciUnul : QString(), sRand + " insert");
        if (s < 0) break;
        const CObiect* pNou = VerificaPlasarea(false, "list insert");
        if (!loc) {
          if (m_iRefuzuriMemorie == iRefuzuri) Eroare("a list element found no room and nothing was said");
          break;
        }
        if (!pNou) {
          Eroare("no element was inserted although first fit has room at " + Adresa(*loc));
          break;
        }
        asteptate.insert(asteptate.begin() + s + (bInainte ? 0 : 1), pNou->m_adresa);
        break;
      }
      case 2: {
        Noteaza(sRand + " remove");
        // The last element gone, the dialog ends, as OK does: its value
        // edit must then hold an integer.
        const std::optional<std::optional<int>> regula = RegulaIntreg(dialog.EditValoare()->text());
        const bool bRefuzOK = inainte.size() == 1 && regula && !regula->has_value();
        ClickRefuzat(dialog, 6,
                     s < 0                                     ? sNiciUnul
                     : inainte.size() == 1 && (bRefuzOK || !regula) ? QString::fromUtf8(g_sMesajIntreg)
                                                               : QString(),
                     sRand + " remove", s < 0 || bRefuzOK);
        if (s < 0) break;
        if (Memorie()->NumarObiecte() != iObiecte - 1) Eroare(sRand + " was removed but the objects did not drop by one");
        if (const CObiect* pRamas = Memorie()->ObiectulDeLaAdresa(inainte[s]))
          Eroare("a removed element still holds " + Adresa(inainte[s]) + " (" + std::string(NumeTip(pRamas->m_eTip)) + ")");
        asteptate.erase(asteptate.begin() + s);
        if (asteptate.empty() && dialog.isVisible() && !bRefuzOK && regula)
          Eroare("the list dialog stayed open with no element left");
        Fotografiaza();
        break;
      }
      default: {
        const CTextIntreg& text = Unul(g_texteIntregi);
        Noteaza(sRand + " := \"" + text.m_sText + "\"");
        Tasteaza(dialog.EditValoare(), QString::fromUtf8(text.m_sText));
        ClickRefuzat(dialog, 1017,
                     s < 0 ? sNiciUnul : !text.m_iValoare ? QString::fromUtf8(g_sMesajIntreg) : QString(),
                     sRand + " value");
        if (s < 0 || !text.m_iValoare) break;
        const CObiect* pObj = Memorie()->ObiectulDeLaAdresa(inainte[s]);
        if (pObj && pObj->m_eTip == ETip::Lista && static_cast<const CLista*>(pObj)->m_iValoare != *text.m_iValoare)
          Eroare(sRand + " holds " + std::to_string(static_cast<const CLista*>(pObj)->m_iValoare) + ", not " +
                 std::to_string(*text.m_iValoare));
        break;
      }
    }
    if (!dialog.isVisible()) break;
    if (AdreseRanduri(dialog) != asteptate) Eroare("the list dialog's rows are not the list as it was, with " + m_sPas);
    if (std::string sEroare = VerificaRandurileListei(dialog, *Memorie()); !sEroare.empty()) Eroare(sEroare);
  }
  if (!dialog.isVisible()) return;
  Noteaza("list OK");
  if (Sansa(80)) Tasteaza(dialog.EditValoare(), QString::number(Intre(-500, 500)));
  const std::optional<std::optional<int>> regula = RegulaIntreg(dialog.EditValoare()->text());
  // A text the run cannot judge may be refused or not.
  const bool bIntreg = regula && regula->has_value();
  ClickRefuzat(dialog, 1, bIntreg ? QString() : QString::fromUtf8(g_sMesajIntreg), "list OK", regula.has_value());
  if (bIntreg && dialog.isVisible()) Eroare("the list dialog refused OK with an integer in its edit");
  if (dialog.isVisible()) {
    Tasteaza(dialog.EditValoare(), QStringLiteral("5"));
    Click(dialog, 1);
  }
}
