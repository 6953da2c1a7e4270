#include "Memorie.h"

#include <algorithm>

#include "Obiect.h"
#include "Raportare.h"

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

bool CMemorie::AlocaObiect(CObiect* pObj, const CAdresa* pAdresa) {
  const int iPrimaPagina = pAdresa ? pAdresa->m_iPagina : 0;
  // A hint from anywhere but this memory's own cells (a negative page or
  // position, say from an edited file) finds no room rather than an index
  // outside the page array.
  if (iPrimaPagina < 0 || (pAdresa && pAdresa->m_iPozitie < 0)) return false;

  for (int p = iPrimaPagina; p < m_iNumarPagini; ++p) {
    if (std::optional<CAdresa> adresa = m_pPagini[p].AlocaObiect(pObj, pAdresa)) {
      pObj->m_adresa = *adresa;
      m_listaObiecte.emplace_back(pObj);
      pObj->SetModificat(true);
      return true;
    }
  }
  return false;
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
