// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/CadruObiect.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

void CCadruObiect::Deseneaza(QPainter& pictor, QSize marime, double dGrosimeLinie) {
  Deseneaza(pictor, QRect(QPoint(0, 0), marime), QPen(Qt::black, dGrosimeLinie), QBrush(Qt::white));
}

void CCadruObiect::Deseneaza(QPainter& pictor, const QRect& loc, const QPen& creion, const QBrush& pensula) {
  pictor.save();
  pictor.setPen(creion);
  pictor.setBrush(pensula);
  // The outline on the rectangle's last row and column, inside it.
  pictor.drawRect(loc.x(), loc.y(), loc.width() - 1, loc.height() - 1);
  pictor.restore();
}
