// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/strategii/HartaStrategie.h"

#include <algorithm>

#include <QPainter>

#include "model/memorie/Memorie.h"
#include "views/AsezareHarta.h"
#include "views/ImagineHarta.h"

namespace {

constexpr int g_iPasOrizontal = 18;
constexpr int g_iPasVertical = 20;

QSize Forma(const CMemorie* pMemorie) {
  if (!pMemorie || pMemorie->m_iNumarPagini < 1) return {};
  return {pMemorie->m_pPagini[0].m_iNumarCasute, pMemorie->m_iNumarPagini};
}

}  // namespace

CHartaStrategie::CHartaStrategie(QWidget* pParinte) : QWidget(pParinte) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CHartaStrategie::SeteazaMemoria(const CMemorie* pMemorie, const CObiect* pEvidentiat) {
  const bool bAltaForma = Forma(pMemorie) != Forma(m_pMemorie);
  m_pMemorie = pMemorie;
  m_pEvidentiat = pMemorie ? pEvidentiat : nullptr;
  if (bAltaForma) updateGeometry();
  update();
}

QSize CHartaStrategie::PanouPentruImagine(const CMemorie& memorie) {
  const QSize forma = Forma(&memorie);
  return {CAsezareHarta::s_iMargineStanga + forma.width() * g_iPasOrizontal,
          CAsezareHarta::s_iMargineSus + forma.height() * g_iPasVertical};
}

QSize CHartaStrategie::sizeHint() const {
  if (!m_pMemorie) return {300, 120};
  return CImagineHarta(m_pMemorie, PanouPentruImagine(*m_pMemorie)).Marime();
}

QSize CHartaStrategie::minimumSizeHint() const {
  // Half the smallest pitches of the map pane, the picture scaled down to
  // them: four maps of the largest memory still fit a window on a small
  // screen, and a cell is still a coloured dot (its text goes, as it does
  // wherever a cell is too small for it).
  if (!m_pMemorie) return {150, 60};
  return CImagineHarta(m_pMemorie, QSize(0, 0)).Marime() / 2;
}

QSize CHartaStrategie::Panoul() const {
  // The frames and the right and bottom margins reach past the pane the
  // cells share out: the pane shrinks by what overflows until it fits (the
  // pitches are whole pixels, so once may not do), or reaches the smallest
  // pitches, which are then scaled down.
  QSize panou = size();
  for (int i = 0; i < 8; ++i) {
    const QSize peste = CImagineHarta(m_pMemorie, panou).Marime() - size();
    if (peste.width() <= 0 && peste.height() <= 0) break;
    panou -= QSize(std::max(peste.width(), 0), std::max(peste.height(), 0));
  }
  return panou;
}

void CHartaStrategie::paintEvent(QPaintEvent*) {
  QPainter pictor(this);
  pictor.fillRect(rect(), palette().color(QPalette::Window));
  if (!m_pMemorie) return;
  CImagineHarta imagine(m_pMemorie, Panoul());
  imagine.Evidentiaza(m_pEvidentiat);
  const QSize marime = imagine.Marime();
  if (marime.width() <= width() && marime.height() <= height()) {
    imagine.Deseneaza(pictor);
  } else {
    imagine.Imprima(pictor, rect(), false);
  }
}
