// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/Obiect.h"

#include "model/memorie/Arhiva.h"

// Supplies the empty default text and the record's common fields.
std::string CObiect::Text(int /*iIndex*/, std::optional<CCuloare>* /*pCuloare*/) const { return {}; }

void CObiect::Serialize(CArhiva& ar) {
  m_adresa.Serialize(ar);
  ar.Steag(m_bAfiseazaValoarea);
  int iTip = static_cast<int>(m_eTip);
  ar.Int32(iTip);
  ar.Int32(m_iNumarOcteti);
  if (ar.IsLoading()) {
    // The type read may differ from the class built; CMemorie drops such a record.
    m_eTip = static_cast<ETip>(iTip);
    SetModificat(true);
  }
}
