// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// Forms and dialogs are laid out in dialog units, which follow the dialog
// font: a horizontal unit is 6/4 pixel and a vertical one 13/8 pixel, so a
// form 111 units high is 180 pixels high.
inline int UnitatiOrizontale(int iUnitati) { return iUnitati * 6 / 4; }
inline int UnitatiVerticale(int iUnitati) { return iUnitati * 13 / 8; }

inline QSize UnitatiDialog(QSize marime) {
  return {UnitatiOrizontale(marime.width()), UnitatiVerticale(marime.height())};
}

// The dialog font the units are made for: the application's font at 8 points.
inline QFont FontDialog(QFont font) {
  font.setPointSize(8);
  return font;
}

inline QRect UnitatiDialog(int iX, int iY, int iLatime, int iInaltime) {
  const int iStanga = UnitatiOrizontale(iX);
  const int iSus = UnitatiVerticale(iY);
  return {iStanga, iSus, UnitatiOrizontale(iX + iLatime) - iStanga, UnitatiVerticale(iY + iInaltime) - iSus};
}
