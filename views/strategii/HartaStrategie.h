// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class CMemorie;
class CObiect;

// A small map of one memory, drawn by the map picture (CImagineHarta) in the
// types' colours with the object frames: as the map pane lays it out at this
// widget's size, never below the map's smallest pitches (its minimum size),
// and scaled down only if a layout forces it smaller. It takes no clicks. The memory is not owned and must
// outlive the map or be taken away first (SeteazaMemoria(nullptr)).
class CHartaStrategie : public QWidget {
public:
  explicit CHartaStrategie(QWidget* pParinte = nullptr);

  // pEvidentiat: an object of pMemorie, the one the step just placed, whose
  // cells carry the mark of what a step changed.
  void SeteazaMemoria(const CMemorie* pMemorie, const CObiect* pEvidentiat = nullptr);
  const CMemorie* Memoria() const { return m_pMemorie; }
  const CObiect* Evidentiatul() const { return m_pEvidentiat; }

  // The pane size the map is laid out for (CAsezareHarta): the largest
  // whose picture, frames and margins included, fits in this widget.
  QSize Panoul() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The pane size a picture of this memory is laid out for outside the
  // window (export, print): cells a little larger than the smallest.
  static QSize PanouPentruImagine(const CMemorie& memorie);

protected:
  void paintEvent(QPaintEvent* pEveniment) override;

private:
  const CMemorie* m_pMemorie = nullptr;
  const CObiect* m_pEvidentiat = nullptr;
};
