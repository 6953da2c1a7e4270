// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLineEdit>

#include "AjutoareGui.h"
#include "platform/Dialog.h"
#include "platform/SchimbDate.h"

namespace {

// A dialog with a number, a real and a text of at most 5 characters.
class CDialogDeTest : public CDialog {
public:
  CDialogDeTest() : CDialog(QSize(100, 50)) {
    for (QLineEdit*& pEdit : m_edituri) pEdit = new QLineEdit(this);
  }
  int m_iNumar = 3;
  double m_dReal = 2.5;
  QString m_sText = QStringLiteral("abc");
  QLineEdit* m_edituri[3];

protected:
  void DoDataExchange(CSchimbDate& dx) override {
    dx.Intreg(m_edituri[0], m_iNumar);
    dx.Interval(m_iNumar, -5, 5);
    dx.Real(m_edituri[1], m_dReal);
    dx.Text(m_edituri[2], m_sText);
    dx.MaximCaractere(m_sText, 5);
  }
};

TEST(SchimbDate, ShowsTheMembersAndLimitsTheText) {
  CDialogDeTest dialog;
  dialog.show();
  EXPECT_EQ(dialog.m_edituri[0]->text(), "3");
  EXPECT_EQ(dialog.m_edituri[1]->text(), "2.5");
  EXPECT_EQ(dialog.m_edituri[2]->text(), "abc");
  EXPECT_EQ(dialog.m_edituri[2]->maxLength(), 5);
}

TEST(SchimbDate, ReadsByTheEntryRulesAndStopsAtTheFirstRefusal) {
  struct Caz {
    const char* sNume;
    QString texte[3];
    QString sMesaj;  // empty: accepted
    int iEditRefuzat;
  };
  const Caz cazuri[] = {
      {"all good", {" -4 ", "1e3", "hello"}, {}, -1},
      {"not an integer", {"4x", "1", "a"}, "Please enter an integer.", 0},
      {"out of range", {"6", "1", "a"}, "Please enter an integer between -5 and 5.", 0},
      {"not a number", {"1", "1,5", "a"}, "Please enter a number.", 1},
      {"too long", {"1", "1", "abcdef"}, "Please enter no more than 5 characters.", 2},
      {"the first refusal only", {"x", "y", "abcdef"}, "Please enter an integer.", 0},
  };
  for (const Caz& caz : cazuri) {
    SCOPED_TRACE(caz.sNume);
    CCaseteInregistrate casete;
    CDialogDeTest dialog;
    dialog.show();
    dialog.m_edituri[2]->setMaxLength(32767);
    for (int i = 0; i < 3; ++i) dialog.m_edituri[i]->setText(caz.texte[i]);
    const bool bCitit = dialog.UpdateData(true);
    EXPECT_EQ(bCitit, caz.sMesaj.isEmpty());
    if (bCitit) {
      EXPECT_EQ(dialog.m_iNumar, -4);
      EXPECT_EQ(dialog.m_dReal, 1000.0);
      EXPECT_EQ(dialog.m_sText, "hello");
      EXPECT_TRUE(casete.m_casete.empty());
      continue;
    }
    EXPECT_EQ(casete.Texte(), QStringList{caz.sMesaj});
    EXPECT_EQ(dialog.focusWidget(), dialog.m_edituri[caz.iEditRefuzat]);
    EXPECT_EQ(dialog.m_edituri[caz.iEditRefuzat]->selectedText(), caz.texte[caz.iEditRefuzat]);
  }
}

}  // namespace
