#include "Intreg.h"

#include "Aleator.h"

CIntreg::CIntreg() : m_iValoare(NumarAleator() % 200) {
  m_eTip = ETip::Intreg;
  m_iNumarOcteti = 2;
}

std::string CIntreg::Text(int /*iIndex*/, std::optional<CCuloare>* /*pCuloare*/) const {
  return std::to_string(m_iValoare);
}
