// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBasicTimer>
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <memory>
#include <vector>

#include "Fulg.h"

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QShowEvent;
class QTimerEvent;

// The About box: version, date, build tools and credits beside a winter picture
// on which snow falls and piles up. It has no caption and no buttons: the left
// button drags it, and a right-button release, Enter or Escape closes it, all
// with the Accepted result; nothing is read back.
//
// While the box is shown a timer calls Ninge every s_iPerioadaMs milliseconds;
// the timer is stopped in done(), before the box is hidden, so no tick runs
// after the box has ended. The flakes paint into the box's own copy of the
// picture, which is what the box shows, so settled snow survives a repaint.
//
// The box owns its flakes; callers create it on their stack and exec() it.
class CAboutDlg : public QDialog {
  Q_OBJECT

public:
  static constexpr int s_iPerioadaMs = 50;
  static constexpr int s_iNrMaximFulgiImplicit = 75;

  explicit CAboutDlg(QWidget* pParinte = nullptr, int iNrMaximFulgi = s_iNrMaximFulgiImplicit);
  ~CAboutDlg() override;

  // One animation tick: forgets the flakes that settled on the previous tick,
  // starts a new flake on one tick in three while fewer than the most are
  // falling, and moves every flake one row.
  void Ninge();

  const QImage& Imagine() const { return m_imagine; }
  const std::vector<std::unique_ptr<CFulg>>& Fulgi() const { return m_listaFulgi; }
  bool EsteAnimata() const { return m_timer.isActive(); }

  void done(int iRezultat) override;
  // Closing the box any way is the same as OK.
  void reject() override;

protected:
  void showEvent(QShowEvent* pEvent) override;
  void timerEvent(QTimerEvent* pEvent) override;
  void paintEvent(QPaintEvent* pEvent) override;
  void keyPressEvent(QKeyEvent* pEvent) override;
  void mousePressEvent(QMouseEvent* pEvent) override;
  void mouseMoveEvent(QMouseEvent* pEvent) override;
  void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
  const int m_iNrMaximFulgi;
  std::vector<std::unique_ptr<CFulg>> m_listaFulgi;  // in the order they started
  QImage m_imagine;  // the picture as shown, with its snow
  QRect m_rectImagine;
  QBasicTimer m_timer;
  // Set while the box is dragged by hand, where the platform cannot move it.
  bool m_bMutare = false;
  QPoint m_punctApucare;  // the grabbed point, relative to the box
};
