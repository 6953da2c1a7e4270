// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPointer>

#include <QAction>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QSettings>

#include "PornireAplicatie.h"
#include "doc/ComenziTarvonix.h"
#include "platform/Comenzi.h"
#include "platform/ListaFisiereRecente.h"

namespace {

class Aplicatie : public AplicatiePornita {};

TEST_F(Aplicatie, StartsWithTheNewMemoryDialogBeforeTheMainWindow) {
  ASSERT_TRUE(Porneste());
  EXPECT_FALSE(m_bCadruVizibilLaDialog);
  EXPECT_TRUE(m_pCadru->isVisible());
  EXPECT_EQ(m_pAplicatie->m_strDirectorProgram, "/opt/tarvonix/bin");
  ASSERT_NE(Document().m_pMemorie, nullptr);
  EXPECT_EQ(Document().m_pMemorie->m_iNumarPagini, 8);
  EXPECT_EQ(Document().m_pMemorie->m_pPagini[0].m_iNumarCasute, 21);
  ASSERT_EQ(m_pAplicatie->m_imgTipuri.size(), 6u);
  for (const QIcon& iconita : m_pAplicatie->m_imgTipuri) EXPECT_FALSE(iconita.pixmap(16, 16).isNull());
  EXPECT_TRUE(m_casete.m_casete.empty());
}

TEST_F(Aplicatie, ADocumentOnTheCommandLineOpensWithoutTheDialog) {
  const QString sCale = FisierCuIntreg("intreg.trvx");
  ASSERT_TRUE(Porneste({sCale}));
  EXPECT_EQ(m_pCadru->windowTitle(), "intreg.trvx - Tarvonix");
  ASSERT_NE(Document().ObiectulDeLa(0), nullptr);
  EXPECT_EQ(Document().ObiectulDeLa(0)->Text(-1), "137");
}

TEST_F(Aplicatie, ABadCommandLineIsExplainedAndEndsTheProgram) {
  const std::pair<QStringList, QString> cazuri[] = {
      {{"--bogus"}, "--bogus\nCannot find this file."},
      {{"a.trvx", "b.trvx"}, "Only one document can be named on the command line."},
      {{m_dosar.filePath("lipsa.trvx")}, "Cannot find this file."},
  };
  for (const auto& [argumente, sMesaj] : cazuri) {
    SCOPED_TRACE(argumente.join(' ').toStdString());
    m_casete.m_casete.clear();
    EXPECT_FALSE(Porneste(argumente));
    ASSERT_EQ(m_casete.m_casete.size(), 1u);
    EXPECT_TRUE(m_casete.m_casete[0].m_sText.contains(sMesaj)) << m_casete.m_casete[0].m_sText.toStdString();
    EXPECT_EQ(m_pAplicatie->FereastraPrincipala(), nullptr);
  }
}

TEST_F(Aplicatie, HintSequencesOfNewOpenAndClose) {
  ASSERT_TRUE(Porneste());
  AtaseazaJurnal();
  const auto LaDialog = [this] { m_jurnal.push_back("dialog"); };

  // The memory map, the first view, lays out what it builds (3456) and shows
  // its frames (0) while it handles 1234: those come before 1234 here.
  RaspundeDocumentNou("2", "12", LaDialog);
  Apasa(Qt::CTRL | Qt::Key_N);
  EXPECT_EQ(m_jurnal, (Jurnal{"2345", "dialog", "0", "3456", "1234", "initial"}));

  m_jurnal.clear();
  m_fisiere.m_raspunsuri = {FisierCuIntreg("plin.trvx")};
  Apasa(Qt::CTRL | Qt::Key_O);
  EXPECT_EQ(m_jurnal, (Jurnal{"2345", "0", "0", "3456", "1234", "0", "0", "initial"}));

  m_jurnal.clear();
  m_fisiere.m_raspunsuri = {Fisier("gol.trvx", {})};
  RaspundeDocumentNou("3", "5", LaDialog);
  Apasa(Qt::CTRL | Qt::Key_O);
  EXPECT_EQ(m_jurnal, (Jurnal{"2345", "2345", "dialog", "0", "3456", "1234", "0", "initial"}));
  EXPECT_EQ(m_pCadru->windowTitle(), "gol.trvx - Tarvonix");
  EXPECT_EQ(Document().GetPathName(), m_dosar.filePath("gol.trvx"));

  // A file that ends early: reported, and a new memory takes the place of the lost one.
  m_jurnal.clear();
  QFile plin(m_dosar.filePath("plin.trvx"));
  ASSERT_TRUE(plin.open(QIODevice::ReadOnly));
  m_fisiere.m_raspunsuri = {Fisier("scurt.trvx", plin.readAll().chopped(2))};
  RaspundeDocumentNou("4", "4", LaDialog);
  Apasa(Qt::CTRL | Qt::Key_O);
  EXPECT_EQ(m_jurnal, (Jurnal{"2345", "2345", "2345", "dialog", "0", "3456", "1234"}));
  EXPECT_EQ(m_casete.Texte(), QStringList{"Unexpected file format."});
  EXPECT_EQ(m_pCadru->windowTitle(), "Untitled - Tarvonix");
  EXPECT_EQ(Document().m_pMemorie->m_iNumarPagini, 4);

  m_jurnal.clear();
  EXPECT_TRUE(m_pCadru->close());
  EXPECT_EQ(m_jurnal, (Jurnal{"2345"}));
  EXPECT_TRUE(Document().Vederi().empty());
}

TEST_F(Aplicatie, SaveAsksANameAddsTheExtensionAndRemembersTheFile) {
  ASSERT_TRUE(Porneste());
  const QString sCale = m_dosar.filePath("nou.trvx");
  m_fisiere.m_raspunsuri = {sCale};
  Apasa(Qt::CTRL | Qt::Key_S);
  ASSERT_EQ(m_fisiere.m_cereri.size(), 1u);
  const CCerereFisier& cerere = m_fisiere.m_cereri[0];
  EXPECT_FALSE(cerere.m_bDeschidere);
  EXPECT_EQ(cerere.m_sTitlu, "Save As");
  EXPECT_EQ(cerere.m_filtre, (QStringList{"Tarvonix Files (*.trvx)", "Istoric Tarvonix (*.trvxh)", "All Files (*)"}));
  EXPECT_EQ(cerere.m_sSufixImplicit, "trvx");
  EXPECT_EQ(cerere.m_sNumePropus, "Untitled.trvx");

  QFile fisier(sCale);
  ASSERT_TRUE(fisier.open(QIODevice::ReadOnly));
  EXPECT_EQ(fisier.readAll().toStdString(), ScrieDocument(*Document().m_pMemorie));
  EXPECT_EQ(m_pCadru->windowTitle(), "nou.trvx - Tarvonix");
  EXPECT_EQ(m_pAplicatie->FisiereRecente()->Fisiere(), QStringList{sCale});
  EXPECT_EQ(QSettings().value("Recent File List/File1").toString(), sCale);
  EXPECT_EQ(m_pCadru->Actiune(57616)->text(), "&1 " + m_pAplicatie->FisiereRecente()->TextMeniu(0).mid(3));

  // Saving again writes to the same file without asking.
  Apasa(Qt::CTRL | Qt::Key_S);
  EXPECT_EQ(m_fisiere.m_cereri.size(), 1u);
}

// The desktop's keys: Ctrl+Shift+S saves under another name, Ctrl+Q quits
// as F4 does, asking first about what is not saved.
TEST_F(Aplicatie, SaveAsAndQuitHaveTheDesktopsKeys) {
  ASSERT_TRUE(Porneste());
  Apasa(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
  ASSERT_EQ(m_fisiere.m_cereri.size(), 1u);
  EXPECT_EQ(m_fisiere.m_cereri[0].m_sTitlu, "Save As");
  EXPECT_EQ(m_pCadru->Actiune(Comanda::FisierSalveazaCa)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  EXPECT_EQ(m_pCadru->Actiune(Comanda::AplicatieIesire)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

  Apasa(Qt::ALT | Qt::Key_A);
  for (const QKeyCombination tasta : {QKeyCombination(Qt::CTRL | Qt::Key_Q), QKeyCombination(Qt::Key_F4)}) {
    m_casete.m_casete.clear();
    m_casete.m_raspunsuri = {ERaspunsMesaj::Anuleaza};
    Apasa(tasta);
    ASSERT_EQ(m_casete.m_casete.size(), 1u);
    EXPECT_TRUE(m_casete.m_casete[0].m_sText.startsWith("Save changes to ")) << m_casete.m_casete[0].m_sText.toStdString();
    EXPECT_TRUE(m_pCadru->isVisible());
  }
  m_casete.m_raspunsuri = {ERaspunsMesaj::Nu};
  Apasa(Qt::CTRL | Qt::Key_Q);
  EXPECT_FALSE(m_pCadru->isVisible());
}

TEST_F(Aplicatie, TheRealSaveDialogAddsTheExtension) {
  ASSERT_TRUE(Porneste());
  // The recorder of the fixture steps aside for the real dialog.
  InstaleazaAlegereFisier({});
  QTimer::singleShot(0, [this] {
    auto* pDialog = dynamic_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->defaultSuffix(), "trvx");
    EXPECT_EQ(pDialog->nameFilters(), (QStringList{"Tarvonix Files (*.trvx)", "Istoric Tarvonix (*.trvxh)", "All Files (*)"}));
    pDialog->setDirectory(m_dosar.path());
    pDialog->selectFile(m_dosar.filePath("fara_extensie"));
    static_cast<QDialog*>(pDialog)->accept();
  });
  EXPECT_TRUE(Document().DoFileSave());
  EXPECT_TRUE(QFile::exists(m_dosar.filePath("fara_extensie.trvx")));
  EXPECT_EQ(Document().GetPathName(), m_dosar.filePath("fara_extensie.trvx"));
}

TEST_F(Aplicatie, AModifiedDocumentAsksBeforeNewOpenAndExit) {
  ASSERT_TRUE(Porneste());
  Document().SetModifiedFlag(true);

  m_casete.m_raspunsuri = {ERaspunsMesaj::Anuleaza};
  Apasa(Qt::CTRL | Qt::Key_N);
  ASSERT_EQ(m_casete.m_casete.size(), 1u);
  EXPECT_EQ(m_casete.m_casete[0].m_sText, "Save changes to Untitled?");
  EXPECT_EQ(m_casete.m_casete[0].m_sTitlu, "Tarvonix");
  EXPECT_EQ(m_casete.m_casete[0].m_eButoane, EButoaneMesaj::DaNuAnuleaza);
  EXPECT_TRUE(Document().IsModified());

  // Open asks for the file first, then whether to save.
  const QString sCale = FisierCuIntreg("intreg.trvx");
  m_fisiere.m_raspunsuri = {sCale};
  m_casete.m_raspunsuri = {ERaspunsMesaj::Nu};
  Apasa(Qt::CTRL | Qt::Key_O);
  EXPECT_EQ(m_fisiere.m_cereri.size(), 1u);
  EXPECT_EQ(m_fisiere.m_cereri[0].m_sTitlu, "Open");
  EXPECT_EQ(FiltrulAles(m_fisiere.m_cereri[0]), "Tarvonix Files (*.trvx *.trvxh)");
  EXPECT_EQ(m_casete.m_casete.size(), 2u);
  EXPECT_EQ(m_pCadru->windowTitle(), "intreg.trvx - Tarvonix");
  EXPECT_FALSE(Document().IsModified());

  // Yes saves first: to the document's file, then the exit goes on.
  Document().SetModifiedFlag(true);
  m_casete.m_raspunsuri = {ERaspunsMesaj::Anuleaza, ERaspunsMesaj::Da};
  EXPECT_FALSE(m_pCadru->close());
  EXPECT_TRUE(m_pCadru->isVisible());
  EXPECT_EQ(m_casete.m_casete.back().m_sText, "Save changes to " + QDir::toNativeSeparators(sCale) + "?");
  EXPECT_TRUE(m_pCadru->close());
  EXPECT_FALSE(Document().IsModified());
}

TEST_F(Aplicatie, AFileOfAnotherVersionLeavesTheWindowWithNothingToSave) {
  ASSERT_TRUE(Porneste());
  m_fisiere.m_raspunsuri = {Fisier("v2.trvx", QByteArray("\x02\x00\x00\x00\x01\x00\x00\x00", 8))};
  Apasa(Qt::CTRL | Qt::Key_O);
  ASSERT_EQ(m_casete.m_casete.size(), 1u);
  EXPECT_EQ(m_casete.m_casete[0].m_sText, "Versiunea fisierului este incorecta");
  EXPECT_EQ(m_casete.m_casete[0].m_sTitlu, "Error");
  EXPECT_EQ(m_casete.m_casete[0].m_pParinte, nullptr);
  EXPECT_EQ(m_casete.m_casete[0].m_eIconita, EIconitaMesaj::Niciuna);
  EXPECT_EQ(Document().m_pMemorie, nullptr);
  EXPECT_FALSE(m_pCadru->Actiune(57603)->isEnabled());
  EXPECT_FALSE(m_pCadru->Actiune(57604)->isEnabled());
  Apasa(Qt::CTRL | Qt::Key_S);
  EXPECT_TRUE(m_fisiere.m_cereri.size() == 1u);

  // New brings a memory back.
  RaspundeDocumentNou("1", "1");
  Apasa(Qt::CTRL | Qt::Key_N);
  ASSERT_NE(Document().m_pMemorie, nullptr);
  EXPECT_TRUE(m_pCadru->Actiune(57603)->isEnabled());
}

TEST_F(Aplicatie, ARecentFileThatIsGoneLeavesTheList) {
  const QString sCale = FisierCuIntreg("recent.trvx");
  ASSERT_TRUE(Porneste({sCale}));
  EXPECT_EQ(m_pAplicatie->FisiereRecente()->Fisiere(), QStringList{sCale});
  QFile::remove(sCale);
  m_pCadru->Actiune(57616)->trigger();
  QCoreApplication::processEvents();
  ASSERT_EQ(m_casete.m_casete.size(), 1u);
  EXPECT_TRUE(m_casete.m_casete[0].m_sText.contains("Cannot find this file."));
  EXPECT_TRUE(m_pAplicatie->FisiereRecente()->Fisiere().isEmpty());
  EXPECT_FALSE(QSettings().contains("Recent File List/File1"));
  EXPECT_EQ(m_pCadru->Actiune(57616), nullptr);
}

// Qt may be walking the window's children (showing it, laying it out) when
// a document change refreshes the recent files: the menu's actions must
// outlive every refresh, or that walk meets a deleted child.
TEST_F(Aplicatie, RecentFileActionsSurviveDocumentChanges) {
  const QString sPrimul = FisierCuIntreg("primul.trvx");
  const QString sAlDoilea = FisierCuIntreg("al-doilea.trvx");
  ASSERT_TRUE(Porneste({sPrimul}));
  ASSERT_NE(m_pAplicatie->OpenDocumentFile(sAlDoilea), nullptr);
  const QPointer<QAction> pRecent1 = m_pCadru->Actiune(57616);
  const QPointer<QAction> pRecent2 = m_pCadru->Actiune(57617);
  ASSERT_TRUE(pRecent1 && pRecent2);

  m_pAplicatie->Document()->UpdateAllViews(0);
  ASSERT_NE(m_pAplicatie->OpenDocumentFile(sPrimul), nullptr);

  EXPECT_TRUE(pRecent1 && pRecent2);
  EXPECT_EQ(m_pCadru->Actiune(57616)->text(), pRecent1->text());
  EXPECT_TRUE(m_pCadru->Actiune(57616)->text().contains(QStringLiteral("primul.trvx")));
  EXPECT_TRUE(m_pCadru->Actiune(57617)->text().contains(QStringLiteral("al-doilea.trvx")));
}

TEST_F(Aplicatie, ADroppedFileOpens) {
  ASSERT_TRUE(Porneste());
  const QString sCale = FisierCuIntreg("tras.trvx");
  QMimeData date;
  date.setUrls({QUrl::fromLocalFile(sCale)});
  QDragEnterEvent intrare(QPoint(50, 50), Qt::CopyAction, &date, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(m_pCadru, &intrare);
  EXPECT_TRUE(intrare.isAccepted());
  QDropEvent lasare(QPointF(50, 50), Qt::CopyAction, &date, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(m_pCadru, &lasare);
  EXPECT_TRUE(lasare.isAccepted());
  QCoreApplication::processEvents();
  EXPECT_EQ(m_pCadru->windowTitle(), "tras.trvx - Tarvonix");
  ASSERT_NE(Document().ObiectulDeLa(0), nullptr);
}

}  // namespace
