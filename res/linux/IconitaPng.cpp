// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/linux/IconitaPng.h"

#include <QPainter>
#include <QSvgRenderer>

QImage DeseneazaIconita(const QString& sSvg, int iLatura) {
  QSvgRenderer desen(sSvg);
  if (!desen.isValid()) return {};
  QImage imagine(iLatura, iLatura, QImage::Format_ARGB32_Premultiplied);
  // A fixed resolution, so the build (no screen) and a running program
  // (whatever screen) write the same bytes; 96 dpi is the desktop's logical one.
  constexpr int iPunctePeMetru = 3780;
  imagine.setDotsPerMeterX(iPunctePeMetru);
  imagine.setDotsPerMeterY(iPunctePeMetru);
  imagine.fill(Qt::transparent);
  QPainter pictor(&imagine);
  desen.render(&pictor);
  return imagine;
}
