// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/memorie/Aleator.h"
#include "model/memorie/EditorLista.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/StatisticiMemorie.h"
#include "model/memorie/Tablou.h"
#include "model/memorie/UsaMemorie.h"

namespace {

// Two pages of 32 cells; the first holds an integer (0, 0), a real (0, 2), a
// string "ab" (0, 10), an array of 2 (0, 13) and a list of two elements
// (0, 19) and (0, 25): registry indexes 0 to 5.
class UsaMemorie : public testing::Test {
protected:
  UsaMemorie() {
    InitializeazaAleator(3);
    m_memorie.Creaza(2, 32);
    Plaseaza(std::make_unique<CIntreg>(7));
    Plaseaza(std::make_unique<CReal>(2.5));
    auto pSir = std::make_unique<CSirDeCaractere>();
    pSir->SetSir("ab");
    Plaseaza(std::move(pSir));
    auto pTablou = std::make_unique<CTablou>();
    pTablou->Dimensioneaza(2);
    Plaseaza(std::move(pTablou));
    auto* pPrimul = static_cast<CLista*>(Plaseaza(std::make_unique<CLista>()));
    CEditorLista editor(m_memorie, pPrimul);
    m_usa.AdaugaDupa(editor, 0);
    m_iSchimbari = m_usa.NumarSchimbari();
  }

  CObiect* Plaseaza(std::unique_ptr<CObiect> pObiect) {
    CRezultatUsa rezultat = m_usa.Plaseaza(std::move(pObiect));
    EXPECT_TRUE(rezultat.Reusit());
    return rezultat.m_pObiect;
  }

  CMemorie m_memorie;
  CUsaMemorie m_usa{&m_memorie};
  std::uint64_t m_iSchimbari = 0;
};

// Each change through the door is counted once, and a refused one changes
// neither the memory nor the count.
TEST_F(UsaMemorie, CountsEveryChangeOnceAndARefusalNone) {
  struct Caz {
    const char* sNume;
    std::function<CRezultatUsa(CUsaMemorie&)> fSchimbare;
    ERezultatUsa eAsteptat;
  };
  const CAdresa dupaUltima(0, 40);
  const Caz cazuri[] = {
      {"an integer's value", [](CUsaMemorie& u) { return u.SchimbaValoarea(0, 12); }, ERezultatUsa::Reusit},
      {"a real's value", [](CUsaMemorie& u) { return u.SchimbaValoarea(1, 0.5); }, ERezultatUsa::Reusit},
      {"a string's text", [](CUsaMemorie& u) { return u.SchimbaValoarea(2, std::string("xyz")); },
       ERezultatUsa::Reusit},
      {"a list element's value", [](CUsaMemorie& u) { return u.SchimbaValoarea(5, -3); }, ERezultatUsa::Reusit},
      {"a component", [](CUsaMemorie& u) { return u.SchimbaComponenta(3, 2, 99); }, ERezultatUsa::Reusit},
      {"freeing", [](CUsaMemorie& u) { return u.Elibereaza(1); }, ERezultatUsa::Reusit},
      {"a random allocation", [](CUsaMemorie& u) { return u.AlocaAleator(); }, ERezultatUsa::Reusit},
      {"a real for an integer", [](CUsaMemorie& u) { return u.SchimbaValoarea(0, 1.5); }, ERezultatUsa::FaraObiect},
      {"an integer for a string", [](CUsaMemorie& u) { return u.SchimbaValoarea(2, 4); }, ERezultatUsa::FaraObiect},
      {"a component of an integer", [](CUsaMemorie& u) { return u.SchimbaComponenta(0, 1, 4); },
       ERezultatUsa::FaraObiect},
      {"component 0", [](CUsaMemorie& u) { return u.SchimbaComponenta(3, 0, 4); }, ERezultatUsa::FaraElement},
      {"a component past the dimension", [](CUsaMemorie& u) { return u.SchimbaComponenta(3, 3, 4); },
       ERezultatUsa::FaraElement},
      {"no object", [](CUsaMemorie& u) { return u.Elibereaza(6); }, ERezultatUsa::FaraObiect},
      {"a negative index", [](CUsaMemorie& u) { return u.SchimbaValoarea(-1, 1); }, ERezultatUsa::FaraObiect},
      {"a string longer than a page",
       [](CUsaMemorie& u) { return u.SchimbaValoarea(2, std::string(32, 'x')); }, ERezultatUsa::MemorieInsuficienta},
      {"a hint past the memory",
       [&](CUsaMemorie& u) { return u.Plaseaza(std::make_unique<CIntreg>(1), &dupaUltima); },
       ERezultatUsa::MemorieInsuficienta},
  };
  for (const Caz& caz : cazuri) {
    SCOPED_TRACE(caz.sNume);
    CMemorie memorie;
    CUsaMemorie usa(&memorie);
    std::string sInainte;
    {
      // The fixture's memory, copied through its file.
      const std::string sOcteti = ScrieDocument(m_memorie);
      ASSERT_EQ(CitesteDocument(sOcteti, memorie).m_eStare, EStareCitire::Citit);
      sInainte = ScrieDocument(memorie);
    }
    const std::uint64_t iInainte = usa.NumarSchimbari();
    const CRezultatUsa rezultat = caz.fSchimbare(usa);
    EXPECT_EQ(rezultat.m_eCod, caz.eAsteptat);
    if (caz.eAsteptat == ERezultatUsa::Reusit) {
      EXPECT_EQ(usa.NumarSchimbari(), iInainte + 1);
      EXPECT_NE(ScrieDocument(memorie), sInainte);
      EXPECT_STREQ(rezultat.Mesaj(), "");
    } else {
      EXPECT_EQ(usa.NumarSchimbari(), iInainte);
      EXPECT_EQ(ScrieDocument(memorie), sInainte);
      EXPECT_STRNE(rezultat.Mesaj(), "");
    }
  }
}

// A string never changes size in the memory: the new text is placed first,
// while the old one still holds its cells, and only then is the old one freed.
TEST_F(UsaMemorie, AStringGetsItsNewTextInNewCellsBeforeTheOldAreFreed) {
  // Page 1 full, and cells 19 to 31 of page 0 free.
  auto pTablou = std::make_unique<CTablou>();
  pTablou->Dimensioneaza(15);
  const CAdresa pagina1(1, 0);
  ASSERT_TRUE(m_usa.Plaseaza(std::move(pTablou), &pagina1).Reusit());
  ASSERT_TRUE(m_usa.Elibereaza(4).Reusit());
  ASSERT_TRUE(m_usa.Elibereaza(4).Reusit());

  CObiect* pVechi = m_memorie.ObiectulDeLa(2);
  const CRezultatUsa rezultat = m_usa.SchimbaValoarea(2, std::string("xy"));
  ASSERT_TRUE(rezultat.Reusit());
  auto* pNou = static_cast<CSirDeCaractere*>(rezultat.m_pObiect);
  EXPECT_EQ(pNou->m_sSir, "xy");
  EXPECT_EQ(pNou->m_adresa, CAdresa(0, 19)) << "not the old string's cells, though it would fit there";
  EXPECT_EQ(m_memorie.IndexObiect(pNou), m_memorie.NumarObiecte() - 1) << "the last object";
  EXPECT_EQ(m_memorie.IndexObiect(pVechi), -1);
  EXPECT_EQ(m_memorie.ObiectulDeLaAdresa(CAdresa(0, 10)), nullptr);
  EXPECT_TRUE(pNou->m_bModificat);

  // Free now: 10 to 12 and 22 to 31. Ten characters would fit if the string's
  // own cells were freed first; they are not.
  pNou->m_bModificat = false;
  const CRezultatUsa refuz = m_usa.SchimbaValoarea(m_memorie.IndexObiect(pNou), std::string(10, 'q'));
  EXPECT_EQ(refuz.m_eCod, ERezultatUsa::MemorieInsuficienta);
  EXPECT_EQ(refuz.m_sMotiv, "Nu incape: SirDeCaractere are 11 casute, cea mai lunga zona libera are 10");
  EXPECT_EQ(refuz.m_pNeplasat, nullptr);
  EXPECT_EQ(pNou->m_sSir, "xy");
  EXPECT_EQ(pNou->m_adresa, CAdresa(0, 19));
  EXPECT_TRUE(pNou->m_bModificat) << "drawn again as it was";
}

TEST_F(UsaMemorie, ARefusedPlacementGivesTheObjectBackWithTheReason) {
  auto pTablou = std::make_unique<CTablou>();
  pTablou->Dimensioneaza(5);
  CTablou* pAcelasi = pTablou.get();
  const CAdresa aleasa(0, 30);
  CRezultatUsa rezultat = m_usa.Plaseaza(std::move(pTablou), &aleasa);
  EXPECT_EQ(rezultat.m_eCod, ERezultatUsa::MemorieInsuficienta);
  EXPECT_STREQ(rezultat.Mesaj(), "Memorie insuficienta!");
  EXPECT_EQ(rezultat.m_pNeplasat.get(), pAcelasi);
  EXPECT_EQ(rezultat.m_sMotiv, TextAlocareEsuata(m_memorie, "Tablou", 12, &aleasa));
  EXPECT_EQ(m_usa.NumarSchimbari(), m_iSchimbari);

  // Without a memory nothing is placed, and nothing is lost.
  CUsaMemorie faraMemorie;
  rezultat = faraMemorie.Plaseaza(std::make_unique<CIntreg>(1));
  EXPECT_EQ(rezultat.m_eCod, ERezultatUsa::MemorieInsuficienta);
  EXPECT_NE(rezultat.m_pNeplasat, nullptr);
  EXPECT_EQ(faraMemorie.SchimbaValoarea(0, 1).m_eCod, ERezultatUsa::FaraObiect);
}

// Freeing a list element takes it out of its list: its neighbours are joined.
TEST_F(UsaMemorie, FreeingAListElementJoinsItsNeighbours) {
  auto* pPrimul = static_cast<CLista*>(m_memorie.ObiectulDeLa(4));
  CEditorLista editor(m_memorie, pPrimul);
  ASSERT_TRUE(m_usa.AdaugaDupa(editor, 1).Reusit());  // 19 <-> 25 <-> new
  auto* pUltimul = editor.ElementulDinRand(2);
  ASSERT_TRUE(m_usa.Elibereaza(5).Reusit());
  EXPECT_EQ(pPrimul->m_adresaUrmator, pUltimul->m_adresa);
  EXPECT_EQ(pUltimul->m_adresaPredecesor, pPrimul->m_adresa);
  EXPECT_EQ(m_memorie.ObiectulDeLaAdresa(CAdresa(0, 25)), nullptr);
  EXPECT_EQ(m_usa.NumarSchimbari(), m_iSchimbari + 2);
}

}  // namespace
