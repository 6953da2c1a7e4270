// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/AsezareHarta.h"

#include <algorithm>

CAsezareHarta CAsezareHarta::Calculeaza(int iPagini, int iCasutePePagina, QSize panou) {
  CAsezareHarta asezare;
  asezare.m_iPagini = std::max(iPagini, 0);
  asezare.m_iCasutePePagina = std::max(iCasutePePagina, 0);
  if (asezare.EsteGoala()) return asezare;
  asezare.m_iPasOrizontal = std::max((panou.width() - s_iMargineStanga) / iCasutePePagina, s_iPasMinimOrizontal);
  asezare.m_iPasVertical = std::max((panou.height() - s_iMargineSus) / iPagini, s_iPasMinimVertical);
  asezare.m_casuta = QSize(asezare.m_iPasOrizontal - s_iSpatiuOrizontal, asezare.m_iPasVertical - s_iSpatiuVertical);
  return asezare;
}

QRect CAsezareHarta::Casuta(int iPagina, int iPozitie) const {
  return {QPoint(s_iMargineStanga + iPozitie * m_iPasOrizontal, s_iMargineSus + iPagina * m_iPasVertical), m_casuta};
}

QRect CAsezareHarta::Cadru(long long iPrima, long long iUltima) const {
  if (iPrima < 0 || iUltima < iPrima || iUltima >= NumarCasute()) return {};
  const QRect primul = Casuta(static_cast<int>(iPrima));
  const QRect ultimul = Casuta(static_cast<int>(iUltima));
  // With the 4-pixel gap the frames of two neighbours touch, so a black line
  // two pixels wide parts them.
  return {QPoint(primul.left() - s_iMargineCadru, primul.top() - s_iMargineCadru),
          QPoint(ultimul.right() + s_iMargineCadru, ultimul.bottom() + s_iMargineCadru)};
}

QRect CAsezareHarta::ZonaCasutelor() const {
  if (EsteGoala()) return {};
  return {QPoint(0, 0), Casuta(m_iPagini - 1, m_iCasutePePagina - 1).bottomRight()};
}

QSize CAsezareHarta::MarimeMinima() const {
  return {s_iMargineStanga + m_iCasutePePagina * s_iPasMinimOrizontal, s_iMargineSus + m_iPagini * s_iPasMinimVertical};
}
