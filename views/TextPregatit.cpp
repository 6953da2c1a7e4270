// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TextPregatit.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>

CTextPregatit::CTextPregatit(const QString& sText, const QPainter& pictor)
    : m_font(pictor.font()), m_eDirectie(pictor.layoutDirection()) {
  QPaintDevice* pDispozitiv = pictor.device();
  if (!pDispozitiv) return;
  m_iDpiX = pDispozitiv->logicalDpiX();
  m_iDpiY = pDispozitiv->logicalDpiY();
  QTextLayout asezare(sText, m_font, pDispozitiv);
  QTextOption optiuni;
  optiuni.setTextDirection(m_eDirectie);
  asezare.setTextOption(optiuni);
  asezare.beginLayout();
  QTextLine linie = asezare.createLine();
  if (!linie.isValid()) {
    asezare.endLayout();
    return;
  }
  linie.setPosition(QPointF(0, 0));
  asezare.endLayout();
  m_dUrcare = linie.ascent();
  m_glife = asezare.glyphRuns();
}

bool CTextPregatit::PentruPictor(const QPainter& pictor) const {
  const QPaintDevice* pDispozitiv = pictor.device();
  return pDispozitiv && m_iDpiX == pDispozitiv->logicalDpiX() && m_iDpiY == pDispozitiv->logicalDpiY() &&
         pictor.layoutDirection() == m_eDirectie && pictor.font() == m_font;
}

bool CTextPregatit::PictorSimplu(const QPainter& pictor) {
  const QPaintEngine* pMotor = pictor.paintEngine();
  return pMotor && pMotor->type() == QPaintEngine::Raster && pictor.worldTransform().type() <= QTransform::TxTranslate;
}

void CTextPregatit::Deseneaza(QPainter& pictor, QPointF baza) const {
  const QPointF sus = baza - QPointF(0, m_dUrcare);
  for (const QGlyphRun& glife : m_glife) pictor.drawGlyphRun(sus, glife);
}
