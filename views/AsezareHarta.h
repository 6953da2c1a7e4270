// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>

// Where the memory map puts its cells and object frames, worked out from the
// memory's shape (pages of equal length) and the pane's inside size alone:
// the map pane lays its widgets out by it, and the map picture (export,
// print) draws by it, with or without a pane on the screen.
//
// The cells stand in a row per page, from the top-left margin, at a pitch
// that shares the pane out between them but never falls below the smallest
// pitches (there a pane scrolls). A frame lies two pixels around a run of
// cells. Nothing is kept: every rectangle is worked out when asked.
struct CAsezareHarta {
  static constexpr int s_iMargineStanga = 10;
  static constexpr int s_iMargineSus = 15;
  static constexpr int s_iSpatiuOrizontal = 4;
  static constexpr int s_iSpatiuVertical = 3;
  static constexpr int s_iMargineCadru = 2;
  // The smallest pitches: at them a cell still shows its colour and takes a click.
  static constexpr int s_iPasMinimOrizontal = s_iSpatiuOrizontal + 6;
  static constexpr int s_iPasMinimVertical = s_iSpatiuVertical + 5;

  // iPagini rows of iCasutePePagina cells in a pane of panou pixels. A
  // memory without pages or cells has no cells to lay out (EsteGoala).
  // etichete is room kept left of the cells and above them, beyond the
  // margins, for the pages' and positions' numbers (Eticheta...).
  static CAsezareHarta Calculeaza(int iPagini, int iCasutePePagina, QSize panou, QSize etichete = {});

  bool EsteGoala() const { return m_iPagini <= 0 || m_iCasutePePagina <= 0; }
  int NumarCasute() const { return EsteGoala() ? 0 : m_iPagini * m_iCasutePePagina; }

  // Cell iPozitie of page iPagina.
  QRect Casuta(int iPagina, int iPozitie) const;
  // Cell i of the memory, pages in order.
  QRect Casuta(int i) const { return Casuta(i / m_iCasutePePagina, i % m_iCasutePePagina); }
  // The frame around the cells iPrima to iUltima of the memory (pages in
  // order); empty unless 0 <= iPrima <= iUltima < NumarCasute().
  QRect Cadru(long long iPrima, long long iUltima) const;
  // What the cells leave of rect: of a frame, its margins.
  QRegion Marginea(const QRect& rect) const;
  // The smallest rectangle from the pane's corner that holds every cell.
  QRect ZonaCasutelor() const;
  // The form size below which the pane scrolls rather than shrink the pitches.
  QSize MarimeMinima() const;
  // Where the number of page iPagina stands, left of its row, and that of
  // position iPozitie, above its column: in the room etichete kept.
  QRect EtichetaPaginii(int iPagina) const;
  QRect EtichetaPozitiei(int iPozitie) const;

  int m_iPagini = 0;
  int m_iCasutePePagina = 0;
  int m_iPasOrizontal = s_iPasMinimOrizontal;
  int m_iPasVertical = s_iPasMinimVertical;
  QSize m_casuta;  // every cell's size
  QSize m_etichete;  // the room for the numbers; none: the cells from the margins
};
