// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/Memorie.h"

#include <algorithm>

#include "model/memorie/Arhiva.h"
#include "model/memorie/Obiect.h"
#include "model/memorie/RegulaPlasare.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/text/Raportare.h"
#include "model/text/Traducere.h"

CMemorie::CMemorie() = default;

CMemorie::~CMemorie() { DistrugeTot(); }

void CMemorie::Creaza(int iNumarPagini, int iNumarCasute) {
  m_iNumarPagini = iNumarPagini > 0 ? iNumarPagini : 0;
  m_pPagini = m_iNumarPagini > 0 ? std::make_unique<CPaginaMemorie[]>(m_iNumarPagini) : nullptr;
  for (int i = 0; i < m_iNumarPagini; ++i) {
    m_pPagini[i].Creaza(iNumarCasute);
    m_pPagini[i].m_pMemorie = this;
  }
}

bool CMemorie::AlocaObiect(CObiect* pObj, const CAdresa* pAdresa, CUrmaCautare* pUrma) {
  const int n = pObj->m_iNumarOcteti;
  const std::optional<CAdresa> loc = m_pRegula ? m_pRegula->Alege(*this, n, pAdresa) : PrimaPotrivire(n, pAdresa, pUrma);
  if (!loc || loc->m_iPagina < 0 || loc->m_iPagina >= m_iNumarPagini) return false;
  // First fit from the run's first cell lands exactly there.
  const std::optional<CAdresa> adresa = m_pPagini[loc->m_iPagina].AlocaObiect(pObj, &*loc);
  if (!adresa) return false;
  pObj->m_adresa = *adresa;
  m_listaObiecte.emplace_back(pObj);
  pObj->SetModificat(true);
  return true;
}

std::optional<CAdresa> CMemorie::PrimaPotrivire(int iMarime, const CAdresa* pAdresa, CUrmaCautare* pUrma) const {
  const int iPrimaPagina = pAdresa ? pAdresa->m_iPagina : 0;
  if (pUrma) {
    pUrma->m_iMarime = iMarime;
    if (pAdresa) pUrma->m_sugestie = *pAdresa;
    pUrma->m_bSugestieInAfara =
        pAdresa && (!CasutaDeLaAdresa(*pAdresa) || pAdresa->m_iPozitie < 0 || iPrimaPagina < 0);
  }
  // A hint from anywhere but this memory's own cells (a negative page or
  // position, say from an edited file) finds no room rather than an index
  // outside the page array.
  if (iPrimaPagina < 0 || (pAdresa && pAdresa->m_iPozitie < 0)) return std::nullopt;

  // The same start position in every page searched, the hint's page first.
  const int iStart = pAdresa ? pAdresa->m_iPozitie : 0;
  for (int p = iPrimaPagina; p < m_iNumarPagini; ++p) {
    if (const std::optional<int> s = m_pPagini[p].CautaLoc(iMarime, iStart, pUrma)) return CAdresa(p, *s);
  }
  return std::nullopt;
}

bool CMemorie::DealocaObiect(int iPoz) {
  if (iPoz < 0 || iPoz >= NumarObiecte()) return false;

  CObiect* pObj = m_listaObiecte[iPoz].get();
  const int iPagina = pObj->m_adresa.m_iPagina;
  if (iPagina < 0 || iPagina >= m_iNumarPagini || !m_pPagini[iPagina].ElibereazaObiect(pObj)) {
    RaporteazaMesaj("bool CMemorie::DealocaObiect( int iPoz )\nobiectul nu se afla la pagina specificata",
                    ETitluMesaj::Gol);
    return false;
  }
  m_listaObiecte.erase(m_listaObiecte.begin() + iPoz);
  return true;
}

bool CMemorie::DealocaObiect(CObiect* pObj) {
  const int iPoz = IndexObiect(pObj);
  return iPoz != -1 && DealocaObiect(iPoz);
}

void CMemorie::DistrugeTot() {
  m_listaObiecte.clear();
  m_pPagini.reset();
  m_iNumarPagini = 0;
}

int CMemorie::IndexPagina(const CPaginaMemorie* pPagina) const {
  for (int i = 0; i < m_iNumarPagini; ++i) {
    if (&m_pPagini[i] == pPagina) return i;
  }
  return -1;
}

CObiect* CMemorie::ObiectulDeLa(int iPoz) const {
  if (iPoz < 0 || iPoz >= NumarObiecte()) return nullptr;
  return m_listaObiecte[iPoz].get();
}

int CMemorie::IndexObiect(const CObiect* pObj) const {
  auto it = std::find_if(m_listaObiecte.begin(), m_listaObiecte.end(),
                         [pObj](const std::unique_ptr<CObiect>& p) { return p.get() == pObj; });
  return it == m_listaObiecte.end() ? -1 : static_cast<int>(it - m_listaObiecte.begin());
}

CCasuta* CMemorie::CasutaDeLaAdresa(CAdresa adresa) const {
  if (adresa.m_iPagina < 0 || adresa.m_iPagina >= m_iNumarPagini) return nullptr;
  return m_pPagini[adresa.m_iPagina].Casuta(adresa.m_iPozitie);
}

CObiect* CMemorie::ObiectulDeLaAdresa(CAdresa adresa) const {
  // Addresses come from list links, which a file can hold anything in: an
  // address outside the memory names no object.
  const CCasuta* pCasuta = CasutaDeLaAdresa(adresa);
  return pCasuta ? pCasuta->m_pObiect : nullptr;
}

int CMemorie::NumarTotalCasute() const {
  int iTotal = 0;
  for (int i = 0; i < m_iNumarPagini; ++i) iTotal += m_pPagini[i].m_iNumarCasute;
  return iTotal;
}

void CMemorie::SetModificatObiect(int iPoz, bool bModificat) {
  const CObiect* pObj = ObiectulDeLa(iPoz);
  if (!pObj) return;
  for (int i = 0; i < pObj->m_iNumarOcteti; ++i) {
    CAdresa adresa(pObj->m_adresa.m_iPagina, pObj->m_adresa.m_iPozitie + i);
    if (CCasuta* pCasuta = CasutaDeLaAdresa(adresa)) pCasuta->SetModificat(bModificat);
  }
}

namespace {

// The size a record of this type must have; arrays are sized from their
// dimension, so any stored size is theirs.
bool MarimeCorecta(const CObiect& obiect) {
  switch (obiect.m_eTip) {
    case ETip::Intreg: return obiect.m_iNumarOcteti == 2;
    case ETip::Real: return obiect.m_iNumarOcteti == 8;
    case ETip::SirDeCaractere:
      return static_cast<long long>(obiect.m_iNumarOcteti) ==
             static_cast<long long>(static_cast<const CSirDeCaractere&>(obiect).m_sSir.size()) + 1;
    case ETip::Lista: return obiect.m_iNumarOcteti == 6;
    case ETip::Tablou: return true;
    case ETip::NuEsteFolosit: break;
  }
  return false;
}

// Why a record read whole cannot be placed where it was stored, before any
// search for room; empty when nothing in it stands in the way.
std::string MotivRespingere(const CMemorie& memorie, const CObiect& obiect, int iTip, CAdresa adresaStocata) {
  if (static_cast<int>(obiect.m_eTip) != iTip)
    return "tipul din inregistrare (" + std::to_string(static_cast<int>(obiect.m_eTip)) + ") difera de codul tipului";
  if (!MarimeCorecta(obiect)) return "marimea " + std::to_string(obiect.m_iNumarOcteti) + " nu se potriveste tipului";
  if (!memorie.CasutaDeLaAdresa(adresaStocata)) return "adresa stocata este in afara memoriei";
  return {};
}

// Reads record iInregistrare and places it again from its stored address.
// A record that cannot be placed is dropped and told in pAbateri; one that
// cannot be followed fails the archive.
void IncarcaInregistrarea(CMemorie& memorie, CArhiva& ar, int iInregistrare, std::vector<CAbatereCitire>* pAbateri) {
  int iTip = 0;
  CAdresa adresaStocata;
  ar.Int32(iTip);
  adresaStocata.Serialize(ar);
  if (ar.Esuat()) return;

  std::unique_ptr<CObiect> pObj =
      iTip >= 1 && iTip < g_iNumarTipuri ? CreazaObiectDeTipul(static_cast<ETip>(iTip)) : nullptr;
  if (!pObj) {
    // Without a known type the length of the payload is unknown.
    ar.Esueaza(Tradu(SABLON_TRADUS("FisierDocument", "inregistrarea %1 are tipul necunoscut %2"),
                     {std::to_string(iInregistrare), std::to_string(iTip)}));
    return;
  }
  pObj->Serialize(ar);
  if (ar.Esuat()) return;

  const auto Abatere = [&](CAdresa adresaNoua, std::string sMotiv) {
    if (pAbateri) pAbateri->push_back({iInregistrare, iTip, adresaStocata, adresaNoua, std::move(sMotiv)});
  };
  std::string sMotiv = MotivRespingere(memorie, *pObj, iTip, adresaStocata);
  if (sMotiv.empty() && !memorie.AlocaObiect(pObj.get(), &adresaStocata))
    sMotiv = "nu mai este loc la adresa stocata sau dupa ea";
  if (!sMotiv.empty()) {
    Abatere({}, std::move(sMotiv));
    return;
  }
  const CObiect* pPlasat = pObj.release();
  if (pPlasat->m_adresa != adresaStocata) Abatere(pPlasat->m_adresa, "adresa stocata era ocupata");
}

}  // namespace

void CMemorie::Serialize(CArhiva& ar, std::vector<CAbatereCitire>* pAbateri) {
  if (ar.IsStoring()) {
    Salveaza(ar);
  } else {
    Incarca(ar, pAbateri);
  }
}

void CMemorie::Salveaza(CArhiva& ar) {
  int iNumarCasute = m_iNumarPagini > 0 ? m_pPagini[0].m_iNumarCasute : 0;
  int iNumarObiecte = NumarObiecte();
  ar.Int32(m_iNumarPagini);
  ar.Int32(iNumarCasute);
  for (int i = 0; i < m_iNumarPagini; ++i) m_pPagini[i].Serialize(ar);
  ar.Int32(iNumarObiecte);
  for (const std::unique_ptr<CObiect>& pObj : m_listaObiecte) {
    int iTip = static_cast<int>(pObj->m_eTip);
    CAdresa adresa = pObj->m_adresa;
    ar.Int32(iTip);
    adresa.Serialize(ar);
    pObj->Serialize(ar);
  }
}

void CMemorie::Incarca(CArhiva& ar, std::vector<CAbatereCitire>* pAbateri) {
  DistrugeTot();
  int iNumarPagini = 0;
  int iNumarCasute = 0;
  ar.Int32(iNumarPagini);
  ar.Int32(iNumarCasute);
  if (ar.Esuat()) return;
  // No version of the program makes another shape, and a huge one would
  // exhaust the machine.
  if (iNumarPagini < g_iMinimPagini || iNumarPagini > g_iMaximPagini || iNumarCasute < g_iMinimCasute ||
      iNumarCasute > g_iMaximCasute) {
    ar.Esueaza(Tradu(SABLON_TRADUS("FisierDocument", "memorie de %1 pagini de %2 casute"),
                     {std::to_string(iNumarPagini), std::to_string(iNumarCasute)}));
    return;
  }
  Creaza(iNumarPagini, iNumarCasute);
  for (int i = 0; i < m_iNumarPagini; ++i) m_pPagini[i].Serialize(ar);

  int iNumarObiecte = 0;
  ar.Int32(iNumarObiecte);
  for (int i = 0; i < iNumarObiecte && !ar.Esuat(); ++i) IncarcaInregistrarea(*this, ar, i, pAbateri);
}
