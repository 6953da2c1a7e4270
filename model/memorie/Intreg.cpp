// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/Intreg.h"

#include "model/memorie/Arhiva.h"

#include "model/memorie/Aleator.h"

// Builds, shows and stores an integer, giving the same decimal text for any index.
CIntreg::CIntreg() : CIntreg(NumarAleator() % 200) {}

CIntreg::CIntreg(int iValoare) : m_iValoare(iValoare) {
  m_eTip = ETip::Intreg;
  // CMemorie drops a loaded integer record whose size is not 2.
  m_iNumarOcteti = 2;
}

std::string CIntreg::Text(int /*iIndex*/, std::optional<CCuloare>* /*pCuloare*/) const {
  return std::to_string(m_iValoare);
}

void CIntreg::Serialize(CArhiva& ar) {
  CObiect::Serialize(ar);
  ar.Int32(m_iValoare);
}
