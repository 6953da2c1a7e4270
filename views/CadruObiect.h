// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QPen>
#include <QWidget>

class CObiect;
class QPainter;

// The white box with a thin black outline that the memory map lays under the
// cells of one object, two pixels larger on every side than their run, so
// that each object shows where it begins and ends, also beside a neighbour of
// the same type. It is disabled and takes no input: a click on its margin
// goes to the map, a click on a cell inside it to that cell.
//
// m_pObiect is not owned and is never read by the frame; the map uses it to
// match frames with the memory's objects and removes the frame before the
// object goes.
class CCadruObiect : public QWidget {
public:
  explicit CCadruObiect(QWidget* pParinte = nullptr);

  CObiect* m_pObiect = nullptr;

  // Draws a frame of that size at the painter's origin, as the frame draws
  // itself; dGrosimeLinie is the outline's width, 0 for one device pixel.
  static void Deseneaza(QPainter& pictor, QSize marime, double dGrosimeLinie = 0);

protected:
  void paintEvent(QPaintEvent* pEveniment) override;

private:
  static void Deseneaza(QPainter& pictor, QSize marime, const QPen& creion, const QBrush& pensula);

  QBrush m_pensulaAlba{Qt::white};
  QPen m_creionNegru{Qt::black, 0};
};
