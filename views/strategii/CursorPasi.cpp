// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/strategii/CursorPasi.h"

#include <algorithm>

#include <QList>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {
constexpr int g_iInaltimeSemn = 6;
}  // namespace

CCursorPasi::CCursorPasi(QWidget* pParinte) : QSlider(Qt::Horizontal, pParinte) {
  setObjectName(QStringLiteral("cursorPasi"));
  setPageStep(1);
}

void CCursorPasi::SeteazaSemne(std::vector<int> semne) {
  std::sort(semne.begin(), semne.end());
  semne.erase(std::unique(semne.begin(), semne.end()), semne.end());
  m_semne = std::move(semne);
  update();
}

QSize CCursorPasi::sizeHint() const {
  const QSize marime = QSlider::sizeHint();
  return {marime.width(), marime.height() + g_iInaltimeSemn + 2};
}

void CCursorPasi::paintEvent(QPaintEvent* pEveniment) {
  QSlider::paintEvent(pEveniment);
  if (m_semne.empty() || maximum() <= minimum()) return;
  QStyleOptionSlider optiuni;
  initStyleOption(&optiuni);
  // The handle's centre travels between half a handle from either end.
  const QRect canal = style()->subControlRect(QStyle::CC_Slider, &optiuni, QStyle::SC_SliderGroove, this);
  const QRect maner = style()->subControlRect(QStyle::CC_Slider, &optiuni, QStyle::SC_SliderHandle, this);
  const int iDrum = canal.width() - maner.width();
  // Steps that fall on one pixel column are one tick: a long history paints
  // no more lines than the slider is wide.
  QList<QLine> linii;
  int xUltim = -1;
  for (int iPas : m_semne) {
    if (iPas < minimum() || iPas > maximum()) continue;
    const int x = canal.left() + maner.width() / 2 +
                  QStyle::sliderPositionFromValue(minimum(), maximum(), iPas, iDrum, optiuni.upsideDown);
    if (x == xUltim) continue;
    xUltim = x;
    linii.append(QLine(x, height() - g_iInaltimeSemn - 1, x, height() - 1));
  }
  QPainter pictor(this);
  pictor.setPen(QPen(QColor(200, 0, 0), 2));
  pictor.drawLines(linii);
}
