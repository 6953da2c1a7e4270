// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/memorie/Aleator.h"
#include "model/memorie/EditorLista.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/ListeMemorie.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/UsaMemorie.h"

namespace {

CLista* Element(CMemorie& memorie, int iValoare, CAdresa adresa, CAdresa predecesor = {}, CAdresa urmator = {}) {
  auto p = std::make_unique<CLista>();
  p->m_iValoare = iValoare;
  p->m_adresaPredecesor = predecesor;
  p->m_adresaUrmator = urmator;
  if (!memorie.AlocaObiect(p.get(), &adresa)) return nullptr;
  return p.release();
}

// The rows as "value@page,position", first to last.
std::string Randuri(const CEditorLista& editor) {
  std::string s;
  for (const CLista* p : editor.Elementele())
    s += (s.empty() ? "" : " ") + std::to_string(p->m_iValoare) + "@" + p->m_adresa.TextPagina() + "," +
         p->m_adresa.TextPozitie();
  return s;
}

// Whether the rows' links say exactly what the rows say: each element points
// at its neighbours, nil at both ends.
::testing::AssertionResult LegaturiCorecte(const CEditorLista& editor) {
  const std::vector<CLista*>& e = editor.Elementele();
  for (std::size_t i = 0; i < e.size(); ++i) {
    const CAdresa predecesor = i > 0 ? e[i - 1]->m_adresa : CAdresa();
    const CAdresa urmator = i + 1 < e.size() ? e[i + 1]->m_adresa : CAdresa();
    if (e[i]->m_adresaPredecesor != predecesor || e[i]->m_adresaUrmator != urmator)
      return ::testing::AssertionFailure() << "row " << i << " links " << e[i]->Text(2) << "," << e[i]->Text(3) << " / "
                                           << e[i]->Text(4) << "," << e[i]->Text(5);
  }
  return ::testing::AssertionSuccess();
}

class EditorLista : public testing::Test {
protected:
  EditorLista() {
    InitializeazaAleator(7);
    m_memorie.Creaza(1, 32);
  }

  // A list 1, 2, 3 at (0, 0), (0, 6), (0, 12).
  CLista* TreiElemente() {
    CLista* pA = Element(m_memorie, 1, {0, 0}, {}, {0, 6});
    Element(m_memorie, 2, {0, 6}, {0, 0}, {0, 12});
    Element(m_memorie, 3, {0, 12}, {0, 6}, {});
    return pA;
  }

  CMemorie m_memorie;
  CUsaMemorie m_usa{&m_memorie};
};

TEST_F(EditorLista, InsertsBeforeAndAfterTheRowByFirstFit) {
  CLista* pA = Element(m_memorie, 1, {0, 0});
  CEditorLista editor(m_memorie, pA);

  ASSERT_EQ(m_usa.AdaugaDupa(editor, 0), ERezultatUsa::Reusit);
  CLista* pNou = editor.ElementulDinRand(1);
  EXPECT_EQ(pNou, m_memorie.ObiectulDeLa(1)) << "the new element is the last object";
  EXPECT_EQ(pA->m_adresaUrmator, CAdresa(0, 6));
  EXPECT_EQ(pNou->m_adresaPredecesor, CAdresa(0, 0));
  EXPECT_TRUE(pNou->m_adresaUrmator.EsteNil());
  pNou->m_iValoare = 2;

  ASSERT_EQ(m_usa.AdaugaInainte(editor, 1), ERezultatUsa::Reusit);
  editor.ElementulDinRand(1)->m_iValoare = 3;
  EXPECT_EQ(Randuri(editor), "1@0,0 3@0,12 2@0,6");
  EXPECT_TRUE(LegaturiCorecte(editor));

  ASSERT_EQ(m_usa.AdaugaInainte(editor, 0), ERezultatUsa::Reusit);
  editor.Primul()->m_iValoare = 4;
  EXPECT_EQ(Randuri(editor), "4@0,18 1@0,0 3@0,12 2@0,6");
  EXPECT_TRUE(LegaturiCorecte(editor));
  EXPECT_EQ(m_memorie.NumarObiecte(), 4);

  // The links are the list: a new editor on any element sees the same rows.
  EXPECT_EQ(Randuri(CEditorLista(m_memorie, static_cast<CLista*>(m_memorie.ObiectulDeLa(1)))), Randuri(editor));
}

TEST_F(EditorLista, RemovingJoinsTheNeighbours) {
  struct Caz {
    int iRand;
    const char* sRamase;
  };
  for (const Caz& caz : {Caz{0, "2@0,6 3@0,12"}, Caz{1, "1@0,0 3@0,12"}, Caz{2, "1@0,0 2@0,6"}}) {
    m_memorie.DistrugeTot();
    m_memorie.Creaza(1, 32);
    CEditorLista editor(m_memorie, TreiElemente());
    const CAdresa eliminat = editor.ElementulDinRand(caz.iRand)->m_adresa;

    ASSERT_EQ(m_usa.Elimina(editor, caz.iRand), ERezultatUsa::Reusit);
    EXPECT_EQ(Randuri(editor), caz.sRamase) << "row " << caz.iRand;
    EXPECT_TRUE(LegaturiCorecte(editor)) << "row " << caz.iRand;
    EXPECT_EQ(m_memorie.NumarObiecte(), 2);
    EXPECT_EQ(m_memorie.ObiectulDeLaAdresa(eliminat), nullptr);
  }
}

TEST_F(EditorLista, RemovingTheOnlyElementEmptiesTheList) {
  CEditorLista editor(m_memorie, Element(m_memorie, 5, {0, 3}));
  ASSERT_EQ(m_usa.Elimina(editor, 0), ERezultatUsa::Reusit);
  EXPECT_EQ(editor.Primul(), nullptr);
  EXPECT_EQ(m_memorie.NumarObiecte(), 0);
  EXPECT_EQ(m_usa.Elimina(editor, 0), ERezultatUsa::FaraElement);
}

TEST_F(EditorLista, RefusalsChangeNothing) {
  CLista* pA = TreiElemente();
  // Fill the rest so that no run of 6 cells is left anywhere.
  for (int iPozitie : {18, 24}) Element(m_memorie, 9, {0, iPozitie});
  auto pDoi = std::make_unique<CIntreg>();
  const CAdresa ultimele(0, 30);
  ASSERT_TRUE(m_memorie.AlocaObiect(pDoi.get(), &ultimele));
  pDoi.release();
  const std::string sInainte = ScrieDocument(m_memorie);

  CEditorLista editor(m_memorie, pA);
  EXPECT_EQ(m_usa.AdaugaInainte(editor, 1), ERezultatUsa::MemorieInsuficienta);
  EXPECT_EQ(m_usa.AdaugaDupa(editor, 2), ERezultatUsa::MemorieInsuficienta);
  for (int iRand : {-1, 3}) {
    EXPECT_EQ(m_usa.AdaugaInainte(editor, iRand), ERezultatUsa::FaraElement);
    EXPECT_EQ(m_usa.AdaugaDupa(editor, iRand), ERezultatUsa::FaraElement);
    EXPECT_EQ(m_usa.Elimina(editor, iRand), ERezultatUsa::FaraElement);
    EXPECT_EQ(m_usa.ModificaValoarea(editor, iRand, 7), ERezultatUsa::FaraElement);
  }
  EXPECT_EQ(ScrieDocument(m_memorie), sInainte);
  EXPECT_EQ(Randuri(editor), "1@0,0 2@0,6 3@0,12");
}

TEST_F(EditorLista, ChangingAValueMarksTheElement) {
  CEditorLista editor(m_memorie, TreiElemente());
  CLista* pB = editor.ElementulDinRand(1);
  pB->m_bModificat = false;
  ASSERT_EQ(m_usa.ModificaValoarea(editor, 1, -77), ERezultatUsa::Reusit);
  EXPECT_EQ(pB->m_iValoare, -77);
  EXPECT_TRUE(pB->m_bModificat);
  EXPECT_EQ(editor.RandulElementului(pB), 1);
}

// A file may point links at anything. The editor takes its neighbours from
// the rows, so a link to a free cell or to an integer is dropped, never
// written through.
TEST_F(EditorLista, DamagedLinksAreNeverWrittenThrough) {
  auto pIntreg = std::make_unique<CIntreg>();
  pIntreg->m_iValoare = 1234;
  const CAdresa la30(0, 30);
  ASSERT_TRUE(m_memorie.AlocaObiect(pIntreg.get(), &la30));
  CIntreg* pStrain = pIntreg.release();
  CLista* pA = Element(m_memorie, 1, {0, 0}, {0, 20}, {0, 30});

  CEditorLista editor(m_memorie, pA);
  ASSERT_EQ(Randuri(editor), "1@0,0");
  ASSERT_EQ(m_usa.AdaugaDupa(editor, 0), ERezultatUsa::Reusit);
  ASSERT_EQ(m_usa.AdaugaInainte(editor, 0), ERezultatUsa::Reusit);
  EXPECT_TRUE(LegaturiCorecte(editor));
  ASSERT_EQ(m_usa.Elimina(editor, 2), ERezultatUsa::Reusit);
  EXPECT_TRUE(LegaturiCorecte(editor));
  EXPECT_EQ(pStrain->m_iValoare, 1234);

  // A cycle: the rows are finite, and editing them ends it.
  CLista* pX = Element(m_memorie, 5, {0, 18}, {0, 24}, {0, 24});
  Element(m_memorie, 6, {0, 24}, {0, 18}, {0, 18});
  CEditorLista ciclu(m_memorie, pX);
  ASSERT_EQ(ciclu.Elementele().size(), 2u);
  ASSERT_EQ(m_usa.Elimina(ciclu, 0), ERezultatUsa::Reusit);
  EXPECT_TRUE(LegaturiCorecte(ciclu));
  EXPECT_EQ(ElementeleListei(m_memorie, ciclu.Primul()).size(), 1u);
}

// Links that disagree: every walk holds the element it starts from, and an
// operation leaves the list it shows ended both ways, whatever the file said.
TEST_F(EditorLista, ARingIsWalkedFromAnyElementAndEndedByAnOperation) {
  // A and B name each other both ways.
  CLista* pA = Element(m_memorie, 1, {0, 0}, {0, 6}, {0, 6});
  CLista* pB = Element(m_memorie, 2, {0, 6}, {0, 0}, {0, 0});
  CEditorLista dinA(m_memorie, pA);
  ASSERT_EQ(Randuri(dinA), "2@0,6 1@0,0");
  ASSERT_EQ(m_usa.AdaugaDupa(dinA, 1), ERezultatUsa::Reusit);
  dinA.ElementulDinRand(2)->m_iValoare = 3;
  EXPECT_TRUE(LegaturiCorecte(dinA));

  CEditorLista dinB(m_memorie, pB);
  EXPECT_EQ(Randuri(dinB), "2@0,6 1@0,0 3@0,12");
  ASSERT_EQ(m_usa.AdaugaInainte(dinB, dinB.RandulElementului(pB)), ERezultatUsa::Reusit);
  EXPECT_TRUE(LegaturiCorecte(dinB));
  EXPECT_TRUE(LegaturileGresite(m_memorie).empty());
  EXPECT_TRUE(ListeleFaraCapat(m_memorie).empty());

  // A ring of three whose successor links run the other way from 1: from
  // each element, the walk still holds it.
  m_memorie.DistrugeTot();
  m_memorie.Creaza(1, 32);
  CLista* pInel[] = {Element(m_memorie, 1, {0, 0}, {0, 12}, {0, 6}), Element(m_memorie, 2, {0, 6}, {0, 0}, {0, 0}),
                     Element(m_memorie, 3, {0, 12}, {0, 6}, {0, 0})};
  for (CLista* p : pInel) {
    const CEditorLista editor(m_memorie, p);
    EXPECT_NE(editor.RandulElementului(p), -1) << p->m_iValoare;
  }
}

TEST(Lista, RingsHaveNoFirstOrNoLastElement) {
  struct Caz {
    const char* sNume;
    // Each element: its position (page 0) and the positions its links name (-1: nil).
    std::vector<std::array<int, 3>> elemente;
    std::vector<std::pair<int, bool>> asteptat;  // object, no last element
  };
  // An integer is object 0, so that list elements are counted after it.
  const Caz cazuri[] = {
      {"a list", {{0, -1, 6}, {6, 0, -1}}, {}},
      {"a self-link", {{0, 0, 0}}, {{1, false}, {1, true}}},
      {"a 2-cycle", {{0, 6, 6}, {6, 0, 0}}, {{1, false}, {1, true}}},
      {"a tail into a ring of two", {{0, -1, 6}, {6, 0, 12}, {12, 6, 6}}, {{2, true}}},
  };
  for (const Caz& caz : cazuri) {
    CMemorie memorie;
    memorie.Creaza(1, 32);
    auto pIntreg = std::make_unique<CIntreg>();
    const CAdresa la30(0, 30);
    ASSERT_TRUE(memorie.AlocaObiect(pIntreg.get(), &la30));
    pIntreg.release();
    for (const auto& [iPozitie, iInapoi, iInainte] : caz.elemente) {
      auto legatura = [](int i) { return i < 0 ? CAdresa() : CAdresa(0, i); };
      ASSERT_TRUE(Element(memorie, 0, {0, iPozitie}, legatura(iInapoi), legatura(iInainte)));
    }
    std::vector<std::pair<int, bool>> gasit;
    for (const CListaFaraCapat& lista : ListeleFaraCapat(memorie)) gasit.emplace_back(lista.m_iObiect, lista.m_bFaraUltimul);
    EXPECT_EQ(gasit, caz.asteptat) << caz.sNume;
  }
}

}  // namespace
