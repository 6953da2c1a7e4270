// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QSvgRenderer>

// A picture drawn at marime on a transparent ground: the pixels Qt's SVG
// icon engine gives an icon of that size. The build draws the pictures a
// start shows with it, and the program any other size, so both agree.
inline QImage DeseneazaSvg(QSvgRenderer& desen, QSize marime) {
  QImage imagine(marime, QImage::Format_ARGB32_Premultiplied);
  imagine.fill(Qt::transparent);
  QPainter pictor(&imagine);
  desen.render(&pictor);
  return imagine;
}
