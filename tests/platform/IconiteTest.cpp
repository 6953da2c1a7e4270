// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include "platform/Iconite.h"

namespace {

QStringList PozeSvg() {
  QStringList poze;
  QDirIterator it(QStringLiteral(":/tarvonix"), {QStringLiteral("*.svg")}, QDir::Files);
  while (it.hasNext()) poze << it.next();
  poze.sort();
  return poze;
}

}  // namespace

// Every built-in picture draws exactly as Qt's own SVG icon engine draws it:
// every size the program asks for (the tool bar's 16 x 15 is not square), a
// high-resolution screen, and the style's disabled and selected looks.
TEST(Iconite, DrawEveryPictureAsQtsSvgEngineDoes) {
  const QStringList poze = PozeSvg();
  ASSERT_GE(poze.size(), 16);
  // The build draws 16 x 15, 16 x 16 and 17 x 17 and their doubles; the
  // others are drawn from the SVG.
  const QSize marimi[] = {{16, 16}, {16, 15}, {17, 17}, {17, 16}, {32, 32}, {48, 48}, {11, 10}};
  const QIcon::Mode moduri[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
  for (const QString& sPoza : poze) {
    const QIcon aQt(sPoza);
    const QIcon a = IconitaResursa(sPoza.toUtf8().constData());
    ASSERT_FALSE(a.isNull()) << sPoza.toStdString();
    EXPECT_EQ(a.availableSizes(), aQt.availableSizes());
    for (const QSize& marime : marimi) {
      EXPECT_EQ(a.actualSize(marime), aQt.actualSize(marime)) << sPoza.toStdString();
      for (QIcon::Mode eMod : moduri) {
        for (qreal dScara : {1.0, 2.0}) {
          const QPixmap asteptata = aQt.pixmap(marime, dScara, eMod);
          const QPixmap pixmap = a.pixmap(marime, dScara, eMod);
          EXPECT_EQ(pixmap.devicePixelRatio(), asteptata.devicePixelRatio());
          EXPECT_EQ(pixmap.toImage(), asteptata.toImage())
              << sPoza.toStdString() << " " << marime.width() << "x" << marime.height() << " mode " << eMod
              << " scale " << dScara;
        }
      }
    }
  }
}

// Every picture a start shows comes drawn by the build, so that a start
// reads no SVG; the note with its words is set in the user's fonts.
TEST(Iconite, EveryPictureButTheNoteComesDrawnByTheBuild) {
  for (const QString& sPoza : PozeSvg()) {
    const QString sNume = QFileInfo(sPoza).completeBaseName();
    EXPECT_EQ(QResource(QStringLiteral(":/tarvonix/gata/%1.tvxi").arg(sNume)).isValid(), sNume != "citesteMa")
        << sNume.toStdString();
  }
}

// The store hands out one icon per picture, and a picture that is not there
// gives a null icon rather than a blank one.
TEST(Iconite, ShareOneIconPerPictureAndReportAMissingOne) {
  const QIcon a = IconitaResursa(":/tarvonix/intreg.svg");
  const QIcon b = IconitaResursa(":/tarvonix/intreg.svg");
  EXPECT_EQ(a.cacheKey(), b.cacheKey());
  EXPECT_TRUE(IconitaResursa(":/tarvonix/nu-exista.svg").isNull());
  EXPECT_TRUE(IconitaResursa(":/tarvonix/nu-exista.svg").pixmap(16, 16).isNull());
}
