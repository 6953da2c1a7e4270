// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/istoric/VitezaRedare.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>
#include <QTimer>

namespace {
// Fills a combo box with replay speeds and keeps a timer's interval matched to the chosen one.
// Each item's data holds its steps per second; the interval and the translated label are both
// computed from it, so new labels leave the speed alone.
constexpr int g_vitezeRedare[] = {1, 2, 5, 10, 25};
}  // namespace

void PregatesteVitezele(QComboBox& viteze, QTimer& ceas, int iImplicita) {
  for (const int iPasi : g_vitezeRedare) viteze.addItem(QString(), iPasi);
  // The one closest to what was asked for.
  const auto it = std::min_element(std::begin(g_vitezeRedare), std::end(g_vitezeRedare),
                                   [iImplicita](int a, int b) { return std::abs(a - iImplicita) < std::abs(b - iImplicita); });
  viteze.setCurrentIndex(static_cast<int>(it - std::begin(g_vitezeRedare)));
  viteze.setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Whole milliseconds between ticks: 2 steps a second give 500, 25 give 40. With no current item
  // the data reads 0, which max raises to 1 to avoid dividing by zero.
  const auto Interval = [&viteze, &ceas] { ceas.setInterval(1000 / std::max(1, viteze.currentData().toInt())); };
  QObject::connect(&viteze, &QComboBox::currentIndexChanged, &ceas, Interval);
  // The index was set before the connection existed, so the first interval is set by hand.
  Interval();
  TraduceVitezele(viteze);
}

void TraduceVitezele(QComboBox& viteze) {
  for (int i = 0; i < viteze.count(); ++i) {
    const int iPasi = viteze.itemData(i).toInt();
    viteze.setItemText(i, iPasi == 1 ? QCoreApplication::translate("VitezaRedare", "1 pas/s")
                                     : QCoreApplication::translate("VitezaRedare", "%1 pasi/s").arg(iPasi));
  }
  viteze.setToolTip(QCoreApplication::translate("VitezaRedare", "Cati pasi pe secunda reda"));
}
