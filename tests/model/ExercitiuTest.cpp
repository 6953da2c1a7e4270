// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Corectare.h"
#include "model/Exercitiu.h"
#include "model/FisierIstoric.h"
#include "model/GeneratorDeterminist.h"

namespace {

// SplitMix64's published first outputs: a change of algorithm changes them.
TEST(GeneratorDeterminist, GivesSplitMix64sKnownNumbers) {
  CGeneratorDeterminist zero(0);
  EXPECT_EQ(zero.Urmatorul(), 0xE220A8397B1DCDAFULL);
  EXPECT_EQ(zero.Urmatorul(), 0x6E789E6AA1B965F4ULL);
  CGeneratorDeterminist generator(7);
  for (int i = 0; i < 1000; ++i) {
    const int iValoare = generator.Intre(-3, 4);
    ASSERT_GE(iValoare, -3);
    ASSERT_LE(iValoare, 4);
  }
}

COptiuniExercitiu Optiuni(std::uint64_t iSamanta, int iPagini, int iCasute, int iPasi, std::vector<ETip> tipuri = {}) {
  COptiuniExercitiu o;
  o.m_iSamanta = iSamanta;
  o.m_iPagini = iPagini;
  o.m_iCasute = iCasute;
  o.m_iPasi = iPasi;
  if (!tipuri.empty()) o.m_tipuri = std::move(tipuri);
  return o;
}

TEST(Exercitiu, SameSeedSameBytesAndAKnownExercise) {
  const COptiuniExercitiu o = Optiuni(42, 2, 16, 12);
  const std::string sText = TextExercitiu(GenereazaExercitiu(o), "");
  EXPECT_EQ(sText, TextExercitiu(GenereazaExercitiu(o), ""));
  EXPECT_NE(sText, TextExercitiu(GenereazaExercitiu(Optiuni(43, 2, 16, 12)), ""));
  // Pinned: a change of the generator or of the order of its draws shows here.
  EXPECT_EQ(sText.substr(0, sText.find('\n', sText.find("alloc") ) + 1),
            "tarvonix-istoric 1\nmemorie 2 16\nalloc Real 78.875 --at 0,13\n");
  EXPECT_EQ(sText.find("->"), std::string::npos);
}

// The memory as the tests sees it: for each page, the owner of each cell
// (-1 free), and the objects in registry order with page, position, size.
struct CModelSimplu {
  struct CObj {
    int iPagina, iPozitie, iMarime;
  };
  std::vector<std::vector<int>> pagini;
  std::vector<CObj> obiecte;
  int iUrmatorul = 0;
  std::vector<int> ids;  // id of each registry index

  CModelSimplu(int iPagini, int iCasute) : pagini(iPagini, std::vector<int>(iCasute, -1)) {}

  // First fit from (page, pos), every page from pos; the place or none.
  std::optional<std::pair<int, int>> Cauta(int iMarime, int iPagina0, int iPozitie0) const {
    for (int p = iPagina0; p < static_cast<int>(pagini.size()); ++p) {
      int iLibere = 0;
      for (int c = iPozitie0; c < static_cast<int>(pagini[p].size()); ++c) {
        iLibere = pagini[p][c] == -1 ? iLibere + 1 : 0;
        if (iLibere == iMarime) return std::pair{p, c - iMarime + 1};
      }
    }
    return std::nullopt;
  }
  void Pune(int iMarime, std::pair<int, int> loc) {
    for (int c = 0; c < iMarime; ++c) pagini[loc.first][loc.second + c] = iUrmatorul;
    obiecte.push_back({loc.first, loc.second, iMarime});
    ids.push_back(iUrmatorul++);
  }
  void Scoate(int iIndex) {
    for (int& iCelula : pagini[obiecte[iIndex].iPagina])
      if (iCelula == ids[iIndex]) iCelula = -1;
    obiecte.erase(obiecte.begin() + iIndex);
    ids.erase(ids.begin() + iIndex);
  }
};

int Marime(const CPasIstoric& pas) {
  switch (pas.m_eTip) {
    case ETip::Real: return 8;
    case ETip::SirDeCaractere: return static_cast<int>(std::get<std::string>(*pas.m_valoare).size()) + 1;
    case ETip::Tablou: return 2 * static_cast<int>(pas.m_componente.size()) + 2;
    case ETip::Lista: return 6;
    default: return 2;
  }
}

struct CCaz {
  const char* sNume;
  COptiuniExercitiu optiuni;
};

class ExercitiuGenerat : public testing::TestWithParam<CCaz> {};

// Every exercise has a refusal and a chosen cell, reads back from its own
// text, and its answers are where an independent first fit puts them.
TEST_P(ExercitiuGenerat, HasTheOddCasesAndTheKeyAgreesWithFirstFit) {
  const COptiuniExercitiu& o = GetParam().optiuni;
  const CRezultatCitireIstoric citit = CitesteIstoric(TextExercitiu(GenereazaExercitiu(o), "antet"));
  ASSERT_TRUE(citit.m_bCitit) << citit.Mesaj();
  const CIstoric& istoric = citit.m_istoric;
  ASSERT_EQ(istoric.NumarPasi(), o.m_iPasi + 1);
  const std::vector<CIntrebare> intrebari = Intrebarile(istoric);

  CModelSimplu model(o.m_iPagini, o.m_iCasute);
  bool bRefuz = false;
  bool bLaCasuta = false;
  std::size_t iIntrebare = 0;
  for (int i = 1; i < istoric.NumarPasi(); ++i) {
    const CPasIstoric& pas = istoric.Pas(i);
    if (pas.m_eFel == EFelPas::Elibereaza) {
      model.Scoate(pas.m_iObiect);
      continue;
    }
    ASSERT_TRUE(pas.Plaseaza()) << i;
    ASSERT_LT(iIntrebare, intrebari.size());
    const CIntrebare& q = intrebari[iIntrebare++];
    ASSERT_EQ(q.m_iPas, i);
    std::optional<std::pair<int, int>> loc;
    int iMarime = 0;
    if (pas.m_eFel == EFelPas::Aloca) {
      iMarime = Marime(pas);
      bLaCasuta = bLaCasuta || pas.m_sugestie.has_value();
      loc = pas.m_sugestie ? model.Cauta(iMarime, pas.m_sugestie->m_iPagina, pas.m_sugestie->m_iPozitie)
                           : model.Cauta(iMarime, 0, 0);
      if (loc) model.Pune(iMarime, *loc);
    } else {
      iMarime = static_cast<int>(std::get<std::string>(*pas.m_valoare).size()) + 1;
      loc = model.Cauta(iMarime, 0, 0);
      if (loc) {
        model.Pune(iMarime, *loc);
        model.Scoate(pas.m_iObiect);
      }
    }
    bRefuz = bRefuz || !loc;
    ASSERT_EQ(q.m_bPlasat, loc.has_value()) << q.m_sCerere;
    if (loc) {
      EXPECT_EQ(TextRaspuns(true, q.m_adresa), std::to_string(loc->first) + "," + std::to_string(loc->second));
    }
    EXPECT_FALSE(q.m_explicatie.empty());
  }
  EXPECT_EQ(iIntrebare, intrebari.size());
  EXPECT_TRUE(bRefuz);
  EXPECT_TRUE(bLaCasuta);
}

INSTANTIATE_TEST_SUITE_P(
    Optiuni, ExercitiuGenerat,
    testing::Values(CCaz{"Implicit", Optiuni(42, 2, 16, 12)}, CCaz{"Lung", Optiuni(7, 4, 32, 120)},
                    CCaz{"DoarIntregi", Optiuni(1, 3, 20, 10, {ETip::Intreg})},
                    CCaz{"SiruriPeOPagina", Optiuni(99, 1, 12, 30, {ETip::SirDeCaractere})},
                    CCaz{"DoiPasi", Optiuni(5, 16, 32, 2)}, CCaz{"CasuteDeUnu", Optiuni(3, 2, 1, 6)}),
    [](const testing::TestParamInfo<CCaz>& info) { return info.param.sNume; });

TEST(Exercitiu, MixAndTypesAreRead) {
  struct {
    const char* sText;
    bool bBun;
    CAmestec amestec;
  } cazuri[] = {
      {"alloc=1", true, {1, 2, 2, 1}},
      {"at=0,free=0,text=0,alloc=100", true, {100, 0, 0, 0}},
      {"alloc=0,at=0", false, {}},
      {"alloc=101", false, {}},
      {"alloc=-1", false, {}},
      {"alloc=1,alloc=2", false, {}},
      {"move=1", false, {}},
      {"alloc", false, {}},
      {"", false, {}},
  };
  for (const auto& caz : cazuri) {
    CAmestec amestec = g_amestecImplicit;
    std::string sMesaj;
    EXPECT_EQ(CitesteAmestecul(caz.sText, amestec, sMesaj), caz.bBun) << caz.sText;
    if (caz.bBun) {
      EXPECT_EQ(amestec, caz.amestec) << caz.sText;
    }
    EXPECT_EQ(sMesaj.empty(), caz.bBun) << caz.sText;
  }
  std::vector<ETip> tipuri;
  std::string sMesaj;
  ASSERT_TRUE(CitesteTipurile("lista,INTREG", tipuri, sMesaj));
  EXPECT_EQ(tipuri, (std::vector<ETip>{ETip::Intreg, ETip::Lista}));
  EXPECT_FALSE(CitesteTipurile("Intreg,,Real", tipuri, sMesaj));
  EXPECT_FALSE(CitesteTipurile("Real,real", tipuri, sMesaj));
}

TEST(Corectare, AnswersAreReadForgivingly) {
  const std::vector<CRaspuns> raspunsuri =
      CitesteRaspunsurile("# nume: Ana\n\n 1 , 4 \r\nNU   Incape\n0,3 # sigur\nla 1,2\n2;3\n12,0003");
  ASSERT_EQ(raspunsuri.size(), 6u);
  const std::vector<std::string> asteptat{"1,4", "nu incape", "0,3", "?", "?", "?"};
  for (std::size_t i = 0; i < raspunsuri.size(); ++i) {
    const CRaspuns& r = raspunsuri[i];
    EXPECT_EQ(r.m_bInteles ? TextRaspuns(r.m_bPlasat, r.m_adresa) : "?", asteptat[i]) << r.m_sText;
  }
  EXPECT_EQ(raspunsuri[0].m_iLinie, 3);
  EXPECT_EQ(raspunsuri[2].m_sText, "0,3");
}

}  // namespace
