// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/AsezareHarta.h"

#include <algorithm>

CAsezareHarta CAsezareHarta::Calculeaza(int iPagini, int iCasutePePagina, QSize panou, QSize etichete) {
  CAsezareHarta asezare;
  asezare.m_iPagini = std::max(iPagini, 0);
  asezare.m_iCasutePePagina = std::max(iCasutePePagina, 0);
  asezare.m_etichete = etichete.expandedTo(QSize(0, 0));
  if (asezare.EsteGoala()) return asezare;
  asezare.m_iPasOrizontal =
      std::max((panou.width() - s_iMargineStanga - asezare.m_etichete.width()) / iCasutePePagina, s_iPasMinimOrizontal);
  asezare.m_iPasVertical =
      std::max((panou.height() - s_iMargineSus - asezare.m_etichete.height()) / iPagini, s_iPasMinimVertical);
  asezare.m_casuta = QSize(asezare.m_iPasOrizontal - s_iSpatiuOrizontal, asezare.m_iPasVertical - s_iSpatiuVertical);
  return asezare;
}

QRect CAsezareHarta::Casuta(int iPagina, int iPozitie) const {
  return {QPoint(s_iMargineStanga + m_etichete.width() + iPozitie * m_iPasOrizontal,
                 s_iMargineSus + m_etichete.height() + iPagina * m_iPasVertical),
          m_casuta};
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

QRegion CAsezareHarta::Marginea(const QRect& rect) const {
  QRegion margine(rect);
  if (EsteGoala()) return margine;
  for (int p = 0; p < m_iPagini; ++p) {
    const QRect rand(Casuta(p, 0).topLeft(), Casuta(p, m_iCasutePePagina - 1).bottomRight());
    if (!rand.intersects(rect)) continue;
    for (int k = 0; k < m_iCasutePePagina; ++k) {
      if (const QRect casuta = Casuta(p, k); casuta.intersects(rect)) margine -= casuta;
    }
  }
  return margine;
}

QRect CAsezareHarta::ZonaCasutelor() const {
  if (EsteGoala()) return {};
  return {QPoint(0, 0), Casuta(m_iPagini - 1, m_iCasutePePagina - 1).bottomRight()};
}

QSize CAsezareHarta::MarimeMinima() const {
  return {s_iMargineStanga + m_etichete.width() + m_iCasutePePagina * s_iPasMinimOrizontal,
          s_iMargineSus + m_etichete.height() + m_iPagini * s_iPasMinimVertical};
}

QRect CAsezareHarta::EtichetaPaginii(int iPagina) const {
  const QRect casuta = Casuta(iPagina, 0);
  return {QPoint(0, casuta.top()), QSize(casuta.left() - s_iSpatiuOrizontal, casuta.height())};
}

QRect CAsezareHarta::EtichetaPozitiei(int iPozitie) const {
  const QRect casuta = Casuta(0, iPozitie);
  // As wide as the pitch, so that a number of two digits fits a narrow cell.
  return {QPoint(casuta.left() - s_iSpatiuOrizontal / 2, casuta.top() - s_iSpatiuVertical - m_etichete.height()),
          QSize(m_iPasOrizontal, m_etichete.height())};
}
