// SPDX-License-Identifier: GPL-3.0-or-later
// The one place that knows every kind of object: apart from the base, which
// each kind builds on, so that the base includes none of them.
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Obiect.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"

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
