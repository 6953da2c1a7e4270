// SPDX-License-Identifier: GPL-3.0-or-later
#include "Comparatie.h"

#include <algorithm>

#include "Afisare.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"
#include "model/text/Intrare.h"

namespace {

int CasutePePagina(const CMemorie& memorie) {
  return memorie.m_iNumarPagini > 0 ? memorie.m_pPagini[0].m_iNumarCasute : 0;
}

std::string TextAdresa(const CAdresa& adresa) {
  return adresa.EsteNil() ? "nil" : std::to_string(adresa.m_iPagina) + "," + std::to_string(adresa.m_iPozitie);
}

// The whole value, exact: a real to the last bit, every component of an array.
std::string ValoareCompleta(const CObiect& obiect) {
  switch (obiect.m_eTip) {
    case ETip::Real: return TextRealExact(static_cast<const CReal&>(obiect).m_dValoare);
    case ETip::SirDeCaractere: return "\"" + SirPeUnRand(static_cast<const CSirDeCaractere&>(obiect).m_sSir) + "\"";
    case ETip::Tablou: return TextComponente(static_cast<const CTablou&>(obiect));
    default: return obiect.Text(-1);
  }
}

std::string DescriereObiect(const CObiect& obiect) {
  return std::string(NumeTip(obiect.m_eTip)) + " at " + TextAdresa(obiect.m_adresa);
}

// What a cell holds and shows: "free", or the occupant's type and the text.
std::string DescriereCasuta(const CMemorie& memorie, int iPagina, int iPozitie) {
  const CObiect* pObj = memorie.m_pPagini[iPagina].m_pCasute[iPozitie].m_pObiect;
  if (!pObj) return "free";
  return std::string(NumeTip(pObj->m_eTip)) + " " + TextCasuta(memorie, iPagina, iPozitie);
}

void Compara(std::string& s, const std::string& sSubiect, const std::string& sA, const std::string& sB) {
  if (sA != sB) s += sSubiect + ": " + sA + " | " + sB + "\n";
}

}  // namespace

std::string TextDiferente(const CMemorie& a, const CMemorie& b) {
  std::string s;
  auto forma = [](const CMemorie& m) {
    return std::to_string(m.m_iNumarPagini) + " pages x " + std::to_string(CasutePePagina(m)) + " cells";
  };
  Compara(s, "shape", forma(a), forma(b));

  for (int i = 0; i < std::max(a.NumarObiecte(), b.NumarObiecte()); ++i) {
    const CObiect* pA = a.ObiectulDeLa(i);
    const CObiect* pB = b.ObiectulDeLa(i);
    const std::string sObiect = "object " + std::to_string(i);
    if (!pB) {
      s += sObiect + ": only in A (" + DescriereObiect(*pA) + ")\n";
      continue;
    }
    if (!pA) {
      s += sObiect + ": only in B (" + DescriereObiect(*pB) + ")\n";
      continue;
    }
    Compara(s, sObiect + " type", std::string(NumeTip(pA->m_eTip)), std::string(NumeTip(pB->m_eTip)));
    Compara(s, sObiect + " address", TextAdresa(pA->m_adresa), TextAdresa(pB->m_adresa));
    Compara(s, sObiect + " size", std::to_string(pA->m_iNumarOcteti), std::to_string(pB->m_iNumarOcteti));
    Compara(s, sObiect + " display", pA->m_bAfiseazaValoarea ? "shown" : "hidden", pB->m_bAfiseazaValoarea ? "shown" : "hidden");
    if (pA->m_eTip != pB->m_eTip) continue;
    Compara(s, sObiect + " value", ValoareCompleta(*pA), ValoareCompleta(*pB));
    if (pA->m_eTip == ETip::Lista) {
      const CLista& lA = static_cast<const CLista&>(*pA);
      const CLista& lB = static_cast<const CLista&>(*pB);
      Compara(s, sObiect + " predecessor", TextAdresa(lA.m_adresaPredecesor), TextAdresa(lB.m_adresaPredecesor));
      Compara(s, sObiect + " successor", TextAdresa(lA.m_adresaUrmator), TextAdresa(lB.m_adresaUrmator));
    }
  }

  const int iPagini = std::min(a.m_iNumarPagini, b.m_iNumarPagini);
  const int iCasute = std::min(CasutePePagina(a), CasutePePagina(b));
  for (int p = 0; p < iPagini; ++p) {
    for (int i = 0; i < iCasute; ++i) {
      Compara(s, "cell " + std::to_string(p) + "," + std::to_string(i), DescriereCasuta(a, p, i),
              DescriereCasuta(b, p, i));
    }
  }
  return s;
}
