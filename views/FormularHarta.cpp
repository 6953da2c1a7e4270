// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/FormularHarta.h"

#include <QPaintEvent>
#include <QPainter>

CFormularHarta::CFormularHarta(QWidget* pParinte) : QWidget(pParinte) {}

bool CFormularHarta::MutaCadrul(std::size_t i, const QRect& loc) {
  CCadruObiect& cadru = m_cadre[i];
  if (cadru.m_loc == loc) return false;
  update(cadru.m_loc);
  cadru.m_loc = loc;
  update(loc);
  return true;
}

void CFormularHarta::paintEvent(QPaintEvent* pEveniment) {
  // Most paints are of a frame or two, or of what a larger pane uncovers:
  // frames outside the region cost a rectangle test each.
  const QRegion& regiune = pEveniment->region();
  QPainter pictor(this);
  for (const CCadruObiect& cadru : m_cadre) {
    if (!cadru.m_loc.isEmpty() && regiune.intersects(cadru.m_loc))
      CCadruObiect::Deseneaza(pictor, cadru.m_loc, m_creionNegru, m_pensulaAlba);
  }
}
