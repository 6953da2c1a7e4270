// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/exercitii/Corectare.h"
#include "model/exercitii/Exercitiu.h"
#include "model/exercitii/GeneratorDeterminist.h"
#include "model/istoric/FisierIstoric.h"
#include "model/memorie/FisierDocument.h"
#include "model/text/Traducere.h"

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
  const std::vector<CIntrebare> intrebari = IntrebarileExplicate(istoric);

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

// A page too small for every type chosen is refused, with the smallest.
TEST(Exercitiu, AShapeThatHoldsNoObjectOfTheTypesIsRefused) {
  struct Caz {
    int iCasute;
    std::vector<ETip> tipuri;
    const char* sMotiv;  // none: accepted
  };
  const std::vector<ETip> toate{ETip::Intreg, ETip::Real, ETip::SirDeCaractere, ETip::Tablou, ETip::Lista};
  const Caz cazuri[] = {
      {1, toate, "O pagina de 1 casuta nu poate primi niciun obiect de tipurile alese: cel mai mic, Intreg, are 2 casute."},
      {2, toate, nullptr},
      {1, {ETip::SirDeCaractere}, "O pagina de 1 casuta nu poate primi niciun obiect de tipurile alese: cel mai mic, "
                                  "SirDeCaractere, are 2 casute."},
      {3, {ETip::Tablou}, "O pagina de 3 casute nu poate primi niciun obiect de tipurile alese: cel mai mic, Tablou, are 4 casute."},
      {4, {ETip::Tablou}, nullptr},
      {5, {ETip::Real, ETip::Lista}, "O pagina de 5 casute nu poate primi niciun obiect de tipurile alese: cel mai mic, "
                                     "Lista, are 6 casute."},
      {7, {ETip::Real}, "O pagina de 7 casute nu poate primi niciun obiect de tipurile alese: cel mai mic, Real, are 8 casute."},
      {8, {ETip::Real}, nullptr},
  };
  for (const Caz& caz : cazuri) {
    COptiuniExercitiu optiuni;
    optiuni.m_iPagini = 16;
    optiuni.m_iCasute = caz.iCasute;
    optiuni.m_tipuri = caz.tipuri;
    std::string sMotiv;
    EXPECT_EQ(FormaPrimesteTipurile(optiuni, sMotiv), caz.sMotiv == nullptr) << caz.iCasute;
    EXPECT_EQ(sMotiv, caz.sMotiv ? caz.sMotiv : "") << caz.iCasute;
  }
}

TEST(Corectare, AnswersAreReadForgivingly) {
  const CRaspunsuriCitite citite =
      CitesteRaspunsurile("# nume: Ana\n\n 1 , 4 \r\nNU   Incape\n0,3 # sigur\nla 1,2\n2;3\n12,0003");
  ASSERT_TRUE(citite.m_bCitite) << citite.m_sMotiv;
  const std::vector<CRaspuns>& raspunsuri = citite.m_raspunsuri;
  ASSERT_EQ(raspunsuri.size(), 6u);
  const std::vector<std::string> asteptat{"1,4", "nu incape", "0,3", "?", "?", "?"};
  for (std::size_t i = 0; i < raspunsuri.size(); ++i) {
    const CRaspuns& r = raspunsuri[i];
    EXPECT_EQ(r.m_loc ? TextRaspuns(r.m_loc->m_bPlasat, r.m_loc->m_adresa) : "?", asteptat[i]) << r.m_sText;
  }
  EXPECT_EQ(raspunsuri[0].m_iLinie, 3);
  EXPECT_EQ(raspunsuri[2].m_sText, "0,3");
}

std::string Utf16(std::u16string_view sText, bool bMareIntai) {
  std::string s;
  for (const char16_t c : sText) {
    const char cSus = static_cast<char>(c >> 8), cJos = static_cast<char>(c & 0xFF);
    s += bMareIntai ? cSus : cJos;
    s += bMareIntai ? cJos : cSus;
  }
  return s;
}

// The same two answers, "0,0" and "does not fit", as editors write them.
TEST(Corectare, AnswersAreReadInTheEncodingsEditorsWrite) {
  struct Caz {
    const char* sNume;
    std::string sOcteti;
  };
  const Caz cazuri[] = {
      {"utf-8 with a byte-order mark", "\xEF\xBB\xBF" "0,0\r\nnu incape\r\n"},
      {"utf-8 hat", "0,0\nnu \xC3\xAEncape\n"},
      {"utf-8 capital hat", "0,0\nNu \xC3\x8Encape\n"},
      {"utf-8 hat written after its letter", "0,0\nnu i\xCC\x82ncape\n"},
      {"windows-1250 and latin-1 hat", "0,0\nnu \xEEncape\n"},
      {"english", "0,0\nDoes  not fit\n"},
      {"fixed blank", "0,\xC2\xA0" "0\nnu incape\n"},
      {"utf-16 little-endian", Utf16(u"\uFEFF0,0\r\nnu \u00EEncape", false)},
      {"utf-16 big-endian", Utf16(u"\uFEFF0,0\nnu incape\n", true)},
  };
  for (const Caz& caz : cazuri) {
    const CRaspunsuriCitite citite = CitesteRaspunsurile(caz.sOcteti);
    ASSERT_TRUE(citite.m_bCitite) << caz.sNume << ": " << citite.m_sMotiv;
    ASSERT_EQ(citite.m_raspunsuri.size(), 2u) << caz.sNume;
    EXPECT_TRUE(citite.m_raspunsuri[0].m_loc && citite.m_raspunsuri[0].m_loc->m_bPlasat) << caz.sNume;
    EXPECT_EQ(citite.m_raspunsuri[0].m_sText.front(), '0') << caz.sNume;
    EXPECT_TRUE(citite.m_raspunsuri[1].m_loc && !citite.m_raspunsuri[1].m_loc->m_bPlasat) << caz.sNume;
  }
  // A code page's letter is kept as the student wrote it, in UTF-8.
  EXPECT_EQ(CitesteRaspunsurile("\xBAi\n").m_raspunsuri.at(0).m_sText, "\xC8\x99i");
}

TEST(Corectare, WhatIsNotAnAnswerFileIsRefusedWithTheReason) {
  struct Caz {
    const char* sNume;
    std::string sOcteti;
    const char* sMotiv;
  };
  const Caz cazuri[] = {
      {"a 0 byte", std::string("0,0\n0,\0" "1\n", 8), "linia 2: linia are un octet 0; nu este text"},
      {"utf-16 without its mark", std::string("0\0,\0" "0\0", 6), "linia 1: linia are un octet 0; nu este text"},
      {"a control character", "0,0\x1B[2J\n", "linia 1: linia are caracterul de control \\x1B; nu este text"},
      {"utf-16 cut in half", "\xFF\xFE" "0\0,", "fisierul incepe ca un text UTF-16, dar nu este unul"},
      {"too big", std::string(g_iMarimeMaximaCitita + 1, ' '),
       "fisierul are mai mult de 16 MiB; raspunsurile nu sunt atat de multe"},
  };
  for (const Caz& caz : cazuri) {
    const CRaspunsuriCitite citite = CitesteRaspunsurile(caz.sOcteti);
    EXPECT_FALSE(citite.m_bCitite) << caz.sNume;
    EXPECT_EQ(citite.m_sMotiv, caz.sMotiv) << caz.sNume;
    EXPECT_TRUE(citite.m_raspunsuri.empty()) << caz.sNume;
  }
}

// With a translator in force the options' and the answer file's reasons
// come turned, each part with them; a translator that brackets what it turns
// shows which.
TEST(Corectare, ReasonsAreTurnedWhenMade) {
  InstaleazaTraducator([](const char*, const char* sText) { return "[" + std::string(sText) + "]"; });
  EXPECT_EQ(CitesteRaspunsurile("0,0\n\x01\n").m_sMotiv,
            "[linia 2: [linia are caracterul de control \\x01; nu este text]]");
  CAmestec amestec{};
  std::string sMesaj;
  EXPECT_FALSE(CitesteAmestecul("alloc=1,alloc=2", amestec, sMesaj));
  EXPECT_EQ(sMesaj, "[--mix: alloc este dat de doua ori]");
  std::vector<ETip> tipuri;
  EXPECT_FALSE(CitesteTipurile("Real,real", tipuri, sMesaj));
  EXPECT_EQ(sMesaj, "[--types: Real este dat de doua ori]");
  EXPECT_EQ(TextRaspuns(false, {}), "[nu incape]");
  InstaleazaTraducator({});
  EXPECT_EQ(TextRaspuns(false, {}), "nu incape");
}

}  // namespace
