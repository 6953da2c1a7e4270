// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

// Ends the program once its main window has painted for the first time: at
// the first paint of the main window or of anything inside it, an exit is
// queued, so the rest of that paint pass (every child painted with it) runs
// first. Installed only by the start-up benchmarks.
class CIesireDupaPrimaPictura : public QObject {
public:
  CIesireDupaPrimaPictura() { qApp->installEventFilter(this); }

  bool eventFilter(QObject* pObiect, QEvent* pEveniment) override {
    if (!m_bGata && pEveniment->type() == QEvent::Paint) {
      auto* pWidget = qobject_cast<QWidget*>(pObiect);
      if (pWidget && qobject_cast<QMainWindow*>(pWidget->window())) {
        m_bGata = true;
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
      }
    }
    return false;
  }

private:
  bool m_bGata = false;
};
