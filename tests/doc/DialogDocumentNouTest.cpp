// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AjutoareGui.h"
#include "doc/DialogDocumentNou.h"
#include "platform/Aplicatie.h"

namespace {

class CAplicatieDeTest : public CAplicatie {
public:
  CAplicatieDeTest() : CAplicatie(QStringLiteral("Tarvonix")) {}
  bool InitInstance() override { return true; }
};

class DialogDocumentNou : public testing::Test {
protected:
  CAplicatieDeTest m_aplicatie;
  CCaseteInregistrate m_casete;
  CDialogDocumentNou m_dialog;
};

TEST_F(DialogDocumentNou, OpensWithEightPagesOfTwentyOneCellsAndTheirTotal) {
  m_dialog.show();
  EXPECT_EQ(m_dialog.windowTitle(), "Document nou");
  EXPECT_EQ(m_dialog.EditPagini()->text(), "8");
  EXPECT_EQ(m_dialog.EditOctetiPePagina()->text(), "21");
  EXPECT_EQ(m_dialog.EditTotal()->text(), "168");
  EXPECT_TRUE(m_dialog.EditTotal()->isReadOnly());
  EXPECT_EQ(m_dialog.findChildren<QPushButton*>().size(), 1) << "OK is the only button: there is no Cancel";

  QTest::mouseClick(m_dialog.findChild<QPushButton*>(QStringLiteral("buton1")), Qt::LeftButton);
  EXPECT_FALSE(m_dialog.isVisible());
  EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
  EXPECT_EQ(m_dialog.m_iPagini, 8);
  EXPECT_EQ(m_dialog.m_iOctetiPePagina, 21);
  EXPECT_TRUE(m_casete.m_casete.empty());
}

TEST_F(DialogDocumentNou, EditsTakeDigitsOnly) {
  m_dialog.show();
  m_dialog.EditPagini()->selectAll();
  QTest::keyClicks(m_dialog.EditPagini(), "1a-2 ");
  EXPECT_EQ(m_dialog.EditPagini()->text(), "12");
}

TEST_F(DialogDocumentNou, EscapeAndTheCloseRequestLeaveItOpen) {
  m_dialog.show();
  EXPECT_FALSE(m_dialog.windowFlags() & Qt::WindowCloseButtonHint);
  QTest::keyClick(&m_dialog, Qt::Key_Escape);
  EXPECT_TRUE(m_dialog.isVisible());
  EXPECT_FALSE(m_dialog.close());
  EXPECT_TRUE(m_dialog.isVisible());
  EXPECT_TRUE(m_casete.m_casete.empty());
}

struct CazValidare {
  const char* sNume;
  QString sPagini;
  QString sCasute;
  QString sTotal;           // shown while typing, before OK
  QString sMesaj;           // empty: accepted
  const char* sEditRefuzat;  // the edit that gets the focus back
};

const QString g_sPagini = QStringLiteral("Please enter an integer between 1 and 16.");
const QString g_sCasute = QStringLiteral("Please enter an integer between 1 and 32.");
const QString g_sIntreg = QStringLiteral("Please enter an integer.");

TEST_F(DialogDocumentNou, ValidatesCellsBeforePagesAndKeepsTheDialogOpenOnARefusal) {
  const CazValidare cazuri[] = {
      {"largest memory", "16", "32", "512", {}, nullptr},
      {"smallest memory", "1", "1", "1", {}, nullptr},
      {"no pages", "0", "21", "0", g_sPagini, "edit1006"},
      {"17 pages", "17", "21", "357", g_sPagini, "edit1006"},
      {"33 cells", "8", "33", "264", g_sCasute, "edit1007"},
      {"both wrong: cells first", "0", "33", "0", g_sCasute, "edit1007"},
      {"pages cleared", "", "21", "0", g_sIntreg, "edit1006"},
      {"cells cleared", "8", "", "0", g_sIntreg, "edit1007"},
      {"beyond 32 bits", "99999999999", "21", "45097156587", g_sPagini, "edit1006"},
  };
  for (const CazValidare& caz : cazuri) {
    SCOPED_TRACE(caz.sNume);
    CCaseteInregistrate casete;
    CDialogDocumentNou dialog;
    dialog.show();
    for (auto [pEdit, sText] : {std::pair{dialog.EditPagini(), caz.sPagini}, std::pair{dialog.EditOctetiPePagina(), caz.sCasute}}) {
      pEdit->selectAll();
      QTest::keyClick(pEdit, Qt::Key_Delete);
      QTest::keyClicks(pEdit, sText);
    }
    EXPECT_EQ(dialog.EditTotal()->text(), caz.sTotal);

    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buton1")), Qt::LeftButton);
    if (caz.sMesaj.isEmpty()) {
      EXPECT_FALSE(dialog.isVisible());
      EXPECT_EQ(dialog.m_iPagini, caz.sPagini.toInt());
      EXPECT_EQ(dialog.m_iOctetiPePagina, caz.sCasute.toInt());
      EXPECT_TRUE(casete.m_casete.empty());
      continue;
    }
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(casete.m_casete.size(), 1u);
    EXPECT_EQ(casete.m_casete[0].m_sText, caz.sMesaj);
    EXPECT_EQ(casete.m_casete[0].m_sTitlu, "Tarvonix");
    EXPECT_EQ(casete.m_casete[0].m_eIconita, EIconitaMesaj::Avertisment);
    EXPECT_EQ(casete.m_casete[0].m_pParinte, &dialog);
    auto* pRefuzat = dialog.findChild<QLineEdit*>(QString::fromUtf8(caz.sEditRefuzat));
    EXPECT_EQ(dialog.focusWidget(), pRefuzat);
    EXPECT_EQ(pRefuzat->selectedText(), pRefuzat->text());
  }
}

}  // namespace
