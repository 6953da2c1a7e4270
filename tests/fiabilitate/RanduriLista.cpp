// SPDX-License-Identifier: GPL-3.0-or-later
#include "RanduriLista.h"

#include <QTreeWidget>

#include "TexteTastate.h"
#include "dialogs/DialogLista.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"

namespace {

std::string Adresa(const CAdresa& a) { return a.TextPagina() + "," + a.TextPozitie(); }

QString Camp(int i) { return i == -1 ? QStringLiteral("nil") : QString::number(i); }

}  // namespace

std::vector<CAdresa> AdreseRanduri(const CDialogLista& dialog) {
  std::vector<CAdresa> adrese;
  const QTreeWidget* pElemente = dialog.ListaElemente();
  for (int i = 0; i < pElemente->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* pRand = pElemente->topLevelItem(i);
    adrese.emplace_back(pRand->text(1).toInt(), pRand->text(2).toInt());
  }
  return adrese;
}

int RandulSelectat(const CDialogLista& dialog) {
  int iRand = -1;
  for (const QModelIndex& index : dialog.ListaElemente()->selectionModel()->selectedRows()) {
    if (iRand < 0 || index.row() < iRand) iRand = index.row();
  }
  return iRand;
}

std::string VerificaRandurileListei(const CDialogLista& dialog, const CMemorie& memorie) {
  const std::vector<CAdresa> adrese = AdreseRanduri(dialog);
  const QTreeWidget* pElemente = dialog.ListaElemente();
  for (std::size_t i = 0; i < adrese.size(); ++i) {
    const std::string sRand = "list row " + std::to_string(i);
    const CObiect* pObj = memorie.ObiectulDeLaAdresa(adrese[i]);
    if (!pObj || pObj->m_eTip != ETip::Lista || pObj->m_adresa != adrese[i])
      return sRand + " shows no element at " + Adresa(adrese[i]);
    const auto& element = static_cast<const CLista&>(*pObj);
    const CAdresa predecesor = i > 0 ? adrese[i - 1] : CAdresa();
    const CAdresa urmator = i + 1 < adrese.size() ? adrese[i + 1] : CAdresa();
    if (element.m_adresaPredecesor != predecesor || element.m_adresaUrmator != urmator)
      return sRand + ": the element at " + Adresa(adrese[i]) + " links to " + Adresa(element.m_adresaPredecesor) +
             " and " + Adresa(element.m_adresaUrmator) + ", not to " + Adresa(predecesor) + " and " + Adresa(urmator);
    // Value, (address,) predecessor's page and position, successor's.
    const std::pair<int, QString> asteptat[] = {{0, QString::number(element.m_iValoare)},
                                                {3, Camp(predecesor.m_iPagina)},
                                                {4, Camp(predecesor.m_iPozitie)},
                                                {5, Camp(urmator.m_iPagina)},
                                                {6, Camp(urmator.m_iPozitie)}};
    const QTreeWidgetItem* pRand = pElemente->topLevelItem(static_cast<int>(i));
    for (const auto& [iColoana, sText] : asteptat) {
      if (pRand->text(iColoana) != sText)
        return sRand + " column " + std::to_string(iColoana) + " shows \"" + pRand->text(iColoana).toStdString() +
               "\", not \"" + sText.toStdString() + "\"";
    }
  }
  return {};
}

std::optional<std::optional<int>> RegulaIntreg(const QString& sText) {
  for (const CTextIntreg& text : g_texteIntregi) {
    if (sText == QString::fromUtf8(text.m_sText)) return text.m_iValoare;
  }
  bool bNumar = false;
  const int iValoare = sText.toInt(&bNumar);
  if (bNumar && QString::number(iValoare) == sText) return std::optional<int>(iValoare);
  return std::nullopt;
}
