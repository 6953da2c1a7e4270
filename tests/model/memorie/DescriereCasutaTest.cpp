// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Alocare.h"
#include "model/memorie/DescriereCasuta.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"

namespace {

// Two pages of 24 cells, one object of each type:
//   page 0: Intreg 123 [0-1], Real 10/3 [2-9], string "a", ă, space, tab [10-14], free [15-23]
//   page 1: Tablou {7, -1} [0-5], list A=42 [6-11], list B=-5 [12-17], free [18-23]
// A's successor is B and B's predecessor is A; B's successor points into
// the real, which a damaged file can do.
class InspectorCasuta : public ::testing::Test {
protected:
  // The order of allocation matters: it fixes both the cells and the row numbers the tests expect,
  // so A is object 5 and B object 6, counted from 1.
  void SetUp() override {
    m_memorie.Creaza(2, 24);
    auto pIntreg = std::make_unique<CIntreg>();
    pIntreg->m_iValoare = 123;
    ASSERT_TRUE(Aloca(m_memorie, std::move(pIntreg)));
    auto pReal = std::make_unique<CReal>();
    pReal->m_dValoare = 10.0 / 3;
    ASSERT_TRUE(Aloca(m_memorie, std::move(pReal)));
    auto pSir = std::make_unique<CSirDeCaractere>();
    // Byte E3 is one character in the 8-bit encoding the string stores, so four bytes and the
    // terminator fill the five cells 10-14.
    pSir->SetSir(std::string("a\xE3 \t"));
    ASSERT_TRUE(Aloca(m_memorie, std::move(pSir)));
    auto pTablou = std::make_unique<CTablou>();
    pTablou->Dimensioneaza(2);
    // Components count from 1. With two cells each after the two of the dimension, component 1
    // lies in cells 2-3 and component 2 in 4-5.
    pTablou->m_pComponente[1] = 7;
    pTablou->m_pComponente[2] = -1;
    ASSERT_TRUE(Aloca(m_memorie, std::move(pTablou), CAdresa(1, 0)));
    // Both lists give the same starting cell as the array. First fit passes over what is already
    // taken, so A lands at 6 and B at 12.
    CLista* pA = Aloca(m_memorie, std::make_unique<CLista>(), CAdresa(1, 0));
    CLista* pB = Aloca(m_memorie, std::make_unique<CLista>(), CAdresa(1, 0));
    ASSERT_TRUE(pA && pB);
    pA->m_iValoare = 42;
    pB->m_iValoare = -5;
    // The links can be set only now, because an element's address is known once it has been
    // placed.
    pA->m_adresaUrmator = pB->m_adresa;
    pB->m_adresaPredecesor = pA->m_adresa;
    pB->m_adresaUrmator = CAdresa(0, 3);
  }

  // Turns a page position into the offset inside the object that covers it: position 11 lies in
  // the string that starts at 10, so offset 1 is described. A free cell gives a text that no table
  // row expects, so a wrong layout fails as a mismatch instead of through a null pointer.
  std::string Continut(int iPagina, int iPozitie) const {
    const CObiect* pObj = m_memorie.ObiectulDeLaAdresa(CAdresa(iPagina, iPozitie));
    if (!pObj) return "(free)";
    return ContinutCasuta(m_memorie, *pObj, iPozitie - pObj->m_adresa.m_iPozitie);
  }

  CMemorie m_memorie;
};

TEST_F(InspectorCasuta, EachCellSaysWhatItHolds) {
  // A list element spans six cells: value at offsets 0-1, predecessor page and position at 2 and
  // 3, successor page and position at 4 and 5. B starts at 12, so cell 14 is its predecessor page
  // and cell 17 its successor position.
  const struct {
    const char* sNume;
    int iPagina, iPozitie;
    const char* sAsteptat;
  } cazuri[] = {
      {"integer, first cell", 0, 0, "valoarea 123"},
      {"integer, second cell", 0, 1, "valoarea 123"},
      {"real shows the stored value, not the rounded one", 0, 9, "valoarea 3.3333333333333335"},
      {"ASCII letter", 0, 10, "caracterul 'a' (codul 97)"},
      {"Romanian letter in UTF-8", 0, 11, "caracterul '\xC4\x83' (codul 227)"},
      {"space is named", 0, 12, "spatiu (codul 32)"},
      {"tab is named", 0, 13, "tab (codul 9)"},
      {"terminator", 0, 14, "octetul terminal 0"},
      {"dimension, first cell", 1, 0, "dimensiunea 2"},
      {"dimension, second cell", 1, 1, "dimensiunea 2"},
      {"component 1", 1, 2, "componenta 1 = 7"},
      {"component 2, second cell", 1, 5, "componenta 2 = -1"},
      {"list value", 1, 7, "valoarea 42"},
      {"nil predecessor page", 1, 8, "adresa predecesorului: pagina nil (primul element)"},
      {"nil predecessor position", 1, 9, "adresa predecesorului: pozitia nil (primul element)"},
      {"successor page leads to B", 1, 10, "adresa succesorului: pagina 1 (elementul de pe randul 6)"},
      {"successor position leads to B", 1, 11, "adresa succesorului: pozitia 12 (elementul de pe randul 6)"},
      {"predecessor leads back to A", 1, 14, "adresa predecesorului: pagina 1 (elementul de pe randul 5)"},
      {"link into a real", 1, 17, "adresa succesorului: pozitia 3 (nu duce la un element de lista)"},
  };
  for (const auto& caz : cazuri) {
    EXPECT_EQ(Continut(caz.iPagina, caz.iPozitie), caz.sAsteptat) << caz.sNume;
  }
}

TEST_F(InspectorCasuta, WholeTextOfAnOccupiedAndAFreeCell) {
  // Offset 11 - 10 = 1 out of five bytes; the string was allocated third, hence row 3.
  EXPECT_EQ(DescriereCasuta(m_memorie, CAdresa(0, 11)),
            "Pagina 0, pozitia 11\n"
            "SirDeCaractere, randul 3 in lista obiectelor\n"
            "Deplasament 1 din 5 octeti\n"
            "caracterul '\xC4\x83' (codul 227)");
  // The free run is measured both ways from the cell: B ends at 17 and the page at 23, which
  // leaves six cells around position 20.
  EXPECT_EQ(DescriereCasuta(m_memorie, CAdresa(1, 20)),
            "Pagina 1, pozitia 20\nCasuta libera, intr-o zona libera de 6 casute (pozitiile 18-23)");
}

TEST_F(InspectorCasuta, AddressesOutsideTheMemoryGiveNothing) {
  // In turn: nil, the page after the last, the position after the last, and a negative position on
  // a valid page.
  for (const CAdresa& adresa : {CAdresa(), CAdresa(2, 0), CAdresa(0, 24), CAdresa(0, -1)}) {
    EXPECT_EQ(DescriereCasuta(m_memorie, adresa), "") << adresa.m_iPagina << "," << adresa.m_iPozitie;
  }
}

TEST(InspectorOctet, BytesThatShowNothingAreNamed) {
  const struct {
    // Unsigned, so that codes from 128 up stay positive: 0x80 must read as 128.
    unsigned char c;
    const char* sAsteptat;
  } cazuri[] = {
      {0x00, "caracterul nul (codul 0)"},
      {0x07, "caracter de control (codul 7)"},
      {0x0A, "linie noua (codul 10)"},
      {0x7F, "caracter de control (codul 127)"},
      {0x81, "caracter de control (codul 129)"},  // unassigned in the encoding
      {0xA0, "spatiu neseparabil (codul 160)"},
      {0xAD, "cratima optionala (codul 173)"},
      {0x80, "caracterul '\xE2\x82\xAC' (codul 128)"},  // the euro sign
      {0xBA, "caracterul '\xC8\x99' (codul 186)"},      // s with comma below
      {'\'', "caracterul ''' (codul 39)"},
  };
  // The cast makes a failure print the code as a number, since many of these bytes have no visible
  // form.
  for (const auto& caz : cazuri) EXPECT_EQ(DescriereOctet(caz.c), caz.sAsteptat) << int(caz.c);
}

TEST(InspectorCasutaMica, ShortObjectsAndSingleCellRuns) {
  CMemorie memorie;
  memorie.Creaza(1, 3);
  auto pGol = std::make_unique<CSirDeCaractere>();
  // An empty string still takes one cell, for its terminator. Placed in the middle of three cells,
  // it leaves a single free cell on each side.
  pGol->SetSir("");
  ASSERT_TRUE(Aloca(memorie, std::move(pGol), CAdresa(0, 1)));
  EXPECT_EQ(DescriereCasuta(memorie, CAdresa(0, 1)),
            "Pagina 0, pozitia 1\nSirDeCaractere, randul 1 in lista obiectelor\nDeplasament 0 din 1 octet\n"
            "octetul terminal 0");
  // A run of one cell is told in the singular and without the range of positions that longer runs
  // get.
  EXPECT_EQ(DescriereCasuta(memorie, CAdresa(0, 0)), "Pagina 0, pozitia 0\nCasuta libera, intr-o zona libera de 1 casuta");
}

}  // namespace
