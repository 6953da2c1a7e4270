// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/FormularHarta.h"

#include <QPaintEvent>
#include <QPainter>

CFormularHarta::CFormularHarta(QWidget* pParinte) : QWidget(pParinte) {}

bool CFormularHarta::MutaCadrul(std::size_t i, const QRect& loc) {
  CCadruObiect& cadru = m_cadre[i];
  if (cadru.m_loc == loc) return false;
  RedeseneazaLocul(cadru.m_loc);
  cadru.m_loc = loc;
  RedeseneazaLocul(loc);
  return true;
}

void CFormularHarta::RedeseneazaLocul(const QRect& loc) {
  // A layout moves every frame with the form's updates off, and repaints
  // the whole form after: nothing to work out here.
  if (loc.isEmpty() || !updatesEnabled() || !isVisible()) return;
  // The cells lie over the frame and paint every one of their pixels, so a
  // frame changes only what they leave of it. Were the cells in the region
  // too, they would be painted twice when they repaint themselves as well:
  // once with the form and once on their own.
  update(m_asezare.Marginea(loc));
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
