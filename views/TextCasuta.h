// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QSize>
#include <QStaticText>
#include <QString>

class QPainter;

// The text a cell of size marime shows for sText, and the font's point
// size for it: sText itself in the usual font when it is no wider than the
// cell; else smaller, down to CTextCasuta::s_dPuncteMinime, to fit inside
// the outline; else cut with "…".
struct CTextIncadrat {
  QString m_sText;
  double m_dPuncte = 0;
  // Measured in that size, in the screen's pixels.
  double m_dLatime = 0;
  double m_dInaltime = 0;
  double m_dUrcare = 0;
};

// The cells' font and the texts drawn in it. Measuring or drawing a text
// shapes it, and shaping is most of what a cell's painting costs; the same
// values come back in many cells and on every repaint, so each text is
// measured once and laid out once, and Qt keeps its glyphs while the font
// and resolution stay. The caches never grow past a bound, whatever the
// user types. A reference returned stays valid until the next text is asked
// for.
class CTextCasuta {
public:
  static constexpr double s_dPuncteMinime = 6.5;

  CTextCasuta();

  const QFont& Font() const { return m_font; }
  const QFontMetrics& Metrici() const { return m_metrici; }
  // sText's width in the usual font, in the screen's pixels.
  int Latime(const QString& sText) const { return Text(sText).m_iLatime; }
  // Draws sText in the painter's font, its baseline starting at (x, y).
  void Deseneaza(QPainter& pictor, int x, int y, const QString& sText) const;

  // A fitted text, with its line laid out once, as a text that fits is.
  struct CIncadrat {
    CTextIncadrat m_masura;
    QStaticText m_text;
  };
  // sText fitted inside iLatime pixels, smaller or cut.
  const CIncadrat& Incadrat(const QString& sText, int iLatime) const;
  // What a cell of size marime shows for sText (CTextIncadrat).
  CTextIncadrat TextIncadrat(const QString& sText, QSize marime) const;

private:
  struct CText {
    int m_iLatime = 0;
    QStaticText m_text;
  };
  CText& Text(const QString& sText) const;
  CTextIncadrat Incadreaza(const QString& sText, int iLatime) const;

  QFont m_font;
  QFontMetrics m_metrici;
  mutable QHash<QString, CText> m_texte;
  mutable QHash<QString, CIncadrat> m_incadrate;
};
