// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/Obiect.h"

#include "model/memorie/Arhiva.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"

std::string CObiect::Text(int /*iIndex*/, std::optional<CCuloare>* /*pCuloare*/) const { return {}; }

void CObiect::Serialize(CArhiva& ar) {
  m_adresa.Serialize(ar);
  ar.Steag(m_bAfiseazaValoarea);
  int iTip = static_cast<int>(m_eTip);
  ar.Int32(iTip);
  ar.Int32(m_iNumarOcteti);
  if (ar.IsLoading()) {
    m_eTip = static_cast<ETip>(iTip);
    SetModificat(true);
  }
}

std::unique_ptr<CObiect> CreazaObiectDeTipul(ETip eTip) {
  switch (eTip) {
    case ETip::Intreg: return std::make_unique<CIntreg>();
    case ETip::Real: return std::make_unique<CReal>();
    case ETip::SirDeCaractere: return std::make_unique<CSirDeCaractere>();
    case ETip::Tablou: return std::make_unique<CTablou>();
    case ETip::Lista: return std::make_unique<CLista>();
    case ETip::NuEsteFolosit: break;
  }
  return nullptr;
}
