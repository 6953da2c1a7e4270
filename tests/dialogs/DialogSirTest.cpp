// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "Dialoguri.h"
#include "dialogs/DialogSir.h"
#include "model/memorie/SirDeCaractere.h"

namespace {

class DialogSir : public DialogTest {
protected:
  DialogSir() {
    m_sir.SetSir("chr");
    m_sir.m_bModificat = false;
  }
  CSirDeCaractere m_sir;
};

TEST_F(DialogSir, TakesTheTextOneByteACharacter) {
  struct Caz {
    const char* sNume;
    QString sTastat;
    std::string sOcteti;
  };
  const Caz cazuri[] = {
      {"plain", "Ana", "Ana"},
      {"empty", "", ""},
      {"Romanian letters", QStringLiteral("ăâîșț ĂÂÎȘȚ"), "\xE3\xE2\xEE\xBA\xFE \xC3\xC2\xCE\xAA\xDE"},
      {"a base and a combining breve", QStringLiteral("a\u0306"), "\xE3"},
      {"32 characters", QString(32, QLatin1Char('x')), std::string(32, 'x')},
  };
  for (const Caz& caz : cazuri) {
    SCOPED_TRACE(caz.sNume);
    m_sir.m_bModificat = false;
    CDialogSir dialog(&m_sir);
    const int iRezultat = RuleazaModal(dialog, [&] {
      Tasteaza(dialog.EditValoare(), caz.sTastat);
      Apasa(dialog, "buton1");
    });
    EXPECT_EQ(iRezultat, IDOK);
    EXPECT_EQ(m_sir.m_sSir, caz.sOcteti);
    EXPECT_EQ(m_sir.m_iNumarOcteti, static_cast<int>(caz.sOcteti.size()) + 1);
    EXPECT_TRUE(m_sir.m_bModificat);
  }
  EXPECT_TRUE(m_casete.m_casete.empty());
  EXPECT_TRUE(m_vedere.m_hinturi.empty()) << "the dialog never touches the memory";
}

TEST_F(DialogSir, ShowsTheBytesAsTheirLettersAndStopsAt32Characters) {
  m_sir.SetSir("\xBA" "coal\xE3");
  CDialogSir dialog(&m_sir);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Adauga/Modifica Obiect tip SirDeCaractere");
  EXPECT_EQ(dialog.EditValoare()->text(), QStringLiteral("școală"));
  EXPECT_EQ(dialog.focusWidget(), dialog.EditValoare());

  Tasteaza(dialog.EditValoare(), QString(33, QLatin1Char('y')));
  EXPECT_EQ(dialog.EditValoare()->text(), QString(32, QLatin1Char('y')));
  dialog.EditValoare()->selectAll();
  dialog.EditValoare()->insert(QString(40, QLatin1Char('z')));
  EXPECT_EQ(dialog.EditValoare()->text().size(), 32) << "nor pasted";
}

TEST_F(DialogSir, ACharacterWithoutAByteIsRefusedNeverSplitOrReplaced) {
  const std::pair<QString, QString> cazuri[] = {
      {QStringLiteral("ok \u4E2D"), QStringLiteral("\u4E2D")},
      {QStringLiteral("smile \U0001F600"), QStringLiteral("\U0001F600")},
  };
  for (const auto& [sTastat, sCaracter] : cazuri) {
    CCaseteInregistrate casete;
    CDialogSir dialog(&m_sir);
    dialog.show();
    Tasteaza(dialog.EditValoare(), sTastat);
    Apasa(dialog, "buton1");
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(casete.m_casete.size(), 1u);
    EXPECT_TRUE(casete.m_casete[0].m_sText.startsWith(QStringLiteral("Caracterul \"") + sCaracter + "\""))
        << casete.m_casete[0].m_sText.toStdString();
    EXPECT_EQ(casete.m_casete[0].m_eIconita, EIconitaMesaj::Avertisment);
    EXPECT_EQ(dialog.focusWidget(), dialog.EditValoare());
    EXPECT_EQ(dialog.EditValoare()->selectedText(), sTastat);
    EXPECT_EQ(m_sir.m_sSir, "chr");
    EXPECT_EQ(m_sir.m_iNumarOcteti, 4);
    EXPECT_FALSE(m_sir.m_bModificat);
  }
}

TEST_F(DialogSir, CancelEscapeAndTheCloseBoxLeaveTheStringAlone) {
  const std::function<void(CDialogSir&)> cai[] = {
      [](CDialogSir& d) { Apasa(d, "buton2"); },
      [](CDialogSir& d) { QTest::keyClick(d.EditValoare(), Qt::Key_Escape); },
      [](CDialogSir& d) { d.close(); },
  };
  for (const auto& fInchide : cai) {
    CDialogSir dialog(&m_sir);
    EXPECT_EQ(RuleazaModal(dialog,
                           [&] {
                             Tasteaza(dialog.EditValoare(), "altceva");
                             fInchide(dialog);
                           }),
              IDCANCEL);
    EXPECT_EQ(m_sir.m_sSir, "chr");
    EXPECT_FALSE(m_sir.m_bModificat);
  }
}

TEST_F(DialogSir, AjutorUncoversAndCutsOffTheHelpByTheWindowHeight) {
  CDialogSir dialog(&m_sir);
  const int iInaltimeIntreaga = dialog.height();
  dialog.show();
  auto* pAjutor = Control<QLabel>(dialog, "eticheta1018");
  const int iPas = pAjutor->height() + 10;
  EXPECT_EQ(dialog.height(), iInaltimeIntreaga - iPas) << "opens with the help cut off";
  const QRect inainte = dialog.geometry();

  Apasa(dialog, "buton9");
  EXPECT_EQ(dialog.height(), iInaltimeIntreaga);
  EXPECT_LE(pAjutor->geometry().bottom(), dialog.height());
  Apasa(dialog, "buton9");
  EXPECT_EQ(dialog.geometry(), inainte);
}

}  // namespace
