// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include "model/memorie/Memorie.h"
#include "model/memorie/Obiect.h"

// A plain object of the given size: the least a test needs to take cells.
inline std::unique_ptr<CObiect> Bloc(int iNumarOcteti) {
  auto pObj = std::make_unique<CObiect>();
  pObj->m_iNumarOcteti = iNumarOcteti;
  return pObj;
}

// Hands pObj to the memory; returns it, or null when it did not fit (and was
// destroyed).
template <typename T>
T* Aloca(CMemorie& memorie, std::unique_ptr<T> pObj, std::optional<CAdresa> sugestie = {}) {
  if (!memorie.AlocaObiect(pObj.get(), sugestie ? &*sugestie : nullptr)) return nullptr;
  return pObj.release();
}
