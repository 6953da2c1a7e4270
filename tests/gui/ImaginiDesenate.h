// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDirIterator>
#include <QImage>

// Whether imagine, shown in a place of size loc, fills it as far as the
// picture's proportions allow and is, pixel for pixel, one of the pictures
// the build drew at its size (res/CMakeLists.txt). An icon asked for at a
// size the build did not draw comes out scaled down from a larger one, or
// smaller than its place: both fail this.
inline bool DesenataDeBuild(const QImage& imagine, QSize loc) {
  if (imagine.isNull() || imagine.size().scaled(loc, Qt::KeepAspectRatio) != imagine.size()) return false;
  const QString sMarime = QStringLiteral("/%1x%2.png").arg(imagine.width()).arg(imagine.height());
  const QImage argb = imagine.convertToFormat(QImage::Format_ARGB32);
  QDirIterator it(QStringLiteral(":/tarvonix/png"), QDir::Dirs | QDir::NoDotAndDotDot);
  while (it.hasNext()) {
    const QImage png(it.next() + sMarime);
    if (!png.isNull() && png.convertToFormat(QImage::Format_ARGB32) == argb) return true;
  }
  return false;
}
