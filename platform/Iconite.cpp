#include "platform/Iconite.h"

#include <QCoreApplication>
#include <QHash>

namespace {

QHash<QString, QIcon>* g_pIconite = nullptr;

// Empties the store while the application, and so the icon engine's plugin,
// is still there.
void ElibereazaIconitele() {
  delete g_pIconite;
  g_pIconite = nullptr;
}

}  // namespace

QIcon IconitaResursa(const char* sCale) {
  if (!g_pIconite) {
    g_pIconite = new QHash<QString, QIcon>;
    qAddPostRoutine(ElibereazaIconitele);
  }
  const QString sResursa = QString::fromUtf8(sCale);
  auto it = g_pIconite->find(sResursa);
  if (it == g_pIconite->end()) it = g_pIconite->insert(sResursa, QIcon(sResursa));
  return *it;
}
