// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "LimitaMarimeFisier.h"
#include "doc/DialogDocumentNou.h"
#include "platform/AlegereFisier.h"
#include "platform/CasetaMesaj.h"

// Records the message boxes shown while it lives, in place of the modal
// boxes. A box with Yes, No and Cancel gets the next answer of m_raspunsuri
// (Cancel when none is left).
class CCaseteInregistrate {
public:
  CCaseteInregistrate()
      : m_fVechi(InstaleazaAfisareMesaj([this](const CCerereMesaj& cerere) {
          m_casete.push_back(cerere);
          if (cerere.m_eButoane == EButoaneMesaj::Ok) return ERaspunsMesaj::Ok;
          if (m_raspunsuri.empty()) return ERaspunsMesaj::Anuleaza;
          const ERaspunsMesaj raspuns = m_raspunsuri.front();
          m_raspunsuri.pop_front();
          return raspuns;
        })) {}
  ~CCaseteInregistrate() { InstaleazaAfisareMesaj(std::move(m_fVechi)); }
  CCaseteInregistrate(const CCaseteInregistrate&) = delete;
  CCaseteInregistrate& operator=(const CCaseteInregistrate&) = delete;

  QStringList Texte() const {
    QStringList texte;
    for (const CCerereMesaj& caseta : m_casete) texte << caseta.m_sText;
    return texte;
  }

  std::vector<CCerereMesaj> m_casete;
  std::deque<ERaspunsMesaj> m_raspunsuri;

private:
  FunctieAfisareMesaj m_fVechi;
};

// Answers the file dialogs while it lives: the next name of m_raspunsuri, or
// a cancelled dialog when none is left.
class CFisiereAlese {
public:
  CFisiereAlese()
      : m_fVechi(InstaleazaAlegereFisier([this](const CCerereFisier& cerere) {
          m_cereri.push_back(cerere);
          if (m_raspunsuri.empty()) return QString();
          const QString sRaspuns = m_raspunsuri.front();
          m_raspunsuri.pop_front();
          return sRaspuns;
        })) {}
  ~CFisiereAlese() { InstaleazaAlegereFisier(std::move(m_fVechi)); }
  CFisiereAlese(const CFisiereAlese&) = delete;
  CFisiereAlese& operator=(const CFisiereAlese&) = delete;

  std::vector<CCerereFisier> m_cereri;
  std::deque<QString> m_raspunsuri;

private:
  FunctieAlegereFisier m_fVechi;
};

// Types into the dialog's edits as a user would and clicks OK.
inline void CompleteazaDocumentNou(CDialogDocumentNou& dialog, const QString& sPagini, const QString& sCasute) {
  for (auto [pEdit, sText] : {std::pair{dialog.EditPagini(), sPagini}, std::pair{dialog.EditOctetiPePagina(), sCasute}}) {
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Delete);
    QTest::keyClicks(pEdit, sText);
  }
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buton1")), Qt::LeftButton);
}

// Answers the next modal "Document nou" dialog with the given texts, once it
// runs. fLaAfisare runs when it shows (to note the moment). The dialog is
// ended even when it refuses the values, so that no test can hang on it.
inline void RaspundeDocumentNou(const QString& sPagini, const QString& sCasute, std::function<void()> fLaAfisare = {},
                                int iIncercari = 1000) {
  QTimer::singleShot(0, [=] {
    auto* pDialog = dynamic_cast<CDialogDocumentNou*>(QApplication::activeModalWidget());
    if (!pDialog) {
      if (iIncercari > 0) {
        RaspundeDocumentNou(sPagini, sCasute, fLaAfisare, iIncercari - 1);
      } else {
        ADD_FAILURE() << "no \"Document nou\" dialog came";
      }
      return;
    }
    if (fLaAfisare) fLaAfisare();
    CompleteazaDocumentNou(*pDialog, sPagini, sCasute);
    if (pDialog->isVisible()) {
      ADD_FAILURE() << "the \"Document nou\" dialog refused " << sPagini.toStdString() << " x "
                    << sCasute.toStdString();
      pDialog->done(QDialog::Accepted);
    }
  });
}

// Replaces the edit's text by typing sText, one key per character (any
// character, as a keyboard layout or an input method delivers it, which
// QTest::keyClicks cannot do beyond Latin-1).
inline void Tasteaza(QLineEdit* pEdit, const QString& sText) {
  pEdit->setFocus();
  pEdit->selectAll();
  QTest::keyClick(pEdit, Qt::Key_Delete);
  for (qsizetype i = 0; i < sText.size(); ++i) {
    // A character beyond 16 bits is one key too.
    const qsizetype iUnitati = sText.at(i).isHighSurrogate() && i + 1 < sText.size() ? 2 : 1;
    QTest::sendKeyEvent(QTest::Click, pEdit, Qt::Key_unknown, sText.mid(i, iUnitati), Qt::NoModifier);
    i += iUnitati - 1;
  }
}

