// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "AjutoareGui.h"
#include "doc/TarvonixDoc.h"
#include "model/memorie/Aleator.h"
#include "model/memorie/Memorie.h"
#include "platform/Aplicatie.h"
#include "platform/Dialog.h"
#include "platform/View.h"

// Texts in test failures, readable.
inline void PrintTo(const QString& s, std::ostream* pIesire) { *pIesire << '"' << s.toStdString() << '"'; }

// The application the dialogs expect: its title captions the message boxes,
// and its program folder is where the list dialog looks for its help page.
class CAplicatieDeTest : public CAplicatie {
public:
  CAplicatieDeTest() : CAplicatie(QStringLiteral("Tarvonix")) {}
  bool InitInstance() override { return true; }
  QString DirectorProgram() const override { return m_sDirector; }
  QString m_sDirector = QStringLiteral("/nonexistent");
};

// A view that writes down every hint it is sent.
class CVedereHinturi : public CView {
public:
  CVedereHinturi() : CView(QSize(10, 10)) {}
  void OnUpdate(int iHint) override { m_hinturi.push_back(iHint); }
  std::vector<int> m_hinturi;
};

// The application, recorded message boxes, and a document with a memory of
// iPagini x iCasute and a view that records its updates.
class DialogTest : public testing::Test {
protected:
  explicit DialogTest(int iPagini = 2, int iCasute = 32) {
    InitializeazaAleator(11);
    m_document.m_pMemorie = std::make_unique<CMemorie>();
    m_document.m_pMemorie->Creaza(iPagini, iCasute);
    m_vedere.AtaseazaDocument(&m_document);
  }

  CMemorie& Memorie() { return *m_document.m_pMemorie; }

  CAplicatieDeTest m_aplicatie;
  CCaseteInregistrate m_casete;
  CTarvonixDoc m_document;
  CVedereHinturi m_vedere;
};

// The child of a dialog named after its control number ("buton1", "edit1009").
template <typename T = QWidget>
T* Control(QWidget& dialog, const char* sNume) {
  T* p = dialog.findChild<T*>(QString::fromUtf8(sNume));
  EXPECT_NE(p, nullptr) << sNume;
  return p;
}

inline void Apasa(QWidget& dialog, const char* sButon) {
  QTest::mouseClick(Control<QPushButton>(dialog, sButon), Qt::LeftButton);
}

// Runs the dialog's modal loop; fPasi acts on the dialog once the loop runs.
// A dialog still open after fPasi fails the test and is ended, so that no test
// waits on it.
inline int RuleazaModal(CDialog& dialog, const std::function<void()>& fPasi) {
  bool bRulat = false;
  QTimer::singleShot(0, &dialog, [&] {
    bRulat = QApplication::activeModalWidget() == &dialog;
    fPasi();
    if (dialog.isVisible()) {
      ADD_FAILURE() << "the dialog is still open";
      dialog.done(QDialog::Rejected);
    }
  });
  const int iRezultat = dialog.DoModal();
  EXPECT_TRUE(bRulat) << "the steps ran outside the dialog's modal loop";
  return iRezultat;
}
