// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "model/memorie/Intreg.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/SirDeCaractere.h"
#include "views/ButonCasuta.h"

namespace {

struct CCaz {
  const char* sNume;
  int iDpi;
  double dScaraFont;
};

// A white picture of the given resolution, the size of a cell.
QImage Alba(int iDpi) {
  QImage imagine(36, 47, QImage::Format_ARGB32_Premultiplied);
  imagine.setDotsPerMeterX(qRound(iDpi / 0.0254));
  imagine.setDotsPerMeterY(qRound(iDpi / 0.0254));
  imagine.fill(Qt::white);
  return imagine;
}

}  // namespace

// The cells keep their texts' layout between paints: every text that fits
// must still come out pixel for pixel as drawText draws it at the cell's place, whatever
// the resolution or the font's scale (a picture of the map), and whatever the
// characters (Romanian letters, signs, spaces).
TEST(TextCasuta, IsDrawnExactlyAsDrawTextDrawsIt) {
  CButonCasuta buton(1);
  CMemorie memorie;
  memorie.Creaza(1, 32);
  auto pSir = std::make_unique<CSirDeCaractere>();
  pSir->SetSir("A\xBA \xDE");  // "Aș Ț" as the strings' code page shows them
  CObiect* pObiect = pSir.get();
  ASSERT_TRUE(memorie.AlocaObiect(pSir.release()));  // cells 0-4
  auto pIntreg = std::make_unique<CIntreg>();
  pIntreg->m_iValoare = -123;
  CObiect* pNumar = pIntreg.get();
  ASSERT_TRUE(memorie.AlocaObiect(pIntreg.release()));  // cells 5-6
  const std::pair<int, QString> celule[] = {{0, QStringLiteral("A")},
                                             {1, QString::fromUtf8("ș")},
                                             {2, QStringLiteral(" ")},
                                             {3, QString::fromUtf8("Ț")},
                                             {5, QStringLiteral("-123")}};
  const CCaz cazuri[] = {{"screen", 96, 1}, {"another resolution", 150, 1}, {"scaled font", 96, 1.7}};

  const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const QFontMetrics metrici(fix);
  for (const CCaz& caz : cazuri) {
    CStilCasuta stil;
    stil.m_dScaraFont = caz.dScaraFont;
    QFont font = fix;
    font.setPointSizeF(fix.pointSizeF() * caz.dScaraFont);
    // Twice, the second time from the layout kept by the first.
    for (int iTrecere = 0; iTrecere < 2; ++iTrecere) {
      for (const auto& [iCelula, sText] : celule) {
        const CCasuta& casuta = memorie.m_pPagini[0].m_pCasute[iCelula];
        QImage desenata = Alba(caz.iDpi);
        {
          QPainter pictor(&desenata);
          CButonCasuta::DeseneazaCasuta(pictor, desenata.size(), casuta, stil);
        }
        QImage asteptata = Alba(caz.iDpi);
        {
          CObiect* pAlObiectului = iCelula < 5 ? pObiect : pNumar;
          pAlObiectului->m_bAfiseazaValoarea = false;
          QPainter pictor(&asteptata);
          CButonCasuta::DeseneazaCasuta(pictor, asteptata.size(), casuta, stil);
          pAlObiectului->m_bAfiseazaValoarea = true;
          pictor.setFont(font);
          pictor.setPen(Qt::black);
          pictor.drawText(36 / 2 - metrici.horizontalAdvance(sText) / 2, 47 / 2 - 8 + metrici.ascent(), sText);
        }
        EXPECT_EQ(desenata, asteptata) << caz.sNume << ": \"" << sText.toStdString() << "\"";
      }
    }
  }
}

// A value wider than its cell is drawn smaller, or past the smallest size cut
// at its end with "…", always whole inside the outline: the cell never shows
// the middle of a number, which would read as another number. The list row
// and the tool tip keep the whole value.
TEST(TextCasuta, AValueWiderThanItsCellShrinksThenIsElidedNeverCut) {
  struct CCazLung {
    const char* sNume;
    int iValoare;
    QSize marime;
    bool bIntreg;  // shown whole, only smaller
  };
  const CCazLung cazuri[] = {
      {"INT_MIN in the default cell", INT_MIN, {36, 47}, false},
      {"INT_MIN in a wide cell", INT_MIN, {70, 20}, true},
      {"six digits in a small cell", 100000, {36, 16}, true},
      {"INT_MIN in a tiny cell", INT_MIN, {14, 14}, false},
      {"two digits in a cell narrower than one", 42, {5, 10}, false},
  };
  CButonCasuta buton(1);
  const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (const CCazLung& caz : cazuri) {
    CMemorie memorie;
    memorie.Creaza(1, 4);
    auto pIntreg = std::make_unique<CIntreg>();
    pIntreg->m_iValoare = caz.iValoare;
    CIntreg* pObiect = pIntreg.get();
    ASSERT_TRUE(memorie.AlocaObiect(pIntreg.release()));
    const QString sValoare = QString::number(caz.iValoare);
    ASSERT_GT(QFontMetrics(fix).horizontalAdvance(sValoare), caz.marime.width()) << caz.sNume;

    const CButonCasuta::CTextIncadrat incadrat = CButonCasuta::TextIncadrat(sValoare, caz.marime);
    EXPECT_LT(incadrat.m_dPuncte, fix.pointSizeF()) << caz.sNume;
    EXPECT_GE(incadrat.m_dPuncte, CButonCasuta::s_dPuncteMinime) << caz.sNume;
    if (caz.bIntreg) {
      EXPECT_EQ(incadrat.m_sText, sValoare) << caz.sNume;
    } else {
      // Whatever is left of the value is its start, and says it goes on.
      EXPECT_TRUE(incadrat.m_sText.isEmpty() || incadrat.m_sText.endsWith(QChar(0x2026))) << caz.sNume;
      EXPECT_TRUE(sValoare.startsWith(incadrat.m_sText.chopped(incadrat.m_sText.isEmpty() ? 0 : 1))) << caz.sNume;
    }
    QFont font = fix;
    font.setPointSizeF(incadrat.m_dPuncte);
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(incadrat.m_sText), caz.marime.width() - 2) << caz.sNume;

    // The ink stays off the outline: nothing of the text is cut by it.
    const CCasuta& casuta = memorie.m_pPagini[0].m_pCasute[0];
    QImage cuText(caz.marime, QImage::Format_RGB32);
    QImage faraText(caz.marime, QImage::Format_RGB32);
    for (auto [pImagine, bValoare] : {std::pair{&cuText, true}, std::pair{&faraText, false}}) {
      pObiect->m_bAfiseazaValoarea = bValoare;
      pImagine->fill(Qt::white);
      QPainter pictor(pImagine);
      CButonCasuta::DeseneazaCasuta(pictor, caz.marime, casuta, CStilCasuta());
    }
    for (int y = 0; y < caz.marime.height(); ++y) {
      for (int x : {0, caz.marime.width() - 1}) EXPECT_EQ(cuText.pixel(x, y), faraText.pixel(x, y)) << caz.sNume << " " << x << "," << y;
    }
  }
}
