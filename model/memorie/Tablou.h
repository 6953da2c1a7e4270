// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "model/memorie/Obiect.h"

// An array of integers, two cells per component, whose component 0 is its
// dimension. It is created unsized (size 1, no components), sized once with
// Dimensioneaza before it is allocated, and keeps its size from then on; the
// component values may change in place.
class CTablou : public CObiect {
public:
  int m_iDimensiune = 0;
  // m_iDimensiune + 1 entries (entry 0 is the dimension), or null while unsized.
  std::unique_ptr<int[]> m_pComponente;

  CTablou();

  // Discards any components and makes iDimensiune new ones holding 1 to
  // iDimensiune; the size becomes 2 * iDimensiune + 2. Only while unallocated.
  void Dimensioneaza(int iDimensiune);

  // Back to the unsized state.
  void Goleste();

  // Component k = iIndex / 2 (0 for -1); the dimension is drawn in blue.
  // Unsized: the empty string.
  std::string Text(int iIndex, std::optional<CCuloare>* pCuloare = nullptr) const override;

  // The dimension, then the components. Loading sizes the array from the
  // dimension read, so the stored size plays no part; a negative dimension or
  // one that the rest of the file cannot hold fails the archive.
  void Serialize(CArhiva& ar) override;
};
