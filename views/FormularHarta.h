// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include <QBrush>
#include <QPen>
#include <QWidget>

#include "views/AsezareHarta.h"
#include "views/CadruObiect.h"

// The form the memory map's cells sit on, which paints the objects' frames
// under them itself: a frame as a widget of its own would cost, at each
// allocation, Qt's rebuilding of the form's region of opaque children and a
// search for the widget under the pointer among all the cells.
//
// The frames are kept in the order they came, each later one painted over
// those before it where they touch. Each change repaints only what the cells
// leave of the frames it touches: the margins. The map (CVedereGrafica)
// decides which frames there are and where; the form owns the list, not the
// objects.
class CFormularHarta : public QWidget {
public:
  explicit CFormularHarta(QWidget* pParinte = nullptr);

  const std::vector<CCadruObiect>& Cadre() const { return m_cadre; }

  // Where the cells stand now, which a frame's repaint leaves out.
  void SeteazaAsezarea(const CAsezareHarta& asezare) { m_asezare = asezare; }

  // A frame for pObiect, over the others, not yet laid out.
  void AdaugaCadru(CObiect* pObiect) { m_cadre.push_back({pObiect, QRect()}); }
  // Drops the frames fPastreaza(frame) rejects, in order, each place left repainted.
  template <class F>
  void PastreazaCadrele(F fPastreaza);
  // Drops every frame; the caller repaints the form.
  void GolesteCadrele() { m_cadre.clear(); }
  // Moves frame i to loc, repainting its old place and its new one; false
  // when it is already there.
  bool MutaCadrul(std::size_t i, const QRect& loc);
  void RedeseneazaCadrul(std::size_t i) { RedeseneazaLocul(m_cadre[i].m_loc); }

protected:
  void paintEvent(QPaintEvent* pEveniment) override;

private:
  // Repaints what the cells leave of loc.
  void RedeseneazaLocul(const QRect& loc);

  std::vector<CCadruObiect> m_cadre;
  CAsezareHarta m_asezare;
  QPen m_creionNegru{Qt::black, 0};
  QBrush m_pensulaAlba{Qt::white};
};

template <class F>
void CFormularHarta::PastreazaCadrele(F fPastreaza) {
  std::size_t j = 0;
  for (std::size_t i = 0; i < m_cadre.size(); ++i) {
    if (fPastreaza(m_cadre[i])) {
      m_cadre[j++] = m_cadre[i];
    } else {
      RedeseneazaLocul(m_cadre[i].m_loc);
    }
  }
  m_cadre.resize(j);
}
