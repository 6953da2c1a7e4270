// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/CasetaMesaj.h"

namespace {

struct CCasetaVazuta {
  QString sTitlu;
  QString sText;
  QMessageBox::Icon eIconita = QMessageBox::NoIcon;
  QMessageBox::StandardButtons butoane;
};

// Shows the real modal box, looks at it once it runs and presses eApasat.
CCasetaVazuta Arata(const CCerereMesaj& cerere, QMessageBox::StandardButton eApasat, ERaspunsMesaj& raspuns) {
  CCasetaVazuta vazuta;
  QTimer::singleShot(0, [&] {
    auto* pCaseta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!pCaseta) {
      ADD_FAILURE() << "no message box came";
      return;
    }
    vazuta = {pCaseta->windowTitle(), pCaseta->text(), pCaseta->icon(), pCaseta->standardButtons()};
    pCaseta->button(eApasat)->click();
  });
  raspuns = AfiseazaMesaj(cerere);
  return vazuta;
}

TEST(CasetaMesaj, TheRealBoxShowsTitleTextIconAndButtonsAndGivesTheAnswer) {
  ERaspunsMesaj raspuns{};
  CCasetaVazuta vazuta = Arata({nullptr, "Tarvonix", "Save changes to Untitled?", EIconitaMesaj::Avertisment,
                                EButoaneMesaj::DaNuAnuleaza},
                               QMessageBox::No, raspuns);
  EXPECT_EQ(vazuta.sTitlu, "Tarvonix");
  EXPECT_EQ(vazuta.sText, "Save changes to Untitled?");
  EXPECT_EQ(vazuta.eIconita, QMessageBox::Warning);
  EXPECT_EQ(vazuta.butoane, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(raspuns, ERaspunsMesaj::Nu);

  vazuta = Arata({nullptr, QString(), "bool CMemorie::DealocaObiect( int iPoz )", EIconitaMesaj::Niciuna,
                  EButoaneMesaj::Ok},
                 QMessageBox::Ok, raspuns);
  EXPECT_TRUE(vazuta.sTitlu.trimmed().isEmpty()) << "a box with no caption has an empty title";
  EXPECT_EQ(vazuta.eIconita, QMessageBox::NoIcon);
  EXPECT_EQ(vazuta.butoane, QMessageBox::Ok);
  EXPECT_EQ(raspuns, ERaspunsMesaj::Ok);
}

}  // namespace
