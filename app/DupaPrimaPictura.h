// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QObject>

class QWidget;

// Runs a task once the window it watches has painted for the first time,
// after that paint pass has finished, then deletes itself. Made with new:
// the window is its Qt parent, so a window destroyed before it paints takes
// the task with it, never run.
class CDupaPrimaPictura : public QObject {
public:
  CDupaPrimaPictura(QWidget* pFereastra, std::function<void()> fSarcina);

  bool eventFilter(QObject* pObiect, QEvent* pEveniment) override;

private:
  std::function<void()> m_fSarcina;
};
