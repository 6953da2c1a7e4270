// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <QTreeWidget>

#include "Modale.h"
#include "PornireAplicatie.h"
#include "dialogs/DialogIntreg.h"
#include "model/memorie/Aleator.h"
#include "views/ButonCasuta.h"
#include "views/CadruObiect.h"
#include "views/DialogScaraHarta.h"
#include "views/ImagineHarta.h"
#include "views/TarvonixView.h"
#include "views/VedereGrafica.h"

namespace {

// The two panes inside the running program, driven as the user drives them.
class VederiInCadru : public AplicatiePornita {
protected:
  void SetUp() override {
    ASSERT_TRUE(Porneste());
    InitializeazaAleator(3);
  }
  CButonCasuta* Casuta(int i) const { return Harta().Butoane()[i]; }
};

TEST_F(VederiInCadru, TheMapFillsItsPaneAndAltAShowsTheNewObjectInBothPanes) {
  // 8 pages of 21 cells over the whole pane.
  ASSERT_EQ(Harta().Butoane().size(), 168u);
  const QSize panou = Harta().viewport()->size();
  EXPECT_EQ(Casuta(0)->size(), QSize((panou.width() - 10) / 21 - 4, (panou.height() - 15) / 8 - 3));
  EXPECT_EQ(Casuta(167)->geometry().right() + 1 + 4, 10 + 21 * ((panou.width() - 10) / 21));

  Apasa(Qt::ALT | Qt::Key_A);
  ASSERT_EQ(Document().m_pMemorie->NumarObiecte(), 1);
  EXPECT_EQ(Lista().Lista()->topLevelItemCount(), 1);
  ASSERT_EQ(Harta().Cadre().size(), 1u);
  // The icon of the type, from the application's icons.
  EXPECT_FALSE(Lista().Lista()->topLevelItem(0)->icon(0).isNull());
  EXPECT_TRUE(Document().IsModified());
}

TEST_F(VederiInCadru, ARightClickOnTheMapMakesItActiveAndItsMenuStillAllocates) {
  LaMeniu([](QMenu& meniu) {
    LaDialog<CDialogIntreg>([](CDialogIntreg& dialog) {
      dialog.EditValoare()->selectAll();
      dialog.EditValoare()->insert("64");
      QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buton1")), Qt::LeftButton);
    });
    AlegeDinMeniu(meniu, "Aloca Intreg");
  });
  QTest::mouseClick(Casuta(30), Qt::RightButton);
  // The click arrives posted, and so does the command chosen in the menu.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();

  EXPECT_EQ(m_pCadru->GetActiveView(), &Harta());
  ASSERT_EQ(Document().m_pMemorie->NumarObiecte(), 1);
  EXPECT_EQ(Document().ObiectulDeLa(0)->Text(-1), "64");
  // While the map is active the list's commands are off in the menu, as for F6.
  m_pCadru->ActualizeazaComenzile();
  EXPECT_FALSE(m_pCadru->Actiune(32771)->isEnabled());
  // ...but Print prints the map.
  EXPECT_TRUE(m_pCadru->Actiune(57607)->isEnabled());
}

TEST_F(VederiInCadru, ExportaHartaInTheFileMenuWritesTheMapFromEitherPaneAndIsOffWithoutAMemory) {
  QAction* pExport = m_pCadru->Actiune(32785);
  ASSERT_NE(pExport, nullptr);
  EXPECT_EQ(pExport->statusTip(), "Salveaza harta memoriei ca imagine PNG sau SVG");
  Apasa(Qt::ALT | Qt::Key_A);

  for (const char* sFisier : {"din-lista.png", "din-harta.svg"}) {
    m_fisiere.m_raspunsuri = {m_dosar.filePath(sFisier)};
    LaDialog<CDialogScaraHarta>([](CDialogScaraHarta& dialog) { dialog.accept(); });
    m_pCadru->ActualizeazaComenzile();
    ASSERT_TRUE(pExport->isEnabled()) << sFisier;
    pExport->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QFileInfo(m_dosar.filePath(sFisier)).size() > 0) << sFisier;
    Apasa(Qt::Key_F6);
  }
  EXPECT_EQ(QImage(m_dosar.filePath("din-lista.png")).size(), Harta().Imaginea().Marime());
  EXPECT_TRUE(m_casete.m_casete.empty());

  // A file of another version leaves no memory, and nothing to export.
  m_casete.m_raspunsuri = {ERaspunsMesaj::Nu};
  m_fisiere.m_raspunsuri = {Fisier("v2.trvx", QByteArray("\x02\x00\x00\x00\x01\x00\x00\x00", 8))};
  Apasa(Qt::CTRL | Qt::Key_O);
  ASSERT_EQ(Document().m_pMemorie, nullptr);
  m_pCadru->ActualizeazaComenzile();
  EXPECT_FALSE(pExport->isEnabled());
}

}  // namespace
