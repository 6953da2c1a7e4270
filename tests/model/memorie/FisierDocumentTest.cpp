// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Alocare.h"
#include "FisiereDeteriorate.h"
#include "MesajeInregistrate.h"
#include "Octeti.h"
#include "model/memorie/Arhiva.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/ListeMemorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"

namespace {

// Everything a file keeps of a memory, in one comparable line per object.
std::string Descriere(const CMemorie& memorie) {
  // A memory without pages has no m_pPagini[0] to read, so its cell count is printed as 0. The
  // first page stands for the others, because just one page size is printed.
  std::string s = std::to_string(memorie.m_iNumarPagini) + "x" +
                  std::to_string(memorie.m_iNumarPagini ? memorie.m_pPagini[0].m_iNumarCasute : 0) + "\n";
  for (const auto& pObj : memorie.m_listaObiecte) {
    s += std::string(NumeTip(pObj->m_eTip)) + " @" + pObj->m_adresa.TextPagina() + "," +
         pObj->m_adresa.TextPozitie() + " size " + std::to_string(pObj->m_iNumarOcteti) +
         (pObj->m_bAfiseazaValoarea ? "" : " hidden") + ":";
    // Index -1 asks for the text of the whole object and 0 upwards for the text of single cells.
    // An integer of 2 cells holding 137 therefore ends in "137 137 137", one text more than its
    // size.
    for (int i = -1; i < pObj->m_iNumarOcteti; ++i) s += " " + pObj->Text(i);
    s += "\n";
  }
  return s;
}

// -- the archive ------------------------------------------------------------

TEST(Arhiva, CountedStringPrefixForms) {
  // Covers both sides of each change in the length prefix. Up to 254 the length is one byte. From
  // 255 a marker FF precedes a 16-bit length, and from 65534 a further FF FF precedes a 32-bit
  // one. 65534 moves to the longer form because FF FE would come too close to the FF FF marker.
  // 70000 is 0x11170, written low byte first as 70 11 01 00.
  struct Caz {
    std::size_t iLungime;
    std::string sPrefix;
  };
  const Caz cazuri[] = {
      {0, COcteti().Octeti({0x00})},
      {254, COcteti().Octeti({0xFE})},
      {255, COcteti().Octeti({0xFF, 0xFF, 0x00})},
      {65533, COcteti().Octeti({0xFF, 0xFD, 0xFF})},
      {65534, COcteti().Octeti({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
      {70000, COcteti().Octeti({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
  };
  for (const Caz& caz : cazuri) {
    std::string sSir(caz.iLungime, 'q');
    CArhiva scriere;
    scriere.SirNumarat(sSir);
    EXPECT_EQ(scriere.Octeti(), caz.sPrefix + sSir) << caz.iLungime;

    // The target starts non-empty so that reading the zero-length string has to clear it, not
    // merely leave it alone.
    std::string sCitit = "old";
    CArhiva citire(scriere.Octeti());
    citire.SirNumarat(sCitit);
    EXPECT_FALSE(citire.Esuat());
    EXPECT_EQ(sCitit, sSir);
    // Nothing may be left over: prefix and characters together have to use up exactly what was
    // written, or the next field would be read from the wrong place.
    EXPECT_EQ(citire.OctetiRamasi(), 0u);
  }
}

TEST(Arhiva, ReadingPastTheEndFailsAndStaysFailed) {
  // Six bytes: one complete integer, then two of the four bytes that a second one needs.
  const std::string octeti = COcteti().I32(7).Octeti({1, 2});
  CArhiva ar(octeti);
  int i = -1;
  ar.Int32(i);
  EXPECT_EQ(i, 7);
  ar.Int32(i);
  EXPECT_TRUE(ar.Esuat());
  // The failed read stores 0 in the target, so the 7 from the first read cannot pass for a second
  // value.
  EXPECT_EQ(i, 0);
  std::string s = "x";
  // Shows that the failure lasts. Were reading to resume at the two leftover bytes, 1 would be
  // taken as a length and 2 as its single character, giving a non-empty string.
  ar.SirNumarat(s);
  EXPECT_EQ(s, "");
  EXPECT_NE(ar.Motiv().find("se termina"), std::string::npos) << ar.Motiv();
}

TEST(Arhiva, StringLongerThanTheRestFailsBeforeAllocating) {
  // The longest prefix form, announcing 0x7FFFFFFF characters with three bytes behind it. The
  // length has to be compared with the bytes that remain before the string is sized, otherwise a
  // tiny file could ask for 2 GB.
  const std::string octeti = COcteti().Octeti({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).Text("abc");
  CArhiva ar(octeti);
  std::string s;
  ar.SirNumarat(s);
  EXPECT_TRUE(ar.Esuat());
  EXPECT_TRUE(s.empty());
}

TEST(Arhiva, FlagWritesOneOrZeroAndReadsAnyNonZeroAsTrue) {
  CArhiva scriere;
  bool bAdevarat = true, bFals = false;
  scriere.Steag(bAdevarat);
  scriere.Steag(bFals);
  // A flag takes four bytes in the file, the same as an integer, although it is a bool in memory.
  EXPECT_EQ(scriere.Octeti(), COcteti().I32(1).I32(0).Sir());

  const std::string octeti = COcteti().I32(7).I32(-1).I32(0);
  CArhiva citire(octeti);
  // Each element starts as the opposite of what is expected, so a read that stored nothing would
  // show up.
  bool b[3] = {false, false, true};
  for (bool& x : b) citire.Steag(x);
  EXPECT_TRUE(b[0]);
  EXPECT_TRUE(b[1]);
  EXPECT_FALSE(b[2]);
}

// -- bytes written ----------------------------------------------------------

TEST(FisierDocument, WorkedExampleBothWays) {
  // The arguments of Antet are type, page, position and size in cells. The file adds up to 16
  // bytes of document header, 32 of record header and 4 for the value: 52. The value 137 is 0x89,
  // low byte first.
  const std::string asteptat = COcteti::Document(2, 4, 1).Antet(1, 0, 0, 2).Octeti({0x89, 0, 0, 0});
  ASSERT_EQ(asteptat.size(), 52u);

  CMemorie memorie;
  memorie.Creaza(2, 4);
  auto pIntreg = std::make_unique<CIntreg>();
  pIntreg->m_iValoare = 137;
  ASSERT_TRUE(Aloca(memorie, std::move(pIntreg), CAdresa(0, 0)));
  // Both sides go through Hex so that a mismatch prints readable bytes.
  EXPECT_EQ(Hex(ScrieDocument(memorie)), Hex(asteptat));

  CMemorie citita;
  const CRezultatCitire rezultat = CitesteDocument(asteptat, citita);
  EXPECT_EQ(rezultat.m_eStare, EStareCitire::Citit);
  EXPECT_TRUE(rezultat.m_abateri.empty());
  EXPECT_EQ(Descriere(citita), "2x4\nIntreg @0,0 size 2: 137 137 137\n");
  // An object that has just been read counts as modified, like a newly created one.
  EXPECT_TRUE(citita.ObiectulDeLa(0)->m_bModificat);
}

// With no objects the file is the document header alone. Its last argument, the record count, is
// 0.
TEST(FisierDocument, EmptyMemoryIsSixteenBytes) {
  CMemorie memorie;
  memorie.Creaza(16, 32);
  EXPECT_EQ(ScrieDocument(memorie), COcteti::Document(16, 32, 0).Sir());
}

// One object type with the bytes and the text it must produce. The object is described by a
// factory because a test parameter has to be copyable, which a unique_ptr is not.
struct CazInregistrare {
  const char* sNume;
  std::function<std::unique_ptr<CObiect>()> fabrica;
  CAdresa adresa;
  std::string sInregistrare;  // everything after the 16-byte header
  std::string sDescriere;     // the memory (2 pages of 8 cells) read back
};

// googletest finds this overload through the namespace of the type, so it has to stay beside the
// struct. Without it a failure would print the parameter as raw bytes.
void PrintTo(const CazInregistrare& caz, std::ostream* pOs) { *pOs << caz.sNume; }

class InregistrareObiect : public testing::TestWithParam<CazInregistrare> {};

// Writes one object, compares the record byte by byte, then reads the same bytes into a second
// memory. Checking the bytes as well as the round trip matters, since a mistake made alike in
// writing and reading would cancel out.
TEST_P(InregistrareObiect, WritesTheRecordAndReadsItBack) {
  const CazInregistrare& caz = GetParam();
  CMemorie memorie;
  memorie.Creaza(2, 8);
  ASSERT_TRUE(Aloca(memorie, caz.fabrica(), caz.adresa));

  const std::string sFisier = ScrieDocument(memorie);
  EXPECT_EQ(Hex(sFisier), Hex(COcteti::Document(2, 8, 1).Sir() + caz.sInregistrare));

  CMemorie citita;
  EXPECT_EQ(CitesteDocument(sFisier, citita).m_eStare, EStareCitire::Citit);
  EXPECT_EQ(Descriere(citita), caz.sDescriere);
}

// The empty first argument leaves the test names without a prefix. The last argument turns sNume
// into the name suffix, so the names have to be unique within the suite and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    , InregistrareObiect,
    testing::Values(
        CazInregistrare{"real",
                        [] {
                          auto p = std::make_unique<CReal>();
                          // 2.5 is 0x4004000000000000 as a 64-bit double, so its eight bytes end
                          // in 04 40. It also prints exactly with one decimal.
                          p->m_dValoare = 2.5;
                          return p;
                        },
                        CAdresa(0, 0),
                        COcteti().Antet(2, 0, 0, 8).Octeti({0, 0, 0, 0, 0, 0, 0x04, 0x40}),
                        "2x8\nReal @0,0 size 8: 2.5 2.5 2.5 2.5 2.5 2.5 2.5 2.5 2.5\n"},
        CazInregistrare{"string",
                        [] {
                          auto p = std::make_unique<CSirDeCaractere>();
                          // Two characters take 3 cells, since the terminator has a cell of its
                          // own. The size field says 3, but the data holds the length 2 and the
                          // two characters, without the terminator.
                          p->SetSir("ab");
                          return p;
                        },
                        CAdresa(1, 0), COcteti().Antet(3, 1, 0, 3).Octeti({0x02, 0x61, 0x62}),
                        "2x8\nSirDeCaractere @1,0 size 3: ab a b 0\n"},
        CazInregistrare{"array",
                        [] {
                          auto p = std::make_unique<CTablou>();
                          // Has to come before the components are set, because it creates them.
                          // Component 0 holds the dimension, so the data are the three integers 2,
                          // 7, -1 and the object takes 2 * 3 = 6 cells.
                          p->Dimensioneaza(2);
                          p->m_pComponente[1] = 7;
                          p->m_pComponente[2] = -1;
                          return p;
                        },
                        CAdresa(0, 1), COcteti().Antet(4, 0, 1, 6).I32(2).I32(7).I32(-1),
                        "2x8\nTablou @0,1 size 6: 2 2 2 7 7 -1 -1\n"},
        CazInregistrare{"listElement",
                        [] {
                          auto p = std::make_unique<CLista>();
                          p->m_iValoare = 5;
                          // No object lives at (0,6). The link is still written and read back as
                          // it stands, after the -1, -1 that stands for the nil predecessor.
                          p->m_adresaUrmator = CAdresa(0, 6);
                          return p;
                        },
                        CAdresa(1, 2),
                        COcteti().Antet(5, 1, 2, 6).I32(5).I32(-1).I32(-1).I32(0).I32(6),
                        "2x8\nLista @1,2 size 6: 5 5 5 nil nil 0 6\n"}),
    [](const auto& info) { return info.param.sNume; });

// -- round trips ------------------------------------------------------------

TEST(FisierDocument, EveryTypeAndAListComeBackAtTheirAddresses) {
  CMemorie memorie;
  memorie.Creaza(3, 32);
  auto pIntreg = std::make_unique<CIntreg>();
  // -70000 does not fit in 16 bits, so the value would change if the file kept just the two bytes
  // suggested by the integer's 2 cells.
  pIntreg->m_iValoare = -70000;
  pIntreg->m_bAfiseazaValoarea = false;
  ASSERT_TRUE(Aloca(memorie, std::move(pIntreg), CAdresa(0, 3)));
  auto pReal = std::make_unique<CReal>();
  // Its text is rounded to one decimal, so the description alone could not show lost precision.
  // The value is compared exactly further down.
  pReal->m_dValoare = -1.0 / 3;
  ASSERT_TRUE(Aloca(memorie, std::move(pReal), CAdresa(2, 20)));
  auto pSir = std::make_unique<CSirDeCaractere>();
  // Bytes above 0x7F have to survive unchanged, one cell per byte.
  pSir->SetSir(std::string("\xE9t\xE9", 3));
  ASSERT_TRUE(Aloca(memorie, std::move(pSir), CAdresa(1, 0)));
  auto pTablou = std::make_unique<CTablou>();
  pTablou->Dimensioneaza(15);
  // Dimension 15 needs 2 * 16 = 32 cells, a whole page, and the real already holds cells 20 to 27
  // of page 2. There is no later page to move on to, so the allocation returns null.
  ASSERT_TRUE(Aloca(memorie, std::move(pTablou), CAdresa(2, 0)) == nullptr) << "32 cells do not fit at 20";
  // The first array was moved into the failed call, so a new one has to be built. Dimension 4
  // takes 10 cells, 10 to 19 of page 0.
  pTablou = std::make_unique<CTablou>();
  pTablou->Dimensioneaza(4);
  ASSERT_TRUE(Aloca(memorie, std::move(pTablou), CAdresa(0, 10)));
  CLista* pElemente[3];
  // The list order differs from the address order on purpose: it runs from page 1 to page 0 and
  // back, which a walk by address order would get wrong.
  const CAdresa locuri[3] = {CAdresa(1, 10), CAdresa(0, 24), CAdresa(1, 4)};
  for (int i = 0; i < 3; ++i) {
    pElemente[i] = Aloca(memorie, std::make_unique<CLista>(), locuri[i]);
    ASSERT_TRUE(pElemente[i]);
  }
  for (int i = 0; i < 2; ++i) {
    pElemente[i]->m_adresaUrmator = pElemente[i + 1]->m_adresa;
    pElemente[i + 1]->m_adresaPredecesor = pElemente[i]->m_adresa;
  }

  const std::string sFisier = ScrieDocument(memorie);
  CMemorie citita;
  const CRezultatCitire rezultat = CitesteDocument(sFisier, citita);

  EXPECT_EQ(rezultat.m_eStare, EStareCitire::Citit);
  EXPECT_TRUE(rezultat.m_abateri.empty());
  EXPECT_EQ(Descriere(citita), Descriere(memorie));
  // Index 1 is the real because objects come back in the order they were allocated. The failed
  // array took no index. The cast relies on this order.
  EXPECT_EQ(static_cast<CReal*>(citita.ObiectulDeLa(1))->m_dValoare, -1.0 / 3) << "all 64 bits";
  // Saving what was read gives the same bytes, so no field is lost or altered by a load and save.
  EXPECT_EQ(ScrieDocument(citita), sFisier);

  // Index 6 is the last element of the list. Starting there shows that ElementeleListei first goes
  // back to the head and then returns the elements in list order.
  auto* pUltimul = static_cast<CLista*>(citita.ObiectulDeLa(6));
  std::vector<CLista*> lista = ElementeleListei(citita, pUltimul);
  ASSERT_EQ(lista.size(), 3u);
  EXPECT_EQ(lista[0]->m_adresa, CAdresa(1, 10));
  EXPECT_EQ(lista[1]->m_adresa, CAdresa(0, 24));
  EXPECT_EQ(lista[2], pUltimul);
}

TEST(FisierDocument, FreeingTheMiddleObjectBetweenSaves) {
  CMemorie memorie;
  memorie.Creaza(1, 16);
  // The same hint three times: the objects of 2 cells land at (0,0), (0,2) and (0,4), since the
  // search goes on from a taken place.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Aloca(memorie, std::make_unique<CIntreg>(), CAdresa(0, 0)));
  const std::string sPrimul = ScrieDocument(memorie);
  ASSERT_TRUE(memorie.DealocaObiect(1));

  CMemorie citita;
  ASSERT_EQ(CitesteDocument(ScrieDocument(memorie), citita).m_eStare, EStareCitire::Citit);
  ASSERT_EQ(citita.NumarObiecte(), 2);
  EXPECT_EQ(citita.ObiectulDeLa(0)->m_adresa, CAdresa(0, 0));
  // The surviving object stays at (0,4) though its index fell from 2 to 1. Neither saving nor
  // reading closes the gap.
  EXPECT_EQ(citita.ObiectulDeLa(1)->m_adresa, CAdresa(0, 4));
  // 16 bytes of header and 36 per integer, 32 for the record header and 4 for the value, make 124.
  EXPECT_EQ(sPrimul.size(), 16u + 3 * 36);
}

// -- wrong version, damage and hostile files ---------------------------------

TEST(FisierDocument, WrongVersionIsReportedAndReadsNothing) {
  CMesajeInregistrate mesaje;
  CMemorie memorie;
  memorie.Creaza(1, 4);
  ASSERT_TRUE(Aloca(memorie, std::make_unique<CIntreg>(), CAdresa(0, 0)));
  // The file is valid apart from its version and describes 2 pages, while the memory has 1, so it
  // can be told which of the two is there afterwards.
  std::string sFisier = COcteti::Document(2, 4, 1).Antet(1, 0, 0, 2).I32(5);
  // The version comes first in the file, low byte first, so changing this byte is enough.
  sFisier[0] = 2;

  EXPECT_EQ(CitesteDocument(sFisier, memorie).m_eStare, EStareCitire::VersiuneIncorecta);

  const std::vector<CMesajeInregistrate::Mesaj> asteptat{{"Versiunea fisierului este incorecta", ETitluMesaj::Implicit}};
  EXPECT_EQ(mesaje.m_mesaje, asteptat);
  // The version has to be checked before the memory is created anew. Otherwise the description
  // would begin with "2x4".
  EXPECT_EQ(Descriere(memorie).substr(0, 4), "1x4\n") << "the memory was not touched";
}

class FisierNecitibil : public testing::TestWithParam<CazNecitibil> {};

// Runs one damaged file per case. Reading has to return a reason and keep the number of objects
// that the case expects, instead of showing a message itself.
TEST_P(FisierNecitibil, StopsAndSaysSo) {
  const CazNecitibil& caz = GetParam();
  CMesajeInregistrate mesaje;
  CMemorie memorie;

  const CRezultatCitire rezultat = CitesteDocument(caz.sFisier, memorie);

  EXPECT_EQ(rezultat.m_eStare, EStareCitire::Necitibil);
  EXPECT_FALSE(rezultat.m_sMotiv.empty());
  EXPECT_EQ(memorie.NumarObiecte(), caz.iObiectePastrate);
  EXPECT_TRUE(mesaje.m_mesaje.empty()) << "the caller reports an unreadable file";
}

INSTANTIATE_TEST_SUITE_P(, FisierNecitibil, testing::ValuesIn(FisiereNecitibile()),
                         [](const auto& info) { return info.param.sNume; });

// The file takes 16 + 36 + 48 = 100 bytes: the header, the string "chr" and an array of dimension
// 3. Cutting it at each length from 0 to 99 passes through every field, including a cut right
// after the header, where two records are still announced.
TEST(FisierDocument, EveryTruncationOfAValidFileIsUnreadable) {
  CMemorie memorie;
  memorie.Creaza(2, 16);
  ASSERT_TRUE(Aloca(memorie, std::make_unique<CSirDeCaractere>(), CAdresa(0, 0)));
  auto pTablou = std::make_unique<CTablou>();
  pTablou->Dimensioneaza(3);
  ASSERT_TRUE(Aloca(memorie, std::move(pTablou), CAdresa(1, 0)));
  const std::string sFisier = ScrieDocument(memorie);

  for (std::size_t n = 0; n < sFisier.size(); ++n) {
    CMemorie citita;
    EXPECT_EQ(CitesteDocument(std::string_view(sFisier).substr(0, n), citita).m_eStare, EStareCitire::Necitibil)
        << n << " bytes";
  }
  CMemorie citita;
  // Reading stops after the announced number of records, so extra bytes at the end are ignored.
  EXPECT_EQ(CitesteDocument(sFisier + "trailing bytes", citita).m_eStare, EStareCitire::Citit);
  EXPECT_EQ(Descriere(citita), Descriere(memorie));
}

class InregistrareNeplasabila : public testing::TestWithParam<CazNeplasabil> {};

// A memory of 2 pages of 8 cells: an integer at (0,0), the damaged record, an
// integer at (1,6). The damaged record goes; the others stay.
TEST_P(InregistrareNeplasabila, IsDroppedAndReadingGoesOn) {
  const CazNeplasabil& caz = GetParam();
  const std::string sFisier = FisierCuInregistrarea(caz);
  CMemorie memorie;

  const CRezultatCitire rezultat = CitesteDocument(sFisier, memorie);

  EXPECT_EQ(rezultat.m_eStare, EStareCitire::Citit);
  EXPECT_EQ(Descriere(memorie), "2x8\nIntreg @0,0 size 2: 11 11 11\nIntreg @1,6 size 2: 22 22 22\n");
  ASSERT_EQ(rezultat.m_abateri.size(), 1u);
  // Records are counted from 0, so 1 is the damaged one in the middle. A nil new address means
  // that the record was dropped, not moved.
  EXPECT_EQ(rezultat.m_abateri[0].m_iInregistrare, 1);
  EXPECT_TRUE(rezultat.m_abateri[0].m_adresaNoua.EsteNil());
}

INSTANTIATE_TEST_SUITE_P(, InregistrareNeplasabila, testing::ValuesIn(InregistrariNeplasabile()),
                         [](const auto& info) { return info.param.sNume; });

TEST(FisierDocument, ArraySizeComesFromItsDimension) {
  // The stored size 999 is not used. Dimension 1 gives 2 * (1 + 1) = 4 cells, which fit from
  // position 2 of a page of 8.
  const std::string sFisier = COcteti::Document(1, 8, 1).Antet(4, 0, 2, 999).I32(1).I32(-6);
  CMemorie memorie;
  ASSERT_EQ(CitesteDocument(sFisier, memorie).m_eStare, EStareCitire::Citit);
  EXPECT_EQ(Descriere(memorie), "1x8\nTablou @0,2 size 4: 1 1 1 -6 -6\n");
}

// The second record finds (0,0) taken and moves to (0,2). The third asks for (0,1), finds no free
// pair in the rest of page 0, and continues on page 1 from the same position 1, not from 0.
TEST(FisierDocument, OverlappingRecordMovesToTheNextFreeRun) {
  const std::string sFisier = COcteti::Document(2, 4, 3)
                                  .Antet(1, 0, 0, 2).I32(1)
                                  .Antet(1, 0, 0, 2).I32(2)
                                  .Antet(1, 0, 1, 2).I32(3);
  CMemorie memorie;
  const CRezultatCitire rezultat = CitesteDocument(sFisier, memorie);

  EXPECT_EQ(Descriere(memorie), "2x4\nIntreg @0,0 size 2: 1 1 1\nIntreg @0,2 size 2: 2 2 2\nIntreg @1,1 size 2: 3 3 3\n");
  // A record that gets its stored address is not listed, so the two entries belong to the second
  // and third records.
  ASSERT_EQ(rezultat.m_abateri.size(), 2u);
  EXPECT_EQ(rezultat.m_abateri[0].m_adresaStocata, CAdresa(0, 0));
  EXPECT_EQ(rezultat.m_abateri[0].m_adresaNoua, CAdresa(0, 2));
  EXPECT_EQ(rezultat.m_abateri[1].m_adresaNoua, CAdresa(1, 1));
}

// Links are data: a file may point them anywhere. Reading keeps them as they
// are; walking a list treats a link to anything but a list element as nil and
// never visits an element twice.
TEST(FisierDocument, BrokenListLinksAreReadAndWalkedSafely) {
  const std::string sFisier = FisierCuLegaturiRupte();
  CMemorie memorie;
  ASSERT_EQ(CitesteDocument(sFisier, memorie).m_eStare, EStareCitire::Citit);
  ASSERT_EQ(memorie.NumarObiecte(), 5);

  // The cast is valid for the indices used below, 0 to 3, which are list elements in this file.
  auto lista = [&](int iPoz) { return ElementeleListei(memorie, static_cast<CLista*>(memorie.ObiectulDeLa(iPoz))); };
  // Objects 0 and 1 form a cycle. The walk stops when it meets an element again, so it gives two
  // elements from either starting point.
  EXPECT_EQ(lista(0).size(), 2u);
  EXPECT_EQ(lista(1).size(), 2u);
  EXPECT_EQ(lista(2), std::vector<CLista*>{static_cast<CLista*>(memorie.ObiectulDeLa(2))});
  EXPECT_EQ(lista(3).size(), 1u);
  EXPECT_EQ(ElementulDeLaAdresa(memorie, CAdresa(0, 30)), nullptr);
  EXPECT_EQ(memorie.ObiectulDeLa(2)->Text(2), "7") << "the link itself is kept as read";

  // Turns a faulty link into one line: the object's index, which link, the stored address, and
  // whether no element starts there or one does but fails to link back.
  auto text = [](const CLegaturaGresita& g) {
    return std::to_string(g.m_iObiect) + (g.m_bUrmator ? " succ " : " pred ") + g.m_adresa.TextPagina() + "," +
           g.m_adresa.TextPozitie() + (g.m_bFaraElement ? " none" : " no-back");
  };
  std::vector<std::string> gresite;
  for (const CLegaturaGresita& g : LegaturileGresite(memorie)) gresite.push_back(text(g));
  // The order is by object, with the predecessor before the successor.
  EXPECT_EQ(gresite, (std::vector<std::string>{"2 pred 7,7 none", "2 succ 0,25 none", "3 pred 0,30 none",
                                               "3 succ 0,31 none"}))
      << "the cycle 0 <-> 6 links back both ways";
}

}  // namespace
