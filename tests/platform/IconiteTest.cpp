// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "platform/Iconite.h"
#include "res/Resurse.h"

namespace {

QImage DinSvg(const QString& sSvg, QSize marime) {
  QSvgRenderer desen(sSvg);
  QImage imagine(marime, QImage::Format_ARGB32_Premultiplied);
  imagine.fill(Qt::transparent);
  QPainter pictor(&imagine);
  desen.render(&pictor);
  return imagine;
}

}  // namespace

// Each PNG the build drew is its picture at the size its name gives (twice
// that for a name ending in @2x, which Qt reads on a screen that doubles its
// pixels), and the picture's icon shows it unchanged at that size.
TEST(Iconite, EachIconShowsItsPictureAsTheBuildDrewItAtEachSize) {
  int iImagini = 0;
  QDirIterator it(QStringLiteral(":/tarvonix/png"), {QStringLiteral("*.png")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo png(it.next());
    const std::string sPng = png.filePath().toStdString();
    const QString sSvg = QStringLiteral(":/tarvonix/%1.svg").arg(png.dir().dirName());
    QString sNume = png.completeBaseName();
    const bool bDublu = sNume.endsWith(QLatin1String("@2x"));
    if (bDublu) sNume.chop(3);
    const QStringList laturi = sNume.split(QLatin1Char('x'));
    ASSERT_EQ(laturi.size(), 2) << sPng;
    const QSize marime(laturi[0].toInt(), laturi[1].toInt());
    const QImage imagine(png.filePath());
    EXPECT_EQ(imagine.size(), bDublu ? marime * 2 : marime) << sPng;
    // The file holds the picture's colours unpremultiplied.
    EXPECT_EQ(imagine.convertToFormat(QImage::Format_ARGB32),
              DinSvg(sSvg, imagine.size()).convertToFormat(QImage::Format_ARGB32))
        << sPng;
    if (bDublu) {
      EXPECT_TRUE(QFileInfo::exists(png.path() + QLatin1Char('/') + sNume + QStringLiteral(".png"))) << sPng;
    } else {
      EXPECT_TRUE(QFileInfo::exists(png.path() + QLatin1Char('/') + sNume + QStringLiteral("@2x.png"))) << sPng;
      const QIcon iconita = IconitaResursa(sSvg.toUtf8().constData());
      EXPECT_EQ(iconita.pixmap(marime, 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
                imagine.convertToFormat(QImage::Format_ARGB32))
          << sPng;
    }
    ++iImagini;
  }
  // 6 type pictures at 3 sizes, 10 tool-bar pictures at 1, each also doubled.
  EXPECT_EQ(iImagini, 2 * (6 * 3 + 10));
}

// The note with its words is not drawn by the build (its text would be set
// in the build machine's fonts): Qt draws it from the SVG, at any size.
TEST(Iconite, TheNoteIsDrawnFromItsSvg) {
  const QIcon iconita = IconitaResursa(Resursa::IconitaCitesteMa);
  ASSERT_FALSE(iconita.isNull());
  EXPECT_EQ(iconita.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
            DinSvg(QString::fromUtf8(Resursa::IconitaCitesteMa), QSize(32, 32)).convertToFormat(QImage::Format_ARGB32));
}

// The store hands out one icon per picture, and a picture that is not there
// gives a null icon rather than a blank one.
TEST(Iconite, ShareOneIconPerPictureAndReportAMissingOne) {
  const QIcon a = IconitaResursa(Resursa::IconitaIntreg);
  const QIcon b = IconitaResursa(Resursa::IconitaIntreg);
  EXPECT_EQ(a.cacheKey(), b.cacheKey());
  EXPECT_TRUE(IconitaResursa(":/tarvonix/nu-exista.svg").isNull());
  EXPECT_TRUE(IconitaResursa(":/tarvonix/nu-exista.svg").pixmap(16, 16).isNull());
}
