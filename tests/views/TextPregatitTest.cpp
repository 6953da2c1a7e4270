// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPicture>

#include "views/TextPregatit.h"

namespace {

struct CCaz {
  const char* sNume;
  QFont font;
  int iDpi;
};

// A white picture of the given resolution.
QImage Alba(int iDpi) {
  QImage imagine(120, 40, QImage::Format_ARGB32_Premultiplied);
  imagine.setDotsPerMeterX(qRound(iDpi / 0.0254));
  imagine.setDotsPerMeterY(qRound(iDpi / 0.0254));
  imagine.fill(Qt::white);
  return imagine;
}

}  // namespace

// The map draws its cells' texts from prepared glyphs: every text must come
// out pixel for pixel as drawText draws it, whatever the font, resolution or
// characters (the cells show Romanian letters, signs and spaces).
TEST(TextPregatit, DrawsExactlyWhatDrawTextDraws) {
  const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  QFont mare = fix;
  mare.setPointSizeF(fix.pointSizeF() * 1.7);
  const CCaz cazuri[] = {{"cell font, screen", fix, 96}, {"cell font, 72 dpi", fix, 72},
                         {"larger font", mare, 96}, {"ordinary font", QFont(), 120}};
  const QString texte[] = {QStringLiteral("0"),    QStringLiteral("-2147483648"), QStringLiteral("3.1415927"),
                           QStringLiteral("nil"),  QStringLiteral("15/31"),      QString::fromUtf8("ș"),
                           QString::fromUtf8("Țâ"), QString::fromUtf8("Aș b"),    QStringLiteral(" "),
                           QString()};
  for (const CCaz& caz : cazuri) {
    for (const QString& sText : texte) {
      QImage asteptata = Alba(caz.iDpi);
      QImage pregatita = Alba(caz.iDpi);
      {
        QPainter pictor(&asteptata);
        pictor.setFont(caz.font);
        pictor.setPen(QColor(0, 0, 255));
        pictor.drawText(7, 21, sText);
      }
      {
        QPainter pictor(&pregatita);
        pictor.setFont(caz.font);
        pictor.setPen(QColor(0, 0, 255));
        const CTextPregatit text(sText, pictor);
        ASSERT_TRUE(text.PentruPictor(pictor) && CTextPregatit::PictorSimplu(pictor));
        text.Deseneaza(pictor, QPointF(7, 21));
      }
      EXPECT_EQ(pregatita, asteptata) << caz.sNume << ": \"" << sText.toStdString() << "\"";
    }
  }
}

// A prepared text never stands in where it could draw differently.
TEST(TextPregatit, IsOnlyUsedForItsFontResolutionAndAPlainPainter) {
  QImage ecran = Alba(96);
  QImage alta = Alba(150);
  QPainter pictor(&ecran);
  pictor.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  const CTextPregatit text(QStringLiteral("12"), pictor);
  EXPECT_TRUE(text.PentruPictor(pictor));

  QPainter pictorAlt(&alta);
  pictorAlt.setFont(pictor.font());
  EXPECT_FALSE(text.PentruPictor(pictorAlt)) << "another resolution";

  QFont font = pictor.font();
  font.setBold(true);
  pictor.setFont(font);
  EXPECT_FALSE(text.PentruPictor(pictor)) << "another font";
  pictor.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  pictor.setLayoutDirection(Qt::RightToLeft);
  EXPECT_FALSE(text.PentruPictor(pictor)) << "another direction";

  EXPECT_TRUE(CTextPregatit::PictorSimplu(pictor));
  pictor.translate(3, 4);
  EXPECT_TRUE(CTextPregatit::PictorSimplu(pictor)) << "a move draws the same glyphs";
  pictor.scale(2, 2);
  EXPECT_FALSE(CTextPregatit::PictorSimplu(pictor)) << "scaled";

  QPicture inregistrare;
  QPainter pictorInregistrare(&inregistrare);
  EXPECT_FALSE(CTextPregatit::PictorSimplu(pictorInregistrare)) << "not drawn in pixels";
}
