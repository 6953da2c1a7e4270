// SPDX-License-Identifier: GPL-3.0-or-later
#include "DescriereCasuta.h"

#include <charconv>

#include "CodareCp1250.h"
#include "Intreg.h"
#include "Lista.h"
#include "Memorie.h"
#include "Real.h"
#include "SirDeCaractere.h"
#include "StatisticiMemorie.h"
#include "Tablou.h"

namespace {

// The shortest text that reads back as the same double: the cells round to
// one decimal, the inspector shows what is really stored.
std::string RealExact(double dValoare) {
  char sBuffer[64];
  const auto [pSfarsit, ec] = std::to_chars(sBuffer, sBuffer + sizeof sBuffer, dValoare);
  return ec == std::errc{} ? std::string(sBuffer, pSfarsit) : std::string();
}

std::string Numar(int n) { return std::to_string(n); }

// One cell of a list link: the page (bPagina) or the position of the
// predecessor's or successor's address, and where the link leads.
std::string ContinutLegatura(const CMemorie& memorie, const CLista& element, bool bUrmator, bool bPagina) {
  const CAdresa& adresa = bUrmator ? element.m_adresaUrmator : element.m_adresaPredecesor;
  std::string sText = bUrmator ? "adresa succesorului: " : "adresa predecesorului: ";
  sText += bPagina ? "pagina " + adresa.TextPagina() : "pozitia " + adresa.TextPozitie();
  if (adresa.EsteNil()) return sText + (bUrmator ? " (ultimul element)" : " (primul element)");
  const CLista* pTinta = ElementulDeLaAdresa(memorie, adresa);
  if (!pTinta || !(pTinta->m_adresa == adresa)) return sText + " (nu duce la un element de lista)";
  return sText + " (elementul de pe randul " + Numar(memorie.IndexObiect(pTinta) + 1) + ")";
}

// The free run that the free cell at iPozitie of pagina lies in.
std::string ZonaLibera(const CPaginaMemorie& pagina, int iPozitie) {
  int iPrima = iPozitie;
  while (iPrima > 0 && !pagina.m_pCasute[iPrima - 1].m_pObiect) --iPrima;
  int iUltima = iPozitie;
  while (iUltima + 1 < pagina.m_iNumarCasute && !pagina.m_pCasute[iUltima + 1].m_pObiect) ++iUltima;
  const int iLungime = iUltima - iPrima + 1;
  std::string sText = "Casuta libera, intr-o zona libera de " + CuSubstantiv(iLungime, "casuta", "casute");
  if (iLungime == 1) return sText;
  return sText + " (pozitiile " + Numar(iPrima) + "-" + Numar(iUltima) + ")";
}

}  // namespace

std::string DescriereOctet(unsigned char cOctet) {
  const std::string sCod = " (codul " + Numar(cOctet) + ")";
  switch (cOctet) {
    case 0x00: return "caracterul nul" + sCod;
    case 0x09: return "tab" + sCod;
    case 0x0A: return "linie noua" + sCod;
    case 0x0D: return "retur de car" + sCod;
    case 0x20: return "spatiu" + sCod;
    case 0xA0: return "spatiu neseparabil" + sCod;
    case 0xAD: return "cratima optionala" + sCod;
    default: break;
  }
  if (EsteCaracterDeControl(cOctet)) return "caracter de control" + sCod;
  return "caracterul '" + Utf8DinCp1250(std::string(1, static_cast<char>(cOctet))) + "'" + sCod;
}

std::string ContinutCasuta(const CMemorie& memorie, const CObiect& obiect, int iDeplasament) {
  if (iDeplasament < 0 || iDeplasament >= obiect.m_iNumarOcteti) return {};
  switch (obiect.m_eTip) {
    case ETip::Intreg:
      return "valoarea " + Numar(static_cast<const CIntreg&>(obiect).m_iValoare);
    case ETip::Real:
      return "valoarea " + RealExact(static_cast<const CReal&>(obiect).m_dValoare);
    case ETip::SirDeCaractere: {
      const std::string& sSir = static_cast<const CSirDeCaractere&>(obiect).m_sSir;
      if (iDeplasament < static_cast<int>(sSir.size()))
        return DescriereOctet(static_cast<unsigned char>(sSir[iDeplasament]));
      return "octetul terminal 0";
    }
    case ETip::Tablou: {
      const auto& tablou = static_cast<const CTablou&>(obiect);
      if (!tablou.m_pComponente) return "tablou fara dimensiune";
      const int k = iDeplasament / 2;
      if (k > tablou.m_iDimensiune) return {};
      if (k == 0) return "dimensiunea " + Numar(tablou.m_pComponente[0]);
      return "componenta " + Numar(k) + " = " + Numar(tablou.m_pComponente[k]);
    }
    case ETip::Lista: {
      const auto& element = static_cast<const CLista&>(obiect);
      if (iDeplasament < 2) return "valoarea " + Numar(element.m_iValoare);
      return ContinutLegatura(memorie, element, iDeplasament >= 4, iDeplasament % 2 == 0);
    }
    case ETip::NuEsteFolosit:
      break;
  }
  return {};
}

std::string DescriereCasuta(const CMemorie& memorie, CAdresa adresa) {
  const CCasuta* pCasuta = memorie.CasutaDeLaAdresa(adresa);
  if (!pCasuta) return {};
  std::string sText = "Pagina " + Numar(adresa.m_iPagina) + ", pozitia " + Numar(adresa.m_iPozitie) + "\n";
  const CObiect* pObj = pCasuta->m_pObiect;
  if (!pObj) return sText + ZonaLibera(memorie.m_pPagini[adresa.m_iPagina], adresa.m_iPozitie);

  const int iDeplasament = adresa.m_iPozitie - pObj->m_adresa.m_iPozitie;
  sText.append(NumeTip(pObj->m_eTip));
  const int iRand = memorie.IndexObiect(pObj);
  if (iRand >= 0) sText += ", randul " + Numar(iRand + 1) + " in lista obiectelor";
  sText += "\nDeplasament " + Numar(iDeplasament) + " din " + CuSubstantiv(pObj->m_iNumarOcteti, "octet", "octeti");
  const std::string sContinut = ContinutCasuta(memorie, *pObj, iDeplasament);
  if (!sContinut.empty()) sText += "\n" + sContinut;
  return sText;
}
