// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TintaComenzi.h"

namespace {

// Three targets in a chain, as view, document and frame are.
class CTinta : public CTintaComenzi {
public:
  CTinta(std::string sNume, std::vector<std::string>& jurnal) : m_sNume(std::move(sNume)), m_jurnal(jurnal) {}
  void Trateaza(int iComanda) { TrateazaComanda(iComanda, [this, iComanda] { m_jurnal.push_back(m_sNume + std::to_string(iComanda)); }); }
  void Decide(int iComanda, bool bActivata, std::optional<bool> bBifata = {}) {
    DecideStarea(iComanda, [=](CStareComanda& stare) {
      stare.m_bActivata = bActivata;
      stare.m_bBifata = bBifata;
    });
  }
  std::vector<CTintaComenzi*> Lant() override {
    std::vector<CTintaComenzi*> lant{this};
    if (m_pUrmatorul) {
      for (CTintaComenzi* pTinta : m_pUrmatorul->Lant()) lant.push_back(pTinta);
    }
    return lant;
  }
  CTinta* m_pUrmatorul = nullptr;

private:
  std::string m_sNume;
  std::vector<std::string>& m_jurnal;
};

class TintaComenzi : public testing::Test {
protected:
  TintaComenzi() {
    m_vedere.m_pUrmatorul = &m_document;
    m_document.m_pUrmatorul = &m_cadru;
  }
  std::vector<std::string> m_jurnal;
  CTinta m_vedere{"view", m_jurnal}, m_document{"doc", m_jurnal}, m_cadru{"frame", m_jurnal};
};

TEST_F(TintaComenzi, TheFirstHandlerInTheChainRunsTheCommand) {
  m_cadru.Trateaza(1);
  m_document.Trateaza(1);
  m_cadru.Trateaza(2);
  EXPECT_TRUE(m_vedere.ExecutaComanda(1));
  EXPECT_TRUE(m_vedere.ExecutaComanda(2));
  EXPECT_TRUE(m_document.ExecutaComanda(2));
  EXPECT_EQ(m_jurnal, (std::vector<std::string>{"doc1", "frame2", "frame2"}));
}

TEST_F(TintaComenzi, ACommandNobodyHandlesIsDisabledAndDoesNotRun) {
  EXPECT_FALSE(m_vedere.StareComanda(7).m_bActivata);
  EXPECT_FALSE(m_vedere.ExecutaComanda(7));
  m_cadru.Trateaza(7);
  EXPECT_TRUE(m_vedere.StareComanda(7).m_bActivata);
  EXPECT_FALSE(m_vedere.StareComanda(7).m_bBifata.has_value());
}

TEST_F(TintaComenzi, AStateDeciderAnywhereInTheChainOverridesHandlers) {
  m_vedere.Trateaza(3);
  m_cadru.Decide(3, false);
  EXPECT_FALSE(m_vedere.StareComanda(3).m_bActivata);
  EXPECT_FALSE(m_vedere.ExecutaComanda(3)) << "a disabled command does not run even when a handler exists";
  EXPECT_TRUE(m_jurnal.empty());

  m_document.Decide(3, true, true);
  const CStareComanda stare = m_vedere.StareComanda(3);
  EXPECT_TRUE(stare.m_bActivata);
  EXPECT_EQ(stare.m_bBifata, std::optional<bool>(true));
  EXPECT_TRUE(m_vedere.ExecutaComanda(3));
  EXPECT_EQ(m_jurnal, (std::vector<std::string>{"view3"}));
}

}  // namespace
