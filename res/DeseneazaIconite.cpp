// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: draws a built-in picture at the sizes the program shows it in
// when it starts, so that it can show them without reading the SVG.
//   tarvonix_iconite OUTPUT INPUT.svg WxH...
// Each size is fitted to the picture's proportions and drawn as Qt's SVG
// icon engine draws it (DeseneazaSvg, which the program uses too). OUTPUT holds, as 32-bit words of this machine, the
// magic "TVXI", the picture's own width and height, the number of images,
// then for each its width, its height and its premultiplied ARGB pixels, row
// by row; platform/Iconite.cpp reads it.
#include <cstdint>
#include <cstdio>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSvgRenderer>

#include "platform/DesenSvg.h"
#include "platform/ScriereFisier.h"

namespace {

void Scrie(QByteArray& octeti, std::int32_t iValoare) {
  octeti.append(reinterpret_cast<const char*>(&iValoare), sizeof iValoare);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s OUTPUT INPUT.svg WxH...\n", argv[0]);
    return 2;
  }
  QSvgRenderer desen(QString::fromLocal8Bit(argv[2]));
  if (!desen.isValid()) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[2]);
    return 1;
  }
  const QSize proprie = desen.defaultSize();
  std::vector<QImage> imagini;
  for (int i = 3; i < argc; ++i) {
    const QStringList laturi = QString::fromLatin1(argv[i]).split(QLatin1Char('x'));
    QSize marime = laturi.size() == 2 ? QSize(laturi[0].toInt(), laturi[1].toInt()) : QSize();
    if (marime.isEmpty()) {
      std::fprintf(stderr, "%s: not a size: %s\n", argv[0], argv[i]);
      return 2;
    }
    imagini.push_back(DeseneazaSvg(desen, proprie.scaled(marime, Qt::KeepAspectRatio)));
  }

  // A full disk must fail the build, not hand a cut file to the program.
  QByteArray octeti("TVXI", 4);
  Scrie(octeti, proprie.width());
  Scrie(octeti, proprie.height());
  Scrie(octeti, static_cast<std::int32_t>(imagini.size()));
  for (const QImage& imagine : imagini) {
    Scrie(octeti, imagine.width());
    Scrie(octeti, imagine.height());
    for (int y = 0; y < imagine.height(); ++y)
      octeti.append(reinterpret_cast<const char*>(imagine.constScanLine(y)), imagine.width() * 4);
  }
  QString sMotiv;
  if (!ScrieFisierIntreg(QString::fromLocal8Bit(argv[1]), octeti, sMotiv)) {
    std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[1], qPrintable(sMotiv));
    return 1;
  }
  return 0;
}
