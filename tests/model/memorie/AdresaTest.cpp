// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/memorie/Adresa.h"

namespace {

// Checks how an address turns into text and when it counts as nil. A table of named cases feeds
// one parameterised test of the page and position texts, while a plain test covers EsteNil after
// construction and after Seteaza. In the table, -1 reads as "nil" but other negatives, such as -5,
// stay numbers.
struct CazText {
  const char* sNume;
  CAdresa adresa;
  const char* sPagina;
  const char* sPozitie;
};

void PrintTo(const CazText& caz, std::ostream* pOs) { *pOs << caz.sNume; }

class AdresaText : public testing::TestWithParam<CazText> {};

TEST_P(AdresaText, EachTextTestsItsOwnField) {
  const CazText& caz = GetParam();
  EXPECT_EQ(caz.adresa.TextPagina(), caz.sPagina);
  EXPECT_EQ(caz.adresa.TextPozitie(), caz.sPozitie);
}

INSTANTIATE_TEST_SUITE_P(, AdresaText,
                         testing::Values(CazText{"nil", CAdresa(), "nil", "nil"},
                                         CazText{"page0pos7", CAdresa(0, 7), "0", "7"},
                                         CazText{"onlyPositionNil", CAdresa(3, -1), "3", "nil"},
                                         CazText{"negativeNotMinusOne", CAdresa(-5, -2), "-5", "-2"}),
                         [](const auto& info) { return info.param.sNume; });

TEST(Adresa, NilIsDecidedByThePageAlone) {
  CAdresa adresa;
  EXPECT_TRUE(adresa.EsteNil());
  adresa.Seteaza(2, 9);
  EXPECT_EQ(adresa, CAdresa(2, 9));
  EXPECT_FALSE(adresa.EsteNil());
  // Page -1 is nil even with position 4, while page 0 with position -1 is not.
  EXPECT_TRUE(CAdresa(-1, 4).EsteNil());
  EXPECT_FALSE(CAdresa(0, -1).EsteNil());
}

}  // namespace
