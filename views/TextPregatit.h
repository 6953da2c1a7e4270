// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QString>

class QPainter;

// A short text shaped once and drawn many times. Drawing it puts exactly the
// pixels QPainter::drawText puts at the same baseline, without shaping the
// text again: shaping is most of what drawing a short text costs.
class CTextPregatit {
public:
  // Shaped for pictor's font and text direction on pictor's device.
  CTextPregatit(const QString& sText, const QPainter& pictor);

  // Whether pictor has the font, the text direction and a device of the
  // resolution it was shaped for.
  bool PentruPictor(const QPainter& pictor) const;

  // Whether pictor draws a prepared text as drawText would: in pixels (a
  // picture file, a printer or a recording keeps a text as text, glyphs as
  // shapes), with no transformation beyond a move (a scaled or turned glyph
  // is drawn another way).
  static bool PictorSimplu(const QPainter& pictor);

  // Draws it with its baseline starting at baza, in the painter's pen; only
  // where PentruPictor and PictorSimplu hold.
  void Deseneaza(QPainter& pictor, QPointF baza) const;

private:
  QFont m_font;
  int m_iDpiX = 0;
  int m_iDpiY = 0;
  Qt::LayoutDirection m_eDirectie;
  qreal m_dUrcare = 0;  // from the top of the line to its baseline
  QList<QGlyphRun> m_glife;
};
