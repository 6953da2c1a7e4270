// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "../model/MesajeInregistrate.h"
#include "../model/Octeti.h"
#include "AjutoareGui.h"
#include "doc/TarvonixDoc.h"
#include "model/istoric/FisierIstoric.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "platform/View.h"

namespace {

// A view that writes down every hint it gets, and whether the memory was
// still there when it was told that the memory goes.
class CVedereJurnal : public CView {
public:
  explicit CVedereJurnal(std::vector<std::string>& jurnal) : CView(QSize(10, 10)), m_jurnal(jurnal) {}
  void OnUpdate(int iHint) override {
    m_jurnal.push_back(std::to_string(iHint));
    if (iHint == CTarvonixDoc::UPDATE_HINT_CLEAR) {
      auto* pDocument = static_cast<CTarvonixDoc*>(GetDocument());
      m_bMemorieLaGolire.push_back(pDocument->m_pMemorie != nullptr);
    }
  }
  std::vector<bool> m_bMemorieLaGolire;

private:
  std::vector<std::string>& m_jurnal;
};

QByteArray Citeste(const QString& sCale) {
  QFile fisier(sCale);
  return fisier.open(QIODevice::ReadOnly) ? fisier.readAll() : QByteArray("<missing>");
}

void Scrie(const QString& sCale, const QByteArray& octeti) {
  QFile fisier(sCale);
  ASSERT_TRUE(fisier.open(QIODevice::WriteOnly));
  fisier.write(octeti);
}

class Document : public testing::Test {
protected:
  Document() { m_vedere.AtaseazaDocument(&m_document); }

  // A new memory of iPagini x iCasute through the real dialog, with an
  // integer, a real and a string in it.
  void MemorieCuObiecte(int iPagini, int iCasute) {
    RaspundeDocumentNou(QString::number(iPagini), QString::number(iCasute), [this] { m_jurnal.push_back("dialog"); });
    ASSERT_TRUE(m_document.OnNewDocument());
    CMemorie& memorie = *m_document.m_pMemorie;
    auto pIntreg = std::make_unique<CIntreg>();
    pIntreg->m_iValoare = 137;
    ASSERT_TRUE(memorie.AlocaObiect(pIntreg.get()));
    pIntreg.release();
    auto pReal = std::make_unique<CReal>();
    ASSERT_TRUE(memorie.AlocaObiect(pReal.get()));
    pReal.release();
    auto pSir = std::make_unique<CSirDeCaractere>();
    ASSERT_TRUE(memorie.AlocaObiect(pSir.get()));
    pSir.release();
    m_document.SetModifiedFlag(true);
    m_jurnal.clear();
    m_vedere.m_bMemorieLaGolire.clear();
  }

  std::string Octeti() { return ScrieDocument(*m_document.m_pMemorie); }

  QTemporaryDir m_dosar;
  CCaseteInregistrate m_casete;
  CMesajeInregistrate m_mesajeModel;
  std::vector<std::string> m_jurnal;
  CTarvonixDoc m_document;
  CVedereJurnal m_vedere{m_jurnal};
};

using Jurnal = std::vector<std::string>;

TEST_F(Document, NewClearsTheViewsThenAsksThenRebuilds) {
  MemorieCuObiecte(2, 12);
  RaspundeDocumentNou("16", "32", [this] { m_jurnal.push_back("dialog"); });
  ASSERT_TRUE(m_document.OnNewDocument());
  EXPECT_EQ(m_jurnal, (Jurnal{"2345", "dialog", "1234"}));
  EXPECT_EQ(m_vedere.m_bMemorieLaGolire, (std::vector<bool>{true}));
  EXPECT_EQ(m_document.m_pMemorie->m_iNumarPagini, 16);
  EXPECT_EQ(m_document.m_pMemorie->NumarTotalCasute(), 512);
  EXPECT_EQ(m_document.m_pMemorie->NumarObiecte(), 0);
  EXPECT_FALSE(m_document.IsModified());
}

TEST_F(Document, SavedAndReopenedGivesTheSameMemory) {
  MemorieCuObiecte(3, 12);
  const std::string octetiSalvati = Octeti();
  const QString sCale = m_dosar.filePath("memorie.trvx");
  ASSERT_TRUE(m_document.OnSaveDocument(sCale));
  EXPECT_FALSE(m_document.IsModified());
  EXPECT_EQ(Citeste(sCale).toStdString(), octetiSalvati);

  ASSERT_TRUE(m_document.OnOpenDocument(sCale));
  EXPECT_EQ(m_jurnal, (Jurnal{"2345", "1234", "0", "0"}));
  EXPECT_EQ(m_vedere.m_bMemorieLaGolire, (std::vector<bool>{true}));
  EXPECT_EQ(Octeti(), octetiSalvati);
  EXPECT_FALSE(m_document.IsModified());
  EXPECT_TRUE(m_casete.m_casete.empty());
}

TEST_F(Document, AnEmptyFileBecomesANewMemory) {
  MemorieCuObiecte(2, 12);
  const QString sCale = m_dosar.filePath("gol.trvx");
  Scrie(sCale, {});
  RaspundeDocumentNou("3", "5", [this] { m_jurnal.push_back("dialog"); });
  ASSERT_TRUE(m_document.OnOpenDocument(sCale));
  EXPECT_EQ(m_jurnal, (Jurnal{"2345", "2345", "dialog", "1234", "0"}));
  EXPECT_EQ(m_document.m_pMemorie->m_iNumarPagini, 3);
  EXPECT_EQ(m_document.m_pMemorie->m_pPagini[0].m_iNumarCasute, 5);
}

TEST_F(Document, AFileOfAnotherVersionLeavesNoMemoryAndNothingToSave) {
  MemorieCuObiecte(2, 12);
  const QString sCale = m_dosar.filePath("v2.trvx");
  const QByteArray octeti("\x02\x00\x00\x00\x01\x00\x00\x00\x04\x00\x00\x00\x00\x00\x00\x00", 16);
  Scrie(sCale, octeti);
  ASSERT_TRUE(m_document.OnOpenDocument(sCale));
  EXPECT_EQ(m_jurnal, (Jurnal{"2345", "0"}));
  EXPECT_EQ(m_mesajeModel.m_mesaje,
            (std::vector<CMesajeInregistrate::Mesaj>{{"Versiunea fisierului este incorecta", ETitluMesaj::Implicit}}));
  EXPECT_EQ(m_document.m_pMemorie, nullptr);
  EXPECT_EQ(m_document.ObiectulDeLa(0), nullptr);
  EXPECT_EQ(m_document.ObiectulDeLaAdresa(CAdresa(0, 0)), nullptr);
  EXPECT_FALSE(m_document.StareComanda(57603).m_bActivata);
  EXPECT_FALSE(m_document.StareComanda(57604).m_bActivata);
  EXPECT_FALSE(m_document.DoSave(sCale));
  EXPECT_EQ(Citeste(sCale), octeti);
}

TEST_F(Document, AFileThatEndsEarlyIsReportedAndItsPartsDropped) {
  MemorieCuObiecte(2, 12);
  const std::string octeti = Octeti();
  const QString sCale = m_dosar.filePath("scurt.trvx");
  Scrie(sCale, QByteArray::fromStdString(octeti.substr(0, octeti.size() - 3)));
  m_document.SetModifiedFlag(false);
  EXPECT_FALSE(m_document.OnOpenDocument(sCale));
  EXPECT_EQ(m_casete.Texte(), QStringList{"Unexpected file format."});
  EXPECT_EQ(m_jurnal, (Jurnal{"2345", "2345"}));
  EXPECT_EQ(m_document.m_pMemorie, nullptr);
  // Marked, so that the framework starts a new memory in place of the lost one.
  EXPECT_TRUE(m_document.IsModified());
}

TEST_F(Document, AFileThatCannotBeReadChangesNothing) {
  MemorieCuObiecte(2, 12);
  const std::string octeti = Octeti();
  EXPECT_FALSE(m_document.OnOpenDocument(m_dosar.filePath("lipsa.trvx")));
  ASSERT_EQ(m_casete.m_casete.size(), 1u);
  EXPECT_TRUE(m_casete.m_casete[0].m_sText.contains("Cannot find this file."));
  EXPECT_TRUE(m_jurnal.empty());
  EXPECT_EQ(Octeti(), octeti);
}

// Going back to the step shown is a change the document hears: modified, the
// views made again. An exercise shows its start whole and each step as it
// ends, a going back with the memory made again, and leaves the document as
// it was.
TEST_F(Document, GoingBackAndAnExercisesStepsShowTheirChanges) {
  RaspundeDocumentNou("1", "8", [] {});
  ASSERT_TRUE(m_document.OnNewDocument());
  m_document.Usa().Plaseaza(std::make_unique<CIntreg>(1));
  m_document.Usa().Plaseaza(std::make_unique<CIntreg>(2));
  m_document.SetModifiedFlag(false);
  m_jurnal.clear();
  m_document.ArataPasul(1);
  ASSERT_TRUE(m_document.ReiaDeAici());
  EXPECT_EQ(m_jurnal, (Jurnal{"1234", "0", "1234", "0"}));
  EXPECT_TRUE(m_document.IsModified());
  EXPECT_EQ(m_document.Istoric().LiniaScurta(3), "3. Revenire la pasul 1");

  m_document.SetModifiedFlag(false);
  CRezultatCitireIstoric citit = CitesteIstoric(
      "tarvonix-istoric 1\nmemorie 1 8\nalloc Intreg 1\nalloc Intreg 2\nrevert 1\nalloc Intreg 3\n");
  ASSERT_TRUE(citit.m_bCitit) << citit.Mesaj();
  m_jurnal.clear();
  ASSERT_TRUE(m_document.IncepeExercitiul(std::make_unique<CSesiuneExercitiu>(std::move(citit.m_istoric), false),
                                          QStringLiteral("Exercitiu")));
  EXPECT_EQ(m_jurnal, (Jurnal{"2345", "1234", "0"}));
  m_jurnal.clear();
  ASSERT_TRUE(m_document.RaspundeExercitiului(true, CAdresa(0, 0)));
  ASSERT_TRUE(m_document.UrmatoareaCerere());
  ASSERT_TRUE(m_document.RaspundeExercitiului(true, CAdresa(0, 2)));
  ASSERT_TRUE(m_document.UrmatoareaCerere());  // the going back, carried out at once
  ASSERT_TRUE(m_document.UrmatoareaCerere());
  ASSERT_TRUE(m_document.RaspundeExercitiului(false, CAdresa()));  // wrong: it lands at 0,2
  EXPECT_EQ(m_jurnal, (Jurnal{"0", "0", "0", "1234", "0", "0", "0"}));
  EXPECT_FALSE(m_document.IsModified());
  EXPECT_EQ(m_document.Istoric().NumarPasi(), 5);
}

// A save that cannot be completed says so, leaves the file on the disk as it
// was and the document marked modified.
class SalvareEsuata : public Document {
protected:
  void SetUp() override {
    MemorieCuObiecte(16, 32);
    Scrie(m_sVechi, m_octetiVechi);
  }
  void VerificaEsecul(bool bSalvat) {
    EXPECT_FALSE(bSalvat);
    ASSERT_EQ(m_casete.m_casete.size(), 1u);
    EXPECT_TRUE(m_casete.m_casete[0].m_sText.startsWith("Failed to save document."));
    EXPECT_EQ(m_casete.m_casete[0].m_eIconita, EIconitaMesaj::Avertisment);
    EXPECT_TRUE(m_document.IsModified());
    EXPECT_EQ(Citeste(m_sVechi), m_octetiVechi);
    EXPECT_EQ(QDir(m_dosar.path()).entryList(QDir::Files), QStringList{"vechi.trvx"}) << "no temporary file left";
  }

  const QString m_sVechi = m_dosar.filePath("vechi.trvx");
  const QByteArray m_octetiVechi = QByteArray("an older document", 17);
};

TEST_F(SalvareEsuata, WhenTheFileSizeLimitCutsTheWrite) {
  // Fits in the write buffer, so only the last flush meets the limit.
  ASSERT_GT(Octeti().size(), 100u);
  ASSERT_LT(Octeti().size(), 16000u);
  bool bSalvat = true;
  {
    CLimitaMarimeFisier limita(50);
    ASSERT_TRUE(limita.Pusa());
    bSalvat = m_document.OnSaveDocument(m_sVechi);
  }

  VerificaEsecul(bSalvat);
}

TEST_F(SalvareEsuata, WhenTheFolderIsAFile) {
  VerificaEsecul(m_document.OnSaveDocument(m_sVechi + "/memorie.trvx"));
}

TEST_F(SalvareEsuata, WhenTheFolderIsGone) {
  VerificaEsecul(m_document.OnSaveDocument(m_dosar.filePath("sters/memorie.trvx")));
}

// The same writer as the command line's: a pipe stays a pipe.
TEST_F(SalvareEsuata, WhenTheNameIsAPipe) {
  const QString sTeava = m_dosar.filePath("teava.trvx");
  ASSERT_EQ(::mkfifo(QFile::encodeName(sTeava).constData(), 0644), 0);
  EXPECT_FALSE(m_document.OnSaveDocument(sTeava));
  ASSERT_EQ(m_casete.m_casete.size(), 1u);
  EXPECT_TRUE(m_casete.m_casete[0].m_sText.contains("not a file")) << m_casete.m_casete[0].m_sText.toStdString();
  struct stat stare {};
  ASSERT_EQ(::stat(QFile::encodeName(sTeava).constData(), &stare), 0);
  EXPECT_TRUE(S_ISFIFO(stare.st_mode));
}

TEST_F(Document, SavedThroughALinkTheLinkStaysALink) {
  MemorieCuObiecte(2, 12);
  const QString sReal = m_dosar.filePath("real.trvx");
  const QString sLegatura = m_dosar.filePath("legatura.trvx");
  Scrie(sReal, "old");
  ASSERT_TRUE(QFile::link(sReal, sLegatura));
  ASSERT_TRUE(m_document.OnSaveDocument(sLegatura));
  EXPECT_TRUE(QFileInfo(sLegatura).isSymLink());
  EXPECT_EQ(Citeste(sReal), QByteArray::fromStdString(Octeti()));
}

// The window reads what the command line reads of a file: the first 16 MiB.
TEST_F(Document, OnlyTheFirst16MiBOfAFileAreRead) {
  MemorieCuObiecte(2, 12);
  const QString sCale = m_dosar.filePath("mare.trvx");
  const std::uint32_t iLungime = (16u << 20) + 33;
  Scrie(sCale, QByteArray::fromStdString(
                   COcteti::Document(1, 32, 1).Antet(3, 0, 0, 32).Octeti({0xFF, 0xFF, 0xFF}).I32(iLungime).Sir() +
                   std::string(iLungime, 'a')));
  EXPECT_FALSE(m_document.OnOpenDocument(sCale));
  EXPECT_EQ(m_casete.Texte(), QStringList{"Unexpected file format."});
}

}  // namespace
