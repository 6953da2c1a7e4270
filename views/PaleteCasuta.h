// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include <QBrush>
#include <QColor>

#include "model/memorie/Culoare.h"
#include "model/memorie/Tip.h"
#include "views/Paleta.h"

// The colours of the cells: each palette's type colours, as the user left
// them, and the palette in use with its brushes, made once so that painting
// makes none; and the colours each palette draws a cell's text in. The cell
// buttons hold the program's one set while any of them exists
// (CButonCasuta); the defaults need none.
class CPaleteCasuta {
public:
  // Every palette at its defaults, ePaleta in use.
  explicit CPaleteCasuta(EPaleta ePaleta);

  EPaleta Paleta() const { return m_ePaleta; }
  void Alege(EPaleta ePaleta);
  // eTip's cells in the palette in use are culoare from now on, in every
  // later choice of that palette too.
  void SchimbaCuloarea(ETip eTip, QColor culoare);
  const QColor& Culoare(ETip eTip) const { return m_aCulori[IndexTip(eTip)]; }
  const QBrush& Pensula(ETip eTip) const { return m_aPensule[IndexTip(eTip)]; }
  // The colour a text that asks for culoare is drawn in on eTip's cells,
  // in the palette in use.
  QColor CuloareaTextului(ETip eTip, const std::optional<CCuloare>& culoare) const {
    return CuloareaTextului(m_ePaleta, Culoare(eTip), culoare);
  }

  // A type's colour in a palette before the user changes it.
  static QColor CuloareaImplicita(EPaleta ePaleta, ETip eTip);
  // The colour a text that asks for culoare (none: the usual black) is drawn
  // in on a cell coloured fond, in ePaleta: the standard palette draws it as
  // asked; the others keep it readable against fond.
  static QColor CuloareaTextului(EPaleta ePaleta, const QColor& fond, const std::optional<CCuloare>& culoare);
  // eTip as a row of the tables; a number no type has counts as a free cell.
  static int IndexTip(ETip eTip) {
    const int i = static_cast<int>(eTip);
    return i >= 0 && i < g_iNumarTipuri ? i : 0;
  }

private:
  EPaleta m_ePaleta;
  std::array<std::array<QColor, g_iNumarTipuri>, g_iNumarPalete> m_aPalete;
  std::array<QColor, g_iNumarTipuri> m_aCulori;
  std::array<QBrush, g_iNumarTipuri> m_aPensule;
};
