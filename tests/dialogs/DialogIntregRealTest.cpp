// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Dialoguri.h"
#include "dialogs/DialogIntreg.h"
#include "dialogs/DialogReal.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Real.h"

namespace {

class DialogIntreg : public DialogTest {
protected:
  DialogIntreg() {
    m_intreg.m_iValoare = 57;
    m_intreg.m_bModificat = false;
  }
  CIntreg m_intreg;
};

TEST_F(DialogIntreg, ShowsTheValueAndOkWritesItBackMarkingTheObject) {
  CDialogIntreg dialog(&m_intreg);
  const int iRezultat = RuleazaModal(dialog, [&] {
    EXPECT_EQ(dialog.windowTitle(), "Adauga/Modifica obiect tip Intreg");
    EXPECT_EQ(dialog.EditValoare()->text(), "57");
    EXPECT_EQ(dialog.focusWidget(), dialog.EditValoare());
    EXPECT_EQ(dialog.EditValoare()->selectedText(), "57") << "typing replaces the value";
    EXPECT_TRUE(Control<QPushButton>(dialog, "buton1")->isDefault());
    EXPECT_EQ(dialog.findChildren<QLabel*>().size(), 3) << "the label and the two icons";
    QTest::keyClick(dialog.EditValoare(), Qt::Key_Return);
  });
  EXPECT_EQ(iRezultat, IDOK);
  EXPECT_EQ(m_intreg.m_iValoare, 57);
  EXPECT_TRUE(m_intreg.m_bModificat);
  EXPECT_TRUE(m_casete.m_casete.empty());
  EXPECT_TRUE(m_vedere.m_hinturi.empty()) << "the dialog never touches the memory";
}

// The rows of a table of entries: what is typed, and the value it gives or
// nothing when it is refused.
template <typename T>
struct CazIntrare {
  const char* sNume;
  QString sTastat;
  std::optional<T> valoare;
};

// Types each entry into a fresh dialog on the object and presses OK.
template <typename TDialog, typename TObiect, typename T>
void VerificaIntrarile(TObiect& obiect, T TObiect::*pValoare, const std::vector<CazIntrare<T>>& cazuri,
                       const QString& sMesaj) {
  for (const CazIntrare<T>& caz : cazuri) {
    SCOPED_TRACE(caz.sNume);
    CCaseteInregistrate casete;
    const T inainte = obiect.*pValoare;
    obiect.m_bModificat = false;
    TDialog dialog(&obiect);
    dialog.show();
    Tasteaza(dialog.EditValoare(), caz.sTastat);
    Apasa(dialog, "buton1");
    if (caz.valoare) {
      EXPECT_FALSE(dialog.isVisible());
      EXPECT_EQ(dialog.result(), QDialog::Accepted);
      EXPECT_EQ(obiect.*pValoare, *caz.valoare);
      EXPECT_TRUE(obiect.m_bModificat);
      EXPECT_TRUE(casete.m_casete.empty());
      continue;
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(casete.Texte(), QStringList{sMesaj});
    EXPECT_EQ(casete.m_casete.at(0).m_sTitlu, "Tarvonix");
    EXPECT_EQ(casete.m_casete.at(0).m_eIconita, EIconitaMesaj::Avertisment);
    EXPECT_EQ(dialog.focusWidget(), dialog.EditValoare());
    EXPECT_EQ(dialog.EditValoare()->selectedText(), caz.sTastat);
    EXPECT_EQ(obiect.*pValoare, inainte);
    EXPECT_FALSE(obiect.m_bModificat);
  }
}

TEST_F(DialogIntreg, EntryRules) {
  VerificaIntrarile<CDialogIntreg>(m_intreg, &CIntreg::m_iValoare,
                                   {
                                       {"blanks around", " \t42  ", 42},
                                       {"plus sign", "+7", 7},
                                       {"negative", "-13", -13},
                                       {"zero", "0", 0},
                                       {"two zeros", "00", 0},
                                       {"eleven nines clamp", "99999999999", 2147483647},
                                       {"below the range clamps", "-99999999999", -2147483647 - 1},
                                       {"minus zero", "-0", std::nullopt},
                                       {"plus zero", "+0", std::nullopt},
                                       {"empty", "", std::nullopt},
                                       {"letters after", "12abc", std::nullopt},
                                       {"decimal point", "1.5", std::nullopt},
                                   },
                                   "Please enter an integer.");
}

TEST_F(DialogIntreg, CancelEscapeAndTheCloseBoxLeaveTheObjectAlone) {
  const std::pair<const char*, std::function<void(CDialogIntreg&)>> cai[] = {
      {"Cancel", [](CDialogIntreg& d) { Apasa(d, "buton2"); }},
      {"Escape", [](CDialogIntreg& d) { QTest::keyClick(d.EditValoare(), Qt::Key_Escape); }},
      {"close box", [](CDialogIntreg& d) { d.close(); }},
  };
  for (const auto& [sCale, fInchide] : cai) {
    SCOPED_TRACE(sCale);
    CDialogIntreg dialog(&m_intreg);
    const int iRezultat = RuleazaModal(dialog, [&] {
      Tasteaza(dialog.EditValoare(), "999");
      fInchide(dialog);
    });
    EXPECT_EQ(iRezultat, IDCANCEL);
    EXPECT_EQ(m_intreg.m_iValoare, 57);
    EXPECT_FALSE(m_intreg.m_bModificat);
  }
  EXPECT_TRUE(m_casete.m_casete.empty());
}

TEST_F(DialogIntreg, ARefusedEntryKeepsTheDialogUntilItIsCorrected) {
  CDialogIntreg dialog(&m_intreg);
  const int iRezultat = RuleazaModal(dialog, [&] {
    Tasteaza(dialog.EditValoare(), "12abc");
    Apasa(dialog, "buton1");
    EXPECT_TRUE(dialog.isVisible());
    Tasteaza(dialog.EditValoare(), "12");
    Apasa(dialog, "buton1");
  });
  EXPECT_EQ(iRezultat, IDOK);
  EXPECT_EQ(m_casete.Texte(), QStringList{"Please enter an integer."});
  EXPECT_EQ(m_intreg.m_iValoare, 12);
}

class DialogReal : public DialogTest {};

TEST_F(DialogReal, ShowsFifteenSignificantDigits) {
  const std::pair<double, QString> cazuri[] = {
      {1.0 / 3, "0.333333333333333"}, {2.5, "2.5"}, {-1e300, "-1e+300"}, {1234567.125, "1234567.125"}};
  for (const auto& [dValoare, sAfisat] : cazuri) {
    CReal real;
    real.m_dValoare = dValoare;
    CDialogReal dialog(&real);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Adauga/Modifica obiect tip Real");
    EXPECT_EQ(dialog.EditValoare()->text(), sAfisat);
  }
}

TEST_F(DialogReal, EntryRules) {
  CReal real;
  real.m_dValoare = 7.25;
  VerificaIntrarile<CDialogReal>(real, &CReal::m_dValoare,
                                 {
                                     {"decimal", "2.5", 2.5},
                                     {"exponent", "1e3", 1000.0},
                                     {"zero with decimals", "0.0", 0.0},
                                     {"negative", " -0.5 ", -0.5},
                                     {"no leading digit", ".0", std::nullopt},
                                     {"decimal comma", "1,5", std::nullopt},
                                     {"empty", "", std::nullopt},
                                     {"letters after", "3x", std::nullopt},
                                 },
                                 "Please enter a number.");
}

TEST_F(DialogReal, CancelLeavesTheObjectAlone) {
  CReal real;
  real.m_dValoare = 7.25;
  real.m_bModificat = false;
  CDialogReal dialog(&real);
  const int iRezultat = RuleazaModal(dialog, [&] {
    Tasteaza(dialog.EditValoare(), "1");
    Apasa(dialog, "buton2");
  });
  EXPECT_EQ(iRezultat, IDCANCEL);
  EXPECT_EQ(real.m_dValoare, 7.25);
  EXPECT_FALSE(real.m_bModificat);
}

}  // namespace
