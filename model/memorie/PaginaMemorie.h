// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include "model/memorie/Adresa.h"
#include "model/memorie/Casuta.h"
#include "model/memorie/UrmaCautare.h"

class CArhiva;
class CMemorie;
class CObiect;

// One page of the simulated memory: a row of cells. The page owns its cells;
// its memory owns the page. Objects never span two pages. A page places an
// object by first fit and releases an object's cells, but the registry of
// objects belongs to the memory (CMemorie), which is the only caller of
// AlocaObiect and ElibereazaObiect.
class CPaginaMemorie {
public:
  int m_iNumarCasute = 0;
  std::unique_ptr<CCasuta[]> m_pCasute;  // m_iNumarCasute cells
  CMemorie* m_pMemorie = nullptr;        // not owned: the memory whose array holds the page

  CPaginaMemorie() = default;
  CPaginaMemorie(const CPaginaMemorie&) = delete;
  CPaginaMemorie& operator=(const CPaginaMemorie&) = delete;

  // Replaces every cell with iNumarCasute new free cells. Only for a page that
  // holds no objects.
  void Creaza(int iNumarCasute);

  // First fit's search on this page, without placing: the first position at
  // or after iStart where n free cells start, or none. Cells before the
  // start are never used. pUrma, when given, receives what the search looked
  // at on this page.
  std::optional<int> CautaLoc(int n, int iStart, CUrmaCautare* pUrma = nullptr) const;

  // First fit: the first run of free cells as long as pObj that starts at or
  // after the hint's position (or at 0 without a hint), found by CautaLoc. On
  // success the run is marked as pObj's and its address is returned; pObj
  // itself is not changed. Returns nothing when no run fits, or when the page
  // is not listed by its memory (which is reported).
  std::optional<CAdresa> AlocaObiect(CObiect* pObj, const CAdresa* pAdresa = nullptr, CUrmaCautare* pUrma = nullptr);

  // Frees the cells of pObj, which must lie in this page at pObj's address and
  // all belong to it; otherwise nothing changes and the result is false.
  bool ElibereazaObiect(const CObiect* pObj);

  // The index of pCasuta in this page, or -1 when it is not one of its cells.
  int IndexCasuta(const CCasuta* pCasuta) const;

  // The cell at iPozitie, or null outside the page.
  CCasuta* Casuta(int iPozitie) const;

  // A page adds nothing to a file: its cells follow from the objects.
  void Serialize(CArhiva& /*ar*/) {}
};
