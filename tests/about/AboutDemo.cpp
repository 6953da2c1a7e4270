// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QStyle>
#include <QStringList>

#include "about/AboutDlg.h"
#include "model/memorie/Aleator.h"

#include <ctime>

// Shows the About box by itself, for looking at it. "--ninge N" lets it snow
// N ticks before it opens, so that settled snow can be seen at once.
int main(int argc, char** argv) {
  QApplication aplicatie(argc, argv);
  InitializeazaAleator(static_cast<std::uint32_t>(std::time(nullptr)));
  // The program sets its own icon; the demo borrows one from the style.
  QApplication::setWindowIcon(aplicatie.style()->standardIcon(QStyle::SP_ComputerIcon));

  CAboutDlg dlg;
  const QStringList argumente = QApplication::arguments();
  const qsizetype iNinge = argumente.indexOf(QStringLiteral("--ninge"));
  if (iNinge >= 0 && iNinge + 1 < argumente.size()) {
    for (int i = argumente.at(iNinge + 1).toInt(); i > 0; --i) dlg.Ninge();
  }
  dlg.exec();
  return 0;
}
