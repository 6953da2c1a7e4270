// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>

#include <QColor>

// The sets of type colours the map can be drawn in (View > Paleta). Standard
// is the program's own and the default; the others are for readers the
// standard colours leave out: six colours that stay apart under the common
// colour-vision deficiencies, each type also marked by a small sign in its
// cells' corner, and colours with every text at least 4.5:1 against its cell.
enum class EPaleta { Standard = 0, Daltonism = 1, ContrastMare = 2 };

inline constexpr int g_iNumarPalete = 3;

// The relative luminance of a colour of the sRGB screen, 0 for black and 1
// for white, as the accessibility guidelines for the web define it.
inline double Luminanta(const QColor& culoare) {
  const auto Liniar = [](int iCanal) {
    const double c = iCanal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * Liniar(culoare.red()) + 0.7152 * Liniar(culoare.green()) + 0.0722 * Liniar(culoare.blue());
}

// How far apart two colours are to the eye, from 1 (the same) to 21 (black
// and white); text wants at least 4.5.
inline double RaportContrast(const QColor& a, const QColor& b) {
  const double la = Luminanta(a);
  const double lb = Luminanta(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
