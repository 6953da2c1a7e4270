// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Alocare.h"
#include "model/memorie/ExplicatiePlasare.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Obiect.h"

namespace {

// Two pages of 8 cells, some taken by hand.
struct CazPlasare {
  // Also serves as the test's name suffix, so it must be unique and hold only characters
  // GoogleTest accepts in names.
  const char* sNume;
  std::vector<CAdresa> ocupate;
  int iMarime;
  // Without a value the search gets a null pointer and starts at the beginning of the memory.
  std::optional<CAdresa> sugestie;
};

void PrintTo(const CazPlasare& caz, std::ostream* pOs) { *pOs << caz.sNume; }

class ExplicatiePlasare : public testing::TestWithParam<CazPlasare> {
protected:
  void Pregateste(CMemorie& memorie, const CazPlasare& caz) {
    memorie.Creaza(2, 8);
    for (const CAdresa& a : caz.ocupate) memorie.CasutaDeLaAdresa(a)->m_pObiect = &m_strain;
  }

  // Lives in the fixture, so it outlasts the memories, which are locals of the test body and whose
  // cells point at it.
  CObiect m_strain;
};

// The search with a trace places exactly where the search without one does,
// and the explanation names that place (or says there is none), last.
TEST_P(ExplicatiePlasare, NamesThePlaceTheMemoryChose) {
  const CazPlasare& caz = GetParam();
  // A successful placement changes the memory, so each search needs its own, prepared identically.
  CMemorie faraUrma, cuUrma;
  Pregateste(faraUrma, caz);
  Pregateste(cuUrma, caz);
  auto pA = Bloc(caz.iMarime);
  auto pB = Bloc(caz.iMarime);
  const CAdresa* pSugestie = caz.sugestie ? &*caz.sugestie : nullptr;
  CUrmaCautare urma;

  const bool bPlasat = faraUrma.AlocaObiect(pA.get(), pSugestie);
  // Must stop the test on a mismatch: the code below relies on both searches having ended the same
  // way.
  ASSERT_EQ(cuUrma.AlocaObiect(pB.get(), pSugestie, &urma), bPlasat);
  if (bPlasat) {
    // Once placed, the object belongs to the memory and the unique_ptr must let go of it. After a
    // refusal the unique_ptr keeps the block and frees it.
    pA.release();
    pB.release();
    EXPECT_EQ(cuUrma.ObiectulDeLa(0)->m_adresa, faraUrma.ObiectulDeLa(0)->m_adresa);
  }

  const std::vector<std::string> linii = ExplicaPlasarea(urma, "Bloc");
  // The shortest explanation has three lines: the request, where the search starts, and the
  // outcome.
  ASSERT_GE(linii.size(), 3u);
  if (bPlasat) {
    const CAdresa& a = cuUrma.ObiectulDeLa(0)->m_adresa;
    // Guards the calls to back() below, which are undefined on an empty vector.
    ASSERT_FALSE(urma.m_pasi.empty());
    EXPECT_EQ(urma.m_pasi.back().m_eFel, CPasCautare::EFel::Gasit);
    EXPECT_EQ(CAdresa(urma.m_pasi.back().m_iPagina, urma.m_pasi.back().m_iPozitie), a);
    EXPECT_NE(linii.back().find("se aseaza la pagina " + std::to_string(a.m_iPagina) + ", pozitia " +
                                std::to_string(a.m_iPozitie) + "."),
              std::string::npos)
        << linii.back();
  } else {
    for (const CPasCautare& pas : urma.m_pasi) EXPECT_NE(pas.m_eFel, CPasCautare::EFel::Gasit);
    // rfind with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(linii.back().rfind("Nu incape", 0), 0u) << linii.back();
  }
  // Every free run passed over is one: free, too short, and bounded.
  for (const CPasCautare& pas : urma.m_pasi) {
    // In skipsTooShortGaps, cells 1 and 4 are taken and three are needed: the runs 0 (one cell)
    // and 2-3 (two cells) are passed over, and the block goes to 5.
    if (pas.m_eFel != CPasCautare::EFel::ZonaPreaScurta) continue;
    EXPECT_LT(pas.m_iLungime, caz.iMarime);
    for (int i = 0; i < pas.m_iLungime; ++i)
      EXPECT_EQ(cuUrma.CasutaDeLaAdresa({pas.m_iPagina, pas.m_iPozitie + i})->m_pObiect, nullptr);
    // The cell after the run must be taken or lie beyond the page, where the lookup gives null;
    // otherwise the trace cut the run short.
    const CCasuta* pDupa = cuUrma.CasutaDeLaAdresa({pas.m_iPagina, pas.m_iPozitie + pas.m_iLungime});
    EXPECT_TRUE(!pDupa || pDupa->m_pObiect) << "the run goes on after " << pas.m_iLungime << " cells";
  }
}

// A hint's position holds on later pages too: in hintAppliesToLaterPagesToo, page 0 has only cell
// 4 free before the taken cell 5, so three cells are found at page 1, position 4. In
// hintPastLastStartFailsDespiteFreeCells, a block of four on a page of eight can start at 4 at the
// latest, so a hint at 5 fails although the memory is empty.
INSTANTIATE_TEST_SUITE_P(
    , ExplicatiePlasare,
    testing::Values(CazPlasare{"emptyMemory", {}, 2, {}},
                    CazPlasare{"afterOccupiedPrefix", {{0, 0}, {0, 1}}, 4, {}},
                    CazPlasare{"skipsTooShortGaps", {{0, 1}, {0, 4}}, 3, {}},
                    CazPlasare{"movesOnToTheNextPage", {{0, 3}, {0, 6}}, 4, {}},
                    CazPlasare{"hintPastLastStartFailsDespiteFreeCells", {}, 4, CAdresa(1, 5)},
                    CazPlasare{"hintAppliesToLaterPagesToo", {{0, 5}}, 3, CAdresa(0, 4)},
                    CazPlasare{"hintSkipsFreeCellsBeforeIt", {}, 2, CAdresa(0, 3)},
                    CazPlasare{"hintOutsideTheMemory", {}, 2, CAdresa(2, 0)},
                    CazPlasare{"largerThanAPage", {}, 9, {}},
                    CazPlasare{"fullMemory",
                               {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7},
                                {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}},
                               2, {}},
                    CazPlasare{"oneFreeCellAtTheEnd", {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}, 1,
                               CAdresa(1, 0)}),
    [](const auto& info) { return info.param.sNume; });

// The cases that look odd on purpose, word for word.
TEST(ExplicatiiCiudate, TellTheOddCasesAsTheyAre) {
  // Declared before the memories in the blocks below, so it outlives the cells that point at it.
  CObiect strain;
  {
    // A 32-character string takes 33 cells: no page of 32 holds it.
    CMemorie memorie;
    memorie.Creaza(2, 32);
    auto pSir = Bloc(33);
    CUrmaCautare urma;
    EXPECT_FALSE(memorie.AlocaObiect(pSir.get(), nullptr, &urma));
    EXPECT_EQ(ExplicaPlasarea(urma, "SirDeCaractere"),
              (std::vector<std::string>{
                  "Se cere un obiect SirDeCaractere de 33 de casute.",
                  "Cautarea incepe de la inceputul memoriei (pagina 0, pozitia 0) si trece prin pagini pe rand, pe "
                  "fiecare de la pozitia 0.",
                  "pagina 0: are 32 de casute, mai putine decat 33 de casute; un obiect nu trece de pe o pagina pe alta",
                  "pagina 1: are 32 de casute, mai putine decat 33 de casute; un obiect nu trece de pe o pagina pe alta",
                  "Nu incape: nicio zona cautata nu are 33 de casute libere la rand.",
              }));
  }
  {
    // A chosen cell past the last possible start fails, though earlier
    // cells are free; a short run first, then room.
    CMemorie memorie;
    memorie.Creaza(2, 8);
    memorie.CasutaDeLaAdresa({1, 6})->m_pObiect = &strain;
    // The type name in the explanation is just the text passed in; the size comes from the trace,
    // so a plain block of four cells can stand for any type.
    auto pReal = Bloc(4);
    const CAdresa aleasa(0, 5);
    CUrmaCautare urma;
    EXPECT_FALSE(memorie.AlocaObiect(pReal.get(), &aleasa, &urma));
    // From position 5 a page of eight has 8 - 5 = 3 cells left. That count runs to the page end
    // whether or not cells are taken, so page 1 also reports three although its cell 6 is
    // occupied.
    EXPECT_EQ(ExplicaPlasarea(urma, "Real"),
              (std::vector<std::string>{
                  "Se cere un obiect Real de 4 casute.",
                  "Cautarea incepe de la casuta aleasa (pagina 0, pozitia 5): pe pagina 0 si pe cele de dupa ea, "
                  "fiecare de la pozitia 5; casutele dinaintea ei nu sunt folosite.",
                  "pagina 0: de la pozitia 5 mai sunt 3 casute pana la capatul paginii, trebuie 4",
                  "pagina 1: de la pozitia 5 mai sunt 3 casute pana la capatul paginii, trebuie 4",
                  "Nu incape: nicio zona cautata nu are 4 casute libere la rand.",
              }));

    auto pIntreg = Bloc(2);
    // Leaves cell 0 as a run of one, too short for two cells, so the search goes on to position 2.
    // The explanation then names the two cells needed, not the whole free run from 2 to 7.
    memorie.CasutaDeLaAdresa({0, 1})->m_pObiect = &strain;
    CUrmaCautare urmaIntreg;
    ASSERT_TRUE(memorie.AlocaObiect(pIntreg.get(), nullptr, &urmaIntreg));
    pIntreg.release();
    EXPECT_EQ(ExplicaPlasarea(urmaIntreg, "Intreg"),
              (std::vector<std::string>{
                  "Se cere un obiect Intreg de 2 casute.",
                  "Cautarea incepe de la inceputul memoriei (pagina 0, pozitia 0) si trece prin pagini pe rand, pe "
                  "fiecare de la pozitia 0.",
                  "pagina 0: zona libera de la pozitia 0 are 1 casuta, trebuie 2",
                  "pagina 0: de la pozitia 2 sunt 2 casute libere la rand: obiectul se aseaza la pagina 0, pozitia "
                  "2.",
              }));
  }
  {
    // One cell is said in the singular: an empty string takes one, a page
    // may have one, a chosen cell may leave one.
    CMemorie memorie;
    memorie.Creaza(2, 1);
    auto pGol = Bloc(1);
    CUrmaCautare urmaGol;
    ASSERT_TRUE(memorie.AlocaObiect(pGol.get(), nullptr, &urmaGol));
    pGol.release();
    EXPECT_EQ(ExplicaPlasarea(urmaGol, "SirDeCaractere").back(),
              "pagina 0: de la pozitia 0 este 1 casuta libera: obiectul se aseaza la pagina 0, pozitia 0.");
    auto pIntreg = Bloc(2);
    CUrmaCautare urmaIntreg;
    EXPECT_FALSE(memorie.AlocaObiect(pIntreg.get(), nullptr, &urmaIntreg));
    // Entry 2 is the first page's line, after the request and the starting point. The page is
    // rejected for its size alone, one cell against two, even though that cell is now taken.
    EXPECT_EQ(ExplicaPlasarea(urmaIntreg, "Intreg")[2],
              "pagina 0: are 1 casuta, mai putin decat 2 casute; un obiect nu trece de pe o pagina pe alta");

    CMemorie opt;
    opt.Creaza(1, 8);
    opt.CasutaDeLaAdresa({0, 0})->m_pObiect = &strain;
    auto pAltGol = Bloc(1);
    auto pDoi = Bloc(2);
    // The last cell of the page: 8 - 7 leaves one cell, which brings out the singular form of the
    // message.
    const CAdresa aleasa(0, 7);
    CUrmaCautare urmaDoi;
    EXPECT_FALSE(opt.AlocaObiect(pDoi.get(), &aleasa, &urmaDoi));
    EXPECT_EQ(ExplicaPlasarea(urmaDoi, "Intreg")[2],
              "pagina 0: de la pozitia 7 mai este 1 casuta pana la capatul paginii, trebuie 2");
    CMemorie plina;
    plina.Creaza(1, 1);
    plina.CasutaDeLaAdresa({0, 0})->m_pObiect = &strain;
    CUrmaCautare urmaPlina;
    EXPECT_FALSE(plina.AlocaObiect(pAltGol.get(), nullptr, &urmaPlina));
    // When one cell is asked for, the closing line drops "la rand", since a single cell has no run
    // to form.
    EXPECT_EQ(ExplicaPlasarea(urmaPlina, "SirDeCaractere").back(),
              "Nu incape: nicio zona cautata nu are 1 casuta libera.");
  }
}

}  // namespace
