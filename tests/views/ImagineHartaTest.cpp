// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "Vederi.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"
#include "platform/Aplicatie.h"
#include "views/DialogScaraHarta.h"
#include "views/ExportHarta.h"
#include "views/ImagineHarta.h"

namespace {

class CAplicatieTest : public CAplicatie {
public:
  CAplicatieTest() : CAplicatie(QStringLiteral("Tarvonix")) {}
  bool InitInstance() override { return true; }
};

// How many pixels of two pictures of one size differ.
int PixeliDiferiti(const QImage& a, const QImage& b) {
  int iDiferiti = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) iDiferiti += a.pixel(x, y) != b.pixel(x, y);
  }
  return iDiferiti;
}

// The rectangle that holds every pixel of that colour; empty when none has it.
QRect LoculCulorii(const QImage& imagine, QRgb culoare) {
  QRect loc;
  for (int y = 0; y < imagine.height(); ++y) {
    for (int x = 0; x < imagine.width(); ++x) {
      if ((imagine.pixel(x, y) | 0xff000000u) == culoare) loc |= QRect(x, y, 1, 1);
    }
  }
  return loc;
}

int NumarPixeli(const QImage& imagine, QRgb culoare) {
  int iNumar = 0;
  for (int y = 0; y < imagine.height(); ++y) {
    for (int x = 0; x < imagine.width(); ++x) iNumar += (imagine.pixel(x, y) | 0xff000000u) == culoare;
  }
  return iNumar;
}

bool AreCuloareVie(const QImage& imagine) {
  for (int y = 0; y < imagine.height(); ++y) {
    for (int x = 0; x < imagine.width(); ++x) {
      const QRgb p = imagine.pixel(x, y);
      if (std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 40) return true;
    }
  }
  return false;
}

constexpr QRgb g_galben = qRgb(255, 255, 0);  // an integer's cells

// What an XML reader finds in an SVG document, read to its end.
struct CSvgCitit {
  QString m_sEroare;  // empty when the document is well-formed
  QString m_sCadru;   // the root's viewBox
  QStringList m_titluri;
  QStringList m_descrieri;
  QStringList m_texte;  // each text element, trimmed
};

CSvgCitit CitesteSvg(const QByteArray& svg) {
  CSvgCitit citit;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    if (!xml.readNext() || !xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("svg")) {
      citit.m_sCadru = xml.attributes().value("viewBox").toString();
    } else if (xml.name() == QLatin1String("title")) {
      citit.m_titluri << xml.readElementText();
    } else if (xml.name() == QLatin1String("desc")) {
      citit.m_descrieri << xml.readElementText();
    } else if (xml.name() == QLatin1String("text")) {
      citit.m_texte << xml.readElementText().trimmed();
    }
  }
  if (xml.hasError()) citit.m_sEroare = xml.errorString();
  return citit;
}

// A map of 3 pages of 12 cells with one object of each type, in a pane wide
// enough for their texts.
class ImagineHarta : public Vederi {
protected:
  void SetUp() override {
    MemorieNoua(3, 12, {520, 215});
    auto pIntreg = std::make_unique<CIntreg>();
    pIntreg->m_iValoare = 137;
    Aseaza(std::move(pIntreg), {0, 0});  // 0-1
    Aseaza(std::make_unique<CReal>(), {0, 3});  // 3-10
    auto pSir = std::make_unique<CSirDeCaractere>();
    pSir->SetSir("ab");
    Aseaza(std::move(pSir), {1, 0});  // 0-2
    auto pTablou = std::make_unique<CTablou>();
    pTablou->Dimensioneaza(2);
    Aseaza(std::move(pTablou), {1, 4});  // 4-9
    Aseaza(std::make_unique<CLista>(), {2, 1});  // 1-6
    QCoreApplication::processEvents();
  }

  void Aseaza(std::unique_ptr<CObiect> pObiect, CAdresa adresa) {
    ASSERT_TRUE(Memorie().AlocaObiect(pObiect.get(), &adresa));
    pObiect.release();
    m_document.UpdateAllViews(0);
  }

  QImage Ecran() { return m_harta.Formular()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  QColor Fundal() { return m_harta.Formular()->palette().color(m_harta.Formular()->backgroundRole()); }

  QTemporaryDir m_dosar;
};

TEST_F(ImagineHarta, AtScaleOneThePictureIsTheMapOnTheScreenPixelForPixel) {
  const CImagineHarta imagine = m_harta.Imaginea();
  // The last cell ends at 10 + 11 * 42 + 38, the list frame under the last row at
  // 15 + 2 * 66 + 63 + 2; a margin of 10 beyond.
  ASSERT_EQ(imagine.Marime(), QSize(520, 222));
  const QImage png = imagine.Imagine(1);
  ASSERT_EQ(png.size(), imagine.Marime());

  const QImage ecran = Ecran();
  const QRect comun = png.rect().intersected(ecran.rect());
  EXPECT_EQ(comun.size(), QSize(520, 215));
  EXPECT_EQ(PixeliDiferiti(png.copy(comun), ecran.copy(comun)), 0);
  for (int y = comun.bottom() + 1; y < png.height(); ++y) {
    for (int x = 0; x < png.width(); ++x) ASSERT_EQ(png.pixel(x, y), Fundal().rgb()) << x << "," << y;
  }

  // The cell clicked last shows its focus on the screen only.
  ASSERT_TRUE(ActiveazaHarta());
  QTest::mouseClick(Casuta(0, 0), Qt::LeftButton);
  ASSERT_TRUE(Casuta(0, 0)->hasFocus());
  EXPECT_GT(PixeliDiferiti(Ecran().copy(comun), ecran.copy(comun)), 0);
  EXPECT_EQ(PixeliDiferiti(imagine.Imagine(1), png), 0);

  // Twice the scale, every cell twice as large.
  const QImage dublu = imagine.Imagine(2);
  EXPECT_EQ(dublu.size(), QSize(1040, 444));
  const QRect galben = LoculCulorii(png, g_galben);
  ASSERT_FALSE(galben.isEmpty());
  const QRect galbenDublu = LoculCulorii(dublu, g_galben);
  EXPECT_NEAR(galbenDublu.left(), 2 * galben.left(), 2);
  EXPECT_NEAR(galbenDublu.right(), 2 * galben.right(), 2);
  EXPECT_NEAR(galbenDublu.bottom(), 2 * galben.bottom(), 2);
}

// The picture needs the memory and a pane size, not a pane: made from them
// alone it is the pane's own picture, pixel for pixel, for a pane of another
// size too; the pane on the screen is not touched.
TEST_F(ImagineHarta, WithoutAPaneThePictureOfAPaneSizeIsThatPanesPicture) {
  CInfatisareHarta infatisare;
  infatisare.m_fundal = Fundal();
  infatisare.m_iPunctePeTolX = m_harta.logicalDpiX();
  infatisare.m_iPunctePeTolY = m_harta.logicalDpiY();
  const QImage fara = CImagineHarta(&Memorie(), m_harta.viewport()->size(), infatisare).Imagine(1);
  ASSERT_FALSE(fara.isNull());
  EXPECT_EQ(PixeliDiferiti(fara, m_harta.Imaginea().Imagine(1)), 0);

  const QSize inainte = m_harta.Butoane().front()->size();
  const QImage mica = CImagineHarta(&Memorie(), QSize(330, 150), infatisare).Imagine(1);
  EXPECT_EQ(m_harta.Butoane().front()->size(), inainte);
  m_harta.resize(330, 150);
  QCoreApplication::processEvents();
  ASSERT_EQ(m_harta.viewport()->size(), QSize(330, 150));
  EXPECT_EQ(mica.size(), m_harta.Imaginea().Marime());
  EXPECT_EQ(PixeliDiferiti(mica, m_harta.Imaginea().Imagine(1)), 0);

  EXPECT_TRUE(CImagineHarta(nullptr, QSize(330, 150), infatisare).Marime().isEmpty());
}

TEST_F(ImagineHarta, TheSvgIsWellFormedAndHoldsEveryCellsText) {
  m_document.SetTitle(QStringLiteral("lab1.trvx"));
  const CImagineHarta imagine = m_harta.Imaginea();
  const QByteArray svg = imagine.Svg(1, QStringLiteral("lab1.trvx"));
  ASSERT_FALSE(svg.isEmpty());

  const CSvgCitit citit = CitesteSvg(svg);
  ASSERT_TRUE(citit.m_sEroare.isEmpty()) << citit.m_sEroare.toStdString();
  EXPECT_EQ(citit.m_titluri, QStringList{"lab1.trvx"});
  EXPECT_EQ(citit.m_descrieri, QStringList{"Harta memoriei"});
  EXPECT_EQ(citit.m_sCadru, "0 0 520 222");
  const QStringList& texte = citit.m_texte;
  EXPECT_EQ(texte.count("137"), 2);  // the integer, in both its cells
  EXPECT_EQ(texte.count("a"), 1);
  EXPECT_EQ(texte.count("b"), 1);
  EXPECT_EQ(texte.count("nil"), 4);  // the list element's two links, page and position
  EXPECT_EQ(texte.size(), 2 + 8 + 3 + 6 + 6);
  // The type colours, as fills.
  for (const char* sCuloare : {"#ffff00", "#ff0000", "#89c9f8", "#00ffc8", "#eeeeee", "#a0a0a0"})
    EXPECT_TRUE(svg.contains(QByteArray("fill=\"") + sCuloare)) << sCuloare;
}

// A string may hold any byte: the SVG shows the ones XML cannot hold by
// their control pictures, escapes the rest, and reads back whole.
TEST_F(ImagineHarta, TheSvgOfStringsWithControlBytesAndMarkupIsWellFormed) {
  MemorieNoua(1, 12, {520, 80});
  auto pSir = std::make_unique<CSirDeCaractere>();
  pSir->SetSir(std::string("\x01\x07\x1B\x00\xE3&<\r\x7F", 9));  // 0xE3 is 'ă'
  Aseaza(std::move(pSir), {0, 0});
  QCoreApplication::processEvents();
  m_document.SetTitle(QStringLiteral("Tom & Jerry <\"1\"> 'b'.trvx"));

  const QString sCale = m_dosar.filePath("harta.svg");
  QString sEroare;
  ASSERT_TRUE(CExportHarta(m_harta).Scrie(sCale, 1, sEroare)) << sEroare.toStdString();
  QFile fisier(sCale);
  ASSERT_TRUE(fisier.open(QIODevice::ReadOnly));
  const CSvgCitit citit = CitesteSvg(fisier.readAll());
  ASSERT_TRUE(citit.m_sEroare.isEmpty()) << citit.m_sEroare.toStdString();
  EXPECT_EQ(citit.m_titluri, QStringList{"Tom & Jerry <\"1\"> 'b'.trvx"});
  EXPECT_EQ(citit.m_descrieri, QStringList{"Harta memoriei"});
  EXPECT_EQ(citit.m_texte, (QStringList{QString(QChar(0x2401)), QString(QChar(0x2407)), QString(QChar(0x241B)),
                                        QString(QChar(0x2400)), QStringLiteral("ă"), "&", "<",
                                        QString(QChar(0x240D)), QString(QChar(0x7F)), "0"}));

  // The screen and the PNG still show the bytes themselves.
  const QImage png = m_harta.Imaginea().Imagine(1);
  const QImage ecran = Ecran();
  const QRect comun = png.rect().intersected(ecran.rect());
  EXPECT_EQ(PixeliDiferiti(png.copy(comun), ecran.copy(comun)), 0);
}

struct CCazTitlu {
  const char* m_sNume;
  QString m_sTitlu;
  QStringList m_titluri;  // as read back from the SVG
};

TEST_F(ImagineHarta, TheSvgTitleReadsBackAsTheDocumentsNameEscapedOnce) {
  const CCazTitlu cazuri[] = {
      {"plain", "lab1.trvx", {"lab1.trvx"}},
      {"an ampersand", "Tom & Jerry.trvx", {"Tom & Jerry.trvx"}},
      {"markup", "<b>x</b>.trvx", {"<b>x</b>.trvx"}},
      {"quotes", "\"x\" 'y'.trvx", {"\"x\" 'y'.trvx"}},
      {"an escape already written", "a&amp;b.trvx", {"a&amp;b.trvx"}},
      {"tab and new line", "a\tb\nc.trvx", {"a\tb\nc.trvx"}},
      {"a control byte", QStringLiteral("a") + QChar(0x1B) + "b", {QStringLiteral("a") + QChar(0x241B) + "b"}},
      {"a carriage return", "a\rb", {QStringLiteral("a") + QChar(0x240D) + "b"}},
      {"beyond 16 bits", QString::fromUtf8("\xF0\x9F\x90\xAD.trvx"), {QString::fromUtf8("\xF0\x9F\x90\xAD.trvx")}},
      {"a lone surrogate", QStringLiteral("a") + QChar(0xD800) + "b", {QStringLiteral("a\uFFFDb")}},
      {"a non-character", QStringLiteral("a") + QChar(0xFFFE) + "b", {QStringLiteral("a\uFFFDb")}},
      {"none", QString(), {}},
  };
  const CImagineHarta imagine = m_harta.Imaginea();
  for (const CCazTitlu& caz : cazuri) {
    const CSvgCitit citit = CitesteSvg(imagine.Svg(1, caz.m_sTitlu));
    EXPECT_TRUE(citit.m_sEroare.isEmpty()) << caz.m_sNume << ": " << citit.m_sEroare.toStdString();
    EXPECT_EQ(citit.m_titluri, caz.m_titluri) << caz.m_sNume;
    EXPECT_EQ(citit.m_descrieri, QStringList{"Harta memoriei"}) << caz.m_sNume;
  }
}

struct CCazScriere {
  const char* m_sNume;
  const char* m_sFisier;
  bool m_bScris;
};

TEST_F(ImagineHarta, WritingGivesAWholeFileOrNoneAndSaysWhy) {
  const CExportHarta exportul(m_harta);
  const CCazScriere cazuri[] = {
      {"png", "harta.png", true},
      {"svg, capitals", "HARTA.SVG", true},
      {"another kind of picture", "harta.jpg", false},
      {"no extension", "harta", false},
      {"a folder that is not there", "lipsa/harta.png", false},
      {"a folder in the file's place", ".", false},
  };
  for (const CCazScriere& caz : cazuri) {
    const QString sCale = m_dosar.filePath(QString::fromUtf8(caz.m_sFisier));
    QString sEroare;
    EXPECT_EQ(exportul.Scrie(sCale, 1, sEroare), caz.m_bScris) << caz.m_sNume;
    EXPECT_EQ(sEroare.isEmpty(), caz.m_bScris) << caz.m_sNume;
    if (!caz.m_bScris) {
      EXPECT_FALSE(QFileInfo(sCale).isFile()) << caz.m_sNume;
    }
  }
  EXPECT_EQ(PixeliDiferiti(QImage(m_dosar.filePath("harta.png")).convertToFormat(QImage::Format_RGB32),
                           m_harta.Imaginea().Imagine(1)),
            0);
  QFile svg(m_dosar.filePath("HARTA.SVG"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("<svg"));
  // Nothing is left beside the files written.
  QStringList fisiere = QDir(m_dosar.path()).entryList(QDir::Files | QDir::Hidden);
  fisiere.sort();
  EXPECT_EQ(fisiere.join(" ").toStdString(), "HARTA.SVG harta.png");
}

// A full disk: the old picture stays whole and nothing is left beside it,
// for both kinds of picture.
TEST_F(ImagineHarta, AFullDiskLeavesTheOldPictureWhole) {
  const CExportHarta exportul(m_harta);
  for (const char* sNume : {"vechi.png", "vechi.svg"}) {
    SCOPED_TRACE(sNume);
    const QString sCale = m_dosar.filePath(QString::fromUtf8(sNume));
    const QByteArray vechi("an older picture");
    {
      QFile fisier(sCale);
      ASSERT_TRUE(fisier.open(QIODevice::WriteOnly));
      fisier.write(vechi);
    }
    const QStringList inainte = QDir(m_dosar.path()).entryList(QDir::Files | QDir::Hidden);
    QString sEroare;
    bool bScris = true;
    {
      CLimitaMarimeFisier limita(64);
      ASSERT_TRUE(limita.Pusa());
      bScris = exportul.Scrie(sCale, 1, sEroare);
    }
    EXPECT_FALSE(bScris);
    EXPECT_FALSE(sEroare.isEmpty());
    QFile fisier(sCale);
    ASSERT_TRUE(fisier.open(QIODevice::ReadOnly));
    EXPECT_EQ(fisier.readAll(), vechi);
    EXPECT_EQ(QDir(m_dosar.path()).entryList(QDir::Files | QDir::Hidden), inainte) << "nothing left beside it";
  }
}

// Closes, and counts, every modal dialog that comes while it lives.
class CInchideDialoguri {
public:
  CInchideDialoguri() {
    m_ceas.callOnTimeout([this] {
      if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ++m_iDialoguri;
        pDialog->reject();
      }
    });
    m_ceas.start(0);
  }
  QTimer m_ceas;
  int m_iDialoguri = 0;
};

TEST_F(ImagineHarta, TheCommandAsksTheFileThenTheScaleAndWritesThePicture) {
  m_document.SetPathName(m_dosar.filePath("lab1.trvx"), false);
  CFisiereAlese fisiere;
  const QString sCale = m_dosar.filePath("h.png");
  fisiere.m_raspunsuri = {sCale};
  QStringList scari;
  QString sMarime;
  LaDialog<CDialogScaraHarta>([&](CDialogScaraHarta& dialog) {
    QComboBox* pScara = dialog.AlegereScara();
    for (int i = 0; i < pScara->count(); ++i) scari << pScara->itemText(i);
    EXPECT_EQ(pScara->currentText(), "100%");
    QTest::keyClick(pScara, Qt::Key_Down);
    QTest::keyClick(pScara, Qt::Key_Down);
    sMarime = dialog.EtichetaMarime()->text();
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  EXPECT_TRUE(CExportHarta(m_harta).Executa(&m_fereastraHarta));

  ASSERT_EQ(fisiere.m_cereri.size(), 1u);
  const CCerereFisier& cerere = fisiere.m_cereri[0];
  EXPECT_FALSE(cerere.m_bDeschidere);
  EXPECT_EQ(cerere.m_sTitlu, "Exporta harta");
  EXPECT_EQ(cerere.m_filtre, (QStringList{"Imagine PNG (*.png)", "Imagine SVG (*.svg)"}));
  EXPECT_EQ(cerere.m_sNumePropus, m_dosar.filePath("lab1.png"));
  EXPECT_EQ(scari, (QStringList{"100%", "150%", "200%", "300%", "400%"}));
  EXPECT_EQ(sMarime, "1040 x 444 pixeli");
  EXPECT_EQ(QImage(sCale).size(), QSize(1040, 444));
  EXPECT_TRUE(m_casete.m_casete.empty());

  // The next time starts from the scale and the kind of file chosen last.
  fisiere.m_raspunsuri = {m_dosar.filePath("h2.svg")};
  LaDialog<CDialogScaraHarta>([&](CDialogScaraHarta& dialog) {
    EXPECT_EQ(dialog.AlegereScara()->currentText(), "200%");
    dialog.reject();
  });
  EXPECT_FALSE(CExportHarta(m_harta).Executa(&m_fereastraHarta));
  EXPECT_FALSE(QFileInfo::exists(m_dosar.filePath("h2.svg")));
  EXPECT_EQ(fisiere.m_cereri.back().m_sNumePropus, m_dosar.filePath("lab1.png"));
}

TEST_F(ImagineHarta, AFileThatCannotBeWrittenIsToldAndNoScaleIsAskedForAKindItCannotWrite) {
  CFisiereAlese fisiere;
  fisiere.m_raspunsuri = {m_dosar.filePath("harta.gif")};
  {
    CInchideDialoguri dialoguri;
    EXPECT_FALSE(CExportHarta(m_harta).Executa(&m_fereastraHarta));
    EXPECT_EQ(dialoguri.m_iDialoguri, 0);
  }
  // An unsaved document proposes a plain name, in the folder of the last
  // export of this run if there was one.
  EXPECT_EQ(QFileInfo(fisiere.m_cereri.at(0).m_sNumePropus).fileName(), "harta.png");
  ASSERT_EQ(m_casete.m_casete.size(), 1u);
  EXPECT_EQ(m_casete.m_casete[0].m_sText, "Harta se poate exporta numai ca imagine PNG (.png) sau SVG (.svg).");
  EXPECT_EQ(m_casete.m_casete[0].m_eIconita, EIconitaMesaj::Avertisment);

  const QString sLipsa = m_dosar.filePath("lipsa/harta.png");
  fisiere.m_raspunsuri = {sLipsa};
  LaDialog<CDialogScaraHarta>([](CDialogScaraHarta& dialog) { dialog.accept(); });
  EXPECT_FALSE(CExportHarta(m_harta).Executa(&m_fereastraHarta));
  ASSERT_EQ(m_casete.m_casete.size(), 2u);
  EXPECT_TRUE(m_casete.m_casete[1].m_sText.startsWith("Harta nu a putut fi scrisa in fisierul\n" + sLipsa + "\n\n"))
      << m_casete.m_casete[1].m_sText.toStdString();
  EXPECT_FALSE(QFileInfo::exists(sLipsa));

  // Without a memory there is nothing to export, and nothing is asked.
  m_document.UpdateAllViews(CTarvonixDoc::UPDATE_HINT_CLEAR);
  m_document.m_pMemorie.reset();
  EXPECT_TRUE(m_harta.Imaginea().Marime().isEmpty());
  EXPECT_FALSE(CExportHarta(m_harta).Executa(&m_fereastraHarta));
  EXPECT_EQ(fisiere.m_cereri.size(), 2u);
}

TEST_F(ImagineHarta, InGreyScaleEachTypeHasItsOwnLightHatchAndNoColour) {
  const CImagineHarta imagine = m_harta.Imaginea();
  auto Gri = [&] {
    QImage pagina(imagine.Marime(), QImage::Format_RGB32);
    QPainter pictor(&pagina);
    imagine.Deseneaza(pictor, true);
    return pagina;
  };
  const QImage gri = Gri();
  EXPECT_FALSE(AreCuloareVie(gri));

  // A corner of each type's first cell, away from its text.
  auto Colt = [&](int iPagina, int iPozitie) {
    const QRect loc = Casuta(iPagina, iPozitie)->geometry();
    return gri.copy(loc.left() + 1, loc.top() + 1, 10, 10);
  };
  const QImage liber = Colt(0, 11);
  EXPECT_EQ(NumarPixeli(liber, liber.pixel(0, 0)), 100) << "a free cell is plain";
  const std::pair<const char*, QImage> tipuri[] = {
      {"Intreg", Colt(0, 0)}, {"Real", Colt(0, 3)}, {"SirDeCaractere", Colt(1, 0)},
      {"Tablou", Colt(1, 4)}, {"Lista", Colt(2, 1)},
  };
  for (const auto& [sTip, colt] : tipuri) {
    const int iAlbi = NumarPixeli(colt, qRgb(255, 255, 255));
    EXPECT_LT(iAlbi, 100) << sTip << " is hatched";
    EXPECT_GT(iAlbi, 50) << sTip << " stays light";
    EXPECT_NE(colt, liber) << sTip;
    for (const auto& [sAltTip, altColt] : tipuri) {
      if (sTip != sAltTip) {
        EXPECT_NE(colt, altColt) << sTip << " and " << sAltTip;
      }
    }
  }

  // The hatches, not the colours, tell the types apart.
  CButonCasuta::SchimbaCuloarea(ETip::Real, QColor(g_galben));
  EXPECT_EQ(PixeliDiferiti(Gri(), gri), 0);
}

TEST_F(ImagineHarta, APageHoldsTheMapAsLargeAsFitsCentredAcross) {
  const CImagineHarta imagine = m_harta.Imaginea();
  QImage pagina(1000, 700, QImage::Format_RGB32);
  pagina.fill(Qt::white);
  const QRect zona(50, 100, 900, 500);
  {
    QPainter pictor(&pagina);
    imagine.Imprima(pictor, zona, false);
  }
  // 520 x 222 into 900 x 500: the width decides.
  const double dScara = 900.0 / 520;
  const QRect galben = LoculCulorii(imagine.Imagine(1), g_galben);
  const QRect galbenPagina = LoculCulorii(pagina, g_galben);
  EXPECT_NEAR(galbenPagina.left(), 50 + galben.left() * dScara, 3);
  EXPECT_NEAR(galbenPagina.top(), 100 + galben.top() * dScara, 3);
  EXPECT_NEAR(galbenPagina.right(), 50 + galben.right() * dScara, 3);
  // Nothing outside the zone.
  EXPECT_EQ(NumarPixeli(pagina.copy(0, 0, 1000, 100), qRgb(255, 255, 255)), 100 * 1000);
}

TEST_F(ImagineHarta, WithTheMapActivePrintAndPreviewShowTheMapInColourOrInGrey) {
  CAplicatieTest aplicatie;
  QPrinter& imprimanta = aplicatie.Imprimanta();
  imprimanta.setOutputFormat(QPrinter::PdfFormat);
  imprimanta.setOutputFileName(m_dosar.filePath("harta.pdf"));
  ASSERT_TRUE(m_harta.ExecutaComanda(57608));
  QFile pdf(m_dosar.filePath("harta.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray octeti = pdf.readAll();
  EXPECT_EQ(octeti.count("/Type /Page") - octeti.count("/Type /Pages"), 1);
  EXPECT_TRUE(m_casete.m_casete.empty());

  // What the preview shows, in colour and in grey.
  auto Previzualizare = [&] {
    QImage imagine;
    LaDialog<QPrintPreviewDialog>([&](QPrintPreviewDialog& dialog) {
      if (auto* pPagina = dialog.findChild<QPrintPreviewWidget*>()) {
        EXPECT_EQ(pPagina->pageCount(), 1);
        pPagina->fitInView();
        imagine = pPagina->grab().toImage();
      }
      dialog.reject();
    });
    EXPECT_TRUE(m_harta.ExecutaComanda(57609));
    return imagine;
  };
  EXPECT_TRUE(AreCuloareVie(Previzualizare()));
  imprimanta.setColorMode(QPrinter::GrayScale);
  const QImage gri = Previzualizare();
  EXPECT_FALSE(gri.isNull());
  EXPECT_FALSE(AreCuloareVie(gri));

  // A file that cannot be written is told, with the reason.
  imprimanta.setOutputFileName(m_dosar.filePath("lipsa/harta.pdf"));
  EXPECT_TRUE(m_harta.ExecutaComanda(57608));
  ASSERT_EQ(m_casete.m_casete.size(), 1u);
  EXPECT_TRUE(m_casete.m_casete[0].m_sText.startsWith("Harta nu a putut fi imprimata pe\n" +
                                                       m_dosar.filePath("lipsa/harta.pdf") + "\n\n"))
      << m_casete.m_casete[0].m_sText.toStdString();
  EXPECT_EQ(imprimanta.outputFileName(), m_dosar.filePath("lipsa/harta.pdf"));
}

// A PDF that a full disk cuts short is told, and the one printed before is
// still whole; a later print replaces it whole, through the same printer.
// The pages are many, so that the writes fail while they are written.
TEST_F(ImagineHarta, PrintingToAPdfOnAFullDiskKeepsTheOlderFile) {
  MemorieNoua(16, 32, {1000, 600});
  for (int iPagina = 0; iPagina < 16; ++iPagina) {
    auto pSir = std::make_unique<CSirDeCaractere>();
    std::string sText;
    for (int k = 0; k < 31; ++k) sText += static_cast<char>(0x21 + (iPagina * 31 + k) % 0xDE);
    pSir->SetSir(sText);
    Aseaza(std::move(pSir), {iPagina, 0});
  }
  CAplicatieTest aplicatie;
  QPrinter& imprimanta = aplicatie.Imprimanta();
  imprimanta.setOutputFormat(QPrinter::PdfFormat);
  const QString sPdf = m_dosar.filePath("harta.pdf");
  imprimanta.setOutputFileName(sPdf);
  const QByteArray vechi("%PDF- an older page");
  {
    QFile fisier(sPdf);
    ASSERT_TRUE(fisier.open(QIODevice::WriteOnly));
    fisier.write(vechi);
  }
  for (const int iLimita : {100, 2000}) {
    SCOPED_TRACE(iLimita);
    m_casete.m_casete.clear();
    {
      CLimitaMarimeFisier limita(iLimita);
      ASSERT_TRUE(limita.Pusa());
      EXPECT_TRUE(m_harta.ExecutaComanda(57608));
    }
    ASSERT_EQ(m_casete.m_casete.size(), 1u);
    EXPECT_TRUE(m_casete.m_casete[0].m_sText.startsWith("Harta nu a putut fi imprimata pe\n" + sPdf + "\n\n"));
    QFile fisier(sPdf);
    ASSERT_TRUE(fisier.open(QIODevice::ReadOnly));
    EXPECT_EQ(fisier.readAll(), vechi);
    EXPECT_EQ(QDir(m_dosar.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"harta.pdf"});
  }

  m_casete.m_casete.clear();
  EXPECT_TRUE(m_harta.ExecutaComanda(57608));
  EXPECT_TRUE(m_casete.m_casete.empty());
  QFile fisier(sPdf);
  ASSERT_TRUE(fisier.open(QIODevice::ReadOnly));
  const QByteArray pdf = fisier.readAll();
  EXPECT_GT(pdf.size(), 20 * 1024) << "larger than a file's write buffer of 16 KiB";
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  EXPECT_EQ(QDir(m_dosar.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"harta.pdf"});
}

}  // namespace
