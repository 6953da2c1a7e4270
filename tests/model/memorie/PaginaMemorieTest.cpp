// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Alocare.h"
#include "MesajeInregistrate.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Obiect.h"

namespace {

// Checks how one memory page hands out runs of cells, takes them back and recognises its own
// cells. Each case gets a fresh memory with a single 8-cell page, and blocking cells are filled by
// writing their object pointer directly, so the allocator plays no part in that setup. Where
// change flags matter, they are cleared just before the calls being checked, so a flag found set
// afterwards came from those calls.
void StergeSteaguri(const CPaginaMemorie& pagina) {
  for (int i = 0; i < pagina.m_iNumarCasute; ++i) pagina.m_pCasute[i].m_bModificat = false;
}

// One page of 8 cells in a memory of its own; `Ocupa` takes cells by hand so
// that each case sets up exactly the layout it describes.
class PaginaMemorie : public testing::Test {
protected:
  PaginaMemorie() { m_memorie.Creaza(1, 8); }

  CPaginaMemorie& Pagina() { return m_memorie.m_pPagini[0]; }
  void Ocupa(const std::vector<int>& casute) {
    for (int i : casute) Pagina().m_pCasute[i].m_pObiect = &m_strain;
  }

  CMemorie m_memorie;
  CObiect m_strain;
};

struct CazPotrivire {
  const char* sNume;
  std::vector<int> ocupate;
  int iMarime;
  // No value means a null hint pointer is passed, not position 0.
  std::optional<int> iPozitieSugerata;
  std::optional<int> iAsteptat;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the struct's
// namespace; a failure then shows the case name instead of raw bytes.
void PrintTo(const CazPotrivire& caz, std::ostream* pOs) { *pOs << caz.sNume; }

class PrimaPotrivire : public PaginaMemorie, public testing::WithParamInterface<CazPotrivire> {};

TEST_P(PrimaPotrivire, TakesTheFirstFreeRunFromTheStart) {
  const CazPotrivire& caz = GetParam();
  Ocupa(caz.ocupate);
  StergeSteaguri(Pagina());
  auto pObj = Bloc(caz.iMarime);
  CAdresa sugestie(0, caz.iPozitieSugerata.value_or(0));

  std::optional<CAdresa> adresa =
      Pagina().AlocaObiect(pObj.get(), caz.iPozitieSugerata ? &sugestie : nullptr);

  ASSERT_EQ(adresa.has_value(), caz.iAsteptat.has_value());
  // The -1 is never compared: without an address, bLuata is false before iStart is read.
  const int iStart = caz.iAsteptat.value_or(-1);
  if (adresa) {
    EXPECT_EQ(*adresa, CAdresa(0, iStart));
  }
  for (int i = 0; i < 8; ++i) {
    const CCasuta& casuta = Pagina().m_pCasute[i];
    // For size 4 behind occupied cells 0 and 1, iStart is 2: cells 2 to 5 must hold the object and
    // be flagged, while 0, 1, 6 and 7 stay unflagged.
    const bool bLuata = adresa && i >= iStart && i < iStart + caz.iMarime;
    EXPECT_EQ(casuta.m_pObiect == pObj.get(), bLuata) << "cell " << i;
    EXPECT_EQ(casuta.m_bModificat, bLuata) << "cell " << i;
  }
  EXPECT_TRUE(pObj->m_adresa.EsteNil()) << "the page never sets the object's own address";
}

// The last possible start for size 4 is 8 - 4 = 4, so hint 4 succeeds and hint 5 fails. With cell
// 3 taken, cells 0 to 2 are one short and the run starts at 4. Test names come from sNume, so each
// must be unique and valid in a GoogleTest name.
INSTANTIATE_TEST_SUITE_P(
    , PrimaPotrivire,
    testing::Values(
        CazPotrivire{"emptyPageNoHint", {}, 2, {}, 0},
        CazPotrivire{"afterOccupiedPrefix", {0, 1}, 4, {}, 2},
        CazPotrivire{"skipsTooShortGap", {3}, 4, {}, 4},
        CazPotrivire{"hintPastLastStartFailsDespiteFreeCells", {}, 4, 5, {}},
        CazPotrivire{"hintAtLastStart", {}, 4, 4, 4},
        CazPotrivire{"hintSkipsFreeCellsBeforeIt", {}, 2, 3, 3},
        CazPotrivire{"wholePage", {}, 8, {}, 0},
        CazPotrivire{"largerThanPage", {}, 9, {}, {}},
        CazPotrivire{"fullPage", {0, 1, 2, 3, 4, 5, 6, 7}, 1, {}, {}},
        CazPotrivire{"negativeHint", {}, 2, -1, {}},
        CazPotrivire{"sizeZeroTakesNothing", {}, 0, {}, {}}),
    [](const auto& info) { return info.param.sNume; });

TEST_F(PaginaMemorie, PageUnknownToItsMemoryReportsAndTakesNothing) {
  CMesajeInregistrate mesaje;
  CPaginaMemorie orfana;
  orfana.Creaza(4);
  orfana.m_pMemorie = &m_memorie;  // which does not list it
  StergeSteaguri(orfana);
  auto pObj = Bloc(2);

  EXPECT_FALSE(orfana.AlocaObiect(pObj.get()));

  const std::vector<CMesajeInregistrate::Mesaj> asteptat{
      {"EROARE la alocare \"CAdresa* CPaginaMemorie::AlocaObiect( CObiect* pObj )\"", ETitluMesaj::Gol}};
  EXPECT_EQ(mesaje.m_mesaje, asteptat);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(orfana.m_pCasute[i].m_pObiect, nullptr);
    EXPECT_FALSE(orfana.m_pCasute[i].m_bModificat);
  }
}

TEST_F(PaginaMemorie, ReleaseFreesTheRunAndKeepsTheAddress) {
  auto pObj = Bloc(3);
  // The page leaves the object's address alone, so the caller stores it here; release goes by that
  // address.
  pObj->m_adresa = *Pagina().AlocaObiect(pObj.get());
  StergeSteaguri(Pagina());

  EXPECT_TRUE(Pagina().ElibereazaObiect(pObj.get()));

  EXPECT_EQ(pObj->m_adresa, CAdresa(0, 0));
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Pagina().m_pCasute[i].m_pObiect, nullptr);
    EXPECT_EQ(Pagina().m_pCasute[i].m_bModificat, i < 3) << "cell " << i;
  }
}

TEST_F(PaginaMemorie, ReleaseRefusesAndChangesNothing) {
  auto pObj = Bloc(3);
  pObj->m_adresa = *Pagina().AlocaObiect(pObj.get());
  StergeSteaguri(Pagina());

  pObj->m_adresa.m_iPagina = 1;
  EXPECT_FALSE(Pagina().ElibereazaObiect(pObj.get())) << "address names another page";
  // Restored so that the next refusal has a single cause.
  pObj->m_adresa.m_iPagina = 0;

  Ocupa({1});
  EXPECT_FALSE(Pagina().ElibereazaObiect(pObj.get())) << "one cell of the run is another's";

  // A run of 3 from position 6 would need cell 8, but the page ends at 7.
  pObj->m_adresa.m_iPozitie = 6;
  EXPECT_FALSE(Pagina().ElibereazaObiect(pObj.get())) << "run reaches past the page";

  // Cells 0 and 2 still hold the object, so a refused release does not free part of a run.
  EXPECT_EQ(Pagina().m_pCasute[0].m_pObiect, pObj.get());
  EXPECT_EQ(Pagina().m_pCasute[1].m_pObiect, &m_strain);
  EXPECT_EQ(Pagina().m_pCasute[2].m_pObiect, pObj.get());
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(Pagina().m_pCasute[i].m_bModificat);
}

TEST_F(PaginaMemorie, CellsKnowTheirPageAndIndex) {
  // A second page of the same size shows that lookup goes by the cell itself, not by its position.
  CPaginaMemorie alta;
  alta.Creaza(8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Pagina().m_pCasute[i].m_pPagina, &Pagina());
    EXPECT_EQ(Pagina().IndexCasuta(&Pagina().m_pCasute[i]), i);
    EXPECT_EQ(Pagina().IndexCasuta(&alta.m_pCasute[i]), -1);
  }
  EXPECT_EQ(Pagina().Casuta(8), nullptr);
  EXPECT_EQ(Pagina().Casuta(-1), nullptr);
}

}  // namespace
