// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "model/memorie/Adresa.h"

class CMemorie;

// Which cells of a memory were taken at one moment, and where first fit
// would then put an object: the run's own reading of the placement rule, so
// that a placement is checked without asking the model where it goes.
//
// The rule: the pages are tried in order from the chosen cell's page (the
// first page when no cell was chosen), each one from the chosen cell's
// position (0 when none was chosen); within a page the first run of free
// cells as long as the object wins; an object never spans two pages. So a
// chosen cell outside the memory finds no room, and neither does one past
// the last start the object has in its page: every later page is searched
// from the same position, and all pages have one size.
class CHartaOcupare {
public:
  CHartaOcupare() = default;
  explicit CHartaOcupare(const CMemorie& memorie);

  // Where an object of iMarime cells lands; nothing when it does not fit.
  std::optional<CAdresa> Loc(int iMarime, const CAdresa* pCasutaAleasa = nullptr) const;

  const CMemorie* Memoria() const { return m_pMemorie; }

private:
  const CMemorie* m_pMemorie = nullptr;  // which memory was copied; only compared
  int m_iPagini = 0;
  int m_iCasute = 0;
  std::vector<bool> m_ocupate;  // page by page
};
