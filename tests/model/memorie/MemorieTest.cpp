// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Alocare.h"
#include "MesajeInregistrate.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"

namespace {

// Checks where a memory of pages and cells places objects, how it finds them by index or address,
// and what it marks or frees. AlocaObiect takes a raw pointer, so the tests that call it directly
// keep the object in a unique_ptr and release it after success, when the memory owns it. The tests
// of modified cells first clear the flags and then list those that are set, so whatever appears
// comes from the call under test. An object's index is its place in the object list and is
// independent of its address.
void StergeSteaguri(CMemorie& memorie) {
  for (int p = 0; p < memorie.m_iNumarPagini; ++p) {
    for (int i = 0; i < memorie.m_pPagini[p].m_iNumarCasute; ++i)
      memorie.m_pPagini[p].m_pCasute[i].m_bModificat = false;
  }
}

// Lists the addresses by page and then by position, so the expected vectors have to be written in
// that order.
std::vector<CAdresa> CasuteModificate(const CMemorie& memorie) {
  std::vector<CAdresa> rezultat;
  for (int p = 0; p < memorie.m_iNumarPagini; ++p) {
    for (int i = 0; i < memorie.m_pPagini[p].m_iNumarCasute; ++i) {
      if (memorie.m_pPagini[p].m_pCasute[i].m_bModificat) rezultat.emplace_back(p, i);
    }
  }
  return rezultat;
}

// Integers take 2 cells, so two of them fill page 0 and the next goes to (1,0). The real needs 8
// cells in one page. The memory has 8 in total, but an object cannot span two pages, so the call
// fails and leaves it without an address.
TEST(Memorie, FirstFitMovesOnToLaterPages) {
  CMemorie memorie;
  memorie.Creaza(2, 4);

  CIntreg* pA = Aloca(memorie, std::make_unique<CIntreg>());
  CIntreg* pB = Aloca(memorie, std::make_unique<CIntreg>());
  auto pReal = std::make_unique<CReal>();
  EXPECT_FALSE(memorie.AlocaObiect(pReal.get()));
  CIntreg* pC = Aloca(memorie, std::make_unique<CIntreg>());

  ASSERT_TRUE(pA && pB && pC);
  EXPECT_EQ(pA->m_adresa, CAdresa(0, 0));
  EXPECT_EQ(pB->m_adresa, CAdresa(0, 2));
  EXPECT_EQ(pC->m_adresa, CAdresa(1, 0));
  EXPECT_TRUE(pReal->m_adresa.EsteNil());
  EXPECT_EQ(memorie.NumarObiecte(), 3);
  // Counts the cells of both pages, 2 * 4, whether taken or free.
  EXPECT_EQ(memorie.NumarTotalCasute(), 8);
}

TEST(Memorie, AllocationMarksTheObjectAndExactlyItsCells) {
  CMemorie memorie;
  memorie.Creaza(2, 4);
  StergeSteaguri(memorie);
  auto pObj = std::make_unique<CIntreg>();
  // A new object starts out marked as modified, so the flag is cleared to show that allocation
  // sets it.
  pObj->m_bModificat = false;
  const CAdresa sugestie(1, 1);

  ASSERT_TRUE(memorie.AlocaObiect(pObj.get(), &sugestie));
  // The memory owns the object from here on. Without the release it would be deleted twice.
  CIntreg* pIntreg = pObj.release();

  EXPECT_EQ(pIntreg->m_adresa, CAdresa(1, 1));
  EXPECT_TRUE(pIntreg->m_bModificat);
  EXPECT_EQ(memorie.ObiectulDeLa(0), pIntreg);
  // The neighbours (1,0) and (1,3) stay unmarked, as does the whole of page 0.
  EXPECT_EQ(CasuteModificate(memorie), (std::vector<CAdresa>{{1, 1}, {1, 2}}));
}

struct CazSugestie {
  const char* sNume;
  CAdresa sugestie;
  // Empty when the allocation has to fail.
  std::optional<CAdresa> asteptat;
};

void PrintTo(const CazSugestie& caz, std::ostream* pOs) { *pOs << caz.sNume; }

class SugestieDeAlocare : public testing::TestWithParam<CazSugestie> {};

// Three empty pages of 4 cells and an object of 2 cells.
TEST_P(SugestieDeAlocare, SearchesFromTheHintOnly) {
  const CazSugestie& caz = GetParam();
  CMemorie memorie;
  memorie.Creaza(3, 4);
  StergeSteaguri(memorie);
  auto pObj = Bloc(2);

  const bool bAlocat = memorie.AlocaObiect(pObj.get(), &caz.sugestie);

  ASSERT_EQ(bAlocat, caz.asteptat.has_value());
  if (bAlocat) {
    EXPECT_EQ(pObj.release()->m_adresa, *caz.asteptat);
  } else {
    EXPECT_TRUE(pObj->m_adresa.EsteNil());
    EXPECT_EQ(memorie.NumarObiecte(), 0);
    EXPECT_TRUE(CasuteModificate(memorie).empty());
  }
}

// With 4 cells a page and an object of 2, the last possible start is position 2. The hint (1,2)
// just fits. The hint (1,3) fails on page 1 and again on page 2, since the search neither returns
// to position 0 nor to earlier pages. Hints outside the memory fail too; they are not moved
// inside.
INSTANTIATE_TEST_SUITE_P(, SugestieDeAlocare,
                         testing::Values(CazSugestie{"insidePage", {1, 2}, CAdresa(1, 2)},
                                         CazSugestie{"lastPage", {2, 0}, CAdresa(2, 0)},
                                         CazSugestie{"positionPastLastStartInEveryPage", {1, 3}, {}},
                                         CazSugestie{"pageOutsideMemory", {5, 0}, {}},
                                         CazSugestie{"positionOutsidePage", {0, 9}, {}},
                                         CazSugestie{"negativePage", {-1, 0}, {}},
                                         CazSugestie{"negativePosition", {0, -1}, {}}),
                         [](const auto& info) { return info.param.sNume; });

TEST(Memorie, HintPositionAppliesToEveryLaterPage) {
  // Two pages of 4 cells; cells 1 and 2 of page 0 taken; an object of 2 cells.
  auto adresaDupa = [](std::optional<CAdresa> sugestie) {
    CMemorie memorie;
    memorie.Creaza(2, 4);
    EXPECT_TRUE(Aloca(memorie, Bloc(2), CAdresa(0, 1)));
    CObiect* pObj = Aloca(memorie, Bloc(2), sugestie);
    // The address is returned by value because the memory, and the object with it, ends with the
    // lambda.
    return pObj ? pObj->m_adresa : CAdresa();
  };

  // Starts 1 and 2 on page 0 clash with the block, and page 1 is again searched from position 1,
  // so (1,0) is passed over although it is free. Without a hint the search begins at 0 on both
  // pages and finds (1,0).
  EXPECT_EQ(adresaDupa(CAdresa(0, 1)), CAdresa(1, 1));
  EXPECT_EQ(adresaDupa({}), CAdresa(1, 0));
}

// The three integers lie at (0,0), (0,2) and (0,4). Removing the middle one lowers the index of
// the last from 2 to 1 but leaves its address alone, so an index kept across a removal may point
// to another object.
TEST(Memorie, FreeingShiftsLaterIndicesDown) {
  CMemorie memorie;
  memorie.Creaza(1, 16);
  CIntreg* pA = Aloca(memorie, std::make_unique<CIntreg>());
  ASSERT_TRUE(Aloca(memorie, std::make_unique<CIntreg>()));
  CIntreg* pC = Aloca(memorie, std::make_unique<CIntreg>());
  StergeSteaguri(memorie);

  ASSERT_TRUE(memorie.DealocaObiect(1));
  EXPECT_EQ(CasuteModificate(memorie), (std::vector<CAdresa>{{0, 2}, {0, 3}}));
  EXPECT_EQ(memorie.ObiectulDeLaAdresa(CAdresa(0, 2)), nullptr);
  EXPECT_EQ(memorie.IndexObiect(pC), 1);
  CIntreg* pD = Aloca(memorie, std::make_unique<CIntreg>());

  EXPECT_EQ(memorie.IndexObiect(pA), 0);
  EXPECT_EQ(memorie.IndexObiect(pC), 1);
  EXPECT_EQ(memorie.IndexObiect(pD), 2);
  // The new object fills the gap yet gets the last index, 2, so index order and address order part
  // ways here.
  EXPECT_EQ(pD->m_adresa, CAdresa(0, 2)) << "the freed cells are free again";

  EXPECT_TRUE(memorie.DealocaObiect(pA));
  EXPECT_EQ(memorie.ObiectulDeLa(0), pC);
}

TEST(Memorie, FreeingWhatIsNotThereChangesNothing) {
  CMesajeInregistrate mesaje;
  CMemorie memorie;
  memorie.Creaza(1, 8);
  Aloca(memorie, std::make_unique<CIntreg>());
  CIntreg strain;

  // With one object the valid indices end at 0.
  EXPECT_FALSE(memorie.DealocaObiect(1)) << "index equal to the count";
  EXPECT_FALSE(memorie.DealocaObiect(-1));
  // An object that was never allocated here is refused by its pointer, with no message shown.
  EXPECT_FALSE(memorie.DealocaObiect(&strain));
  EXPECT_EQ(memorie.NumarObiecte(), 1);
  EXPECT_TRUE(mesaje.m_mesaje.empty());
}

TEST(Memorie, FreeingAnObjectWhoseCellsAreNotItsOwnReports) {
  CMesajeInregistrate mesaje;
  CMemorie memorie;
  memorie.Creaza(1, 8);
  CIntreg* pA = Aloca(memorie, std::make_unique<CIntreg>());
  CObiect strain;
  // Object 0 covers cells 0 and 1, and cell 1 now names another object. This breaks the rule that
  // an object's cells point back to it.
  memorie.m_pPagini[0].m_pCasute[1].m_pObiect = &strain;

  EXPECT_FALSE(memorie.DealocaObiect(0));

  const std::vector<CMesajeInregistrate::Mesaj> asteptat{
      {"bool CMemorie::DealocaObiect( int iPoz )\nobiectul nu se afla la pagina specificata", ETitluMesaj::Gol}};
  EXPECT_EQ(mesaje.m_mesaje, asteptat);
  // The refusal is complete: the object stays in the list and its first cell still points to it,
  // so nothing is half freed.
  EXPECT_EQ(memorie.ObiectulDeLa(0), pA);
  EXPECT_EQ(memorie.m_pPagini[0].m_pCasute[0].m_pObiect, pA);
}

// The integer covers (1,2) and (1,3), and either address finds it. Pages run from 0 to 1 and
// positions from 0 to 3, so (2,0) and (1,4) are one past the end. An address outside gives null,
// the same answer as a free cell.
TEST(Memorie, LookupByAddressNeverLeavesTheMemory) {
  CMemorie memorie;
  memorie.Creaza(2, 4);
  CIntreg* pIntreg = Aloca(memorie, std::make_unique<CIntreg>(), CAdresa(1, 2));
  ASSERT_TRUE(pIntreg);

  EXPECT_EQ(memorie.ObiectulDeLaAdresa(CAdresa(1, 2)), pIntreg);
  EXPECT_EQ(memorie.ObiectulDeLaAdresa(CAdresa(1, 3)), pIntreg) << "second cell";
  EXPECT_EQ(memorie.ObiectulDeLaAdresa(CAdresa(1, 1)), nullptr) << "free cell";
  for (CAdresa afara : {CAdresa(), CAdresa(-1, 2), CAdresa(2, 0), CAdresa(1, 4), CAdresa(0, -1),
                        CAdresa(-7, 0), CAdresa(100000, 100000)}) {
    EXPECT_EQ(memorie.ObiectulDeLaAdresa(afara), nullptr) << afara.TextPagina() << "," << afara.TextPozitie();
  }
  EXPECT_EQ(memorie.ObiectulDeLa(1), nullptr);
  EXPECT_EQ(memorie.ObiectulDeLa(-1), nullptr);
}

TEST(Memorie, DistrugeTotLeavesNothing) {
  CMemorie memorie;
  memorie.Creaza(3, 5);
  Aloca(memorie, std::make_unique<CIntreg>());
  Aloca(memorie, std::make_unique<CSirDeCaractere>());

  memorie.DistrugeTot();

  EXPECT_EQ(memorie.m_iNumarPagini, 0);
  EXPECT_EQ(memorie.NumarTotalCasute(), 0);
  EXPECT_EQ(memorie.NumarObiecte(), 0);
  EXPECT_EQ(memorie.ObiectulDeLaAdresa(CAdresa(0, 0)), nullptr);
  // Even an object of one cell has no place once the pages are gone.
  auto pObj = Bloc(1);
  EXPECT_FALSE(memorie.AlocaObiect(pObj.get()));
}

TEST(Memorie, SetModificatObiectMarksOnlyTheObjectsCells) {
  CMemorie memorie;
  memorie.Creaza(3, 10);
  Aloca(memorie, std::make_unique<CIntreg>());
  auto pSir = std::make_unique<CSirDeCaractere>();
  pSir->SetSir("abc");
  // "abc" takes 4 cells with its terminator, so from (2,5) it reaches (2,8). It is the second
  // object, hence index 1 below.
  CSirDeCaractere* pPlasat = Aloca(memorie, std::move(pSir), CAdresa(2, 5));
  ASSERT_TRUE(pPlasat);
  StergeSteaguri(memorie);
  pPlasat->m_bModificat = false;

  memorie.SetModificatObiect(1, true);

  EXPECT_EQ(CasuteModificate(memorie), (std::vector<CAdresa>{{2, 5}, {2, 6}, {2, 7}, {2, 8}}));
  // The cells and the object carry separate flags. This call changes those of the cells, whereas
  // allocation sets both.
  EXPECT_FALSE(pPlasat->m_bModificat) << "the object's own flag is not touched";
  memorie.SetModificatObiect(1, false);
  EXPECT_TRUE(CasuteModificate(memorie).empty());
}

}  // namespace
