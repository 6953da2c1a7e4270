// SPDX-License-Identifier: GPL-3.0-or-later
// Saves that fail and damaged files, through the main window's own Save and
// Open: the user is told, nothing on the disk is lost, and the program goes
// on working.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <QDir>
#include <QFile>
#include <QTreeWidget>

#include "FisiereDeteriorate.h"
#include "Invariante.h"
#include "Modale.h"
#include "PornireAplicatie.h"
#include "dialogs/DialogIntreg.h"
#include "dialogs/DialogLista.h"
#include "doc/ComenziTarvonix.h"
#include "model/memorie/Aleator.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Tablou.h"
#include "views/TarvonixView.h"
#include "views/VedereGrafica.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

QByteArray Citeste(const QString& sCale) {
  QFile fisier(sCale);
  return fisier.open(QIODevice::ReadOnly) ? fisier.readAll() : QByteArray();
}

// Answers a "Document nou" dialog if one comes while fPas runs, and only then.
void CuDocumentNouDaca(const std::function<void()>& fPas) {
  bool bInCurs = true;
  std::function<void()> fAsculta;
  fAsculta = [&] {
    QTimer::singleShot(0, [&] {
      if (!bInCurs) return;
      if (auto* pDialog = dynamic_cast<CDialogDocumentNou*>(QApplication::activeModalWidget())) {
        CompleteazaDocumentNou(*pDialog, "2", "8");
        if (pDialog->isVisible()) pDialog->done(QDialog::Accepted);
      }
      fAsculta();
    });
  };
  fAsculta();
  fPas();
  bInCurs = false;
  QCoreApplication::processEvents();
}

class Fereastra : public AplicatiePornita {
protected:
  void SetUp() override {
    ASSERT_TRUE(Porneste());
    InitializeazaAleator(5);
  }

  bool AreLocPentruUnIntreg() const {
    const CMemorie& memorie = *Document().m_pMemorie;
    for (int p = 0; p < memorie.m_iNumarPagini; ++p) {
      for (int i = 0; i + 1 < memorie.m_pPagini[p].m_iNumarCasute; ++i) {
        if (!memorie.m_pPagini[p].m_pCasute[i].m_pObiect && !memorie.m_pPagini[p].m_pCasute[i + 1].m_pObiect) return true;
      }
    }
    return false;
  }

  // Places an integer of value 77 through the list's button and its dialog.
  bool AlocaIntreg() {
    const int iInainte = Document().m_pMemorie->NumarObiecte();
    LaDialog<CDialogIntreg>([](CDialogIntreg& dialog) {
      dialog.EditValoare()->selectAll();
      dialog.EditValoare()->insert("77");
      QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buton1")), Qt::LeftButton);
    });
    QTest::mouseClick(m_pCadru->VedereaLista()->Buton(Comanda::AlocaIntreg), Qt::LeftButton);
    const CMemorie& memorie = *Document().m_pMemorie;
    return memorie.NumarObiecte() == iInainte + 1 && memorie.ObiectulDeLa(iInainte)->Text(-1) == "77";
  }

  // Places a random object through Alt+A, as the user does; true when one more shows.
  bool AlocaCeva() {
    const int iInainte = Document().m_pMemorie ? Document().m_pMemorie->NumarObiecte() : -1;
    Apasa(Qt::ALT | Qt::Key_A);
    return Document().m_pMemorie && Document().m_pMemorie->NumarObiecte() == iInainte + 1;
  }
};

// -- faults on save ------------------------------------------------------------

// The document is saved in a folder of its own, then changed; the fault comes
// before the next Save.
class SalvareEsuataInFereastra : public Fereastra {
protected:
  void SetUp() override {
    Fereastra::SetUp();
    ASSERT_TRUE(QDir(m_dosar.path()).mkpath("dosar"));
    for (int i = 0; i < 6; ++i) AlocaCeva();
    m_fisiere.m_raspunsuri = {m_sCale};
    Apasa(Qt::CTRL | Qt::Key_S);
    ASSERT_FALSE(Document().IsModified());
    m_octetiVechi = Citeste(m_sCale);
    ASSERT_FALSE(m_octetiVechi.isEmpty());
    ASSERT_TRUE(AlocaCeva());
    ASSERT_TRUE(Document().IsModified());
    m_casete.m_casete.clear();
  }

  // The user was told once, the document is still modified and under its
  // name, and the window still agrees with its memory.
  void VerificaEsecul() {
    ASSERT_EQ(m_casete.m_casete.size(), 1u) << m_casete.Texte().join("|").toStdString();
    const QString& sText = m_casete.m_casete[0].m_sText;
    EXPECT_TRUE(sText.startsWith("Failed to save document.")) << sText.toStdString();
    EXPECT_TRUE(sText.contains(QDir::toNativeSeparators(m_sCale))) << sText.toStdString();
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(Document().GetPathName(), m_sCale);
    EXPECT_TRUE(m_pCadru->windowTitle().contains('*') || Document().IsModified());
    EXPECT_EQ(VerificaFereastra(*m_pCadru), "");
  }

  QStringList FisiereInDosar() const { return QDir(m_dosar.filePath("dosar")).entryList(QDir::Files | QDir::Hidden); }

  const QString m_sCale = m_dosar.filePath("dosar/vechi.trvx");
  QByteArray m_octetiVechi;
};

TEST_F(SalvareEsuataInFereastra, TheFolderIsGoneThenSavingElsewhereWorks) {
  ASSERT_TRUE(QDir(m_dosar.filePath("dosar")).removeRecursively());
  Apasa(Qt::CTRL | Qt::Key_S);
  VerificaEsecul();
  EXPECT_FALSE(QFileInfo::exists(m_dosar.filePath("dosar"))) << "a save does not make folders";

  // Nothing is lost: Save As puts the document somewhere else.
  m_fisiere.m_raspunsuri = {m_dosar.filePath("altundeva.trvx")};
  m_pCadru->Actiune(57604)->trigger();
  EXPECT_FALSE(Document().IsModified());
  EXPECT_EQ(Citeste(m_dosar.filePath("altundeva.trvx")).toStdString(), ScrieDocument(*Document().m_pMemorie));
}

TEST_F(SalvareEsuataInFereastra, TheFolderBecameAFile) {
  ASSERT_TRUE(QDir(m_dosar.filePath("dosar")).removeRecursively());
  QFile inLoc(m_dosar.filePath("dosar"));
  ASSERT_TRUE(inLoc.open(QIODevice::WriteOnly));
  inLoc.write("not a folder");
  inLoc.close();
  Apasa(Qt::CTRL | Qt::Key_S);
  VerificaEsecul();
  EXPECT_EQ(Citeste(m_dosar.filePath("dosar")), "not a folder");
}

// Root writes over any permission bits; a folder in the file's place cannot
// be replaced by anybody.
TEST_F(SalvareEsuataInFereastra, TheFileCannotBeReplaced) {
  ASSERT_TRUE(QFile::remove(m_sCale));
  ASSERT_TRUE(QDir().mkpath(m_sCale));
  QFile inauntru(m_sCale + "/pastrat");
  ASSERT_TRUE(inauntru.open(QIODevice::WriteOnly));
  inauntru.write(m_octetiVechi);
  inauntru.close();
  Apasa(Qt::CTRL | Qt::Key_S);
  VerificaEsecul();
  EXPECT_TRUE(QFileInfo(m_sCale).isDir());
  EXPECT_EQ(Citeste(m_sCale + "/pastrat"), m_octetiVechi);
  EXPECT_TRUE(FisiereInDosar().isEmpty()) << FisiereInDosar().join(' ').toStdString();
}

// A disk that fills up, as a file size limit: the write stops part-way.
TEST_F(SalvareEsuataInFereastra, TheDiskFillsUp) {
  for (int i = 0; i < 30; ++i) AlocaCeva();
  m_casete.m_casete.clear();
  ASSERT_GT(ScrieDocument(*Document().m_pMemorie).size(), 400u);
  {
    CLimitaMarimeFisier limita(300);
    ASSERT_TRUE(limita.Pusa());
    Apasa(Qt::CTRL | Qt::Key_S);
  }

  VerificaEsecul();
  EXPECT_EQ(Citeste(m_sCale), m_octetiVechi);
  EXPECT_EQ(FisiereInDosar(), QStringList{"vechi.trvx"}) << "no part-written file is left";

  // Room again: the same Save now succeeds.
  m_casete.m_casete.clear();
  Apasa(Qt::CTRL | Qt::Key_S);
  EXPECT_TRUE(m_casete.m_casete.empty());
  EXPECT_FALSE(Document().IsModified());
  EXPECT_EQ(Citeste(m_sCale).toStdString(), ScrieDocument(*Document().m_pMemorie));
}

// The size of the file that process pid has open in sDosar other than
// sAfara, or -1: the file a save is writing before it takes the old one's name.
qint64 FisierulInScriere(pid_t pid, const QString& sDosar, const QString& sAfara) {
  const fs::path descriptori = "/proc/" + std::to_string(pid) + "/fd";
  for (const fs::directory_entry& intrare : fs::directory_iterator(descriptori)) {
    std::error_code eroare;
    const QString sTinta = QString::fromStdString(fs::read_symlink(intrare.path(), eroare).string());
    if (eroare || !sTinta.startsWith(sDosar + "/") || sTinta == sAfara) continue;
    struct stat informatii {};
    if (::stat(intrare.path().c_str(), &informatii) == 0) return informatii.st_size;
  }
  return -1;
}

// A save killed half-way: a child process saves over the file and stops in
// the middle of its write (the file size limit's signal tells us where it
// is); only then is it killed. The old file is whole; the new bytes went only
// into a file beside it.
TEST(SalvareOmorata, KilledInTheMiddleLeavesTheOldFileWhole) {
  QTemporaryDir dosar;
  const QString sCale = dosar.filePath("vechi.trvx");
  const QByteArray octetiVechi("an older document, whole", 24);
  {
    QFile fisier(sCale);
    ASSERT_TRUE(fisier.open(QIODevice::WriteOnly));
    fisier.write(octetiVechi);
  }
  int pipa[2];
  ASSERT_EQ(::pipe2(pipa, O_CLOEXEC), 0);
  // Only the child's end of the pipe outlives the exec.
  const int iCapatCopil = ::dup(pipa[1]);
  ::close(pipa[1]);
  const std::string sCaleLocala = sCale.toStdString();
  const std::string sPipa = std::to_string(iCapatCopil);
  const char* argumente[] = {TARVONIX_SALVARE_INTRERUPTA, sCaleLocala.c_str(), sPipa.c_str(), "4000", nullptr};
  pid_t pid = 0;
  const int iLansare = ::posix_spawn(&pid, argumente[0], nullptr, nullptr, const_cast<char**>(argumente), environ);
  ::close(iCapatCopil);
  ASSERT_EQ(iLansare, 0);

  char c = 0;
  const ssize_t n = ::read(pipa[0], &c, 1);
  ::close(pipa[0]);
  // The child is stopped in the middle of the save, or has ended.
  const qint64 iScris = n == 1 ? FisierulInScriere(pid, dosar.path(), sCale) : -1;
  ::kill(pid, SIGKILL);
  int iStare = 0;
  ASSERT_EQ(::waitpid(pid, &iStare, 0), pid);

  ASSERT_EQ(n, 1) << "the child ended before it reached the limit";
  EXPECT_EQ(iScris, 4000) << "the new file was written up to the limit when the save was killed";
  EXPECT_TRUE(WIFSIGNALED(iStare) && WTERMSIG(iStare) == SIGKILL);
  EXPECT_EQ(Citeste(sCale), octetiVechi);
}

// -- damaged files through Open -----------------------------------------------

class FisierDeteriorat : public Fereastra {
protected:
  // Opens octeti as a file through Ctrl+O, then checks the window, and that
  // the program still places objects and saves them.
  void Deschide(const QString& sNume, const QByteArray& octeti, const QString& sMesajAsteptat) {
    SCOPED_TRACE(sNume.toStdString());
    m_casete.m_casete.clear();
    m_fisiere.m_raspunsuri = {Fisier(sNume, octeti)};
    CuDocumentNouDaca([this] { Apasa(Qt::CTRL | Qt::Key_O); });
    if (sMesajAsteptat.isEmpty()) {
      EXPECT_TRUE(m_casete.m_casete.empty()) << m_casete.Texte().join("|").toStdString();
    } else {
      ASSERT_EQ(m_casete.m_casete.size(), 1u) << m_casete.Texte().join("|").toStdString();
      EXPECT_TRUE(m_casete.m_casete[0].m_sText.contains(sMesajAsteptat)) << m_casete.m_casete[0].m_sText.toStdString();
    }
    VerificaCaMergeMaiDeparte();
  }

  void VerificaCaMergeMaiDeparte() {
    // A file of another version leaves no memory until the next New.
    if (!Document().m_pMemorie) CuDocumentNouDaca([this] { Apasa(Qt::CTRL | Qt::Key_N); });
    ASSERT_NE(Document().m_pMemorie, nullptr);
    EXPECT_EQ(VerificaFereastra(*m_pCadru), "");
    if (!AreLocPentruUnIntreg()) CuDocumentNouDaca([this] { Apasa(Qt::CTRL | Qt::Key_N); });
    EXPECT_TRUE(AlocaIntreg());
    EXPECT_EQ(VerificaFereastra(*m_pCadru), "");
    // Whatever came of the file, it is not the file that the next Save writes over.
    Document().SetModifiedFlag(false);
  }
};

TEST_F(FisierDeteriorat, EveryUnreadableFileOfTheReadersTableIsReported) {
  for (const CazNecitibil& caz : FisiereNecitibile()) {
    if (caz.sFisier.empty()) continue;  // an empty file is a new memory, below
    Deschide(QString::fromUtf8(caz.sNume) + ".trvx", QByteArray::fromStdString(caz.sFisier), "Unexpected file format.");
    EXPECT_EQ(m_pCadru->windowTitle(), "Untitled - Tarvonix");
  }
}

TEST_F(FisierDeteriorat, EveryTruncationOfAValidFileIsReported) {
  CMemorie memorie;
  memorie.Creaza(2, 16);
  auto pTablou = std::make_unique<CTablou>();
  pTablou->Dimensioneaza(3);
  ASSERT_TRUE(memorie.AlocaObiect(pTablou.get()));
  pTablou.release();
  ASSERT_TRUE(memorie.AlocaObiect(new CIntreg));
  const QByteArray octeti = QByteArray::fromStdString(ScrieDocument(memorie));
  for (qsizetype n = 1; n < octeti.size(); ++n) {
    Deschide(QStringLiteral("scurt%1.trvx").arg(n), octeti.left(n), "Unexpected file format.");
  }
}

TEST_F(FisierDeteriorat, RecordsThatCannotBePlacedAreLeftOutSilently) {
  for (const CazNeplasabil& caz : InregistrariNeplasabile()) {
    const QByteArray octeti = QByteArray::fromStdString(FisierCuInregistrarea(caz));
    Deschide(QString::fromUtf8(caz.sNume) + ".trvx", octeti, {});
    // The two good integers, then the one placed to show the program still works.
    EXPECT_EQ(Document().m_pMemorie->NumarObiecte(), 3);
    EXPECT_EQ(Document().m_pMemorie->ObiectulDeLa(1)->m_adresa, CAdresa(1, 6));
  }
}

TEST_F(FisierDeteriorat, AnotherVersionAnEmptyFileAndEveryInputTheFuzzerKept) {
  Deschide("v2.trvx", QByteArray::fromStdString(COcteti::Document(1, 4, 0)).replace(0, 1, "\x02"),
           "Versiunea fisierului este incorecta");
  Deschide("gol.trvx", {}, {});
  for (const char* sFolder : {"corpus", "regressions"}) {
    for (const fs::directory_entry& intrare : fs::directory_iterator(fs::path(TARVONIX_FUZZ_DIR) / sFolder)) {
      if (!intrare.is_regular_file() || intrare.path().extension() == ".md") continue;
      std::ifstream fisier(intrare.path(), std::ios::binary);
      const std::string sContinut{std::istreambuf_iterator<char>(fisier), std::istreambuf_iterator<char>()};
      SCOPED_TRACE(intrare.path().string());
      m_casete.m_casete.clear();
      m_fisiere.m_raspunsuri = {Fisier(QString::fromStdString(intrare.path().filename().string()),
                                       QByteArray::fromStdString(sContinut))};
      CuDocumentNouDaca([this] { Apasa(Qt::CTRL | Qt::Key_O); });
      VerificaCaMergeMaiDeparte();
    }
  }
}

// What is not a document file at all: told, and nothing hangs or runs out
// of memory.
TEST_F(FisierDeteriorat, WhatIsNotARegularFile) {
  ASSERT_TRUE(QDir(m_dosar.path()).mkpath("un-dosar.trvx"));
  ASSERT_EQ(::mkfifo(m_dosar.filePath("teava.trvx").toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(m_dosar.filePath("bucla.trvx"), m_dosar.filePath("bucla.trvx")));
  for (const QString sNume : {"un-dosar.trvx", "teava.trvx", "bucla.trvx"}) {
    SCOPED_TRACE(sNume.toStdString());
    m_casete.m_casete.clear();
    m_fisiere.m_raspunsuri = {m_dosar.filePath(sNume)};
    CuDocumentNouDaca([this] { Apasa(Qt::CTRL | Qt::Key_O); });
    ASSERT_EQ(m_casete.m_casete.size(), 1u) << m_casete.Texte().join("|").toStdString();
    EXPECT_TRUE(m_casete.m_casete[0].m_sText.contains(QDir::toNativeSeparators(m_dosar.filePath(sNume))))
        << m_casete.m_casete[0].m_sText.toStdString();
    VerificaCaMergeMaiDeparte();
  }
}

// Links are data: a file may point them anywhere. The lists they make can
// still be edited and freed, and the panes keep up.
TEST_F(FisierDeteriorat, ListsWithBrokenLinksCanBeEditedAndFreed) {
  const std::string sFisier = FisierCuLegaturiRupte();
  m_fisiere.m_raspunsuri = {Fisier("legaturi.trvx", QByteArray::fromStdString(sFisier))};
  Apasa(Qt::CTRL | Qt::Key_O);
  ASSERT_EQ(Document().m_pMemorie->NumarObiecte(), 5);

  CTarvonixView& lista = *m_pCadru->VedereaLista();
  auto Buton = [](QWidget& dialog, int iId) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buton%1").arg(iId)), Qt::LeftButton);
  };
  // Each element in turn: a new element after its first row, its first row
  // removed, OK; the list dialog opens for Modifica and for Dealoca alike.
  for (int iPas = 0; iPas < 8; ++iPas) {
    SCOPED_TRACE(iPas);
    const int iRand = iPas % Document().m_pMemorie->NumarObiecte();
    if (Document().ObiectulDeLa(iRand)->m_eTip != ETip::Lista) continue;
    lista.SelecteazaRandul(iRand);
    LaDialog<CDialogLista>([&](CDialogLista& dialog) {
      QTreeWidget* pElemente = dialog.ListaElemente();
      pElemente->setCurrentItem(pElemente->topLevelItem(0));
      Buton(dialog, 5);
      pElemente->setCurrentItem(pElemente->topLevelItem(0));
      Buton(dialog, 6);
      if (dialog.isVisible()) Buton(dialog, 1);
    });
    QTest::mouseClick(lista.Buton(iPas % 2 ? Comanda::Dealoca : Comanda::Modifica), Qt::LeftButton);
    EXPECT_TRUE(m_casete.m_casete.empty()) << m_casete.Texte().join("|").toStdString();
    EXPECT_EQ(lista.Lista()->topLevelItemCount(), Document().m_pMemorie->NumarObiecte());
    EXPECT_EQ(static_cast<int>(m_pCadru->VedereaGrafica()->Cadre().size()), Document().m_pMemorie->NumarObiecte());
  }
  EXPECT_TRUE(AlocaIntreg());
}

// Far larger than any document: only the start is looked at.
TEST_F(FisierDeteriorat, AHugeFile) {
  QByteArray octeti = QByteArray::fromStdString(COcteti::Document(2, 8, 0x7FFFFFFF));
  octeti.append(QByteArray(20 * 1024 * 1024, '\x01'));
  Deschide("urias.trvx", octeti, "Unexpected file format.");
}

}  // namespace
