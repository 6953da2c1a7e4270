// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "model/exercitii/SesiuneExercitiu.h"
#include "model/istoric/FisierIstoric.h"
#include "model/istoric/InregistratorIstoric.h"
#include "model/memorie/Memorie.h"
#include "model/text/Traducere.h"

namespace {

// One page of 8 cells: an integer at the start, a real that finds no room
// beside it, a free (no question), an integer from a chosen cell too late on
// the page, and one that takes the hole the free left.
constexpr std::string_view g_sExercitiu =
    "tarvonix-istoric 1\n"
    "memorie 1 8\n"
    "alloc Intreg 1\n"
    "alloc Real 2.5\n"
    "free 0\n"
    "alloc Intreg 3 --at 0,7\n"
    "alloc Intreg 4\n";

// The session on a memory of its own, its door recording into a history as
// the document's does.
class SesiuneExercitiu : public testing::Test {
protected:
  void Incepe(bool bADouaIncercare) {
    CRezultatCitireIstoric citit = CitesteIstoric(g_sExercitiu);
    ASSERT_TRUE(citit.m_bCitit) << citit.Mesaj();
    m_pSesiune = std::make_unique<CSesiuneExercitiu>(std::move(citit.m_istoric), bADouaIncercare);
    m_pMemorie = m_pSesiune->MemoriaDeInceput();
    m_usa.Incepe(m_pMemorie.get());
    m_pInregistrator = std::make_unique<CInregistratorIstoric>(m_usa, m_istoric);
    m_pSesiune->Incepe(m_usa);
  }

  CSesiuneExercitiu& S() { return *m_pSesiune; }
  int Obiecte() const { return m_pMemorie->NumarObiecte(); }

  std::unique_ptr<CSesiuneExercitiu> m_pSesiune;
  std::unique_ptr<CMemorie> m_pMemorie;
  CIstoric m_istoric;
  CUsaMemorie m_usa;
  std::unique_ptr<CInregistratorIstoric> m_pInregistrator;
};

TEST_F(SesiuneExercitiu, TellsEachRequestAndKnowsWhichAskAQuestion) {
  Incepe(true);
  ASSERT_EQ(S().NumarCereri(), 5);
  EXPECT_EQ(S().NumarIntrebari(), 4);
  EXPECT_EQ(S().Cerere(0).m_sDescriere, "Aloca Intreg (2 casute).");
  EXPECT_EQ(S().Cerere(1).m_sDescriere, "Aloca Real (8 casute).");
  EXPECT_EQ(S().Cerere(2).m_sDescriere, "Elibereaza obiectul 0 (Intreg).");
  EXPECT_EQ(S().Cerere(3).m_sDescriere, "Aloca Intreg (2 casute), de la casuta aleasa: pagina 0, pozitia 7.");
  EXPECT_EQ(S().Cerere(3).m_sCerere, "alloc Intreg 3 --at 0,7");
  EXPECT_FALSE(S().Cerere(2).m_bIntrebare);
  EXPECT_FALSE(S().Cerere(3).m_bPlasat);
  EXPECT_EQ(S().Cerere(4).m_adresa, CAdresa(0, 0));
}

// Right at once, then "does not fit" right, then the free without a
// question, then a wrong answer tried again: only first tries count.
TEST_F(SesiuneExercitiu, RightAnswersCarryOutAndCountAWrongOneWaitsForItsSecondTry) {
  Incepe(true);
  EXPECT_EQ(S().Stare(), EStareExercitiu::Prezicere);
  EXPECT_EQ(Obiecte(), 0);
  ASSERT_TRUE(S().Raspunde(m_usa, true, CAdresa(0, 0)));
  EXPECT_EQ(S().Stare(), EStareExercitiu::Aratat);
  EXPECT_EQ(Obiecte(), 1);
  EXPECT_EQ(m_istoric.NumarPasi(), 2);  // recorded as any change
  ASSERT_EQ(S().Marcile().size(), 1u);
  EXPECT_EQ(S().Marcile()[0].m_eMarca, EMarcaExercitiu::Corecta);
  EXPECT_FALSE(S().Cerere(0).m_explicatie.empty());
  EXPECT_FALSE(S().Raspunde(m_usa, true, CAdresa(0, 0)));  // nothing awaited now

  ASSERT_TRUE(S().Urmatoarea(m_usa));
  ASSERT_TRUE(S().Raspunde(m_usa, false, CAdresa()));
  EXPECT_TRUE(S().Cerere(1).Corecta());
  EXPECT_TRUE(S().Marcile().empty());

  // The free is carried out as it comes, and asks nothing.
  ASSERT_TRUE(S().Urmatoarea(m_usa));
  EXPECT_EQ(S().Stare(), EStareExercitiu::Aratat);
  EXPECT_EQ(Obiecte(), 0);
  EXPECT_TRUE(S().Cerere(2).m_bFacuta);
  EXPECT_FALSE(S().Raspunde(m_usa, true, CAdresa(0, 0)));

  ASSERT_TRUE(S().Urmatoarea(m_usa));
  ASSERT_TRUE(S().Raspunde(m_usa, true, CAdresa(0, 7)));
  EXPECT_EQ(S().Stare(), EStareExercitiu::Gresit);
  EXPECT_FALSE(S().Cerere(3).m_bFacuta);
  EXPECT_EQ(m_istoric.NumarPasi(), 4);  // not carried out yet
  ASSERT_EQ(S().Marcile().size(), 1u);
  EXPECT_EQ(S().Marcile()[0].m_adresa, CAdresa(0, 7));
  EXPECT_EQ(S().Marcile()[0].m_eMarca, EMarcaExercitiu::Gresita);
  ASSERT_TRUE(S().IncearcaDinNou());
  EXPECT_EQ(S().Stare(), EStareExercitiu::ADouaIncercare);
  ASSERT_TRUE(S().Raspunde(m_usa, false, CAdresa()));
  EXPECT_EQ(S().Stare(), EStareExercitiu::Aratat);
  EXPECT_TRUE(S().Cerere(3).m_incercari.back().m_bCorecta);
  EXPECT_FALSE(S().Cerere(3).Corecta());
  EXPECT_EQ(S().Corecte(), 2);
  EXPECT_EQ(S().Decise(), 3);

  // A wrong answer shown: the right cell and the wrong one, both marked.
  ASSERT_TRUE(S().Urmatoarea(m_usa));
  ASSERT_TRUE(S().Raspunde(m_usa, true, CAdresa(0, 3)));
  ASSERT_TRUE(S().Dezvaluie(m_usa));
  EXPECT_TRUE(S().Cerere(4).m_bDezvaluita);
  EXPECT_EQ(Obiecte(), 1);
  ASSERT_EQ(S().Marcile().size(), 2u);
  EXPECT_EQ(S().Marcile()[0].m_adresa, CAdresa(0, 3));
  EXPECT_EQ(S().Marcile()[1].m_adresa, CAdresa(0, 0));
  EXPECT_EQ(S().Marcile()[1].m_eMarca, EMarcaExercitiu::Corecta);

  ASSERT_TRUE(S().Urmatoarea(m_usa));
  EXPECT_TRUE(S().Incheiat());
  EXPECT_EQ(S().Curenta(), 5);
  EXPECT_EQ(m_istoric.NumarPasi(), 6);
  EXPECT_EQ(S().Corecte(), 2);
  EXPECT_EQ(S().Decise(), 4);
  const std::string sRezumat = S().Rezumat("Titlu");
  EXPECT_EQ(sRezumat.rfind("Titlu\nCorect 2 din 4 (4 intrebari in exercitiu)\n", 0), 0u) << sRezumat;
  EXPECT_NE(sRezumat.find("4. Aloca Intreg (2 casute), de la casuta aleasa: pagina 0, pozitia 7.\n"
                          "   Raspunsul dat: pagina 0, pozitia 7 (gresit)\n"
                          "   A doua incercare: nu incape (corect)\n"
                          "   Raspunsul corect: nu incape\n"),
            std::string::npos)
      << sRezumat;
  EXPECT_NE(sRezumat.find("   Raspunsul a fost aratat.\n   Raspunsul corect: pagina 0, pozitia 0\n"), std::string::npos);
  EXPECT_NE(sRezumat.find("3. Elibereaza obiectul 0 (Intreg).\n   Fara intrebare"), std::string::npos);
  EXPECT_EQ(sRezumat.find("--at"), std::string::npos) << "the file's syntax is the teacher's";
}

TEST_F(SesiuneExercitiu, WithoutASecondTryAWrongAnswerIsCarriedOutAtOnce) {
  Incepe(false);
  ASSERT_TRUE(S().Raspunde(m_usa, false, CAdresa()));
  EXPECT_EQ(S().Stare(), EStareExercitiu::Aratat);
  EXPECT_FALSE(S().IncearcaDinNou());
  EXPECT_FALSE(S().Dezvaluie(m_usa));
  EXPECT_EQ(Obiecte(), 1);
  EXPECT_EQ(S().Decise(), 1);
  EXPECT_EQ(S().Corecte(), 0);
}

// Stopped half way: what was answered stays, what was not is said so.
TEST_F(SesiuneExercitiu, StoppedTheRequestsLeftHaveNoAnswer) {
  Incepe(true);
  ASSERT_TRUE(S().Raspunde(m_usa, true, CAdresa(0, 0)));
  S().Opreste();
  EXPECT_TRUE(S().Incheiat());
  EXPECT_FALSE(S().Urmatoarea(m_usa));
  EXPECT_TRUE(S().Marcile().empty());
  EXPECT_EQ(Obiecte(), 1);
  const std::string sRezumat = S().Rezumat("T");
  EXPECT_NE(sRezumat.find("Corect 1 din 1"), std::string::npos);
  EXPECT_NE(sRezumat.find("   Raspunsul dat: niciunul\n   Raspunsul corect: nu incape\n   Nu s-a ajuns la ea.\n"),
            std::string::npos)
      << sRezumat;
}

// The window's language reaches the requests' words and the summary; the
// type and the noun come translated too, in the translation's order.
TEST_F(SesiuneExercitiu, InAnotherLanguageTheRequestsAndTheSummaryAreTold) {
  const std::map<std::string, std::string> engleza{
      {"Aloca %1 (%2), de la casuta aleasa: %3.", "Allocate %1 (%2), from the chosen cell: %3."},
      {"pagina %1, pozitia %2", "page %1, position %2"},
      {"casute", "cells"},
      {"Intreg", "Integer"},
      {"nu incape", "does not fit"},
      {"Raspunsul dat: %1 (gresit)", "Answer given: %1 (wrong)"},
      {"Corect %1 din %2 (%3 in exercitiu)", "%3: right %1 of %2"},
      {"intrebare", "question"},
  };
  InstaleazaTraducator([&engleza](const char*, const char* sText) {
    const auto it = engleza.find(sText);
    return it == engleza.end() ? std::string(sText) : it->second;
  });
  Incepe(false);
  EXPECT_TRUE(S().Raspunde(m_usa, false, CAdresa()));
  const std::string sRezumat = S().Rezumat("T");
  InstaleazaTraducator({});
  EXPECT_EQ(S().Cerere(3).m_sDescriere, "Allocate Integer (2 cells), from the chosen cell: page 0, position 7.");
  EXPECT_EQ(TextIncercare(false, CAdresa()), "nu incape");
  EXPECT_EQ(sRezumat.rfind("T\n4 intrebari: right 0 of 1\n", 0), 0u) << sRezumat;
  EXPECT_NE(sRezumat.find("   Answer given: does not fit (wrong)\n"), std::string::npos) << sRezumat;
}

}  // namespace
