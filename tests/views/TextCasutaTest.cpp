// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "model/Intreg.h"
#include "model/Memorie.h"
#include "model/SirDeCaractere.h"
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

// The cells keep their texts' layout between paints: every text must still
// come out pixel for pixel as drawText draws it at the cell's place, whatever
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
  pIntreg->m_iValoare = INT_MIN;
  CObiect* pNumar = pIntreg.get();
  ASSERT_TRUE(memorie.AlocaObiect(pIntreg.release()));  // cells 5-6
  const std::pair<int, QString> celule[] = {{0, QStringLiteral("A")},
                                             {1, QString::fromUtf8("ș")},
                                             {2, QStringLiteral(" ")},
                                             {3, QString::fromUtf8("Ț")},
                                             {5, QStringLiteral("-2147483648")}};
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
