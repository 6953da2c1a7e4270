// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DupaPrimaPictura.h"

#include <utility>

#include <QEvent>
#include <QTimer>
#include <QWidget>

CDupaPrimaPictura::CDupaPrimaPictura(QWidget* pFereastra, std::function<void()> fSarcina)
    : QObject(pFereastra), m_fSarcina(std::move(fSarcina)) {
  pFereastra->installEventFilter(this);
}

bool CDupaPrimaPictura::eventFilter(QObject* pObiect, QEvent* pEveniment) {
  if (pEveniment->type() == QEvent::Paint) {
    pObiect->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      m_fSarcina();
      deleteLater();
    });
  }
  return false;
}
