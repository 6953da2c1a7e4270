#include "Tablou.h"

CTablou::CTablou() { m_eTip = ETip::Tablou; }

void CTablou::Dimensioneaza(int iDimensiune) {
  if (iDimensiune < 0) iDimensiune = 0;
  m_iDimensiune = iDimensiune;
  m_pComponente = std::make_unique<int[]>(iDimensiune + 1);
  m_iNumarOcteti = 2 * iDimensiune + 2;
  for (int j = 0; j <= iDimensiune; ++j) m_pComponente[j] = j;
  m_pComponente[0] = iDimensiune;
}

void CTablou::Goleste() {
  m_pComponente.reset();
  m_iDimensiune = 0;
  m_iNumarOcteti = 1;
}

std::string CTablou::Text(int iIndex, std::optional<CCuloare>* pCuloare) const {
  if (!m_pComponente) return {};
  const int k = iIndex == -1 ? 0 : iIndex / 2;
  if (iIndex < -1 || k > m_iDimensiune) return {};
  if (k == 0 && pCuloare) *pCuloare = g_culoareAlbastra;
  return std::to_string(m_pComponente[k]);
}
