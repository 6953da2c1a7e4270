// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QSlider>

// A horizontal slider over the steps of a history that marks some of them
// (the steps where the compared rules disagree) with a red tick under the
// groove, so that the user sees where to look before moving there.
class CCursorPasi : public QSlider {
public:
  explicit CCursorPasi(QWidget* pParinte = nullptr);

  // The marked steps, in any order (kept in order, each once); values
  // outside the range are not drawn.
  void SeteazaSemne(std::vector<int> semne);
  const std::vector<int>& Semne() const { return m_semne; }

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* pEveniment) override;

private:
  std::vector<int> m_semne;
};
