// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/istoric/FisierIstoric.h"
#include "model/istoric/InregistratorIstoric.h"
#include "model/istoric/Istoric.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/UsaMemorie.h"
#include "model/strategii/ComparatieStrategii.h"
#include "tests/model/PerecheaClasica.h"
#include "tests/model/SesiuneAleatoare.h"

namespace {

constexpr EStrategie g_toate[] = {EStrategie::PrimaPotrivire, EStrategie::UrmatoareaPotrivire,
                                  EStrategie::CeaMaiBuna, EStrategie::CeaMaiRea};

CComparatieStrategii Compara(const std::string& sText) {
  const CRezultatCitireIstoric citit = CitesteIstoric(sText);
  EXPECT_TRUE(citit.m_bCitit) << citit.Mesaj();
  return ComparaStrategiile(citit.m_istoric, {std::begin(g_toate), std::end(g_toate)});
}

// "p,s" for each placing step under rule j, "-" for a refusal.
std::string Plasari(const CComparatieStrategii& c, int j, int iDe) {
  std::string s;
  for (std::size_t i = static_cast<std::size_t>(iDe); i < c.m_pasi.size(); ++i) {
    const CPasStrategie& pas = c.m_pasi[i][static_cast<std::size_t>(j)];
    if (!s.empty()) s += " ";
    if (pas.m_eFel == CPasStrategie::EFel::Plasat)
      s += std::to_string(pas.m_adresa.m_iPagina) + "," + std::to_string(pas.m_adresa.m_iPozitie);
    else
      s += pas.m_eFel == CPasStrategie::EFel::Refuzat ? "-" : "?";
  }
  return s;
}

}  // namespace

// The classic pair: neither first nor best fit is better on every sequence.
TEST(ComparatieStrategii, TheClassicPair) {
  struct Caz {
    const char* sNume;
    std::vector<int> cereri;
    const char* sPlasari[3];  // first, next, best
  } cazuri[] = {
      {"first serves all, best refuses the last",
       {12, 13, 18, 10, 2},
       {"1,0 2,0 3,0 0,0 1,12", "1,0 2,0 3,0 0,0 1,12", "2,0 1,0 3,0 0,0 -"}},
      {"best serves all, first refuses the last",
       {12, 10, 14, 18},
       {"1,0 0,0 3,0 -", "1,0 2,0 3,0 -", "2,0 0,0 1,0 3,0"}},
  };
  for (const Caz& caz : cazuri) {
    SCOPED_TRACE(caz.sNume);
    const CComparatieStrategii c = Compara(PerecheaClasica(caz.cereri));
    ASSERT_EQ(c.m_pasi.size(), 13 + caz.cereri.size());
    for (int j = 0; j < 3; ++j) EXPECT_EQ(Plasari(c, j, 13), caz.sPlasari[j]) << NumeStrategie(g_toate[j]);
  }
}

// The figures after the last step of the second sequence, and a free of an
// object that best fit alone refused is skipped under best fit alone.
TEST(ComparatieStrategii, FiguresAndSkippedSteps) {
  const CComparatieStrategii c = Compara(PerecheaClasica({12, 10, 14, 18}));
  // The untouched memory of four pages: its page boundaries fragment nothing.
  for (const CPasStrategie& inceput : c.m_pasi.front()) EXPECT_DOUBLE_EQ(inceput.m_cifre.m_dFragmentare, 0.0);
  const CCifreStrategie& prima = c.m_pasi.back()[0].m_cifre;
  EXPECT_EQ(prima.m_iServite, 11);  // the eight runs and fillers, then three of four
  EXPECT_EQ(prima.m_iRefuzate, 1);
  EXPECT_EQ(prima.m_iLibere, 19);
  EXPECT_EQ(prima.m_iZone, 3);
  EXPECT_EQ(prima.m_iCeaMaiLunga, 13);
  // Each page's free cells lie in one run: no fragmentation, though three
  // runs are free.
  EXPECT_DOUBLE_EQ(prima.m_dFragmentare, 0.0);
  EXPECT_EQ(prima.m_iCasuteExaminate, 128 + 44 + 10 + 110 + 128);
  const CCifreStrategie& best = c.m_pasi.back()[2].m_cifre;
  EXPECT_EQ(best.m_iLibere, 1);
  EXPECT_EQ(best.m_iCasuteExaminate, 12 * 128);
  EXPECT_DOUBLE_EQ(best.m_dFragmentare, 0.0);

  const CComparatieStrategii f = Compara(PerecheaClasica({12, 13, 18, 10, 2}) + "free 8\nfree 4\n");
  const std::vector<CPasStrategie>& sters = f.m_pasi[f.m_pasi.size() - 2];
  EXPECT_EQ(sters[0].m_eFel, CPasStrategie::EFel::Schimbare);
  EXPECT_EQ(sters[2].m_eFel, CPasStrategie::EFel::Sarit);
  EXPECT_EQ(sters[2].m_cifre.m_iSarite, 1);
  // Object 4 is best fit's own all the same: its 12 cells are free again.
  EXPECT_EQ(f.m_pasi.back()[2].m_cifre.m_iLibere, 2 + 12);
  EXPECT_EQ(f.m_pasi.back()[0].m_cifre.m_iLibere, 2 + 12);

  // Going back gives every rule its own memory of then; counts and next
  // fit's place go on.
  const CComparatieStrategii r = Compara(PerecheaClasica({12, 13, 18, 10, 2}) + "revert 12\n" + Sir(12));
  EXPECT_EQ(Plasari(r, 0, 19), "1,0");
  EXPECT_EQ(Plasari(r, 1, 19), "2,0");
  EXPECT_EQ(Plasari(r, 2, 19), "2,0");
  EXPECT_EQ(r.m_pasi[18][0].m_cifre.m_iLibere, 55);
  EXPECT_EQ(r.m_pasi.back()[0].m_cifre.m_iServite, 8 + 5 + 1);
}

namespace {

// An independent model of the four rules: cells counted across pages,
// objects named by the history's registry.
struct CModel {
  int iPagini, iCasute;
  EStrategie eStrategie;
  std::vector<int> celule;  // owner id + 1, 0 free
  std::vector<int> oglinda; // history index -> id, -1 refused
  int iUrmatoarea = 0, iId = 0;

  bool Liber(int c, int n) const {
    if (c % iCasute + n > iCasute) return false;
    for (int i = c; i < c + n; ++i)
      if (celule[i]) return false;
    return true;
  }
  std::optional<int> Alege(int n, std::optional<CAdresa> la) {
    const int t = iPagini * iCasute;
    if (n > iCasute) return {};
    std::vector<int> candidati;
    if (eStrategie == EStrategie::PrimaPotrivire) {
      for (int p = la ? la->m_iPagina : 0; p < iPagini; ++p)
        for (int s = la ? la->m_iPozitie : 0; s < iCasute; ++s) candidati.push_back(p * iCasute + s);
    } else if (eStrategie == EStrategie::UrmatoareaPotrivire) {
      for (int k = 0; k < t; ++k) candidati.push_back((iUrmatoarea + k) % t);
    } else {
      int iAles = -1, iLung = 0;
      for (int c = 0; c < t; ++c) {
        if (celule[c] || (c % iCasute && !celule[c - 1])) continue;
        int l = 0;
        while (c % iCasute + l < iCasute && !celule[c + l]) ++l;
        const bool bMai = eStrategie == EStrategie::CeaMaiBuna ? l < iLung : l > iLung;
        if (l >= n && (iAles < 0 || bMai)) iAles = c, iLung = l;
      }
      return iAles < 0 ? std::optional<int>() : iAles;
    }
    for (int c : candidati)
      if (Liber(c, n)) {
        if (eStrategie == EStrategie::UrmatoareaPotrivire) iUrmatoarea = (c + n) % t;
        return c;
      }
    return {};
  }
};

}  // namespace

// Seeded random sequences of allocations (some from a chosen cell) and
// frees: every rule lands where the independent model says.
TEST(ComparatieStrategii, MatchesAnIndependentModel) {
  for (unsigned iSamanta = 1; iSamanta <= 40; ++iSamanta) {
    SCOPED_TRACE(iSamanta);
    std::mt19937 aleator(iSamanta);
    const int iPagini = 1 + static_cast<int>(aleator() % 4), iCasute = 4 + static_cast<int>(aleator() % 20);
    CMemorie memorie;
    memorie.Creaza(iPagini, iCasute);
    CIstoric istoric;
    CUsaMemorie usa(&memorie);
    const CInregistratorIstoric inregistrator(usa, istoric);
    std::vector<std::pair<int, std::optional<CAdresa>>> alocari;  // size, chosen cell; -1 size: free
    std::vector<int> libere;
    for (int k = 0; k < 60; ++k) {
      if (memorie.NumarObiecte() > 0 && aleator() % 3 == 0) {
        const int i = static_cast<int>(aleator() % memorie.NumarObiecte());
        usa.Elibereaza(i);
        alocari.push_back({-1, std::nullopt});
        libere.push_back(i);
        continue;
      }
      const int n = 1 + static_cast<int>(aleator() % 9);
      auto pSir = std::make_unique<CSirDeCaractere>();
      pSir->SetSir(std::string(n - 1, 'a'));
      std::optional<CAdresa> la;
      if (aleator() % 4 == 0) la = CAdresa(static_cast<int>(aleator() % iPagini), static_cast<int>(aleator() % iCasute));
      usa.Plaseaza(std::move(pSir), la ? &*la : nullptr);
      alocari.push_back({n, la});
      libere.push_back(-1);
    }
    const CComparatieStrategii c =
        ComparaStrategiile(istoric, {std::begin(g_toate), std::end(g_toate)});
    for (std::size_t j = 0; j < 4; ++j) {
      SCOPED_TRACE(NumeStrategie(g_toate[j]));
      CModel model{iPagini, iCasute, g_toate[j], std::vector<int>(iPagini * iCasute, 0), {}};
      for (std::size_t k = 0; k < alocari.size(); ++k) {
        const CPasIstoric& pas = istoric.Pas(static_cast<int>(k + 1));
        const CPasStrategie& rez = c.m_pasi[k + 1][j];
        if (alocari[k].first < 0) {
          const int id = model.oglinda[static_cast<std::size_t>(libere[k])];
          EXPECT_EQ(rez.m_eFel, id < 0 ? CPasStrategie::EFel::Sarit : CPasStrategie::EFel::Schimbare);
          for (int& celula : model.celule)
            if (id >= 0 && celula == id + 1) celula = 0;
          model.oglinda.erase(model.oglinda.begin() + libere[k]);
          continue;
        }
        const std::optional<int> loc = model.Alege(alocari[k].first, alocari[k].second);
        const int id = loc ? model.iId++ : -1;
        if (loc)
          for (int i = *loc; i < *loc + alocari[k].first; ++i) model.celule[i] = id + 1;
        if (pas.m_rezultat.m_bPlasat) model.oglinda.push_back(id);
        ASSERT_EQ(rez.m_eFel, loc ? CPasStrategie::EFel::Plasat : CPasStrategie::EFel::Refuzat) << k;
        if (loc) {
          EXPECT_EQ(rez.m_adresa, CAdresa(*loc / iCasute, *loc % iCasute)) << k;
        }
      }
    }
    // First fit is the document's own: its memory is the history's.
    int iLibere = 0;
    for (int p = 0; p < iPagini; ++p)
      for (int s = 0; s < iCasute; ++s) iLibere += !memorie.m_pPagini[p].m_pCasute[s].m_pObiect;
    EXPECT_EQ(c.m_pasi.back()[0].m_cifre.m_iLibere, iLibere);
  }
}

// The replay the window steps through shows, at every step and in any
// order of steps (back to the start and on again, across a going back), the
// memory whose placements and figures the comparison gives.
TEST(ComparatieStrategii, TheReplayShowsEachRulesMemoryAtAnyStep) {
  const CRezultatCitireIstoric citit =
      CitesteIstoric(PerecheaClasica({12, 13, 18, 10, 2}) + "revert 14\n" + Sir(12) + Sir(3));
  ASSERT_TRUE(citit.m_bCitit) << citit.Mesaj();
  const std::vector<EStrategie> toate(std::begin(g_toate), std::end(g_toate));
  const CComparatieStrategii c = ComparaStrategiile(citit.m_istoric, toate);
  CRedareStrategii redare(citit.m_istoric, toate);
  const int iPasi = citit.m_istoric.NumarPasi();
  for (int iPas : {0, 17, 5, iPasi - 1, 18, 19, 3, iPasi + 4}) {
    SCOPED_TRACE(iPas);
    redare.MergiLa(iPas);
    const int i = std::min(iPas, iPasi - 1);
    ASSERT_EQ(redare.Pasul(), i);
    for (std::size_t j = 0; j < 4; ++j) {
      SCOPED_TRACE(NumeStrategie(g_toate[j]));
      const CMemorie* pMemorie = redare.Memoria(static_cast<int>(j));
      ASSERT_NE(pMemorie, nullptr);
      const CPasStrategie& pas = c.m_pasi[static_cast<std::size_t>(i)][j];
      int iLibere = 0;
      for (int p = 0; p < pMemorie->m_iNumarPagini; ++p)
        for (int s = 0; s < pMemorie->m_pPagini[p].m_iNumarCasute; ++s)
          iLibere += !pMemorie->m_pPagini[p].m_pCasute[s].m_pObiect;
      EXPECT_EQ(iLibere, pas.m_cifre.m_iLibere);
      if (pas.m_eFel == CPasStrategie::EFel::Plasat) {
        const CObiect* pObiect =
            pMemorie->m_pPagini[pas.m_adresa.m_iPagina].m_pCasute[pas.m_adresa.m_iPozitie].m_pObiect;
        ASSERT_NE(pObiect, nullptr);
        EXPECT_EQ(pObiect->m_adresa, pas.m_adresa);
      }
    }
  }
  EXPECT_EQ(redare.Memoria(4), nullptr);

  CIstoric gol;
  CRedareStrategii nimic(gol, toate);
  nimic.MergiLa(3);
  EXPECT_EQ(nimic.Pasul(), -1);
  EXPECT_EQ(nimic.Memoria(0), nullptr);
}

namespace {

// A rule's step, its counts and (when bToate) how its free cells lie, in words.
std::string Text(const CPasStrategie& pas, bool bToate) {
  const CCifreStrategie& c = pas.m_cifre;
  std::string s = std::to_string(static_cast<int>(pas.m_eFel)) + "@" + std::to_string(pas.m_adresa.m_iPagina) + "," +
                  std::to_string(pas.m_adresa.m_iPozitie) + " " + std::to_string(c.m_iServite) + "/" +
                  std::to_string(c.m_iRefuzate) + "/" + std::to_string(c.m_iSarite) + "/" +
                  std::to_string(c.m_iCasuteExaminate);
  if (bToate)
    s += " " + std::to_string(c.m_iLibere) + "/" + std::to_string(c.m_iZone) + "/" + std::to_string(c.m_iCeaMaiLunga) +
         "/" + std::to_string(c.m_dFragmentare);
  return s;
}

std::string Text(const std::vector<CPasStrategie>& rand, bool bToate) {
  std::string s;
  for (const CPasStrategie& pas : rand) s += Text(pas, bToate) + "; ";
  return s;
}

// Who owns each cell and what it shows.
std::string Harta(const CMemorie& memorie) {
  std::string s;
  for (int p = 0; p < memorie.m_iNumarPagini; ++p) {
    for (int i = 0; i < memorie.m_pPagini[p].m_iNumarCasute; ++i) {
      const CObiect* pObiect = memorie.m_pPagini[p].m_pCasute[i].m_pObiect;
      s += pObiect ? std::to_string(memorie.IndexObiect(pObiect)) + pObiect->Text(i - pObiect->m_adresa.m_iPozitie) : ".";
      s += ' ';
    }
  }
  return s;
}

}  // namespace

// A window following a class's history replays only what it has not seen:
// after every change, even one that amends or takes back the last step, the
// rows it has are those a comparison made afresh gives; and stepping
// anywhere, back across the copies it keeps, shows under first fit (the
// document's own rule) exactly the history's own memory of that step.
TEST(ComparatieStrategii, AReplayThatFollowsAGrowingHistoryAgreesWithOneMadeAfresh) {
  CMemorie memorie;
  memorie.Creaza(3, 12);
  CIstoric istoric;
  CUsaMemorie usa(&memorie);
  const CInregistratorIstoric inregistrator(usa, istoric);
  const std::vector<EStrategie> toate(std::begin(g_toate), std::end(g_toate));
  CRedareStrategii redare(istoric, toate);
  int iSchimbari = 0;
  FaSesiune(usa, istoric, 400, [&] {
    redare.Urmeaza();
    if (++iSchimbari % 37 != 0) return;
    SCOPED_TRACE(iSchimbari);
    const CComparatieStrategii proaspat = ComparaStrategiile(istoric, toate);
    ASSERT_EQ(redare.Pasii().size(), proaspat.m_pasi.size());
    for (std::size_t i = 0; i < proaspat.m_pasi.size(); ++i)
      ASSERT_EQ(Text(redare.Pasii()[i], false), Text(proaspat.m_pasi[i], false)) << "step " << i;
    EXPECT_EQ(Text(redare.Randul(), true), Text(proaspat.m_pasi.back(), true));
  });
  ASSERT_GT(istoric.NumarPasi(), 3 * CIstoric::g_iPasiIntreCopii);

  const CComparatieStrategii proaspat = ComparaStrategiile(istoric, toate);
  std::mt19937 aleator(7);
  for (int k = 0; k < 60; ++k) {
    const int iPas = static_cast<int>(aleator() % static_cast<unsigned>(istoric.NumarPasi()));
    SCOPED_TRACE(iPas);
    redare.MergiLa(iPas);
    ASSERT_EQ(redare.Pasul(), iPas);
    EXPECT_EQ(Text(redare.Randul(), true), Text(proaspat.m_pasi[static_cast<std::size_t>(iPas)], true));
    EXPECT_EQ(Harta(*redare.Memoria(0)), Harta(*istoric.Memoria(iPas)));
  }
}
