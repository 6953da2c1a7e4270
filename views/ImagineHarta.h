// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include "views/AsezareHarta.h"

class CMemorie;
class CObiect;
struct CStilCasuta;
class QPainter;
class QRect;

// How a map pane looks around its cells: its background and the resolution
// its texts are sized for. The default is a pane of the application's palette
// on the primary screen.
struct CInfatisareHarta {
  static CInfatisareHarta Implicita();

  QColor m_fundal;
  int m_iPunctePeTolX = 96;
  int m_iPunctePeTolY = 96;
};

// The memory map as a picture: what a map pane of the given inside size
// shows (its background, the object frames and the cells with their texts),
// laid out by CAsezareHarta as the pane lays out its widgets and drawn onto
// any painter, so that a PNG, an SVG or a printed page holds the same cells
// at the same places as the screen, at any scale. The dotted focus
// rectangle of the cell clicked last stays on the screen. No pane needs to
// exist for it.
//
// The picture reads the memory, which must outlive it, and changes nothing
// in it (no redraw flag either). No memory: nothing to show.
class CImagineHarta {
public:
  CImagineHarta(const CMemorie* pMemorie, QSize panou, CInfatisareHarta infatisare = CInfatisareHarta::Implicita());

  // The picture's size at scale 1, in pixels of the pane: from the pane's
  // corner past the last cell and frame by a margin as wide as the left one.
  // Empty while the map shows no memory.
  QSize Marime() const;
  // The size at dScara, whole pixels.
  QSize Marime(double dScara) const;

  // Draws the picture with its top-left corner at the painter's origin, one
  // unit of the painter for one pixel of the pane. bTonuriDeGri: as printed
  // without colour (CStilCasuta); dGrosimeLinie: outlines that many units
  // wide, 0 for one pixel of the device as on the screen; bCaractereXml: for
  // a picture written as XML (see Svg).
  void Deseneaza(QPainter& pictor, bool bTonuriDeGri = false, double dGrosimeLinie = 0,
                 bool bCaractereXml = false) const;

  // The picture at dScara; null when there is nothing to show or it would be
  // larger than s_iPixeliMaximi.
  QImage Imagine(double dScara) const;
  // The picture at dScara as an SVG document titled sTitlu (none when empty);
  // empty when there is nothing to show. Every text in it is escaped, and
  // the characters XML cannot hold are shown by stand-ins (TextPentruXml).
  QByteArray Svg(double dScara, const QString& sTitlu) const;

  // The picture as large as fits in zona, centred across it, at its top, with
  // outlines that stay visible on paper.
  void Imprima(QPainter& pictor, const QRect& zona, bool bTonuriDeGri) const;

  // The cells of pObiect (an object of the memory, or none) drawn with the
  // mark of what a step changed (CStilCasuta::m_bSchimbata).
  void Evidentiaza(const CObiect* pObiect) { m_pEvidentiat = pObiect; }

  // Whether a picture at dScara can be made: at most this many pixels, and
  // sides within what the image formats hold.
  bool PoateFiFacuta(double dScara) const;
  static constexpr long long s_iPixeliMaximi = 64LL * 1024 * 1024;
  static constexpr int s_iLaturaMaxima = 32767;

private:
  // Deseneaza in any style of the cells; the font's scale is the device's.
  void DeseneazaCuStil(QPainter& pictor, CStilCasuta stil) const;

  const CMemorie* m_pMemorie;
  CAsezareHarta m_asezare;
  CInfatisareHarta m_infatisare;
  const CObiect* m_pEvidentiat = nullptr;
};
