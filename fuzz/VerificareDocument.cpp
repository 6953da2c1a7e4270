// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerificareDocument.h"

#include <memory>
#include <typeinfo>

#include "model/memorie/FisierDocument.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/ListeMemorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"
#include "model/text/Raportare.h"

namespace {

bool ClasaPotrivita(const CObiect& obiect) {
  switch (obiect.m_eTip) {
    case ETip::Intreg: return typeid(obiect) == typeid(CIntreg);
    case ETip::Real: return typeid(obiect) == typeid(CReal);
    case ETip::SirDeCaractere: return typeid(obiect) == typeid(CSirDeCaractere);
    case ETip::Tablou: return typeid(obiect) == typeid(CTablou);
    case ETip::Lista: return typeid(obiect) == typeid(CLista);
    case ETip::NuEsteFolosit: break;
  }
  return false;
}

}  // namespace

std::string VerificaMemoria(const CMemorie& memorie) {
  long long iCasuteOcupate = 0;
  for (int p = 0; p < memorie.m_iNumarPagini; ++p) {
    for (int i = 0; i < memorie.m_pPagini[p].m_iNumarCasute; ++i) {
      if (memorie.m_pPagini[p].m_pCasute[i].m_pObiect) ++iCasuteOcupate;
    }
  }

  long long iMarimi = 0;
  for (int iPoz = 0; iPoz < memorie.NumarObiecte(); ++iPoz) {
    const CObiect* pObj = memorie.ObiectulDeLa(iPoz);
    const std::string sObiect = "object " + std::to_string(iPoz);
    if (!ClasaPotrivita(*pObj)) return sObiect + ": type field does not match its class";
    iMarimi += pObj->m_iNumarOcteti;
    for (int k = 0; k < pObj->m_iNumarOcteti; ++k) {
      const CAdresa adresa(pObj->m_adresa.m_iPagina, pObj->m_adresa.m_iPozitie + k);
      if (memorie.ObiectulDeLaAdresa(adresa) != pObj) return sObiect + ": a cell of its run is not its own";
    }
    for (int k = -1; k < pObj->m_iNumarOcteti; ++k) {
      std::optional<CCuloare> culoare;
      (void)pObj->Text(k, &culoare);
    }
    if (pObj->m_eTip == ETip::Lista) {
      auto* pElement = const_cast<CLista*>(static_cast<const CLista*>(pObj));
      const std::vector<CLista*> lista = ElementeleListei(memorie, pElement);
      if (lista.empty() || static_cast<int>(lista.size()) > memorie.NumarObiecte())
        return sObiect + ": list walk gave " + std::to_string(lista.size()) + " elements";
    }
  }
  if (iMarimi != iCasuteOcupate) return "occupied cells do not add up to the objects' sizes";
  return {};
}

std::string VerificaCitireaDocumentului(std::string_view octeti) {
  FunctieRaportare fVechi = InstaleazaRaportor([](const std::string&, ETitluMesaj) {});
  struct Restabileste {
    FunctieRaportare& f;
    ~Restabileste() { InstaleazaRaportor(std::move(f)); }
  } restabileste{fVechi};

  CMemorie memorie;
  const CRezultatCitire rezultat = CitesteDocument(octeti, memorie);
  if (rezultat.m_eStare == EStareCitire::VersiuneIncorecta) return memorie.m_iNumarPagini == 0 ? "" : "wrong version touched the memory";
  if (rezultat.m_eStare == EStareCitire::Necitibil && rezultat.m_sMotiv.empty()) return "unreadable without a reason";
  if (std::string sEroare = VerificaMemoria(memorie); !sEroare.empty()) return sEroare;
  if (rezultat.m_eStare != EStareCitire::Citit) return {};

  const std::string sScris = ScrieDocument(memorie);
  CMemorie reCitita;
  const CRezultatCitire reRezultat = CitesteDocument(sScris, reCitita);
  if (reRezultat.m_eStare != EStareCitire::Citit || !reRezultat.m_abateri.empty())
    return "a written document does not read back cleanly";
  if (ScrieDocument(reCitita) != sScris) return "a written document reads back different";
  return {};
}
