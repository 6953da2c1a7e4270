// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// Runs fActiune on the next modal dialog of type TDialog once it shows. The
// dialog is ended if fActiune leaves it open, so that no test hangs on it.
template <class TDialog>
void LaDialog(std::function<void(TDialog&)> fActiune, int iIncercari = 1000) {
  QTimer::singleShot(0, [=] {
    auto* pDialog = dynamic_cast<TDialog*>(QApplication::activeModalWidget());
    if (!pDialog) {
      if (iIncercari > 0) {
        LaDialog<TDialog>(fActiune, iIncercari - 1);
      } else {
        ADD_FAILURE() << "the dialog did not come";
      }
      return;
    }
    fActiune(*pDialog);
    if (pDialog->isVisible()) {
      ADD_FAILURE() << "the dialog stayed open";
      static_cast<QDialog*>(pDialog)->done(QDialog::Rejected);
    }
  });
}

// The same for the next pop-up menu: fActiune gets the menu and its items'
// texts, and should choose an item or dismiss it.
inline void LaMeniu(std::function<void(QMenu&)> fActiune, int iIncercari = 1000) {
  QTimer::singleShot(0, [=] {
    auto* pMeniu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!pMeniu) {
      if (iIncercari > 0) {
        LaMeniu(fActiune, iIncercari - 1);
      } else {
        ADD_FAILURE() << "the menu did not come";
      }
      return;
    }
    fActiune(*pMeniu);
    if (pMeniu->isVisible()) {
      ADD_FAILURE() << "the menu stayed open";
      pMeniu->close();
    }
  });
}

inline QStringList TexteMeniu(const QMenu& meniu) {
  QStringList texte;
  for (const QAction* pActiune : meniu.actions()) texte << (pActiune->isSeparator() ? QStringLiteral("-") : pActiune->text());
  return texte;
}

// Clicks the item of the menu with that text, as the user would.
inline void AlegeDinMeniu(QMenu& meniu, const QString& sText) {
  for (QAction* pActiune : meniu.actions()) {
    if (pActiune->text() == sText) {
      QTest::mouseClick(&meniu, Qt::LeftButton, {}, meniu.actionGeometry(pActiune).center());
      return;
    }
  }
  ADD_FAILURE() << "no item " << sText.toStdString();
  meniu.close();
}
