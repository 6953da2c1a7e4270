// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/DescriereCasuta.h"

#include <charconv>

#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/ListeMemorie.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/StatisticiMemorie.h"
#include "model/memorie/Tablou.h"
#include "model/text/CodareCp1250.h"

namespace {

// The shortest text that reads back as the same double: the cells round to
// one decimal, the inspector shows what is really stored.
std::string RealExact(double dValoare) {
  // to_chars without a precision gives the shortest form that reads back exactly, at most 24
  // characters for a double, so the buffer leaves room. It writes no terminator, hence the string
  // built from the two pointers.
  char sBuffer[64];
  const auto [pSfarsit, ec] = std::to_chars(sBuffer, sBuffer + sizeof sBuffer, dValoare);
  return ec == std::errc{} ? std::string(sBuffer, pSfarsit) : std::string();
}

std::string Numar(int n) { return std::to_string(n); }

// One cell of a list link: the page (bPagina) or the position of the
// predecessor's or successor's address, and where the link leads.
std::string ContinutLegatura(const CMemorie& memorie, const CLista& element, bool bUrmator, bool bPagina) {
  const CAdresa& adresa = bUrmator ? element.m_adresaUrmator : element.m_adresaPredecesor;
  const std::string sLoc = bPagina ? adresa.TextPagina() : adresa.TextPozitie();
  // Indexed as [bUrmator][bPagina] with false first, so each row holds the position text before
  // the page text: a successor's position is sabloane[1][0].
  const CSablonTradus sabloane[2][2] = {{SABLON_TRADUS("Casute", "adresa predecesorului: pozitia %1"),
                                         SABLON_TRADUS("Casute", "adresa predecesorului: pagina %1")},
                                        {SABLON_TRADUS("Casute", "adresa succesorului: pozitia %1"),
                                         SABLON_TRADUS("Casute", "adresa succesorului: pagina %1")}};
  const std::string sText = Tradu(sabloane[bUrmator][bPagina], {sLoc});
  // Nil is tested before the lookup because it is a proper end of the list and must not be
  // reported as a broken link.
  if (adresa.EsteNil()) {
    return sText + Tradu(bUrmator ? SABLON_TRADUS("Casute", " (ultimul element)")
                                  : SABLON_TRADUS("Casute", " (primul element)"));
  }
  const CLista* pTinta = ElementulDeLaAdresa(memorie, adresa);
  // The link must name the element's own address. One that leads to another cell of an element is
  // told as leading to no list element.
  if (!pTinta || !(pTinta->m_adresa == adresa))
    return sText + Tradu(SABLON_TRADUS("Casute", " (nu duce la un element de lista)"));
  return sText +
         Tradu(SABLON_TRADUS("Casute", " (elementul de pe randul %1)"), {Numar(memorie.IndexObiect(pTinta) + 1)});
}

// The free run that the free cell at iPozitie of pagina lies in.
std::string ZonaLibera(const CPaginaMemorie& pagina, int iPozitie) {
  // Widens from the given cell in both directions until a taken cell or the page's edge; the
  // bounds are tested before the neighbour is read. With cells 3 to 6 free and iPozitie 5, iPrima
  // becomes 3, iUltima 6 and the length 4.
  int iPrima = iPozitie;
  while (iPrima > 0 && !pagina.m_pCasute[iPrima - 1].m_pObiect) --iPrima;
  int iUltima = iPozitie;
  while (iUltima + 1 < pagina.m_iNumarCasute && !pagina.m_pCasute[iUltima + 1].m_pObiect) ++iUltima;
  const int iLungime = iUltima - iPrima + 1;
  const std::string sCasute = Casute(iLungime);
  // A run of one cell has no range to show, so its text leaves the positions out.
  if (iLungime == 1) return Tradu(SABLON_TRADUS("Casute", "Casuta libera, intr-o zona libera de %1"), {sCasute});
  return Tradu(SABLON_TRADUS("Casute", "Casuta libera, intr-o zona libera de %1 (pozitiile %2-%3)"),
               {sCasute, Numar(iPrima), Numar(iUltima)});
}

}  // namespace

// Bytes with a name of their own are matched first, then the other control characters, and what
// remains is shown as a character. The code number is part of every answer.
std::string DescriereOctet(unsigned char cOctet) {
  const std::string sCod = Numar(cOctet);
  switch (cOctet) {
    case 0x00: return Tradu(SABLON_TRADUS("Casute", "caracterul nul (codul %1)"), {sCod});
    case 0x09: return Tradu(SABLON_TRADUS("Casute", "tab (codul %1)"), {sCod});
    case 0x0A: return Tradu(SABLON_TRADUS("Casute", "linie noua (codul %1)"), {sCod});
    case 0x0D: return Tradu(SABLON_TRADUS("Casute", "retur de car (codul %1)"), {sCod});
    case 0x20: return Tradu(SABLON_TRADUS("Casute", "spatiu (codul %1)"), {sCod});
    case 0xA0: return Tradu(SABLON_TRADUS("Casute", "spatiu neseparabil (codul %1)"), {sCod});
    case 0xAD: return Tradu(SABLON_TRADUS("Casute", "cratima optionala (codul %1)"), {sCod});
    default: break;
  }
  // Must stay after the switch, or tab, new line and carriage return would lose their own names to
  // this general one.
  if (EsteCaracterDeControl(cOctet)) return Tradu(SABLON_TRADUS("Casute", "caracter de control (codul %1)"), {sCod});
  // The stored byte is Windows-1250 while the description is UTF-8, so it is converted: byte 227
  // becomes the two bytes of 'ă'.
  return Tradu(SABLON_TRADUS("Casute", "caracterul '%1' (codul %2)"),
               {Utf8DinCp1250(std::string(1, static_cast<char>(cOctet))), sCod});
}

std::string ContinutCasuta(const CMemorie& memorie, const CObiect& obiect, int iDeplasament) {
  // An offset outside the object gives the empty string, which DescriereCasuta takes as having no
  // content line to add.
  if (iDeplasament < 0 || iDeplasament >= obiect.m_iNumarOcteti) return {};
  switch (obiect.m_eTip) {
    case ETip::Intreg:
      // Every cell of an integer or a real tells the whole value, not the single byte at that
      // offset.
      return Tradu(SABLON_TRADUS("Casute", "valoarea %1"), {Numar(static_cast<const CIntreg&>(obiect).m_iValoare)});
    case ETip::Real:
      return Tradu(SABLON_TRADUS("Casute", "valoarea %1"), {RealExact(static_cast<const CReal&>(obiect).m_dValoare)});
    case ETip::SirDeCaractere: {
      const std::string& sSir = static_cast<const CSirDeCaractere&>(obiect).m_sSir;
      // Offsets below the text's length are characters and the one after them is the terminator:
      // for "ana", 0 to 2 give letters and 3 the terminal byte.
      if (iDeplasament < static_cast<int>(sSir.size()))
        return DescriereOctet(static_cast<unsigned char>(sSir[iDeplasament]));
      return Tradu(SABLON_TRADUS("Casute", "octetul terminal 0"));
    }
    case ETip::Tablou: {
      const auto& tablou = static_cast<const CTablou&>(obiect);
      // An array without components has nothing to index, so this comes before any read of
      // m_pComponente.
      if (!tablou.m_pComponente) return Tradu(SABLON_TRADUS("Casute", "tablou fara dimensiune"));
      // Each entry takes two cells and entry 0 is the dimension, so components count from 1.
      // Offsets 0 and 1 give k = 0, the dimension; offset 5 gives k = 2, the second component.
      const int k = iDeplasament / 2;
      // Entries run from 0 to m_iDimensiune inclusive; a larger k would read past the array.
      if (k > tablou.m_iDimensiune) return {};
      if (k == 0) return Tradu(SABLON_TRADUS("Casute", "dimensiunea %1"), {Numar(tablou.m_pComponente[0])});
      return Tradu(SABLON_TRADUS("Casute", "componenta %1 = %2"), {Numar(k), Numar(tablou.m_pComponente[k])});
    }
    case ETip::Lista: {
      const auto& element = static_cast<const CLista&>(obiect);
      if (iDeplasament < 2) return Tradu(SABLON_TRADUS("Casute", "valoarea %1"), {Numar(element.m_iValoare)});
      // After the two value cells come predecessor page (2) and position (3), then successor page
      // (4) and position (5). So 4 and above means the successor, and an even offset the page.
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
  std::string sText =
      Tradu(SABLON_TRADUS("Casute", "Pagina %1, pozitia %2"), {Numar(adresa.m_iPagina), Numar(adresa.m_iPozitie)}) +
      "\n";
  const CObiect* pObj = pCasuta->m_pObiect;
  // The page is indexed directly only here, after the lookup above has found a cell at this
  // address.
  if (!pObj) return sText + ZonaLibera(memorie.m_pPagini[adresa.m_iPagina], adresa.m_iPozitie);

  // An object lies on a single page, so the difference of positions is enough: position 7 in an
  // object that starts at 5 gives offset 2.
  const int iDeplasament = adresa.m_iPozitie - pObj->m_adresa.m_iPozitie;
  const std::string sTip = Tradu("Tipuri", NumeTip(pObj->m_eTip));
  const int iRand = memorie.IndexObiect(pObj);
  // A negative index means the object has no row in the list; then its type stands alone.
  sText +=
      iRand >= 0 ? Tradu(SABLON_TRADUS("Casute", "%1, randul %2 in lista obiectelor"), {sTip, Numar(iRand + 1)}) : sTip;
  sText += "\n" + Tradu(SABLON_TRADUS("Casute", "Deplasament %1 din %2"),
                        {Numar(iDeplasament), CuSubstantiv(pObj->m_iNumarOcteti, SABLON_TRADUS("Substantive", "octet"),
                                                           SABLON_TRADUS("Substantive", "octeti"))});
  const std::string sContinut = ContinutCasuta(memorie, *pObj, iDeplasament);
  if (!sContinut.empty()) sText += "\n" + sContinut;
  return sText;
}
