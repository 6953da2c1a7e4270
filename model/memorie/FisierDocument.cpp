// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/FisierDocument.h"

#include "model/memorie/Arhiva.h"
#include "model/text/Traducere.h"
#include "model/text/Raportare.h"

// Writes and reads a whole document through CArhiva, version word first and then the memory, whose
// Serialize serves both directions.
std::string ScrieDocument(CMemorie& memorie) {
  CArhiva ar;
  int iVersiune = g_iVersiuneDocument;
  ar.Int32(iVersiune);
  memorie.Serialize(ar);
  return ar.Octeti();
}

CRezultatCitire CitesteDocument(std::string_view octeti, CMemorie& memorie) {
  CRezultatCitire rezultat;
  CArhiva ar(octeti);
  int iVersiune = 0;
  ar.Int32(iVersiune);
  // Failure is tested first because a failed read leaves the version 0, which would otherwise be
  // reported as a wrong version.
  if (!ar.Esuat() && iVersiune != g_iVersiuneDocument) {
    RaporteazaMesaj(Tradu(SABLON_TRADUS("Mesaje", "Versiunea fisierului este incorecta")), ETitluMesaj::Implicit);
    rezultat.m_eStare = EStareCitire::VersiuneIncorecta;
    return rezultat;
  }
  if (!ar.Esuat()) memorie.Serialize(ar, &rezultat.m_abateri);
  if (ar.Esuat()) {
    rezultat.m_eStare = EStareCitire::Necitibil;
    rezultat.m_sMotiv = ar.Motiv();
  }
  return rezultat;
}
