// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/Tablou.h"

#include <climits>

#include "model/memorie/Arhiva.h"
#include "model/text/Traducere.h"

// Holds an array whose dimension is kept twice, in m_iDimensiune and in component 0, and also
// fixes the cell count; Dimensioneaza sets all three together. Text maps two cells to each
// component, and loading goes through Dimensioneaza before it reads the values.
CTablou::CTablou() { m_eTip = ETip::Tablou; }

void CTablou::Dimensioneaza(int iDimensiune) {
  if (iDimensiune < 0) iDimensiune = 0;
  m_iDimensiune = iDimensiune;
  m_pComponente = std::make_unique<int[]>(iDimensiune + 1);
  m_iNumarOcteti = 2 * iDimensiune + 2;
  for (int j = 0; j <= iDimensiune; ++j) m_pComponente[j] = j;
  // Overwrites the 0 the loop left here: dimension 3 gives 3, 1, 2, 3 in 8 cells.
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

void CTablou::Serialize(CArhiva& ar) {
  CObiect::Serialize(ar);
  if (ar.IsStoring()) {
    if (!m_pComponente) {
      // An unsized array is stored as dimension 0, so it loads as a sized array of two cells.
      int iZero = 0;
      ar.Int32(iZero);
      return;
    }
    for (int j = 0; j <= m_iDimensiune; ++j) ar.Int32(m_pComponente[j]);
    return;
  }

  int iDimensiune = 0;
  ar.Int32(iDimensiune);
  if (ar.Esuat()) return;
  if (iDimensiune < 0) {
    ar.Esueaza(
        Tradu(SABLON_TRADUS("FisierDocument", "tablou cu dimensiunea negativa %1"), {std::to_string(iDimensiune)}));
    return;
  }
  // Checked before anything is allocated: each component takes 4 bytes in the file, and 2 *
  // iDimensiune + 2 must fit an int.
  if (static_cast<std::size_t>(iDimensiune) > ar.OctetiRamasi() / 4 || iDimensiune > (INT_MAX - 2) / 2) {
    ar.Esueaza(Tradu(SABLON_TRADUS("FisierDocument", "tablou de %1 componente mai lung decat restul fisierului"),
                     {std::to_string(iDimensiune)}));
    return;
  }
  Dimensioneaza(iDimensiune);
  for (int j = 1; j <= iDimensiune; ++j) ar.Int32(m_pComponente[j]);
}
