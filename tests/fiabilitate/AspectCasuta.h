// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include <QObject>
#include <QRgb>
#include <QString>

#include "model/memorie/Tip.h"

class CButonCasuta;
class CCasuta;
class CObiect;
class QSize;

// How a cell looks: the text drawn on it, the colour of that text and the
// fill. A free cell and a legend sample show no text (its colour is then 0).
struct CAspectCasuta {
  QString m_sText;
  QRgb m_culoareText = 0;
  QRgb m_fond = 0;

  friend bool operator==(const CAspectCasuta&, const CAspectCasuta&) = default;
  std::string Descriere() const;
};

// Whether a cell drawn as desenat shows what asteptat says: the same, or,
// for a value wider than its cell, the value's start cut with "…" (or
// nothing at all, in a cell too narrow even for that) on the same fill.
bool SeVedeCa(const CAspectCasuta& desenat, const CAspectCasuta& asteptat);

// The fill of each type's cells, index = ETip.
using CCuloriTipuri = std::array<QRgb, g_iNumarTipuri>;

// The colours every start of the program begins with.
CCuloriTipuri CuloriImplicite();

// The texts below are worked out from the objects' fields by the rules the
// window shows values by, written down here again rather than asked of the
// program's own text functions, which are what they check.

// A model string as the window shows it: one Windows-1250 byte per
// character, ş ţ Ş Ţ read as the comma forms Romanian writes. The bytes go
// through the system's converter, not through the program's table.
QString TextSir(const std::string& sOcteti);

// The whole value, as the object list's row shows it.
QString ValoareAsteptata(const CObiect& obiect);

// The look the cell must have with these type colours.
CAspectCasuta AspectAsteptat(const CCasuta& casuta, const CCuloriTipuri& culori);

// What CButonCasuta::DeseneazaCasuta draws for the cell at that size, taken
// from a paint device that keeps texts and fills instead of pixels. Only
// while a cell button exists.
CAspectCasuta AspectDesenat(const CCasuta& casuta, QSize marime);

// Follows the paint events of every cell button of the application and
// notes, at each, the look its cell had to have right then. What a button
// shows is what its note says: a cell whose object changed but whose button
// did not paint again keeps its old note.
class CObservatorCasute : public QObject {
public:
  // culori: the colours the run expects, read at every paint; they outlive this.
  explicit CObservatorCasute(const CCuloriTipuri& culori);
  ~CObservatorCasute() override;

  // The look at the button's last paint, or none when it never painted.
  const CAspectCasuta* UltimaPictura(const CButonCasuta* pButon) const;

protected:
  bool eventFilter(QObject* pObiect, QEvent* pEveniment) override;

private:
  const CCuloriTipuri& m_culori;
  std::unordered_map<const QObject*, CAspectCasuta> m_pictate;
};
