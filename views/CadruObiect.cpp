#include "views/CadruObiect.h"

#include <QPainter>

CCadruObiect::CCadruObiect(QWidget* pParinte) : QWidget(pParinte) {
  setObjectName(QStringLiteral("cadru7000"));
  setEnabled(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CCadruObiect::paintEvent(QPaintEvent*) {
  QPainter pictor(this);
  pictor.save();
  pictor.setPen(m_creionNegru);
  pictor.setBrush(m_pensulaAlba);
  pictor.drawRect(0, 0, width() - 1, height() - 1);
  pictor.restore();
}
