// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/Adresa.h"

#include "model/memorie/Arhiva.h"

namespace {

// Gives an address its texts and its archive form, page before position; both texts share one rule
// for -1, and Serialize both reads and writes.
std::string TextCamp(int iValoare) { return iValoare == -1 ? "nil" : std::to_string(iValoare); }

}  // namespace

void CAdresa::Seteaza(int iPagina, int iPozitie) {
  m_iPagina = iPagina;
  m_iPozitie = iPozitie;
}

std::string CAdresa::TextPagina() const { return TextCamp(m_iPagina); }

std::string CAdresa::TextPozitie() const { return TextCamp(m_iPozitie); }

void CAdresa::Serialize(CArhiva& ar) {
  ar.Int32(m_iPagina);
  ar.Int32(m_iPozitie);
}
