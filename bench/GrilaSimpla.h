// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <vector>

#include <QSize>
#include <QWidget>

// The baselines' plain layout of a map: iColoane widgets a row, placed at
// the pitch a parent of marime gives, with the map's margins and gaps.
template <class TWidget>
void AseazaGrila(const std::vector<TWidget*>& widgeturi, QSize marime, int iColoane, int iRanduri) {
  const int px = std::max((marime.width() - 10) / iColoane, 10);
  const int py = std::max((marime.height() - 15) / iRanduri, 8);
  for (int i = 0; i < static_cast<int>(widgeturi.size()); ++i)
    widgeturi[i]->setGeometry(10 + i % iColoane * px, 15 + i / iColoane * py, px - 4, py - 3);
}
