// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Iconite.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

namespace {

QHash<QString, QIcon>* g_pIconite = nullptr;

// Empties the store while the application is still there: the icons hold
// pixmaps, which need it.
void ElibereazaIconitele() {
  delete g_pIconite;
  g_pIconite = nullptr;
}

// ":/tarvonix/x.svg" drawn by the build lies in ":/tarvonix/png/x/", one file
// per size; QIcon::addFile adds the file of twice the size (16x16@2x.png)
// itself, and only on a screen that shows it.
QIcon IconitaNoua(const QString& sSvg) {
  QIcon iconita;
  const QFileInfo svg(sSvg);
  // Without name filters, which would each be made a regular expression.
  QDirIterator it(svg.path() + QStringLiteral("/png/") + svg.completeBaseName(), QDir::Files);
  while (it.hasNext()) {
    const QString sPng = it.next();
    if (!sPng.contains(QLatin1Char('@'))) iconita.addFile(sPng);
  }
  if (!iconita.isNull()) return iconita;
  return svg.exists() ? QIcon(sSvg) : QIcon();
}

}  // namespace

QIcon IconitaResursa(const char* sCale) {
  if (!g_pIconite) {
    g_pIconite = new QHash<QString, QIcon>;
    qAddPostRoutine(ElibereazaIconitele);
  }
  const QString sResursa = QString::fromUtf8(sCale);
  auto it = g_pIconite->find(sResursa);
  if (it == g_pIconite->end()) it = g_pIconite->insert(sResursa, IconitaNoua(sResursa));
  return *it;
}
