// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison's steps apart from its window: which step a new comparison
// stands at, and the way to the disagreements.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/istoric/FisierIstoric.h"
#include "model/istoric/InregistratorIstoric.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/UsaMemorie.h"
#include "tests/model/PerecheaClasica.h"
#include "tests/model/SesiuneAleatoare.h"
#include "views/strategii/FereastraComparatie.h"
#include "views/strategii/PasiComparatie.h"

namespace {

CIstoric Citit(const std::string& sText) {
  CRezultatCitireIstoric citit = CitesteIstoric(sText);
  EXPECT_TRUE(citit.m_bCitit) << citit.Mesaj();
  return std::move(citit.m_istoric);
}

// A history that grows keeps the step shown, unless it showed its last
// step, which it goes on showing; another history starts at its last step.
TEST(PasiComparatie, ANewComparisonKeepsTheStepShownOrFollowsTheLast) {
  const CIstoric scurt = Citit(PerecheaClasica({12, 13}));          // 15 steps
  const CIstoric mediu = Citit(PerecheaClasica({12, 13, 18}));      // 16
  const CIstoric lung = Citit(PerecheaClasica({12, 13, 18, 10}));   // 17
  CPasiComparatie pasi(CFereastraComparatie::Strategii());
  EXPECT_EQ(pasi.Pasul(), -1);
  EXPECT_EQ(pasi.Memoria(0), nullptr);

  pasi.Compara(scurt, false);
  EXPECT_EQ(pasi.NumarPasi(), 15);
  EXPECT_EQ(pasi.Pasul(), 14);
  pasi.MergiLa(5);
  pasi.Compara(mediu, true);
  EXPECT_EQ(pasi.Pasul(), 5) << "kept";
  pasi.MergiLa(15);
  pasi.Compara(lung, true);
  EXPECT_EQ(pasi.Pasul(), 16) << "the last, followed";
  pasi.MergiLa(15);
  pasi.Compara(scurt, true);
  EXPECT_EQ(pasi.Pasul(), 14) << "kept as far as the history goes";
  pasi.MergiLa(5);
  pasi.Compara(mediu, false);
  EXPECT_EQ(pasi.Pasul(), 15) << "another history";
  ASSERT_NE(pasi.Memoria(3), nullptr);

  pasi.Goleste();
  EXPECT_EQ(pasi.Pasul(), -1);
  EXPECT_EQ(pasi.Memoria(0), nullptr);
}

TEST(PasiComparatie, TheDisagreementsAreReachedFromEitherSide) {
  const CIstoric istoric = Citit(PerecheaClasica({12, 13, 18, 10, 2}));
  CPasiComparatie pasi(CFereastraComparatie::Strategii());
  pasi.Compara(istoric, false);
  const std::vector<int> dezacorduri = pasi.Dezacorduri();
  ASSERT_GE(dezacorduri.size(), 2u);
  for (int i = 0; i < pasi.NumarPasi(); ++i)
    EXPECT_EQ(pasi.Dezacord(i), std::count(dezacorduri.begin(), dezacorduri.end(), i) == 1) << i;
  EXPECT_FALSE(pasi.Dezacord(-1));
  EXPECT_FALSE(pasi.Dezacord(pasi.NumarPasi()));

  pasi.MergiLa(0);
  EXPECT_EQ(pasi.DezacordulDeLa(-1), -1);
  EXPECT_EQ(pasi.DezacordulDeLa(1), dezacorduri.front());
  // From a disagreement, the next one on either side, never itself.
  pasi.MergiLa(dezacorduri[1]);
  EXPECT_EQ(pasi.DezacordulDeLa(-1), dezacorduri[0]);
  pasi.MergiLa(dezacorduri.back());
  EXPECT_EQ(pasi.DezacordulDeLa(1), -1);
}

// Followed as it grows, a document's history gives after every change the
// disagreements a comparison made afresh finds, even when a change amends
// or takes back the last step, which an earlier comparison had seen.
TEST(PasiComparatie, AFollowedHistoryHasTheDisagreementsOfAFreshComparison) {
  CMemorie memorie;
  memorie.Creaza(2, 10);
  CIstoric istoric;
  CUsaMemorie usa(&memorie);
  const CInregistratorIstoric inregistrator(usa, istoric);
  CPasiComparatie urmarit(CFereastraComparatie::Strategii());
  int iSchimbari = 0;
  FaSesiune(usa, istoric, 150, [&] {
    urmarit.Compara(istoric, true);
    CPasiComparatie proaspat(CFereastraComparatie::Strategii());
    proaspat.Compara(istoric, false);
    ++iSchimbari;
    ASSERT_EQ(urmarit.NumarPasi(), proaspat.NumarPasi()) << iSchimbari;
    ASSERT_EQ(urmarit.Dezacorduri(), proaspat.Dezacorduri()) << iSchimbari;
  });
  EXPECT_FALSE(urmarit.Dezacorduri().empty());
}

}  // namespace
