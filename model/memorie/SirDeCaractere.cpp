// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/SirDeCaractere.h"

#include "model/memorie/Arhiva.h"

// Keeps a string's cell count in step with its text: SetSir stores the bytes and sets the size to
// their number + 1. Text then answers cell by cell, while Serialize restores size and text
// separately.
CSirDeCaractere::CSirDeCaractere() {
  m_eTip = ETip::SirDeCaractere;
  SetSir("chr");
}

void CSirDeCaractere::SetSir(std::string sSir) {
  m_sSir = std::move(sSir);
  m_iNumarOcteti = static_cast<int>(m_sSir.size()) + 1;
  SetModificat(true);
}

std::string CSirDeCaractere::Text(int iIndex, std::optional<CCuloare>* pCuloare) const {
  const int iLungime = static_cast<int>(m_sSir.size());
  if (iIndex == -1) return m_sSir;
  if (iIndex == iLungime) {
    if (pCuloare) *pCuloare = g_culoareAlba;
    return "0";
  }
  // For "chr", cells 0 to 2 are characters, 3 the terminator, 4 nothing.
  if (iIndex < 0 || iIndex > iLungime) return {};
  return std::string(1, m_sSir[iIndex]);
}

void CSirDeCaractere::Serialize(CArhiva& ar) {
  // The size is not recomputed: it comes from the base record.
  CObiect::Serialize(ar);
  ar.SirNumarat(m_sSir);
}
