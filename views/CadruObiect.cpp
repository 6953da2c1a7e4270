// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/CadruObiect.h"

#include <QPainter>

CCadruObiect::CCadruObiect(QWidget* pParinte) : QWidget(pParinte) {
  setObjectName(QStringLiteral("cadru7000"));
  setEnabled(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CCadruObiect::paintEvent(QPaintEvent*) {
  QPainter pictor(this);
  Deseneaza(pictor, size(), m_creionNegru, m_pensulaAlba);
}

void CCadruObiect::Deseneaza(QPainter& pictor, QSize marime, double dGrosimeLinie) {
  Deseneaza(pictor, marime, QPen(Qt::black, dGrosimeLinie), QBrush(Qt::white));
}

void CCadruObiect::Deseneaza(QPainter& pictor, QSize marime, const QPen& creion, const QBrush& pensula) {
  pictor.save();
  pictor.setPen(creion);
  pictor.setBrush(pensula);
  pictor.drawRect(0, 0, marime.width() - 1, marime.height() - 1);
  pictor.restore();
}
