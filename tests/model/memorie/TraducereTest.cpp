// SPDX-License-Identifier: GPL-3.0-or-later
// The model's sentences go through the translator the window installs, with
// their numbers and names put in; without one they are the Romanian ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/memorie/DescriereCasuta.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/StatisticiMemorie.h"
#include "model/text/Traducere.h"

namespace {

// A translation of a few sentences, which records every one it was asked for.
class TraducereInstalata : public testing::Test {
protected:
  // The lambda looks up by text alone and only records the context; a sentence missing from the
  // map comes back unchanged. It captures this, so it must not outlive the fixture.
  TraducereInstalata() {
    InstaleazaTraducator([this](const char* sContext, const char* sText) {
      m_cerute.emplace_back(sContext, sText);
      const auto it = m_engleza.find(sText);
      return it == m_engleza.end() ? std::string(sText) : it->second;
    });
  }
  // An empty function uninstalls the translator. Left in place, it would use a destroyed map and
  // break the later test that expects none.
  ~TraducereInstalata() override { InstaleazaTraducator({}); }

  std::map<std::string, std::string> m_engleza{
      {"Ocupat %1/%2 \u00b7 Liber %3 in %4 \u00b7 cea mai lunga %5", "Taken %1/%2, free %3 in %4, longest %5"},
      {"zona", "run"},
      {"zone", "runs"},
      {"Pagina %1, pozitia %2", "Page %1, position %2"},
      {"%1, randul %2 in lista obiectelor", "%2: %1"},
      {"Intreg", "Integer"},
  };
  std::vector<std::pair<std::string, std::string>> m_cerute;
};

TEST_F(TraducereInstalata, FillsTheTranslatedTemplateInItsOwnOrderAndCountsInTheTranslatedNouns) {
  // The fields are total, taken, free, runs and longest, so %1 is the second one. %4 receives
  // number and noun together: 5 gives "5 runs", 1 gives "1 run".
  EXPECT_EQ(TextStatistici({168, 37, 131, 5, 21}), "Taken 37/168, free 131 in 5 runs, longest 21");
  EXPECT_EQ(TextStatistici({168, 160, 8, 1, 8}), "Taken 160/168, free 8 in 1 run, longest 8");

  CMemorie memorie;
  memorie.Creaza(1, 4);
  memorie.AlocaObiect(new CIntreg);
  const std::string sDescriere = DescriereCasuta(memorie, CAdresa(0, 1));
  // Keeps the first two lines by cutting at the second newline. Registry index 0 is shown as row
  // 1.
  EXPECT_EQ(sDescriere.substr(0, sDescriere.find('\n', sDescriere.find('\n') + 1)), "Page 0, position 1\n1: Integer");
  // The lookup ignores contexts, so only this check proves the type name was requested under
  // "Tipuri".
  EXPECT_NE(std::find(m_cerute.begin(), m_cerute.end(), std::pair<std::string, std::string>{"Tipuri", "Intreg"}),
            m_cerute.end());
}

TEST(Traducere, WithoutATranslatorASentenceIsItsRomanianTemplateFilledIn) {
  EXPECT_FALSE(AreTraducator());
  EXPECT_EQ(Tradu(SABLON_TRADUS("Test", "%2 din %1, 100% %3")), "%2 din %1, 100% %3");
  // Arguments are matched by number, not by order of appearance, and %1 may repeat; the bare
  // percent sign stays.
  EXPECT_EQ(Tradu(SABLON_TRADUS("Test", "%2 din %1, 100% %1"), {"a", "b"}), "b din a, 100% a");
  EXPECT_EQ(TextStatistici({168, 37, 131, 20, 21}),
            "Ocupat 37/168 \u00b7 Liber 131 in 20 de zone \u00b7 cea mai lunga 21");
}

}  // namespace
