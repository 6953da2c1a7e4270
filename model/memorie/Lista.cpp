// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/Lista.h"

#include "model/memorie/Aleator.h"
#include "model/memorie/Arhiva.h"

// Holds a list element's value and two links, shows them cell by cell and stores them after the
// base record.
CLista::CLista() : CLista(NumarAleator() % 200) {}

CLista::CLista(int iValoare) : m_iValoare(iValoare) {
  m_eTip = ETip::Lista;
  m_iNumarOcteti = 6;
}

std::string CLista::Text(int iIndex, std::optional<CCuloare>* pCuloare) const {
  switch (iIndex) {
    case 2: return m_adresaPredecesor.TextPagina();
    case 3: return m_adresaPredecesor.TextPozitie();
    case 4: return m_adresaUrmator.TextPagina();
    case 5: return m_adresaUrmator.TextPozitie();
    // Index -1 (the whole value) lands here with cells 0 and 1; only this text gets a colour, so
    // link cells leave pCuloare empty.
    default:
      if (pCuloare) *pCuloare = g_culoareAlbastra;
      return std::to_string(m_iValoare);
  }
}

void CLista::Serialize(CArhiva& ar) {
  // The file holds the predecessor first, the reverse of the field order.
  CObiect::Serialize(ar);
  ar.Int32(m_iValoare);
  m_adresaPredecesor.Serialize(ar);
  m_adresaUrmator.Serialize(ar);
}
