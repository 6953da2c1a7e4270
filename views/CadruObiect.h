// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

class CObiect;
class QBrush;
class QPainter;
class QPen;

// The white box with a thin black outline that the memory map lays under the
// cells of one object, two pixels larger on every side than their run, so
// that each object shows where it begins and ends, also beside a neighbour of
// the same type. It is no widget: the map's form paints every frame where its
// cells leave room, so that a click on a frame's margin goes to the map, a
// click on a cell inside it to that cell.
//
// m_pObiect is not owned and is never read by the frame; the map uses it to
// match frames with the memory's objects and removes the frame before the
// object goes.
struct CCadruObiect {
  CObiect* m_pObiect = nullptr;
  QRect m_loc;  // in the form; empty until laid out

  // Draws a frame of that size at the painter's origin; dGrosimeLinie is the
  // outline's width, 0 for one device pixel.
  static void Deseneaza(QPainter& pictor, QSize marime, double dGrosimeLinie = 0);
  // The same at loc, with the pen and brush the caller keeps, so that a paint
  // of many frames makes none.
  static void Deseneaza(QPainter& pictor, const QRect& loc, const QPen& creion, const QBrush& pensula);
};
