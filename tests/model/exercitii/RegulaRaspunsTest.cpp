// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/exercitii/Corectare.h"
#include "model/exercitii/RegulaRaspuns.h"
#include "model/exercitii/SesiuneExercitiu.h"
#include "model/istoric/FisierIstoric.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/UsaMemorie.h"

namespace {

TEST(RegulaRaspuns, RightWhenBothDoNotFitOrBothPutTheFirstCellAlike) {
  const CLocRaspuns nuIncape{};
  const CLocRaspuns la03{true, CAdresa(0, 3)};
  struct Caz {
    const char* sNume;
    std::optional<CLocRaspuns> dat;
    CLocRaspuns corect;
    bool bCorect;
  };
  const Caz cazuri[] = {
      {"the same cell", la03, la03, true},
      {"both do not fit", nuIncape, nuIncape, true},
      // Where an object that does not fit would have gone is nobody's to say.
      {"does not fit, whatever cell comes with it", CLocRaspuns{false, CAdresa(1, 2)}, nuIncape, true},
      {"another position", CLocRaspuns{true, CAdresa(0, 4)}, la03, false},
      {"another page", CLocRaspuns{true, CAdresa(1, 3)}, la03, false},
      {"a cell for one that does not fit", la03, nuIncape, false},
      {"does not fit for one that does", nuIncape, la03, false},
      {"no answer at all", std::nullopt, nuIncape, false},
  };
  for (const Caz& caz : cazuri) EXPECT_EQ(RaspunsCorect(caz.dat, caz.corect), caz.bCorect) << caz.sNume;
}

// One page of 8 cells: placements that land at 0,0, do not fit, do not fit
// from a chosen cell too late, and land at 0,0 again after a free.
constexpr std::string_view g_sExercitiu =
    "tarvonix-istoric 1\nmemorie 1 8\nalloc Intreg 1\nalloc Real 2.5\nfree 0\nalloc Intreg 3 --at 0,7\n"
    "alloc Intreg 4\n";

// The verdict of each question when the window's student gives the same
// answer to every one of them, at the first try.
std::vector<bool> VerdicteleFerestrei(const CLocRaspuns& raspuns) {
  CRezultatCitireIstoric citit = CitesteIstoric(g_sExercitiu);
  CSesiuneExercitiu sesiune(std::move(citit.m_istoric), false);
  const std::unique_ptr<CMemorie> pMemorie = sesiune.MemoriaDeInceput();
  CUsaMemorie usa(pMemorie.get());
  sesiune.Incepe(usa);
  std::vector<bool> verdicte;
  while (!sesiune.Incheiat()) {
    if (sesiune.AsteaptaRaspuns()) {
      sesiune.Raspunde(usa, raspuns.m_bPlasat, raspuns.m_adresa);
      verdicte.push_back(sesiune.Cerere(sesiune.Curenta()).Corecta());
    }
    if (!sesiune.Urmatoarea(usa)) break;
  }
  return verdicte;
}

// The same, as grade reads it from a student's file of lines sRaspuns.
std::vector<bool> VerdicteleCorectarii(const std::string& sRaspuns) {
  const CRezultatCitireIstoric citit = CitesteIstoric(g_sExercitiu);
  const std::vector<CIntrebare> intrebari = Intrebarile(citit.m_istoric);
  std::string sFisier;
  for (std::size_t i = 0; i < intrebari.size(); ++i) sFisier += sRaspuns + "\n";
  const CRaspunsuriCitite citite = CitesteRaspunsurile(sFisier);
  std::vector<bool> verdicte;
  for (const CVerdict& verdict : Corecteaza(intrebari, citite.m_raspunsuri).m_verdicte)
    verdicte.push_back(verdict.m_bCorect);
  return verdicte;
}

TEST(RegulaRaspuns, TheWindowAndGradeJudgeEveryAnswerAlike) {
  std::vector<std::pair<CLocRaspuns, std::string>> raspunsuri{{CLocRaspuns{}, "nu incape"},
                                                              {CLocRaspuns{}, "Does not fit"}};
  for (int i = 0; i < 8; ++i) raspunsuri.push_back({CLocRaspuns{true, CAdresa(0, i)}, "0," + std::to_string(i)});
  int iCorecte = 0;
  for (const auto& [loc, sText] : raspunsuri) {
    const std::vector<bool> fereastra = VerdicteleFerestrei(loc);
    ASSERT_EQ(fereastra.size(), 4u) << sText;
    EXPECT_EQ(VerdicteleCorectarii(sText), fereastra) << sText;
    for (const bool bCorect : fereastra) iCorecte += bCorect ? 1 : 0;
  }
  // Two questions land at 0,0, right under that answer alone; two do not
  // fit, right under both ways of saying so.
  EXPECT_EQ(iCorecte, 2 + 2 * 2);
}

}  // namespace
