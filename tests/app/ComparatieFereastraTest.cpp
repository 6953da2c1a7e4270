// SPDX-License-Identifier: GPL-3.0-or-later
// View > "Compara strategiile...": the four maps, the step slider and Reda,
// a history file opened in the window, the picture written and refused.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QComboBox>
#include <QToolButton>
#include <QXmlStreamReader>

#include "LimitaMarimeFisier.h"
#include "Modale.h"
#include "PornireAplicatie.h"
#include "doc/ComenziTarvonix.h"
#include "model/exercitii/SesiuneExercitiu.h"
#include "model/istoric/FisierIstoric.h"
#include "model/memorie/Aleator.h"
#include "model/memorie/Obiect.h"
#include "platform/Aplicatie.h"
#include "platform/ImprimarePanou.h"
#include "platform/ImprimareSigura.h"
#include "tests/model/PerecheaClasica.h"
#include "views/AsezareHarta.h"
#include "views/ButonCasuta.h"
#include "views/ImagineHarta.h"
#include "views/strategii/CursorPasi.h"
#include "views/strategii/FereastraComparatie.h"
#include "views/strategii/HartaStrategie.h"

namespace {

QByteArray Citeste(const QString& sCale) {
  QFile fisier(sCale);
  return fisier.open(QIODevice::ReadOnly) ? fisier.readAll() : QByteArray();
}

class ComparatieInFereastra : public AplicatiePornita {
protected:
  // The program started on a history file, the window opened from the menu.
  void PornesteCu(const std::string& sIstoric) {
    ASSERT_TRUE(Porneste({Fisier("pereche.trvxh", QByteArray::fromStdString(sIstoric))}));
    InitializeazaAleator(5);
    ASSERT_TRUE(m_casete.m_casete.empty()) << m_casete.Texte().join('|').toStdString();
    QAction* pActiune = m_pCadru->Actiune(Comanda::ComparaStrategiile);
    ASSERT_NE(pActiune, nullptr);
    EXPECT_EQ(pActiune->text(), "Compara strategiile...");
    pActiune->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(m_pCadru->FereastraComparatie(), nullptr);
    Fereastra().resize(1400, 1000);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Fereastra().isVisible());
  }

  CFereastraComparatie& Fereastra() const { return *m_pCadru->FereastraComparatie(); }

  // The colour map j shows cell (p, s) in, read from the map on the screen.
  QColor CuloareCasuta(int j, int p, int s) const {
    CHartaStrategie& harta = *Fereastra().Harta(j);
    const CMemorie* pMemorie = harta.Memoria();
    EXPECT_NE(pMemorie, nullptr);
    if (!pMemorie) return {};
    // Laid out at the map's own size, as long as it fits there.
    const CImagineHarta imagine(pMemorie, harta.Panoul());
    EXPECT_TRUE(QRect(QPoint(0, 0), harta.size()).contains(QRect(QPoint(0, 0), imagine.Marime())))
        << harta.width() << "x" << harta.height() << " " << imagine.Marime().width() << "x" << imagine.Marime().height();
    const QRect casuta = CAsezareHarta::Calculeaza(pMemorie->m_iNumarPagini, pMemorie->m_pPagini[0].m_iNumarCasute,
                                                   harta.Panoul())
                             .Casuta(p, s);
    // Inside the mark a placed object's cells carry, left of any text.
    return harta.grab().toImage().pixelColor(casuta.topLeft() + QPoint(4, 4));
  }

  // Moves the slider with the keyboard, as the user would.
  void MergiLa(int iPas) {
    QTest::keyClick(Fereastra().Cursor(), Qt::Key_Home);
    for (int i = 0; i < iPas; ++i) QTest::keyClick(Fereastra().Cursor(), Qt::Key_Right);
    QCoreApplication::processEvents();
  }
};

// Each map shows its own rule's memory at the step chosen on the slider:
// first fit's 12 went to page 1 and its 13 to page 2, best fit's the other
// way round.
TEST_F(ComparatieInFereastra, EachMapShowsItsRulesMemoryAtTheChosenStep) {
  PornesteCu(PerecheaClasica({12, 13, 18, 10, 2}));
  EXPECT_EQ(Fereastra().NumarPasi(), 18);
  EXPECT_EQ(Fereastra().Pasul(), 17);  // it opens at the present

  // What the window shows is what a comparison made afresh gives.
  const CComparatieStrategii asteptat = ComparaStrategiile(Document().Istoric(), CFereastraComparatie::Strategii());
  const QColor sir = CButonCasuta::CuloareaTipului(ETip::SirDeCaractere);
  const QColor liber = CButonCasuta::CuloareaTipului(ETip::NuEsteFolosit);
  ASSERT_NE(sir, liber);
  struct Caz {
    int iPas, iPagina, iPozitie;
    QColor prima, buna;  // the cell's colour under first and best fit
  } cazuri[] = {
      {12, 1, 5, liber, liber},  // before the requests: both memories alike
      {13, 1, 5, sir, liber},    // 12 cells: first fit takes page 1, best fit page 2
      {13, 2, 5, liber, sir},
      {17, 2, 12, sir, liber},   // first fit's 13 filled page 2's run, best fit's 12 left one cell
  };
  for (const Caz& caz : cazuri) {
    SCOPED_TRACE(caz.iPas);
    MergiLa(caz.iPas);
    ASSERT_EQ(Fereastra().Pasul(), caz.iPas);
    // The heading tells the request and its size; where it landed is each
    // rule's own, under its map, its object marked there.
    const CIstoric& istoric = Document().Istoric();
    EXPECT_EQ(Fereastra().Cererea()->text(),
              QStringLiteral("%1. ").arg(caz.iPas) +
                  QString::fromStdString(DescrieCererea(istoric.Pas(caz.iPas), *istoric.Memoria(caz.iPas - 1))));
    EXPECT_FALSE(Fereastra().Cererea()->text().contains("pozitia")) << Fereastra().Cererea()->text().toStdString();
    EXPECT_EQ(CuloareCasuta(0, caz.iPagina, caz.iPozitie), caz.prima);
    EXPECT_EQ(CuloareCasuta(2, caz.iPagina, caz.iPozitie), caz.buna);
    for (int j = 0; j < CFereastraComparatie::s_iNumarStrategii; ++j) {
      const CPasStrategie& pas = asteptat.m_pasi[static_cast<std::size_t>(caz.iPas)][static_cast<std::size_t>(j)];
      const CObiect* pEvidentiat = Fereastra().Harta(j)->Evidentiatul();
      if (pas.m_eFel == CPasStrategie::EFel::Plasat) {
        ASSERT_NE(pEvidentiat, nullptr);
        EXPECT_EQ(pEvidentiat->m_adresa, pas.m_adresa);
      } else {
        EXPECT_EQ(pEvidentiat, nullptr);
      }
      // The figures under each map are its rule's, at this step.
      const CCifreStrategie& cifre = asteptat.m_pasi[static_cast<std::size_t>(caz.iPas)][static_cast<std::size_t>(j)].m_cifre;
      EXPECT_TRUE(Fereastra().Cifrele(j)->text().contains(QStringLiteral("Casute libere: %1,").arg(cifre.m_iLibere)))
          << Fereastra().Cifrele(j)->text().toStdString();
    }
  }
}

// The classic pair: each sequence marks the steps where the rules disagree,
// says so at such a step, and shows the refusal in red under its map alone.
TEST_F(ComparatieInFereastra, TheClassicPairShowsTheDisagreementAndTheRefusal) {
  struct Caz {
    const char* sNume;
    std::vector<int> cereri;
    int iPasRefuzat;
    std::vector<int> refuzate;  // the maps that show a refusal at that step
  } cazuri[] = {
      {"first serves all, best refuses the last", {12, 13, 18, 10, 2}, 17, {2}},
      {"best serves all, first refuses the last", {12, 10, 14, 18}, 16, {0, 1}},
  };
  for (const Caz& caz : cazuri) {
    SCOPED_TRACE(caz.sNume);
    PornesteCu(PerecheaClasica(caz.cereri));
    const std::vector<int>& semne = Fereastra().Cursor()->Semne();
    for (int iPas = 13; iPas <= caz.iPasRefuzat; ++iPas)
      EXPECT_NE(std::find(semne.begin(), semne.end(), iPas), semne.end()) << iPas;
    for (int iPas : {0, 9, 12})  // the start, and frees
      EXPECT_EQ(std::find(semne.begin(), semne.end(), iPas), semne.end()) << iPas;
    EXPECT_TRUE(Fereastra().PasiDezacord()->text().contains(QString::number(caz.iPasRefuzat)));

    MergiLa(caz.iPasRefuzat);
    EXPECT_FALSE(Fereastra().Dezacordul()->isHidden());
    EXPECT_EQ(Fereastra().Dezacordul()->text(), "La acest pas strategiile nu sunt de acord.");
    for (int j = 0; j < CFereastraComparatie::s_iNumarStrategii; ++j) {
      SCOPED_TRACE(j);
      const bool bRefuzat = std::find(caz.refuzate.begin(), caz.refuzate.end(), j) != caz.refuzate.end();
      QLabel* pRezultat = Fereastra().Rezultatul(j);
      EXPECT_EQ(pRezultat->text().startsWith("Refuzat"), bRefuzat) << pRezultat->text().toStdString();
      EXPECT_EQ(pRezultat->palette().color(QPalette::WindowText) == QColor(190, 0, 0), bRefuzat);
    }
    MergiLa(12);
    EXPECT_TRUE(Fereastra().Dezacordul()->isHidden());
    for (int j = 0; j < CFereastraComparatie::s_iNumarStrategii; ++j)
      EXPECT_NE(Fereastra().Rezultatul(j)->palette().color(QPalette::WindowText), QColor(190, 0, 0));
    m_pAplicatie.reset();
  }
}

// Reda moves all four maps one step a tick and stops at the last step; from
// there it starts again at the beginning.
TEST_F(ComparatieInFereastra, PlayAdvancesAndStopsAtTheEnd) {
  PornesteCu(PerecheaClasica({12, 13, 18, 10, 2}));
  MergiLa(14);
  QTest::mouseClick(Fereastra().ButonReda(), Qt::LeftButton);
  EXPECT_TRUE(Fereastra().CeasRedare().isActive());
  for (int iPas = 15; iPas <= 17; ++iPas) {
    Fereastra().PasRedare();
    EXPECT_EQ(Fereastra().Pasul(), iPas);
    EXPECT_EQ(Fereastra().Cursor()->value(), iPas);
  }
  EXPECT_FALSE(Fereastra().CeasRedare().isActive());
  EXPECT_FALSE(Fereastra().ButonReda()->isChecked());
  Fereastra().PasRedare();
  EXPECT_EQ(Fereastra().Pasul(), 17);

  QTest::mouseClick(Fereastra().ButonReda(), Qt::LeftButton);
  EXPECT_EQ(Fereastra().Pasul(), 0);
  EXPECT_TRUE(Fereastra().CeasRedare().isActive());
  QTest::mouseClick(Fereastra().ButonReda(), Qt::LeftButton);  // pressed again: it stops
  EXPECT_FALSE(Fereastra().CeasRedare().isActive());
  EXPECT_EQ(Fereastra().Pasul(), 0);
}

// A history file opened in the window is compared in place of the
// document's; a bad one names its line and reason and nothing changes. The
// document's history, followed as it grows, comes back.
TEST_F(ComparatieInFereastra, AHistoryFileOrTheDocumentsGrowingHistory) {
  PornesteCu(PerecheaClasica({12, 13, 18, 10, 2}));
  auto* pDeschide = Fereastra().findChild<QPushButton*>(QStringLiteral("butonDeschideIstoric"));
  ASSERT_NE(pDeschide, nullptr);

  const QString sRau = Fisier("rau.trvxh", "tarvonix-istoric 1\nmemorie 1 8\nfly 0\n");
  m_fisiere.m_raspunsuri = {sRau};
  QTest::mouseClick(pDeschide, Qt::LeftButton);
  ASSERT_EQ(m_casete.m_casete.size(), 1u);
  EXPECT_EQ(m_casete.m_casete[0].m_sText, "Istoricul nu se poate deschide.\n\n" + QDir::toNativeSeparators(sRau) +
                                              "\nlinia 3: comanda necunoscuta \"fly\"");
  EXPECT_FALSE(Fereastra().ArataFisierul());
  EXPECT_EQ(Fereastra().NumarPasi(), 18);
  // A pipe is refused without waiting for someone to write into it.
  const QString sPipe = QDir(m_dosar.path()).filePath("pipe.trvxh");
  ASSERT_EQ(::mkfifo(QFile::encodeName(sPipe).constData(), 0644), 0);
  m_fisiere.m_raspunsuri = {sPipe};
  QTest::mouseClick(pDeschide, Qt::LeftButton);
  ASSERT_EQ(m_casete.m_casete.size(), 2u);
  EXPECT_EQ(m_casete.m_casete[1].m_sText, "Istoricul nu se poate deschide.\n\n" + QDir::toNativeSeparators(sPipe) +
                                              "\nAcesta nu este un fisier.");
  m_casete.m_casete.pop_back();

  m_fisiere.m_raspunsuri = {Fisier("scurt.trvxh", "tarvonix-istoric 1\nmemorie 1 8\nalloc Intreg 1\nalloc Real 2\n")};
  QTest::mouseClick(pDeschide, Qt::LeftButton);
  EXPECT_EQ(m_casete.m_casete.size(), 1u);
  EXPECT_TRUE(Fereastra().ArataFisierul());
  EXPECT_EQ(Fereastra().NumarPasi(), 3);
  EXPECT_EQ(Fereastra().Pasul(), 2);
  // The document's changes leave a file's comparison alone.
  Apasa(Qt::ALT | Qt::Key_A);
  EXPECT_EQ(Fereastra().NumarPasi(), 3);

  QTest::mouseClick(Fereastra().findChild<QPushButton*>(QStringLiteral("butonIstoriculDocumentului")), Qt::LeftButton);
  EXPECT_FALSE(Fereastra().ArataFisierul());
  EXPECT_EQ(Fereastra().NumarPasi(), 19);
  Apasa(Qt::ALT | Qt::Key_A);
  EXPECT_EQ(Fereastra().NumarPasi(), 20);
  EXPECT_EQ(Fereastra().Pasul(), 19);
}

// The picture of the comparison decodes as what its name says; a write that
// fails is said and leaves the old file whole; printed to a PDF it is whole.
TEST_F(ComparatieInFereastra, ExportAndPrintWriteWholeFilesOrKeepTheOldOne) {
  PornesteCu(PerecheaClasica({12, 13, 18, 10, 2}) + "alloc SirDeCaractere \"a\\x01b\"\n");
  auto* pExporta = Fereastra().findChild<QPushButton*>(QStringLiteral("butonExportaComparatia"));
  ASSERT_NE(pExporta, nullptr);

  const QString sPng = m_dosar.filePath("comparatie.png");
  m_fisiere.m_raspunsuri = {sPng};
  QTest::mouseClick(pExporta, Qt::LeftButton);
  EXPECT_TRUE(m_casete.m_casete.empty()) << m_casete.Texte().join('|').toStdString();
  const QImage png(sPng, "PNG");
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.size(), Fereastra().MarimeImagine());

  // The step's string holds a byte XML cannot: the SVG still parses.
  const QString sSvg = m_dosar.filePath("comparatie.svg");
  m_fisiere.m_raspunsuri = {sSvg};
  QTest::mouseClick(pExporta, Qt::LeftButton);
  EXPECT_TRUE(m_casete.m_casete.empty()) << m_casete.Texte().join('|').toStdString();
  QXmlStreamReader xml(Citeste(sSvg));
  while (!xml.atEnd()) xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_TRUE(Citeste(sSvg).contains("<svg"));

  const QByteArray vechi = Citeste(sPng);
  {
    CLimitaMarimeFisier limita(64);
    ASSERT_TRUE(limita.Pusa());
    m_fisiere.m_raspunsuri = {sPng};
    QTest::mouseClick(pExporta, Qt::LeftButton);
  }
  ASSERT_EQ(m_casete.m_casete.size(), 1u);
  EXPECT_TRUE(m_casete.m_casete[0].m_sText.startsWith("Comparatia nu a putut fi scrisa in fisierul\n" +
                                                      QDir::toNativeSeparators(sPng)))
      << m_casete.m_casete[0].m_sText.toStdString();
  EXPECT_EQ(Citeste(sPng), vechi);
  EXPECT_EQ(QDir(m_dosar.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);  // nothing left beside it

  // Printed to a PDF file, through the same safe path as the map.
  QPrinter imprimanta(QPrinter::HighResolution);
  imprimanta.setOutputFormat(QPrinter::PdfFormat);
  imprimanta.setOutputFileName(m_dosar.filePath("comparatie.pdf"));
  QString sMotiv;
  EXPECT_TRUE(ImprimaSigur(
      imprimanta, [this](QPrinter& p) { return Fereastra().ImprimaPagina(p); }, sMotiv))
      << sMotiv.toStdString();
  EXPECT_TRUE(Citeste(m_dosar.filePath("comparatie.pdf")).startsWith("%PDF-"));
}

// "Imprima..." turns the page the picture's way before the dialog shows it
// and prints as every pane does: the printer named after the window and the
// history, a failed print told over the window.
TEST_F(ComparatieInFereastra, PrintTurnsThePageAndTellsAFailure) {
  PornesteCu(PerecheaClasica({12, 13, 18, 10, 2}));
  const QSize marime = Fereastra().MarimeImagine();
  ASSERT_FALSE(marime.isEmpty());
  const QPageLayout::Orientation eAsteptata =
      marime.width() > marime.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
  QPrinter& imprimanta = CAplicatie::Aplicatia()->Imprimanta();
  imprimanta.setPageOrientation(eAsteptata == QPageLayout::Landscape ? QPageLayout::Portrait : QPageLayout::Landscape);
  bool bDialog = false;
  LaDialog<QPrintDialog>([&](QPrintDialog& dialog) {
    bDialog = true;
    EXPECT_EQ(dialog.printer()->pageLayout().orientation(), eAsteptata);
    dialog.reject();
  });
  QTest::mouseClick(Fereastra().findChild<QPushButton*>(QStringLiteral("butonImprimaComparatia")), Qt::LeftButton);
  EXPECT_TRUE(bDialog);
  EXPECT_TRUE(m_casete.m_casete.empty()) << "a cancelled print says nothing";

  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(m_dosar.filePath("comparatie.pdf"));
  Fereastra().Imprimarea().ImprimaPe(pdf);
  EXPECT_TRUE(m_casete.m_casete.empty()) << m_casete.Texte().join('|').toStdString();
  QProcess informatii;
  informatii.start(QStringLiteral("pdfinfo"), {pdf.outputFileName()});
  ASSERT_TRUE(informatii.waitForFinished(30000)) << "pdfinfo (poppler-utils) runs";
  const QString sInformatii = QString::fromUtf8(informatii.readAllStandardOutput());
  EXPECT_TRUE(sInformatii.contains(QRegularExpression(
      QStringLiteral("Title: +Compara strategiile — Istoricul documentului pereche"))))
      << sInformatii.toStdString();

  // Printed again over it on a full disk: told, and the old file stays whole
  // with nothing left beside it.
  const QByteArray vechi = Citeste(pdf.outputFileName());
  const QStringList fisiere = QDir(m_dosar.path()).entryList(QDir::Files | QDir::Hidden);
  {
    CLimitaMarimeFisier limita(64);
    ASSERT_TRUE(limita.Pusa());
    Fereastra().Imprimarea().ImprimaPe(pdf);
  }
  ASSERT_EQ(m_casete.m_casete.size(), 1u);
  EXPECT_TRUE(m_casete.m_casete[0].m_sText.startsWith("Comparatia nu a putut fi imprimata pe\n" +
                                                      QDir::toNativeSeparators(pdf.outputFileName())))
      << m_casete.m_casete[0].m_sText.toStdString();
  EXPECT_EQ(Citeste(pdf.outputFileName()), vechi);
  EXPECT_EQ(QDir(m_dosar.path()).entryList(QDir::Files | QDir::Hidden), fisiere);
}

// Nothing moves while the steps go by: the maps keep their place whether
// the rules disagree or not, the slider its length whatever the step's
// number. The buttons beside the slider go to the disagreements, Page Up
// and Page Down move a tenth of the history, and the speed sets the pace.
TEST_F(ComparatieInFereastra, TheLayoutStaysStillAndTheControlsReachTheDisagreements) {
  PornesteCu(PerecheaClasica({12, 13, 18, 10, 2}));
  const std::vector<int> dezacorduri = Fereastra().Cursor()->Semne();
  ASSERT_GE(dezacorduri.size(), 2u);
  MergiLa(0);
  const QRect harta = Fereastra().Harta(0)->geometry();
  const QRect cursor = Fereastra().Cursor()->geometry();
  for (int iPas : {dezacorduri.front(), 1, 9, 17}) {
    MergiLa(iPas);
    EXPECT_EQ(Fereastra().Harta(0)->geometry(), harta) << iPas;
    EXPECT_EQ(Fereastra().Cursor()->geometry(), cursor) << iPas;
  }

  MergiLa(0);
  EXPECT_FALSE(Fereastra().ButonDezacordAnterior()->isEnabled());
  for (const int iDezacord : dezacorduri) {
    ASSERT_TRUE(Fereastra().ButonDezacordUrmator()->isEnabled());
    QTest::mouseClick(Fereastra().ButonDezacordUrmator(), Qt::LeftButton);
    EXPECT_EQ(Fereastra().Pasul(), iDezacord);
  }
  EXPECT_FALSE(Fereastra().ButonDezacordUrmator()->isEnabled());
  QTest::mouseClick(Fereastra().ButonDezacordAnterior(), Qt::LeftButton);
  EXPECT_EQ(Fereastra().Pasul(), dezacorduri[dezacorduri.size() - 2]);

  MergiLa(0);
  QTest::keyClick(Fereastra().Cursor(), Qt::Key_PageUp);
  EXPECT_EQ(Fereastra().Pasul(), std::max(1, (Fereastra().NumarPasi() - 1) / 10));

  Fereastra().Viteza()->setCurrentIndex(Fereastra().Viteza()->findData(5));
  EXPECT_EQ(Fereastra().CeasRedare().interval(), 200);
  QTest::mouseClick(Fereastra().ButonReda(), Qt::LeftButton);
  EXPECT_EQ(Fereastra().ButonReda()->text(), "Pauza");
  QTest::mouseClick(Fereastra().ButonReda(), Qt::LeftButton);
  EXPECT_EQ(Fereastra().ButonReda()->text(), "Reda");
}

// Esc, Ctrl+W and "Inchide" close the window; four maps of the largest
// memory fit a small screen; the picture names a file, not this machine's
// folders.
TEST_F(ComparatieInFereastra, ItClosesFitsTheScreenAndNamesTheFileAlone) {
  std::string sIstoric = "tarvonix-istoric 1\nmemorie 16 32\n";
  for (int i = 0; i < 40; ++i) sIstoric += "alloc Intreg " + std::to_string(i) + "\n";
  PornesteCu(sIstoric);
  EXPECT_LE(Fereastra().minimumSizeHint().width(), 1024 - 32);
  EXPECT_LE(Fereastra().minimumSizeHint().height(), 768 - 96);

  for (const QKeyCombination tasta : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL | Qt::Key_W)}) {
    Fereastra().show();
    Fereastra().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Fereastra()));
    QTest::keyClick(&Fereastra(), tasta.key(), tasta.keyboardModifiers());
    EXPECT_FALSE(Fereastra().isVisible());
  }
  Fereastra().show();
  QTest::mouseClick(Fereastra().ButonInchide(), Qt::LeftButton);
  EXPECT_FALSE(Fereastra().isVisible());

  Fereastra().show();
  ASSERT_TRUE(Fereastra().DeschideIstoricul(Fisier("scurt.trvxh", "tarvonix-istoric 1\nmemorie 1 8\nalloc Intreg 1\n")));
  const QString sSvg = m_dosar.filePath("comparatie.svg");
  QString sEroare;
  ASSERT_TRUE(Fereastra().ScrieImaginea(sSvg, sEroare)) << sEroare.toStdString();
  const QByteArray svg = Citeste(sSvg);
  EXPECT_TRUE(svg.contains("scurt.trvxh"));
  EXPECT_FALSE(svg.contains(QDir::toNativeSeparators(m_dosar.path()).toUtf8()));
}

}  // namespace
