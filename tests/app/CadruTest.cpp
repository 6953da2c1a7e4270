// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include "DeschideriAjutor.h"
#include "PornireAplicatie.h"
#include "about/AboutDlg.h"
#include "doc/ComenziTarvonix.h"
#include "doc/TarvonixDoc.h"
#include "model/memorie/Aleator.h"
#include "model/memorie/Memorie.h"
#include "views/ButonCasuta.h"
#include "views/TarvonixView.h"
#include "views/VedereGrafica.h"
#include "views/VedereGrafica.h"

namespace {

// The items of a menu as the user reads them: "-" for a separator, a
// submenu by its title, the key shown after a tab; hidden items left out.
QStringList Articole(const QMenu* pMeniu) {
  QStringList articole;
  for (const QAction* pActiune : pMeniu->actions()) {
    if (!pActiune->isVisible()) continue;
    QString sText = pActiune->text();
    // For instance "&New" with Ctrl+N becomes "&New", a tab and "Ctrl+N". The ampersand stays, so
    // a changed mnemonic is seen as well.
    if (!pActiune->shortcut().isEmpty()) sText += QLatin1Char('\t') + pActiune->shortcut().toString();
    // A submenu gives only its title and is not walked into; its items are compared by calling
    // Articole on it separately.
    articole << (pActiune->isSeparator() ? QStringLiteral("-")
                 : pActiune->menu()     ? pActiune->menu()->title()
                                        : sText);
  }
  return articole;
}

// Finds a top-level menu by its exact title, mnemonic included, so "&File" matches and "File" does
// not. The result is null when no menu has it.
QMenu* Meniu(const QMenuBar* pBara, const QString& sTitlu) {
  for (QAction* pActiune : pBara->actions()) {
    if (pActiune->menu() && pActiune->menu()->title() == sTitlu) return pActiune->menu();
  }
  return nullptr;
}

// The same search one level down: it looks only at the menu's direct items, not inside their
// submenus.
QMenu* Submeniu(const QMenu* pMeniu, const QString& sTitlu) {
  for (QAction* pActiune : pMeniu->actions()) {
    if (pActiune->menu() && pActiune->menu()->title() == sTitlu) return pActiune->menu();
  }
  return nullptr;
}

// Starts the program before each test, so the bodies begin with a shown frame and a new memory.
// Activa reads the enabled state through the command's action, so the command must have one.
class Cadru : public AplicatiePornita {
protected:
  // A fatal failure here makes googletest skip the test body, which would otherwise use a frame
  // that does not exist.
  void SetUp() override { ASSERT_TRUE(Porneste()); }
  bool Activa(int iComanda) { return m_pCadru->Actiune(iComanda)->isEnabled(); }
};

TEST_F(Cadru, MenuHasEveryItemSeparatorMnemonicAndKey) {
  const QMenuBar* pBara = m_pCadru->menuBar();
  QStringList titluri;
  for (const QAction* pActiune : pBara->actions()) titluri << pActiune->text();
  EXPECT_EQ(titluri, (QStringList{"&File", "&Edit", "&View", "&Help"}));

  // No document has been opened yet, so the place of the recent files holds the single item
  // "Recent File".
  EXPECT_EQ(Articole(Meniu(pBara, "&File")),
            (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...\tCtrl+Shift+S", "Salveaza &istoricul...", "&Exporta harta...", "-",
                         "Exercitiu nou...", "Opreste exercitiul", "-",
                         "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "-", "Recent File", "-", "E&xit\tCtrl+Q"}));
  const QMenu* pEditare = Meniu(pBara, "&Edit");
  EXPECT_EQ(Articole(pEditare), (QStringList{"&Undo\tCtrl+Z", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V",
                                             "Aloca", "Obiect"}));
  EXPECT_EQ(Articole(Submeniu(pEditare, "Aloca")),
            (QStringList{"Aloca Intreg", "Aloca Real", "Aloca SirDeCaractere", "Aloca Tablou", "Aloca Lista", "-",
                         "Aloca tip aleator\tAlt+A"}));
  EXPECT_EQ(Articole(Submeniu(pEditare, "Obiect")), (QStringList{"Modifica", "Dealoca\tAlt+D"}));
  const QMenu* pVedere = Meniu(pBara, "&View");
  EXPECT_EQ(Articole(pVedere),
            (QStringList{"&Toolbar", "&Status Bar", "Istoric", "Exercitiu", "Compara strategiile...", "Paleta", "Limba"}));
  EXPECT_EQ(Articole(Submeniu(pVedere, "Paleta")), (QStringList{"Standard", "Pentru daltonism", "Contrast mare"}));
  EXPECT_EQ(Articole(Submeniu(pVedere, "Limba")), (QStringList{"Romana", "English"}));
  EXPECT_EQ(Articole(Meniu(pBara, "&Help")), (QStringList{"Help\tF1", "&About Tarvonix..."}));
}

// Each shortcut is an object of its own, named with a five-character prefix and its command
// number, so a command with two keys appears twice, as 57665 does with F4 and Ctrl+Q. Both lists
// are sorted because the order of creation does not matter; comparing them whole also catches an
// extra or doubled key.
TEST_F(Cadru, KeysOfTheAcceleratorTable) {
  QStringList taste;
  for (const QShortcut* pTasta : m_pCadru->findChildren<QShortcut*>())
    taste << pTasta->objectName().mid(5) + ":" + pTasta->key().toString();
  taste.sort();
  QStringList asteptate{"57600:Ctrl+N", "57601:Ctrl+O",        "57603:Ctrl+S", "57604:Ctrl+Shift+S", "57607:Ctrl+P", "57665:F4", "57665:Ctrl+Q",
                        "57643:Ctrl+Z", "57643:Alt+Backspace", "57635:Ctrl+X", "57635:Shift+Del", "57634:Ctrl+C",
                        "57634:Ctrl+Ins", "57637:Ctrl+V",      "57637:Shift+Ins", "32772:Alt+A",  "1008:Alt+D",
                        "32779:F1",     "32773:F5",            "57680:F6",     "57681:Shift+F6",
                        "32787:Alt+Left", "32788:Alt+Right",   "32789:Alt+Home", "32790:Alt+End"};
  asteptate.sort();
  EXPECT_EQ(taste, asteptate);
}

// After Alt the menu bar has the focus; there the key a menu item shows and
// the frame's own key are the same key twice to Qt. It still runs its
// command, and once.
TEST_F(Cadru, AKeyAMenuItemShowsRunsOnceWhileTheMenuBarHasTheFocus) {
  // A fixed seed makes the random allocations the same in every run.
  InitializeazaAleator(7);
  m_pCadru->activateWindow();
  // A widget gets the keyboard focus only in an active window, so the test waits for activation
  // before it moves the focus to the menu bar.
  ASSERT_TRUE(QTest::qWaitForWindowActive(m_pCadru));
  QCoreApplication::processEvents();
  m_pCadru->menuBar()->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), m_pCadru->menuBar());
  const int iInainte = Document().m_pMemorie->NumarObiecte();
  for (int i = 1; i <= 2; ++i) {
    QTest::keyClick(m_pCadru->menuBar(), Qt::Key_A, Qt::AltModifier);
    QCoreApplication::processEvents();
    // One more object for each press: a key swallowed as ambiguous would add none, and one handled
    // by both the menu and the frame would add two.
    EXPECT_EQ(Document().m_pMemorie->NumarObiecte(), iInainte + i);
  }
}

TEST_F(Cadru, ToolBarButtonsInOrderWithToolTipsAndPrompts) {
  QStringList butoane;
  for (const QAction* pActiune : m_pCadru->BaraUnelte()->actions()) {
    // The action names carry a seven-character prefix before the command number, and mid(7) leaves
    // the number.
    butoane << (pActiune->isSeparator() ? QStringLiteral("-")
                                        : pActiune->objectName().mid(7) + ":" + pActiune->toolTip());
  }
  EXPECT_EQ(butoane, (QStringList{"57600:New", "57601:Open", "57603:Save", "-", "57635:Cut", "57634:Copy",
                                  "57637:Paste", "-", "57607:Print", "-", "57664:About", "-",
                                  "32772:Adauga un obiect", "32773:Actualizare"}));
  for (const QAction* pActiune : m_pCadru->BaraUnelte()->actions()) {
    if (!pActiune->isSeparator()) {
      EXPECT_FALSE(pActiune->icon().pixmap(16, 15).isNull()) << pActiune->objectName().toStdString();
    }
  }

  // The status bar shows these while a command is highlighted. 32771 has no button in the list
  // above, so the actions are looked up by number rather than taken from the toolbar.
  const std::pair<int, const char*> prompturi[] = {
      {57600, "Create a new document"},
      {57601, "Open an existing document"},
      {57603, "Save the active document"},
      {57607, "Print the active document"},
      {57664, "Display program information, version number and copyright"},
      {32771, "Adauga un obiect de tip Intreg"},
      {32772, "Adauga un obiect"},
      {32773, "Actualizare (F5)"},
      {32779, "Help\\Help"},
  };
  for (const auto& [iComanda, sPrompt] : prompturi) EXPECT_EQ(m_pCadru->Actiune(iComanda)->statusTip(), sPrompt) << iComanda;
}

TEST_F(Cadru, StatusBarSaysReadyAndHasTheKeyIndicators) {
  // The resting text is a label of its own, not a status bar message, so it can be hidden while a
  // prompt is shown and come back unchanged.
  const QLabel* pMesaj = m_pCadru->statusBar()->findChild<QLabel*>("mesajInactiv");
  ASSERT_NE(pMesaj, nullptr);
  EXPECT_EQ(pMesaj->text(), "Ready");
  EXPECT_TRUE(pMesaj->isVisible());
  for (const char* sIndicator : {"CAP", "NUM", "SCRL"})
    EXPECT_NE(m_pCadru->statusBar()->findChild<QLabel*>(QString("indicator") + sIndicator), nullptr) << sIndicator;

  // A command's prompt while it is highlighted, "Ready" again after.
  m_pCadru->Actiune(57600)->showStatusText(m_pCadru);
  EXPECT_EQ(m_pCadru->statusBar()->currentMessage(), "Create a new document");
  EXPECT_FALSE(pMesaj->isVisible());
  // Qt sends a status tip with empty text when the highlight leaves an item; sending one by hand
  // ends the prompt.
  QStatusTipEvent gol{QString()};
  QCoreApplication::sendEvent(m_pCadru, &gol);
  EXPECT_TRUE(pMesaj->isVisible());
}

// Undo, Cut, Copy and Paste keep their menu items and keys but cannot be run. The second list
// holds commands that must be available right after the start, with the list pane active.
TEST_F(Cadru, CommandsWithoutAHandlerAreDisabled) {
  for (int iComanda : {57643, 57635, 57634, 57637}) EXPECT_FALSE(Activa(iComanda)) << iComanda;
  for (int iComanda : {57600, 57601, 57603, 57604, 57606, 57665, 32779, 59392, 59393, 32773})
    EXPECT_TRUE(Activa(iComanda)) << iComanda;
  EXPECT_TRUE(m_pCadru->Actiune(59392)->isChecked());
  EXPECT_TRUE(m_pCadru->Actiune(59393)->isChecked());
}

TEST_F(Cadru, AboutShowsTheBoxModallyOverTheMainWindow) {
  bool bAratata = false;
  bool bInchisaCuEscape = false;
  // The command blocks until the box closes, so the checks are queued first and run inside the
  // box's event loop. They only store results, which are tested after the command returns.
  QTimer::singleShot(0, [&] {
    auto* pDespre = dynamic_cast<CAboutDlg*>(QApplication::activeModalWidget());
    bAratata = pDespre && pDespre->parentWidget() == m_pCadru;
    if (!pDespre) return;
    QTest::keyClick(pDespre, Qt::Key_Escape);
    bInchisaCuEscape = !pDespre->isVisible();
    // If Escape did not close the box, it is closed here, so the test fails instead of waiting
    // forever.
    if (pDespre->isVisible()) pDespre->done(QDialog::Rejected);
  });

  EXPECT_TRUE(m_pCadru->ExecutaComanda(57664));

  EXPECT_TRUE(bAratata);
  EXPECT_TRUE(bInchisaCuEscape);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Cadru, TwoPanesListOnTopAtOneHundredEightyPixels) {
  EXPECT_TRUE(m_pCadru->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(m_pCadru->windowTitle(), "Untitled - Tarvonix");
  QSplitter* pSeparator = m_pCadru->Separator();
  ASSERT_EQ(pSeparator->count(), 2);
  EXPECT_EQ(pSeparator->widget(0), m_pCadru->VedereaLista());
  EXPECT_EQ(pSeparator->widget(1), m_pCadru->VedereaGrafica());
  // The 180 pixels are the visible area inside the view; the pane itself may be taller by its
  // frame.
  EXPECT_EQ(m_pCadru->VedereaLista()->viewport()->height(), 180);
  EXPECT_GT(m_pCadru->VedereaGrafica()->height(), 180);
  EXPECT_EQ(m_pCadru->VedereaLista()->verticalScrollBar()->isVisible(), false);
  // The map was attached first.
  EXPECT_EQ(Document().Vederi(), (std::vector<CVedereDocument*>{m_pCadru->VedereaGrafica(), m_pCadru->VedereaLista()}));
  // The order of attachment and the active view are independent: the map comes first in the
  // document's list, yet the list pane starts active.
  EXPECT_EQ(m_pCadru->GetActiveView(), m_pCadru->VedereaLista());
}

TEST_F(Cadru, F6MovesBetweenPanesAndTheMapPaneDisablesTheListCommands) {
  // These commands belong to the list pane and are enabled only while it is the active view, so
  // even refresh, 32773, is off when the map is active.
  const int listei[] = {32771, 32774, 32775, 32776, 32777, 32772, 1009, 1008, 32773};
  EXPECT_TRUE(Activa(32773));

  Apasa(Qt::Key_F6);
  EXPECT_EQ(m_pCadru->GetActiveView(), m_pCadru->VedereaGrafica());
  for (int iComanda : listei) EXPECT_FALSE(Activa(iComanda)) << iComanda;

  Apasa(Qt::SHIFT | Qt::Key_F6);
  EXPECT_EQ(m_pCadru->GetActiveView(), m_pCadru->VedereaLista());
  EXPECT_TRUE(Activa(32773));

  // A click into a pane makes it the active one.
  QTest::mouseClick(m_pCadru->VedereaGrafica()->Formular(), Qt::LeftButton);
  // Pending events are run before the active view is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(m_pCadru->GetActiveView(), m_pCadru->VedereaGrafica());
  EXPECT_FALSE(Activa(32773));
  QTest::mouseClick(m_pCadru->VedereaLista()->Formular(), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(m_pCadru->GetActiveView(), m_pCadru->VedereaLista());
  EXPECT_TRUE(Activa(32773));
}

// Exactly one update with hint 0 goes out, and the document stays unmodified, so refreshing never
// leads to a question about saving.
TEST_F(Cadru, RefreshSendsAPlainUpdateAndChangesNothing) {
  AtaseazaJurnal();
  Apasa(Qt::Key_F5);
  EXPECT_EQ(m_jurnal, (Jurnal{"0"}));
  EXPECT_FALSE(Document().IsModified());
}

TEST_F(Cadru, ToolbarAndStatusBarCanBeHidden) {
  // Both bars start shown and checked, so one trigger hides them, and the check mark must follow
  // what is visible.
  m_pCadru->Actiune(59392)->trigger();
  QCoreApplication::processEvents();
  EXPECT_FALSE(m_pCadru->BaraUnelte()->isVisible());
  EXPECT_FALSE(m_pCadru->Actiune(59392)->isChecked());
  m_pCadru->Actiune(59393)->trigger();
  QCoreApplication::processEvents();
  EXPECT_FALSE(m_pCadru->statusBar()->isVisible());
  EXPECT_FALSE(m_pCadru->Actiune(59393)->isChecked());
}

TEST_F(Cadru, HelpOpensTheIndexBesideTheProgramAndIsSilentWhenItIsMissing) {
  CDeschideriAjutor deschideri;
  // Opening a file address now calls Deschide on this object instead of starting a program of the
  // desktop, which lets the test read what would have been opened.
  QDesktopServices::setUrlHandler("file", &deschideri, "Deschide");

  // The program's folder is replaced by the test's temporary one, which has no help yet: the first
  // F1 must open nothing and show no message.
  m_pAplicatie->m_strDirectorProgram = m_dosar.path();
  Apasa(Qt::Key_F1);
  EXPECT_TRUE(deschideri.m_adrese.isEmpty());
  EXPECT_TRUE(m_casete.m_casete.empty());

  QDir(m_dosar.path()).mkdir("documentatie");
  Fisier("documentatie/index.htm", "<html></html>");
  Apasa(Qt::Key_F1);
  EXPECT_EQ(deschideri.m_adrese, QList<QUrl>{QUrl::fromLocalFile(m_dosar.filePath("documentatie/index.htm"))});
  // The handler is registered for the whole process, so the test withdraws its own.
  QDesktopServices::unsetUrlHandler("file");
}

// The name is cut before its last slash: "./tarvonix" gives ".", and "/tarvonix", whose only slash
// comes first, gives an empty text. A name with no slash is a separate case and falls back to the
// folder of the running executable.
TEST(DirectorulProgramului, IsTheFirstArgumentCutBeforeItsLastSlashOrElseTheExecutablesFolder) {
  EXPECT_EQ(CTarvonixApp::DirectorulProgramului("/opt/tarvonix/bin/tarvonix"), "/opt/tarvonix/bin");
  EXPECT_EQ(CTarvonixApp::DirectorulProgramului("./tarvonix"), ".");
  EXPECT_EQ(CTarvonixApp::DirectorulProgramului("/tarvonix"), "");
  // Started through PATH.
  EXPECT_EQ(CTarvonixApp::DirectorulProgramului("tarvonix"), QCoreApplication::applicationDirPath());
}

}  // namespace

// The palette of View > Paleta: the map and the legend are drawn in it, a
// picture of the map too; the next start begins with it.
TEST_F(Cadru, ThePaletteChosenIsDrawnExportedAndRememberedForTheNextStart) {
  // The palette is static in CButonCasuta, shared by the whole process and not owned by one
  // window.
  EXPECT_EQ(CButonCasuta::Paleta(), EPaleta::Standard);
  m_pCadru->ActualizeazaComenzile();
  EXPECT_TRUE(m_pCadru->Actiune(Comanda::PaletaStandard)->isChecked());

  m_pCadru->Actiune(Comanda::PaletaDaltonism)->trigger();
  QCoreApplication::processEvents();
  // The check marks are brought up to date by this call, so it comes before they are read.
  m_pCadru->ActualizeazaComenzile();
  EXPECT_EQ(CButonCasuta::Paleta(), EPaleta::Daltonism);
  EXPECT_TRUE(m_pCadru->Actiune(Comanda::PaletaDaltonism)->isChecked());
  EXPECT_FALSE(m_pCadru->Actiune(Comanda::PaletaStandard)->isChecked());
  // The choice is stored as a word, not as the number of the enum value.
  EXPECT_EQ(QSettings().value(CMainFrame::s_sCheiePaleta).toString(), "daltonism");
  const QColor libera = CButonCasuta::CuloareaImplicita(EPaleta::Daltonism, ETip::NuEsteFolosit);
  // Nothing has been allocated in the new memory, so the first cell is free and must be painted in
  // the palette's colour for unused cells.
  QWidget* pCasuta = Harta().Butoane().front();
  EXPECT_EQ(pCasuta->grab().toImage().pixelColor(pCasuta->rect().center()), libera);
  // The widget's position on the map is used as a position in the exported picture, so this checks
  // that the two share one layout as well as one colour.
  EXPECT_EQ(Harta().Imaginea().Imagine(1).pixelColor(pCasuta->geometry().center()), libera);

  m_pAplicatie.reset();
  // The static palette outlives the application object. Without this step the check after the
  // restart would pass even if the setting were never read.
  CButonCasuta::SchimbaPaleta(EPaleta::Standard);
  ASSERT_TRUE(Porneste());
  EXPECT_EQ(CButonCasuta::Paleta(), EPaleta::Daltonism);
  // Going back to the standard palette tests the other direction and leaves the shared state as
  // the test found it.
  m_pCadru->Actiune(Comanda::PaletaStandard)->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(CButonCasuta::Paleta(), EPaleta::Standard);
  EXPECT_EQ(QSettings().value(CMainFrame::s_sCheiePaleta).toString(), "standard");
}
