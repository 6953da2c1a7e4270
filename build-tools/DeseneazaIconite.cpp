// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: draws an SVG picture into a PNG file.
//   tarvonix_iconite INPUT.svg OUTPUT.png WxH
// The picture keeps its proportions, so WxH must be a size it fits exactly:
// a size that does not would be shown scaled by whoever asked for it, and is
// better found here than on the screen. The program's icons and the desktop's
// PNG icons are drawn by this one step.
#include <cstdio>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QSvgRenderer>

#include "platform/ScriereFisier.h"

namespace {

QImage Deseneaza(QSvgRenderer& desen, QSize marime) {
  QImage imagine(marime, QImage::Format_ARGB32_Premultiplied);
  // A fixed resolution, so that the PNG's bytes do not depend on the build
  // machine; 96 dpi is the desktop's logical one.
  constexpr int iPunctePeMetru = 3780;
  imagine.setDotsPerMeterX(iPunctePeMetru);
  imagine.setDotsPerMeterY(iPunctePeMetru);
  imagine.fill(Qt::transparent);
  QPainter pictor(&imagine);
  desen.render(&pictor);
  return imagine;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s INPUT.svg OUTPUT.png WxH\n", argv[0]);
    return 2;
  }
  const QStringList laturi = QString::fromLatin1(argv[3]).split(QLatin1Char('x'));
  const QSize marime = laturi.size() == 2 ? QSize(laturi[0].toInt(), laturi[1].toInt()) : QSize();
  if (marime.isEmpty()) {
    std::fprintf(stderr, "%s: not a size: %s\n", argv[0], argv[3]);
    return 2;
  }
  QSvgRenderer desen(QString::fromLocal8Bit(argv[1]));
  if (!desen.isValid()) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  if (desen.defaultSize().scaled(marime, Qt::KeepAspectRatio) != marime) {
    std::fprintf(stderr, "%s: %s does not fit %s's proportions\n", argv[0], argv[3], argv[1]);
    return 2;
  }

  QByteArray octeti;
  QBuffer tampon(&octeti);
  tampon.open(QIODevice::WriteOnly);
  // Stored, not deflated: the program reads its icons at every start, and
  // they are small.
  constexpr int iFaraCompresie = 100;
  // A full disk must fail the build, not hand a cut file to the program.
  QString sMotiv;
  if (!Deseneaza(desen, marime).save(&tampon, "PNG", iFaraCompresie) ||
      !ScrieFisierIntreg(QString::fromLocal8Bit(argv[2]), octeti, sMotiv)) {
    std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[2], qPrintable(sMotiv));
    return 1;
  }
  return 0;
}
