#include "Lista.h"

#include "Aleator.h"

CLista::CLista() : m_iValoare(NumarAleator() % 200) {
  m_eTip = ETip::Lista;
  m_iNumarOcteti = 6;
}

std::string CLista::Text(int iIndex, std::optional<CCuloare>* pCuloare) const {
  switch (iIndex) {
    case 2: return m_adresaPredecesor.TextPagina();
    case 3: return m_adresaPredecesor.TextPozitie();
    case 4: return m_adresaUrmator.TextPagina();
    case 5: return m_adresaUrmator.TextPozitie();
    default:
      if (pCuloare) *pCuloare = g_culoareAlbastra;
      return std::to_string(m_iValoare);
  }
}
