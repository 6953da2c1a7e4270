// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QToolBar>
#include <QTreeWidget>

#include "ImaginiDesenate.h"
#include "PornireAplicatie.h"
#include "views/TarvonixView.h"

namespace {

class IconiteAfisate : public AplicatiePornita {};

}  // namespace

// Every picture the main window shows is one the build drew at that very
// size (res/CMakeLists.txt, which draws each at twice its sides too): a size
// that drifts from that table fails here rather than show blurred.
TEST_F(IconiteAfisate, TheMainWindowShowsOnlyPicturesTheBuildDrewAtTheirSize) {
  ASSERT_TRUE(Porneste({FisierCuIntreg(QStringLiteral("intreg.trvx"))}));
  int iVerificate = 0;
  const auto Verifica = [&](const QIcon& iconita, QSize marime, const char* sUnde) {
    EXPECT_TRUE(DesenataDeBuild(iconita.pixmap(marime, 1.0).toImage(), marime))
        << sUnde << " " << marime.width() << "x" << marime.height();
    ++iVerificate;
  };

  const QToolBar* pBara = m_pCadru->BaraUnelte();
  for (const QAction* pActiune : pBara->actions()) {
    if (!pActiune->icon().isNull()) Verifica(pActiune->icon(), pBara->iconSize(), "tool bar");
  }
  const auto* pLista = Lista().findChild<QTreeWidget*>();
  ASSERT_NE(pLista, nullptr);
  for (int i = 0; i < pLista->topLevelItemCount(); ++i) Verifica(pLista->topLevelItem(i)->icon(0), pLista->iconSize(), "list");
  // The legend's pictures are made once, as the window is.
  int iLegenda = 0;
  for (const QLabel* pEticheta : Lista().findChildren<QLabel*>()) {
    if (pEticheta->pixmap().isNull()) continue;
    EXPECT_TRUE(DesenataDeBuild(pEticheta->pixmap().toImage(), pEticheta->size()))
        << "legend " << pEticheta->geometry().width() << "x" << pEticheta->geometry().height();
    ++iLegenda;
  }
  EXPECT_EQ(iLegenda, 5);
  EXPECT_GE(iVerificate, 11);
}
