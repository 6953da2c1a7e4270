// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/Real.h"

#include "model/memorie/Arhiva.h"

#include <charconv>

#include "model/memorie/Aleator.h"

CReal::CReal() : CReal(10.0 / (NumarAleator() % 20 + 1)) {}

CReal::CReal(double dValoare) : m_dValoare(dValoare) {
  m_eTip = ETip::Real;
  m_iNumarOcteti = 8;
}

std::string CReal::Text(int /*iIndex*/, std::optional<CCuloare>* /*pCuloare*/) const {
  // to_chars rather than printf: the user's locale must not turn "2.5" into
  // "2,5". The largest double has 309 digits before the point.
  char sBuffer[400];
  auto [pSfarsit, ec] = std::to_chars(sBuffer, sBuffer + sizeof sBuffer, m_dValoare,
                                      std::chars_format::fixed, 1);
  return ec == std::errc{} ? std::string(sBuffer, pSfarsit) : std::string();
}

void CReal::Serialize(CArhiva& ar) {
  CObiect::Serialize(ar);
  ar.Double(m_dValoare);
}
