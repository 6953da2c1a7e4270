// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRgb>

// The About box's winter picture: a uniform pure blue sky over a grey rock, a
// house with a red roof, a door and a window, a snowman and a bare tree, all on
// a brown ground whose last row spans the whole width. The snowfall depends on
// it: the sky is exactly g_culCer everywhere above the scene (in particular at
// (2, 2) and on the rows where flakes start), and no pixel of the bottom row
// is sky, so every flake comes to rest inside the picture.
inline constexpr int g_iLatimePeisaj = 229;
inline constexpr int g_iInaltimePeisaj = 150;
inline constexpr QRgb g_culCer = qRgb(0, 0, 255);
inline constexpr QRgb g_culPamant = qRgb(128, 64, 0);

// Draws the picture pixel-exact (no antialiasing, so no blended sky).
QImage DeseneazaPeisaj();
