// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/PaleteCasuta.h"

namespace {

using CCuloriTipuri = std::array<QRgb, g_iNumarTipuri>;

constexpr CCuloriTipuri g_aCuloriImplicite{
    qRgb(160, 160, 160),  // NuEsteFolosit
    qRgb(255, 255, 0),    // Intreg
    qRgb(255, 0, 0),      // Real
    qRgb(137, 201, 248),  // SirDeCaractere
    qRgb(0, 255, 200),    // Tablou
    qRgb(238, 238, 238),  // Lista
};

// A light grey and five of the Okabe-Ito colours, the ones that stay
// furthest apart under protanopia, deuteranopia and tritanopia alike:
// yellow, vermillion, sky blue, bluish green (the array, as the standard
// palette's turquoise) and blue. The set's orange would lie too close to the
// real's vermillion for a reader without red cones, and its bluish green too
// close to a darker grey.
constexpr CCuloriTipuri g_aCuloriDaltonism{
    qRgb(190, 190, 190), qRgb(240, 228, 66), qRgb(213, 94, 0),
    qRgb(86, 180, 233),  qRgb(0, 158, 115),  qRgb(0, 114, 178),
};

// The standard hues made lighter where black text was dim on them; the free
// cells darker, so that the objects stand out.
constexpr CCuloriTipuri g_aCuloriContrastMare{
    qRgb(112, 112, 112), qRgb(255, 255, 0),   qRgb(255, 150, 150),
    qRgb(180, 220, 255), qRgb(0, 255, 200),   qRgb(238, 238, 238),
};

constexpr std::array<CCuloriTipuri, g_iNumarPalete> g_aPalete{g_aCuloriImplicite, g_aCuloriDaltonism,
                                                               g_aCuloriContrastMare};

// What the texts that ask for blue (an array's size, a list element's value)
// and for white (a string's terminator) are drawn in, per palette: the
// standard palette draws them as asked; the others in darker colours that
// keep them apart from the black texts and readable on their cells.
struct CCuloriText {
  QRgb m_albastru;
  QRgb m_alb;
};
constexpr std::array<CCuloriText, g_iNumarPalete> g_aTexte{
    CCuloriText{qRgb(0, 0, 255), qRgb(255, 255, 255)},
    CCuloriText{qRgb(0, 40, 120), qRgb(120, 0, 60)},
    CCuloriText{qRgb(0, 0, 200), qRgb(160, 0, 0)},
};

// Below this a text is hard to read against its cell.
constexpr double g_dContrastMinim = 4.5;

}  // namespace

CPaleteCasuta::CPaleteCasuta(EPaleta ePaleta) : m_ePaleta(ePaleta) {
  for (int p = 0; p < g_iNumarPalete; ++p) {
    for (int i = 0; i < g_iNumarTipuri; ++i) m_aPalete[p][i] = QColor(g_aPalete[p][i]);
  }
  Alege(ePaleta);
}

void CPaleteCasuta::Alege(EPaleta ePaleta) {
  m_ePaleta = ePaleta;
  const int p = static_cast<int>(ePaleta);
  for (int i = 0; i < g_iNumarTipuri; ++i) {
    m_aCulori[i] = m_aPalete[p][i];
    m_aPensule[i] = QBrush(m_aCulori[i]);
  }
}

void CPaleteCasuta::SchimbaCuloarea(ETip eTip, QColor culoare) {
  const int i = IndexTip(eTip);
  m_aPalete[static_cast<int>(m_ePaleta)][i] = culoare;
  m_aCulori[i] = culoare;
  m_aPensule[i] = QBrush(culoare);
}

QColor CPaleteCasuta::CuloareaImplicita(EPaleta ePaleta, ETip eTip) {
  return QColor(g_aPalete[static_cast<int>(ePaleta)][IndexTip(eTip)]);
}

QColor CPaleteCasuta::CuloareaTextului(EPaleta ePaleta, const QColor& fond, const std::optional<CCuloare>& culoare) {
  const CCuloriText& texte = g_aTexte[static_cast<int>(ePaleta)];
  QColor text(Qt::black);
  if (culoare == g_culoareAlbastra) {
    text = QColor(texte.m_albastru);
  } else if (culoare == g_culoareAlba) {
    text = QColor(texte.m_alb);
  } else if (culoare) {
    text = QColor(culoare->m_iRosu, culoare->m_iVerde, culoare->m_iAlbastru);
  }
  if (ePaleta == EPaleta::Standard) return text;
  // A colour the user chose, or a dark cell, may leave the text dim: then it
  // is drawn in black or white, whichever stands out more.
  if (RaportContrast(text, fond) >= g_dContrastMinim) return text;
  return RaportContrast(QColor(Qt::black), fond) >= RaportContrast(QColor(Qt::white), fond) ? QColor(Qt::black)
                                                                                              : QColor(Qt::white);
}
