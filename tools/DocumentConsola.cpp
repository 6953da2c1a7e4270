// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentConsola.h"

#include "FisierPeDisc.h"
#include "model/memorie/Obiect.h"
#include "model/text/Traducere.h"

bool CDocumentConsola::Deschide(CRezultatComanda& rRefuz) {
  std::string sOcteti;
  std::string sMesaj;
  if (!CitesteFisier(m_sCale, sOcteti, sMesaj)) {
    rRefuz = CRezultatComanda::Refuz(sMesaj);
    return false;
  }
  // The application takes an empty file for a new document it has yet to
  // ask the shape of; here there is nothing to show or change.
  if (sOcteti.empty()) {
    rRefuz = CRezultatComanda::Refuz(
        Tradu(SABLON_TRADUS("Consola", "%1: fisierul este gol si nu contine nici un document"), {m_sCale}));
    return false;
  }
  m_rezultat = CitesteDocument(sOcteti, m_memorie);
  switch (m_rezultat.m_eStare) {
    case EStareCitire::Citit: return true;
    case EStareCitire::VersiuneIncorecta:
      rRefuz = CRezultatComanda::Refuz({});  // the reader has reported it
      return false;
    case EStareCitire::Necitibil: rRefuz = CRezultatComanda::Refuz("Unexpected file format."); return false;
  }
  return false;
}

CRezultatComanda CDocumentConsola::Salveaza(std::string sIesire) {
  std::string sMesaj;
  if (!ScrieFisierAtomic(m_sCale, ScrieDocument(m_memorie), sMesaj)) return CRezultatComanda::Refuz(sMesaj);
  return CRezultatComanda::Succes(std::move(sIesire));
}

std::string CDocumentConsola::Locul(const CObiect& obiect) const {
  return std::to_string(m_memorie.IndexObiect(&obiect)) + " " + std::to_string(obiect.m_adresa.m_iPagina) + " " +
         std::to_string(obiect.m_adresa.m_iPozitie) + "\n";
}
