// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: draws the installed PNG icons from their SVG pictures.
//   tarvonix_png SIZE INPUT.svg OUTPUT.png
#include <cstdio>

#include "res/linux/IconitaPng.h"

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SIZE INPUT.svg OUTPUT.png\n", argv[0]);
    return 2;
  }
  const int iLatura = QString::fromLocal8Bit(argv[1]).toInt();
  const QImage imagine = DeseneazaIconita(QString::fromLocal8Bit(argv[2]), iLatura);
  if (imagine.isNull() || !imagine.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "%s: cannot draw %s into %s\n", argv[0], argv[2], argv[3]);
    return 1;
  }
  return 0;
}
