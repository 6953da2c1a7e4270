// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <cstdio>

#include <QDir>
#include <QTemporaryFile>

#include "LimitaMarimeFisier.h"
#include "PornireAplicatie.h"

namespace {

// What the program writes to standard error while it lives.
class CIesireDeEroare {
public:
  CIesireDeEroare() {
    std::fflush(stderr);
    m_iVechi = ::dup(2);
    if (m_fisier.open()) ::dup2(m_fisier.handle(), 2);
  }
  ~CIesireDeEroare() { Restabileste(); }
  QString Text() {
    Restabileste();
    m_fisier.seek(0);
    return QString::fromLocal8Bit(m_fisier.readAll());
  }

private:
  void Restabileste() {
    if (m_iVechi < 0) return;
    std::fflush(stderr);
    ::dup2(m_iVechi, 2);
    ::close(m_iVechi);
    m_iVechi = -1;
  }
  QTemporaryFile m_fisier;
  int m_iVechi = -1;
};

class Imprimare : public AplicatiePornita {
protected:
  QByteArray Citeste(const QString& sCale) {
    QFile fisier(sCale);
    return fisier.open(QIODevice::ReadOnly) ? fisier.readAll() : QByteArray();
  }
};

TEST_F(Imprimare, PrintsToAPdfFileWithoutAWindowAndEnds) {
  const QString sPdf = m_dosar.filePath("memorie.pdf");
  EXPECT_FALSE(Porneste({"-pt", FisierCuIntreg("intreg.trvx"), sPdf}));
  EXPECT_EQ(m_pAplicatie->CodIesire(), 0);
  EXPECT_TRUE(m_casete.m_casete.empty()) << m_casete.Texte().join('\n').toStdString();
  const QByteArray pdf = Citeste(sPdf);
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_EQ(pdf.count("/Type /Page\n"), 1);
  // The rows were printed with their type icons.
  EXPECT_EQ(m_pAplicatie->m_imgTipuri.size(), 6u);
  // The window was laid out for the page, and is not shown.
  ASSERT_NE(m_pAplicatie->FereastraPrincipala(), nullptr);
  EXPECT_FALSE(m_pAplicatie->FereastraPrincipala()->isVisible());
  EXPECT_FALSE(m_pAplicatie->FereastraPrincipala()->testAttribute(Qt::WA_DontShowOnScreen));
}

// An exercise prints as the class's sheet, down the page: its memory after
// every step would be the answer key. A lesson, whose placements say where
// they land, prints its memory as a document does, across the page.
TEST_F(Imprimare, AnExercisePrintsItsSheetAndALessonItsMemory) {
  const char* sPasi = "tarvonix-istoric 1\nmemorie 1 8\nalloc Intreg 1%1\nalloc Real 2.5%2\n";
  const QString sExercitiu = Fisier("tema.trvxh", QString::fromLatin1(sPasi).arg("", "").toUtf8());
  const QString sLectie = Fisier("lectie.trvxh", QString::fromLatin1(sPasi).arg(" -> 0 0 0", " -> nu incape").toUtf8());
  for (const auto& [sFisier, sPagina] : {std::pair{sExercitiu, "/MediaBox [0 0 595.000000 842.000000]"},
                                         std::pair{sLectie, "/MediaBox [0 0 842.000000 595.000000]"}}) {
    SCOPED_TRACE(sFisier.toStdString());
    const QString sPdf = m_dosar.filePath("hartie.pdf");
    EXPECT_FALSE(Porneste({"-pt", sFisier, sPdf}));
    EXPECT_EQ(m_pAplicatie->CodIesire(), 0);
    EXPECT_TRUE(m_casete.m_casete.empty()) << m_casete.Texte().join('\n').toStdString();
    const QByteArray pdf = Citeste(sPdf);
    EXPECT_EQ(pdf.count("/Type /Page\n"), 1);
    EXPECT_TRUE(pdf.contains(sPagina));
    m_pAplicatie.reset();
  }
}

TEST_F(Imprimare, APrinterThatIsNotThereIsReportedAndNothingOpens) {
  const QString sDocument = FisierCuIntreg("intreg.trvx");
  const std::pair<QStringList, QString> cazuri[] = {
      // This session has no printers at all.
      {{"-p", sDocument}, "There is no default printer."},
      {{"-pt", sDocument, "Laser"},
       "There is no printer named \"Laser\".\n\nTo write a PDF file instead, give its path with a folder, for "
       "example ./Laser.pdf"},
      {{"/PT", sDocument, m_dosar.filePath("lipsa/memorie.pdf")},
       "Cannot write the file " + m_dosar.filePath("lipsa/memorie.pdf") + ".\nNo such file or directory"},
  };
  for (const auto& [argumente, sMesaj] : cazuri) {
    SCOPED_TRACE(argumente.join(' ').toStdString());
    m_casete.m_casete.clear();
    CIesireDeEroare eroare;
    EXPECT_FALSE(Porneste(argumente));
    EXPECT_EQ(m_pAplicatie->CodIesire(), 1);
    EXPECT_EQ(m_casete.Texte(), QStringList{sMesaj});
    // No window to show a box over: the message goes to standard error too
    // (among whatever Qt says there).
    EXPECT_TRUE(eroare.Text().contains(sMesaj + "\n")) << eroare.Text().toStdString();
  }
}

// Such a document opens with no memory, as in the window; on paper it would
// be an empty page, and the script would take it for a success.
TEST_F(Imprimare, ADocumentOfAnotherVersionIsReportedAndNotPrinted) {
  const QString sPdf = m_dosar.filePath("memorie.pdf");
  const QString sDocument = Fisier("v2.trvx", QByteArray("\x02\x00\x00\x00\x01\x00\x00\x00", 8));
  CIesireDeEroare eroare;
  EXPECT_FALSE(Porneste({"-pt", sDocument, sPdf}));
  EXPECT_EQ(m_pAplicatie->CodIesire(), 1);
  EXPECT_EQ(m_casete.Texte(), QStringList{"Versiunea fisierului este incorecta"});
  EXPECT_TRUE(eroare.Text().contains("Versiunea fisierului este incorecta\n")) << eroare.Text().toStdString();
  EXPECT_FALSE(QFile::exists(sPdf));
}

// A full disk cuts the PDF short: the run ends with status 1 and says why,
// and a PDF printed before is still whole.
TEST_F(Imprimare, APdfThatCannotBeWrittenWholeLeavesTheOlderOne) {
  const QString sDocument = FisierCuIntreg("intreg.trvx");
  const QString sPdf = m_dosar.filePath("memorie.pdf");
  const QByteArray vechi("%PDF- printed before");
  {
    QFile fisier(sPdf);
    ASSERT_TRUE(fisier.open(QIODevice::WriteOnly));
    fisier.write(vechi);
  }
  const QStringList inainte = QDir(m_dosar.path()).entryList(QDir::Files | QDir::Hidden);
  CIesireDeEroare eroare;
  {
    CLimitaMarimeFisier limita(3000);
    ASSERT_TRUE(limita.Pusa());
    EXPECT_FALSE(Porneste({"-pt", sDocument, sPdf}));
  }
  EXPECT_EQ(m_pAplicatie->CodIesire(), 1);
  EXPECT_TRUE(eroare.Text().contains("Cannot write the file " + sPdf + ".\n")) << eroare.Text().toStdString();
  EXPECT_EQ(Citeste(sPdf), vechi);
  EXPECT_EQ(QDir(m_dosar.path()).entryList(QDir::Files | QDir::Hidden), inainte);
}

}  // namespace
