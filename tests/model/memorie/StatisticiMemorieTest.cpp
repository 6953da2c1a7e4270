// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Alocare.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/StatisticiMemorie.h"

namespace {

// Frees the object at registry index iPoz; the test's fixture must have it.
void Elibereaza(CMemorie& memorie, int iPoz) { ASSERT_TRUE(memorie.DealocaObiect(iPoz)); }

TEST(StatisticiMemorie, EmptyMemoryIsOneRunPerPage) {
  CMemorie memorie;
  memorie.Creaza(3, 8);
  EXPECT_EQ(StatisticiMemorie(memorie), (CStatisticiMemorie{24, 0, 24, 3, 8, 8}));
  // The page boundaries are no fragmentation: an untouched memory has none.
  EXPECT_DOUBLE_EQ(FragmentareExterna(StatisticiMemorie(memorie)), 0.0);
  EXPECT_EQ(TextStatistici(StatisticiMemorie(memorie)), "Ocupat 0/24 \u00b7 Liber 24 in 3 zone \u00b7 cea mai lunga 8");
}

TEST(StatisticiMemorie, FullMemoryHasNoRun) {
  CMemorie memorie;
  memorie.Creaza(2, 4);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(Aloca(memorie, Bloc(2)));
  EXPECT_EQ(StatisticiMemorie(memorie), (CStatisticiMemorie{8, 8, 0, 0, 0, 0}));
  EXPECT_DOUBLE_EQ(FragmentareExterna(StatisticiMemorie(memorie)), 0.0);
  EXPECT_EQ(TextStatistici(StatisticiMemorie(memorie)), "Ocupat 8/8 \u00b7 Liber 0");
  EXPECT_EQ(CeaMaiLungaZonaDeLa(memorie), 0);
}

// Page 0: [A A . . B . . .]  page 1: [. . . C C . . .]
// The free tail of page 0 and the free head of page 1 touch in the map but
// are two runs: no object can use both.
TEST(StatisticiMemorie, FragmentedMemoryCountsRunsPerPage) {
  CMemorie memorie;
  memorie.Creaza(2, 8);
  ASSERT_TRUE(Aloca(memorie, Bloc(2)));                   // A at (0, 0)
  ASSERT_TRUE(Aloca(memorie, Bloc(1), CAdresa(0, 4)));    // B at (0, 4)
  ASSERT_TRUE(Aloca(memorie, Bloc(2), CAdresa(1, 3)));    // C at (1, 3)

  const CStatisticiMemorie s = StatisticiMemorie(memorie);
  EXPECT_EQ(s, (CStatisticiMemorie{16, 5, 11, 4, 3, 6}));
  // Page 1's six free cells lie in two runs of three.
  EXPECT_DOUBLE_EQ(FragmentareExterna(s), 0.5);
  EXPECT_EQ(TextStatistici(s), "Ocupat 5/16 \u00b7 Liber 11 in 4 zone \u00b7 cea mai lunga 3");

  // A run of 4 would fit only across the page boundary: first fit agrees.
  auto pPatru = Bloc(4);
  EXPECT_FALSE(memorie.AlocaObiect(pPatru.get()));

  Elibereaza(memorie, 1);  // B goes: page 0 now ends in a run of 6
  EXPECT_EQ(StatisticiMemorie(memorie), (CStatisticiMemorie{16, 4, 12, 3, 6, 6}));
  EXPECT_DOUBLE_EQ(FragmentareExterna(StatisticiMemorie(memorie)), 0.0);
}

// The longest run an allocation could use is the one first fit searches:
// with a hint, from the hint's page on and, on every page, from the hint's
// position on. Every case is checked against the allocation itself.
TEST(StatisticiMemorie, LongestRunFromAHintMatchesFirstFit) {
  CMemorie memorie;
  memorie.Creaza(2, 8);
  // Page 0: [. . . . . X . .]  page 1: [. . . . X . . .]
  ASSERT_TRUE(Aloca(memorie, Bloc(1), CAdresa(0, 5)));
  ASSERT_TRUE(Aloca(memorie, Bloc(1), CAdresa(1, 4)));

  struct CCaz {
    const char* sNume;
    std::optional<CAdresa> sugestie;
    int iCeaMaiLunga;
  };
  const CCaz cazuri[] = {
      {"no hint", std::nullopt, 5},
      {"hint at the start", CAdresa(0, 0), 5},
      {"hint inside the first run", CAdresa(0, 2), 3},
      {"hint on page 1 skips page 0", CAdresa(1, 0), 4},
      {"hint position applies to later pages too", CAdresa(0, 6), 2},
      {"hint past the last page", CAdresa(2, 0), 0},
      {"negative hint", CAdresa(-1, 0), 0},
  };
  for (const CCaz& caz : cazuri) {
    SCOPED_TRACE(caz.sNume);
    const CAdresa* pSugestie = caz.sugestie ? &*caz.sugestie : nullptr;
    EXPECT_EQ(CeaMaiLungaZonaDeLa(memorie, pSugestie), caz.iCeaMaiLunga);
    // One more cell than the longest run never fits; the longest run does.
    auto pPreaMare = Bloc(caz.iCeaMaiLunga + 1);
    EXPECT_FALSE(memorie.AlocaObiect(pPreaMare.get(), pSugestie));
    if (caz.iCeaMaiLunga > 0) {
      CObiect* pPotrivit = Aloca(memorie, Bloc(caz.iCeaMaiLunga), caz.sugestie);
      ASSERT_TRUE(pPotrivit);
      ASSERT_TRUE(memorie.DealocaObiect(pPotrivit));
    }
  }
}

TEST(StatisticiMemorie, TextsTakeRomanianNumberAgreement) {
  const struct {
    int n;
    const char* sAsteptat;
  } cazuri[] = {{1, "1 zona"}, {2, "2 zone"}, {19, "19 zone"}, {20, "20 de zone"},
                {101, "101 zone"}, {119, "119 zone"}, {120, "120 de zone"}, {200, "200 de zone"}};
  for (const auto& caz : cazuri) EXPECT_EQ(CuSubstantiv(caz.n, "zona", "zone"), caz.sAsteptat) << caz.n;

  CMemorie memorie;
  memorie.Creaza(1, 4);
  ASSERT_TRUE(Aloca(memorie, Bloc(1), CAdresa(0, 1)));
  EXPECT_EQ(TextStatistici(StatisticiMemorie(memorie)), "Ocupat 1/4 \u00b7 Liber 3 in 2 zone \u00b7 cea mai lunga 2");
  ASSERT_TRUE(Aloca(memorie, Bloc(2), CAdresa(0, 2)));
  EXPECT_EQ(TextStatistici(StatisticiMemorie(memorie)), "Ocupat 3/4 \u00b7 Liber 1 in 1 zona \u00b7 cea mai lunga 1");
}

TEST(StatisticiMemorie, FailedAllocationLineNamesSizeAndLongestRun) {
  CMemorie memorie;
  memorie.Creaza(2, 8);
  ASSERT_TRUE(Aloca(memorie, Bloc(1), CAdresa(0, 5)));
  ASSERT_TRUE(Aloca(memorie, Bloc(1), CAdresa(1, 4)));
  const CAdresa aleasa(0, 6);

  EXPECT_EQ(TextAlocareEsuata(memorie, "Real", 8), "Nu incape: Real are 8 casute, cea mai lunga zona libera are 5");
  EXPECT_EQ(TextAlocareEsuata(memorie, "Real", 8, &aleasa),
            "Nu incape: Real are 8 casute, cea mai lunga zona libera de la casuta aleasa (pagina 0, pozitia 6) are 2");
  EXPECT_EQ(TextAlocareEsuata(memorie, "Tablou", 34), "Nu incape: Tablou are 34 de casute, mai mult decat o pagina (8)");
}

}  // namespace
