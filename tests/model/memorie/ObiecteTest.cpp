// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/memorie/Aleator.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/ListeMemorie.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"

namespace {

using Fabrica = std::function<std::unique_ptr<CObiect>()>;

// Builds an object behind a base pointer for the table of texts below. The value is set after
// construction because a new integer starts with a random one.
std::unique_ptr<CObiect> Intreg(int iValoare) {
  auto p = std::make_unique<CIntreg>();
  p->m_iValoare = iValoare;
  return p;
}

std::unique_ptr<CObiect> Real(double dValoare) {
  auto p = std::make_unique<CReal>();
  p->m_dValoare = dValoare;
  return p;
}

// SetSir is used because it also adjusts the number of cells to the new length.
std::unique_ptr<CObiect> Sir(std::string sSir) {
  auto p = std::make_unique<CSirDeCaractere>();
  p->SetSir(std::move(sSir));
  return p;
}

// A negative dimension leaves the array unsized, which is not the same as dimension 0: an unsized
// array takes 1 cell and has no text, while one of dimension 0 takes 2 cells and shows "0".
std::unique_ptr<CObiect> Tablou(int iDimensiune) {
  auto p = std::make_unique<CTablou>();
  if (iDimensiune >= 0) p->Dimensioneaza(iDimensiune);
  return p;
}

// The links are plain addresses, so they can name places where no element exists. The text cases
// need no memory behind them.
std::unique_ptr<CObiect> Lista(int iValoare, CAdresa predecesor, CAdresa urmator) {
  auto p = std::make_unique<CLista>();
  p->m_iValoare = iValoare;
  p->m_adresaPredecesor = predecesor;
  p->m_adresaUrmator = urmator;
  return p;
}

// The sizes are in cells. A new string already holds "chr", which gives 3 + 1 = 4, and a new array
// has no dimension yet and takes 1.
TEST(Obiecte, NewObjectsHaveTheirTypeSizeAndFlags) {
  struct Caz {
    Fabrica fabrica;
    ETip eTip;
    int iNumarOcteti;
  };
  const Caz cazuri[] = {
      {[] { return std::make_unique<CObiect>(); }, ETip::NuEsteFolosit, 1},
      {[] { return std::make_unique<CIntreg>(); }, ETip::Intreg, 2},
      {[] { return std::make_unique<CReal>(); }, ETip::Real, 8},
      {[] { return std::make_unique<CSirDeCaractere>(); }, ETip::SirDeCaractere, 4},
      {[] { return std::make_unique<CTablou>(); }, ETip::Tablou, 1},
      {[] { return std::make_unique<CLista>(); }, ETip::Lista, 6},
  };
  for (const Caz& caz : cazuri) {
    std::unique_ptr<CObiect> pObj = caz.fabrica();
    // Adds the type name to a failure, since the loop runs the same checks for all the cases.
    SCOPED_TRACE(NumeTip(caz.eTip));
    EXPECT_EQ(pObj->m_eTip, caz.eTip);
    EXPECT_EQ(pObj->m_iNumarOcteti, caz.iNumarOcteti);
    EXPECT_TRUE(pObj->m_adresa.EsteNil());
    EXPECT_TRUE(pObj->m_bModificat);
    EXPECT_TRUE(pObj->m_bAfiseazaValoarea);
  }
  // The names are indexed by the number of the type, so their order has to follow the enumeration.
  EXPECT_EQ(g_numeTip[3], "SirDeCaractere");
  EXPECT_EQ(NumeTip(ETip::Lista), "Lista");
}

TEST(Obiecte, RandomFirstValuesStayInTheirRangesAndRepeatWithTheSeed) {
  // A fixed seed makes the 500 rounds the same in each run, so a failure can be repeated.
  InitializeazaAleator(2026);
  for (int i = 0; i < 500; ++i) {
    EXPECT_GE(CIntreg().m_iValoare, 0);
    EXPECT_LT(CIntreg().m_iValoare, 200);
    EXPECT_GE(CLista().m_iValoare, 0);
    EXPECT_LT(CLista().m_iValoare, 200);
    // The first value of a real is 10 / k with k a whole number from 1 to 20, so it lies between
    // 0.5 and 10. Dividing back may miss the whole number slightly, for instance with k = 3, hence
    // the tolerance.
    const double k = 10.0 / CReal().m_dValoare;
    EXPECT_TRUE(k >= 1 && k <= 20 && std::abs(k - std::round(k)) < 1e-9) << k;
  }

  InitializeazaAleator(7);
  const int iPrimul = CIntreg().m_iValoare;
  const double dAlDoilea = CReal().m_dValoare;
  // The same seed gives the same values as long as the objects are created in the same order,
  // integer first and then real. The doubles can be compared exactly because the same calculation
  // is repeated.
  InitializeazaAleator(7);
  EXPECT_EQ(CIntreg().m_iValoare, iPrimul);
  EXPECT_EQ(CReal().m_dValoare, dAlDoilea);
}

struct CazText {
  const char* sNume;
  Fabrica fabrica;
  // -1 asks for the text of the whole object, 0 and up for one cell.
  int iIndex;
  std::string sAsteptat;
  // Empty when Text must not set a colour. The test starts with an empty one, so a colour set by
  // mistake is noticed.
  std::optional<CCuloare> culoare;
};

void PrintTo(const CazText& caz, std::ostream* pOs) { *pOs << caz.sNume; }

class TextObiect : public testing::TestWithParam<CazText> {};

// Calls Text twice, with and without the colour argument, because that argument is optional and
// must not affect the text.
TEST_P(TextObiect, GivesTheCellsTextAndColour) {
  const CazText& caz = GetParam();
  std::unique_ptr<CObiect> pObj = caz.fabrica();

  std::optional<CCuloare> culoare;
  EXPECT_EQ(pObj->Text(caz.iIndex, &culoare), caz.sAsteptat);
  EXPECT_EQ(culoare, caz.culoare);
  EXPECT_EQ(pObj->Text(caz.iIndex), caz.sAsteptat) << "the text does not depend on asking for a colour";
}

// A default address is nil. At namespace scope the lambdas below can use it without a capture,
// which keeps them convertible to Fabrica in the short form.
const CAdresa nil;

// An array shows component i / 2 in cell i. With dimension 3, cells 0 and 1 show the dimension,
// cells 2 and 3 component 1, cell 7 component 3, and cell 8 is past the end and empty. A list
// element shows its value in cells 0 and 1, the predecessor's page and position in 2 and 3, and
// the successor's in 4 and 5. The smallest integer is written as a subtraction because 2147483648
// does not fit in an int.
INSTANTIATE_TEST_SUITE_P(
    , TextObiect,
    testing::Values(
        CazText{"plainObject", [] { return std::make_unique<CObiect>(); }, -1, "", {}},
        CazText{"plainObjectCell", [] { return std::make_unique<CObiect>(); }, 0, "", {}},

        CazText{"integerWhole", [] { return Intreg(-5); }, -1, "-5", {}},
        CazText{"integerFirstCell", [] { return Intreg(-5); }, 0, "-5", {}},
        CazText{"integerSecondCell", [] { return Intreg(-5); }, 1, "-5", {}},
        CazText{"integerWiderThanTwoCells", [] { return Intreg(-2147483647 - 1); }, 0, "-2147483648", {}},

        CazText{"realHalf", [] { return Real(2.5); }, -1, "2.5", {}},
        CazText{"realLastCell", [] { return Real(2.5); }, 7, "2.5", {}},
        CazText{"realTen", [] { return Real(10); }, 0, "10.0", {}},
        CazText{"realPointFive", [] { return Real(0.5); }, 3, "0.5", {}},
        CazText{"realRoundsToOneDecimal", [] { return Real(10.0 / 3); }, -1, "3.3", {}},
        CazText{"realNegative", [] { return Real(-1.25e3); }, -1, "-1250.0", {}},
        CazText{"realHuge", [] { return Real(1e20); }, -1, "100000000000000000000.0", {}},

        CazText{"stringWhole", [] { return std::make_unique<CSirDeCaractere>(); }, -1, "chr", {}},
        CazText{"stringFirstChar", [] { return std::make_unique<CSirDeCaractere>(); }, 0, "c", {}},
        CazText{"stringLastChar", [] { return std::make_unique<CSirDeCaractere>(); }, 2, "r", {}},
        CazText{"stringTerminator", [] { return std::make_unique<CSirDeCaractere>(); }, 3, "0", g_culoareAlba},
        CazText{"emptyStringTerminator", [] { return Sir(""); }, 0, "0", g_culoareAlba},
        CazText{"stringByteIsOneCell", [] { return Sir("a\xE9z"); }, 1, "\xE9", {}},
        CazText{"stringPastTerminator", [] { return Sir("ab"); }, 5, "", {}},

        CazText{"unsizedArrayWhole", [] { return Tablou(-1); }, -1, "", {}},
        CazText{"unsizedArrayCell", [] { return Tablou(-1); }, 0, "", {}},
        CazText{"arrayWholeIsDimensionInBlue", [] { return Tablou(3); }, -1, "3", g_culoareAlbastra},
        CazText{"arrayDimensionFirstCell", [] { return Tablou(3); }, 0, "3", g_culoareAlbastra},
        CazText{"arrayDimensionSecondCell", [] { return Tablou(3); }, 1, "3", g_culoareAlbastra},
        CazText{"arrayComponentOne", [] { return Tablou(3); }, 2, "1", {}},
        CazText{"arrayComponentOneSecondCell", [] { return Tablou(3); }, 3, "1", {}},
        CazText{"arrayLastComponent", [] { return Tablou(3); }, 7, "3", {}},
        CazText{"arrayPastLastComponent", [] { return Tablou(3); }, 8, "", {}},
        CazText{"arrayOfDimensionZero", [] { return Tablou(0); }, 1, "0", g_culoareAlbastra},

        CazText{"listWholeInBlue", [] { return Lista(42, nil, nil); }, -1, "42", g_culoareAlbastra},
        CazText{"listValueCell", [] { return Lista(42, nil, nil); }, 1, "42", g_culoareAlbastra},
        CazText{"listNilPredecessorPage", [] { return Lista(42, nil, nil); }, 2, "nil", {}},
        CazText{"listNilSuccessorPosition", [] { return Lista(42, nil, nil); }, 5, "nil", {}},
        CazText{"listPredecessorPage", [] { return Lista(1, CAdresa(0, 10), nil); }, 2, "0", {}},
        CazText{"listPredecessorPosition", [] { return Lista(1, CAdresa(0, 10), nil); }, 3, "10", {}},
        CazText{"listSuccessorPage", [] { return Lista(1, nil, CAdresa(3, 6)); }, 4, "3", {}},
        CazText{"listSuccessorPosition", [] { return Lista(1, nil, CAdresa(3, 6)); }, 5, "6", {}}),
    [](const auto& info) { return info.param.sNume; });

TEST(SirDeCaractere, SetSirResizesAndMarksModified) {
  CSirDeCaractere sir;
  sir.m_bModificat = false;
  sir.SetSir("");
  // The empty string still takes the cell of its terminator. Six characters take 7 in the same
  // way.
  EXPECT_EQ(sir.m_iNumarOcteti, 1);
  EXPECT_TRUE(sir.m_bModificat);
  sir.SetSir("abcdef");
  EXPECT_EQ(sir.m_iNumarOcteti, 7);
}

TEST(SirDeCaractere, ThirtyOneCharactersFitOnlyAnEmptyLargestPage) {
  // 31 characters and the terminator fill a page of 32 exactly. One taken cell in each page leaves
  // runs of 31, which is too short, and 32 characters need 33 cells, more than a page has.
  for (auto [iLungime, iOcupate, bIncape] : {std::tuple{31, 0, true}, std::tuple{31, 1, false},
                                              std::tuple{32, 0, false}}) {
    CMemorie memorie;
    memorie.Creaza(16, 32);
    for (int p = 0; p < 16; ++p) {
      for (int i = 0; i < iOcupate; ++i) {
        auto pBloc = std::make_unique<CObiect>();
        const CAdresa inceput(p, 0);
        // The hint puts one block at the start of page p. Without it the search would begin at
        // page 0 and place the blocks side by side there.
        ASSERT_TRUE(memorie.AlocaObiect(pBloc.get(), &inceput));
        pBloc.release();
      }
    }
    auto pSir = std::make_unique<CSirDeCaractere>();
    pSir->SetSir(std::string(iLungime, 'x'));
    const bool bAlocat = memorie.AlocaObiect(pSir.get());
    // Released just on success. When the string does not fit, the unique_ptr has to delete it.
    if (bAlocat) pSir.release();
    EXPECT_EQ(bAlocat, bIncape) << iLungime << " chars, " << iOcupate << " taken in each page";
  }
}

TEST(Tablou, DimensioneazaAndGoleste) {
  CTablou tablou;
  EXPECT_EQ(tablou.m_iDimensiune, 0);
  EXPECT_EQ(tablou.m_pComponente, nullptr);

  tablou.m_bModificat = false;
  tablou.Dimensioneaza(3);
  // Two cells for each component and two for the dimension: 2 * (3 + 1) = 8.
  EXPECT_EQ(tablou.m_iNumarOcteti, 8);
  EXPECT_FALSE(tablou.m_bModificat) << "sizing does not mark the array";
  ASSERT_NE(tablou.m_pComponente, nullptr);
  // Component 0 repeats the dimension, so the storage holds one integer more than the dimension.
  // The others start as their own index.
  EXPECT_EQ((std::vector<int>(tablou.m_pComponente.get(), tablou.m_pComponente.get() + 4)),
            (std::vector<int>{3, 1, 2, 3}));

  tablou.m_pComponente[2] = -40;
  // Sizing again builds new components, so the -40 set in component 2 does not survive even though
  // the smaller array still has a component 2.
  tablou.Dimensioneaza(2);
  EXPECT_EQ(tablou.m_iNumarOcteti, 6);
  EXPECT_EQ((std::vector<int>(tablou.m_pComponente.get(), tablou.m_pComponente.get() + 3)),
            (std::vector<int>{2, 1, 2}))
      << "old components are discarded";

  tablou.Dimensioneaza(0);
  EXPECT_EQ(tablou.m_iNumarOcteti, 2);

  tablou.Dimensioneaza(5);
  // Goes back to the state of a new array, with 1 cell, no storage and no text. That differs from
  // dimension 0 just above, which keeps 2 cells.
  tablou.Goleste();
  EXPECT_EQ(tablou.m_iNumarOcteti, 1);
  EXPECT_EQ(tablou.m_iDimensiune, 0);
  EXPECT_EQ(tablou.m_pComponente, nullptr);
  EXPECT_EQ(tablou.Text(-1), "");
}

// Dimension 16 needs 2 * 17 = 34 cells, so it fails even in an empty memory of 32-cell pages.
// Dimension 15 needs 2 * 16 = 32 and fills page 0 from its first cell.
TEST(Tablou, FifteenComponentsFillTheLargestPageAndSixteenNeverFit) {
  CMemorie memorie;
  memorie.Creaza(16, 32);
  auto pPreaMare = std::make_unique<CTablou>();
  pPreaMare->Dimensioneaza(16);
  EXPECT_EQ(pPreaMare->m_iNumarOcteti, 34);
  EXPECT_FALSE(memorie.AlocaObiect(pPreaMare.get()));

  auto pPlin = std::make_unique<CTablou>();
  pPlin->Dimensioneaza(15);
  EXPECT_EQ(pPlin->m_iNumarOcteti, 32);
  ASSERT_TRUE(memorie.AlocaObiect(pPlin.get()));
  EXPECT_EQ(pPlin.release()->m_adresa, CAdresa(0, 0));
}

// A list A <-> B <-> C spread over two pages, walked through the memory as
// the list dialog walks it.
TEST(Lista, WalksByAddressBothWays) {
  CMemorie memorie;
  memorie.Creaza(2, 12);
  CLista* pElemente[3];
  // An element takes 6 cells, so A and C fill page 1 and B lies on page 0. Following the links
  // gives another order than going through the cells.
  const CAdresa locuri[3] = {CAdresa(1, 0), CAdresa(0, 3), CAdresa(1, 6)};
  for (int i = 0; i < 3; ++i) {
    auto p = std::make_unique<CLista>();
    ASSERT_TRUE(memorie.AlocaObiect(p.get(), &locuri[i]));
    pElemente[i] = p.release();
    EXPECT_EQ(pElemente[i]->m_adresa, locuri[i]);
  }
  // Both directions have to be set for each neighbouring pair. The outer links of A and C stay nil
  // and end the walks.
  for (int i = 0; i < 2; ++i) {
    pElemente[i]->m_adresaUrmator = pElemente[i + 1]->m_adresa;
    pElemente[i + 1]->m_adresaPredecesor = pElemente[i]->m_adresa;
  }

  // Starts at the last element and goes back until the predecessor is nil, which finds the head.
  const CLista* pPrimul = pElemente[2];
  while (!pPrimul->m_adresaPredecesor.EsteNil())
    pPrimul = static_cast<const CLista*>(memorie.ObiectulDeLaAdresa(pPrimul->m_adresaPredecesor));
  EXPECT_EQ(pPrimul, pElemente[0]);

  std::vector<const CObiect*> vizitate;
  // The nil successor of C makes the lookup return null, which ends the loop.
  for (const CObiect* p = pPrimul; p;
       p = memorie.ObiectulDeLaAdresa(static_cast<const CLista*>(p)->m_adresaUrmator))
    vizitate.push_back(p);
  EXPECT_EQ(vizitate, (std::vector<const CObiect*>{pElemente[0], pElemente[1], pElemente[2]}));
  // Cells 2 and 3 of B show the address of A, (1,0), and cells 4 and 5 that of C, (1,6).
  EXPECT_EQ(pElemente[1]->Text(2), "1");
  EXPECT_EQ(pElemente[1]->Text(3), "0");
  EXPECT_EQ(pElemente[1]->Text(4), "1");
  EXPECT_EQ(pElemente[1]->Text(5), "6");
}

// The elements lie at (0,0), (0,6) and (0,12). A link counts as correct when an element starts
// exactly at its address and that element links back.
TEST(Lista, LinksThatDoNotLinkBackOrMissTheElementsStartAreReported) {
  CMemorie memorie;
  memorie.Creaza(1, 32);
  CLista* pElemente[3];
  for (int i = 0; i < 3; ++i) {
    auto p = std::make_unique<CLista>();
    ASSERT_TRUE(memorie.AlocaObiect(p.get()));
    pElemente[i] = p.release();
  }
  pElemente[0]->m_adresaUrmator = pElemente[1]->m_adresa;         // 1 does not link back
  pElemente[2]->m_adresaPredecesor = CAdresa(0, 1);                // inside element 0
  // Element 2 names (0,1) as its predecessor instead of (0,6), so the link from 1 to 2 is not
  // answered. One wrong address thus gives two reports, one at either end.
  pElemente[1]->m_adresaUrmator = pElemente[2]->m_adresa;         // 2 does not link back either
  const std::vector<CLegaturaGresita> gresite = LegaturileGresite(memorie);
  ASSERT_EQ(gresite.size(), 3u);
  EXPECT_EQ(gresite[0].m_iObiect, 0);
  EXPECT_TRUE(gresite[0].m_bUrmator);
  EXPECT_FALSE(gresite[0].m_bFaraElement);
  EXPECT_EQ(gresite[1].m_iObiect, 1);
  EXPECT_FALSE(gresite[1].m_bFaraElement);
  EXPECT_EQ(gresite[2].m_iObiect, 2);
  EXPECT_FALSE(gresite[2].m_bUrmator);
  // (0,1) is a cell of element 0 but not its first one, so it counts as having no element, unlike
  // the two links above that do reach one.
  EXPECT_TRUE(gresite[2].m_bFaraElement);

  // Setting the two predecessors completes both pairs. The nil links at the ends of the list are
  // not reported.
  pElemente[1]->m_adresaPredecesor = pElemente[0]->m_adresa;
  pElemente[2]->m_adresaPredecesor = pElemente[1]->m_adresa;
  EXPECT_TRUE(LegaturileGresite(memorie).empty());
}

}  // namespace
