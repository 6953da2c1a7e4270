// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "model/memorie/Adresa.h"

class CMemorie;

// Where a memory places what it is given. A memory places by its own first
// fit (CMemorie::PrimaPotrivire) unless it is handed another rule
// (CMemorie::m_pRegula): then it asks the rule for the first cell of a free
// run that holds the object, and places the object there with its own
// registry, so that objects are numbered, freed and linked the same under
// every rule. The memory knows rules only through this face; which rules
// there are, and what they cost, is theirs.
class CRegulaPlasare {
public:
  virtual ~CRegulaPlasare() = default;

  // The first cell of a free run of memorie that holds iMarime cells, or none
  // when the rule finds no room. pSugestie is the chosen cell, or none.
  virtual std::optional<CAdresa> Alege(const CMemorie& memorie, int iMarime, const CAdresa* pSugestie) = 0;
};
