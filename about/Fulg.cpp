// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fulg.h"

#include "model/memorie/Aleator.h"

void CFulg::Porneste(const QImage& imagine) {
  if (m_bActiv) return;
  const int iLatime = imagine.width();
  m_iX = NumarAleator() % (iLatime - 2 * s_iMargine) + s_iMargine;
  m_iY = s_iRandStart;
  s_culFundal = imagine.pixel(2, 2);
  m_bActiv = true;
}

void CFulg::Avanseaza(QImage& imagine) {
  if (!m_bActiv) return;
  imagine.setPixel(m_iX, m_iY, s_culFundal);

  const int x0 = m_iX;
  const int y0 = m_iY;
  m_iY = y0 + 1;
  m_iX = x0 + NumarAleator() % 3 - 1;
  VerificaLoc(imagine);
  if (!m_bActiv) {
    m_iX = x0;
    VerificaLoc(imagine);
  }
  if (!m_bActiv) {
    m_iY = y0;
  }
  imagine.setPixel(m_iX, m_iY, s_culFulg);
}

void CFulg::VerificaLoc(const QImage& imagine) {
  m_bActiv = imagine.valid(m_iX, m_iY) && imagine.pixel(m_iX, m_iY) == s_culFundal;
}
