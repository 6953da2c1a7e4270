// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Controale.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTreeWidget>

#include "platform/Iconite.h"
#include "platform/UnitatiDialog.h"
#include "res/Resurse.h"

namespace {

QRect Pixeli(QRect unitati) { return UnitatiDialog(unitati.x(), unitati.y(), unitati.width(), unitati.height()); }

}  // namespace

QPushButton* Buton(QWidget* pParinte, int iId, const QString& sText, QRect unitati) {
  auto* pButon = new QPushButton(sText, pParinte);
  pButon->setObjectName(QStringLiteral("buton%1").arg(iId));
  pButon->setGeometry(Pixeli(unitati));
  return pButon;
}

QLineEdit* Edit(QWidget* pParinte, int iId, QRect unitati) {
  auto* pEdit = new QLineEdit(pParinte);
  pEdit->setObjectName(QStringLiteral("edit%1").arg(iId));
  pEdit->setGeometry(Pixeli(unitati));
  return pEdit;
}

QLabel* Eticheta(QWidget* pParinte, const QString& sText, QRect unitati) {
  auto* pEticheta = new QLabel(sText, pParinte);
  pEticheta->setGeometry(Pixeli(unitati));
  pEticheta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return pEticheta;
}

QLabel* EtichetaAjutor(QWidget* pParinte, int iId, const QString& sText, QRect unitati, Qt::Alignment aliniere) {
  auto* pEticheta = new QLabel(sText, pParinte);
  pEticheta->setObjectName(QStringLiteral("eticheta%1").arg(iId));
  pEticheta->setGeometry(Pixeli(unitati));
  pEticheta->setAlignment(aliniere | Qt::AlignTop);
  pEticheta->setWordWrap(true);
  return pEticheta;
}

QLabel* Iconita(QWidget* pParinte, const char* sResursa, QRect unitati) {
  constexpr int iLatura = 32;
  auto* pIconita = new QLabel(pParinte);
  const QRect loc = Pixeli(unitati);
  pIconita->setGeometry(loc.x(), loc.y(), iLatura, iLatura);
  pIconita->setPixmap(IconitaResursa(sResursa).pixmap(iLatura, iLatura));
  return pIconita;
}

QTreeWidget* ListaRanduri(QWidget* pParinte, int iId, QRect unitati) {
  auto* pLista = new QTreeWidget(pParinte);
  pLista->setObjectName(QStringLiteral("lista%1").arg(iId));
  pLista->setGeometry(Pixeli(unitati));
  pLista->setRootIsDecorated(false);
  pLista->setItemsExpandable(false);
  pLista->setUniformRowHeights(true);
  pLista->setAllColumnsShowFocus(true);
  pLista->setSelectionMode(QAbstractItemView::SingleSelection);
  pLista->setSelectionBehavior(QAbstractItemView::SelectRows);
  pLista->setIconSize(QSize(16, 16));
  pLista->header()->setStretchLastSection(false);
  pLista->header()->setSectionsMovable(false);
  return pLista;
}

void PuneColoanele(QTreeWidget* pLista, std::span<const CColoana> coloane) {
  QStringList titluri;
  for (const CColoana& coloana : coloane) titluri << QCoreApplication::translate("Coloane", coloana.m_sTitlu);
  pLista->setHeaderLabels(titluri);
  for (int i = 0; i < static_cast<int>(coloane.size()); ++i) pLista->setColumnWidth(i, coloane[i].m_iLatime);
}

void SelecteazaTot(QLineEdit* pEdit) {
  const int iLungime = static_cast<int>(pEdit->text().size());
  pEdit->setSelection(iLungime, -iLungime);
}

void EtichetaIntreaga(QDialog* pDialog, QLabel* pEticheta) {
  const int iLipsa = pEticheta->heightForWidth(pEticheta->width()) - pEticheta->height();
  if (iLipsa <= 0) return;
  pEticheta->resize(pEticheta->width(), pEticheta->height() + iLipsa);
  SchimbaInaltimea(pDialog, iLipsa);
}

void SchimbaInaltimea(QDialog* pDialog, int iPixeli) {
  pDialog->setFixedHeight(pDialog->height() + iPixeli);
}

void SchimbaLatimea(QDialog* pDialog, int iPixeli) {
  pDialog->setFixedWidth(pDialog->width() + iPixeli);
}
