// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/memorie/Aleator.h"
#include "model/memorie/AscultatorUsa.h"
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

// Every change a door tells, as it was told.
class CAscultatorInregistrat : public CAscultatorUsa {
public:
  void Auzi(const CSchimbareMemorie& schimbare) override { m_schimbari.push_back(schimbare); }
  std::vector<CSchimbareMemorie> m_schimbari;
};

// n cells from prima on, in its page.
std::vector<CAdresa> Casute(CAdresa prima, int n) {
  std::vector<CAdresa> casute;
  for (int i = 0; i < n; ++i) casute.emplace_back(prima.m_iPagina, prima.m_iPozitie + i);
  return casute;
}

std::vector<CAdresa> operator+(std::vector<CAdresa> a, const std::vector<CAdresa>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Cells as text, so that a failure reads: "0,19 0,20".
std::string Text(const std::vector<CAdresa>& casute) {
  std::string s;
  for (const CAdresa& a : casute) s += (s.empty() ? "" : " ") + a.TextPagina() + "," + a.TextPozitie();
  return s;
}
std::string Text(std::optional<CAdresa> adresa) { return adresa ? Text(std::vector<CAdresa>{*adresa}) : "none"; }

// A change as it should be told: its kind and type, and what fRest sets.
CSchimbareMemorie Spus(ESchimbare eFel, ETip eTip = ETip::NuEsteFolosit,
                       const std::function<void(CSchimbareMemorie&)>& fRest = {}) {
  CSchimbareMemorie schimbare;
  schimbare.m_eFel = eFel;
  schimbare.m_eTip = eTip;
  if (fRest) fRest(schimbare);
  return schimbare;
}

// What was told, field by field, against what should have been; the memory
// is the door's.
void EsteCa(const CSchimbareMemorie& s, const CSchimbareMemorie& asteptat, const CMemorie* pMemorie) {
  EXPECT_EQ(s.m_eFel, asteptat.m_eFel);
  EXPECT_EQ(s.m_pMemorie, pMemorie);
  EXPECT_EQ(s.m_eTip, asteptat.m_eTip);
  EXPECT_EQ(s.m_iObiect, asteptat.m_iObiect);
  EXPECT_EQ(s.m_valoare, asteptat.m_valoare);
  EXPECT_EQ(s.m_iComponenta, asteptat.m_iComponenta);
  EXPECT_EQ(Text(s.m_sugestie), Text(asteptat.m_sugestie));
  EXPECT_EQ(s.m_iAncora, asteptat.m_iAncora);
  EXPECT_EQ(s.m_bInainte, asteptat.m_bInainte);
  EXPECT_EQ(s.m_bAleator, asteptat.m_bAleator);
  EXPECT_EQ(s.m_bAlNoului, asteptat.m_bAlNoului);
  EXPECT_EQ(s.m_iStare, asteptat.m_iStare);
  EXPECT_EQ(s.m_iNou, asteptat.m_iNou);
  EXPECT_EQ(Text(s.m_adresa), Text(asteptat.m_adresa));
  EXPECT_EQ(s.m_obiecte, asteptat.m_obiecte);
  EXPECT_EQ(Text(s.m_casute), Text(asteptat.m_casute));
}

// Two pages of 32 cells; the first holds an integer (0, 0), a real (0, 2), a
// string "ab" (0, 10), an array of 2 (0, 13) and a list of two elements
// (0, 19) and (0, 25): registry indexes 0 to 5. A listener hears the door
// from then on.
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
    m_usa.Asculta(&m_ascultator);
  }

  CObiect* Plaseaza(std::unique_ptr<CObiect> pObiect) {
    CRezultatUsa rezultat = m_usa.Plaseaza(std::move(pObiect));
    EXPECT_TRUE(rezultat.Reusit());
    return rezultat.m_pObiect;
  }

  // The fixture's memory, copied through its file, behind a door of its own.
  struct CCopie {
    CMemorie m_memorie;
    CUsaMemorie m_usa{&m_memorie};
    CAscultatorInregistrat m_ascultator;
  };
  void Copiaza(CCopie& copie) {
    ASSERT_EQ(CitesteDocument(ScrieDocument(m_memorie), copie.m_memorie).m_eStare, EStareCitire::Citit);
    copie.m_usa.Asculta(&copie.m_ascultator);
  }

  CMemorie m_memorie;
  CUsaMemorie m_usa{&m_memorie};
  CAscultatorInregistrat m_ascultator;
};

// Each change through the door is told once; a refusal for want of room is
// told, and changes nothing; any other refusal is not told at all.
TEST_F(UsaMemorie, TellsEveryChangeOnceAndOfTheRefusalsOnlyThoseForWantOfRoom) {
  struct Caz {
    const char* sNume;
    std::function<CRezultatUsa(CUsaMemorie&)> fSchimbare;
    ERezultatUsa eAsteptat;
    ESchimbare eSpus;
  };
  const CAdresa dupaUltima(0, 40);
  const Caz cazuri[] = {
      {"an integer's value", [](CUsaMemorie& u) { return u.SchimbaValoarea(0, 12); }, ERezultatUsa::Reusit,
       ESchimbare::Schimbat},
      {"a real's value", [](CUsaMemorie& u) { return u.SchimbaValoarea(1, 0.5); }, ERezultatUsa::Reusit,
       ESchimbare::Schimbat},
      {"a string's text", [](CUsaMemorie& u) { return u.SchimbaValoarea(2, std::string("xyz")); },
       ERezultatUsa::Reusit, ESchimbare::Mutat},
      {"a list element's value", [](CUsaMemorie& u) { return u.SchimbaValoarea(5, -3); }, ERezultatUsa::Reusit,
       ESchimbare::Schimbat},
      {"a component", [](CUsaMemorie& u) { return u.SchimbaComponenta(3, 2, 99); }, ERezultatUsa::Reusit,
       ESchimbare::Schimbat},
      {"freeing", [](CUsaMemorie& u) { return u.Elibereaza(1); }, ERezultatUsa::Reusit, ESchimbare::Eliberat},
      {"a random allocation", [](CUsaMemorie& u) { return u.AlocaAleator(); }, ERezultatUsa::Reusit,
       ESchimbare::Plasat},
      {"a real for an integer", [](CUsaMemorie& u) { return u.SchimbaValoarea(0, 1.5); }, ERezultatUsa::FaraObiect,
       ESchimbare::Inceput},
      {"an integer for a string", [](CUsaMemorie& u) { return u.SchimbaValoarea(2, 4); }, ERezultatUsa::FaraObiect,
       ESchimbare::Inceput},
      {"a component of an integer", [](CUsaMemorie& u) { return u.SchimbaComponenta(0, 1, 4); },
       ERezultatUsa::FaraObiect, ESchimbare::Inceput},
      {"component 0", [](CUsaMemorie& u) { return u.SchimbaComponenta(3, 0, 4); }, ERezultatUsa::FaraElement,
       ESchimbare::Inceput},
      {"a component past the dimension", [](CUsaMemorie& u) { return u.SchimbaComponenta(3, 3, 4); },
       ERezultatUsa::FaraElement, ESchimbare::Inceput},
      {"no object", [](CUsaMemorie& u) { return u.Elibereaza(6); }, ERezultatUsa::FaraObiect, ESchimbare::Inceput},
      {"a negative index", [](CUsaMemorie& u) { return u.SchimbaValoarea(-1, 1); }, ERezultatUsa::FaraObiect,
       ESchimbare::Inceput},
      {"a string longer than a page",
       [](CUsaMemorie& u) { return u.SchimbaValoarea(2, std::string(32, 'x')); }, ERezultatUsa::MemorieInsuficienta,
       ESchimbare::FaraLoc},
      {"a hint past the memory",
       [&](CUsaMemorie& u) { return u.Plaseaza(std::make_unique<CIntreg>(1), &dupaUltima); },
       ERezultatUsa::MemorieInsuficienta, ESchimbare::FaraLoc},
  };
  for (const Caz& caz : cazuri) {
    SCOPED_TRACE(caz.sNume);
    CCopie copie;
    Copiaza(copie);
    const std::string sInainte = ScrieDocument(copie.m_memorie);
    const CRezultatUsa rezultat = caz.fSchimbare(copie.m_usa);
    EXPECT_EQ(rezultat.m_eCod, caz.eAsteptat);
    const std::vector<CSchimbareMemorie>& spuse = copie.m_ascultator.m_schimbari;
    if (caz.eAsteptat == ERezultatUsa::Reusit) {
      EXPECT_NE(ScrieDocument(copie.m_memorie), sInainte);
      EXPECT_EQ(rezultat.Mesaj(), "");
    } else {
      EXPECT_EQ(ScrieDocument(copie.m_memorie), sInainte);
      EXPECT_NE(rezultat.Mesaj(), "");
    }
    const bool bSpus = caz.eAsteptat == ERezultatUsa::Reusit || caz.eAsteptat == ERezultatUsa::MemorieInsuficienta;
    ASSERT_EQ(spuse.size(), bSpus ? 1u : 0u);
    if (!bSpus) continue;
    EXPECT_EQ(spuse[0].m_eFel, caz.eSpus);
    EXPECT_EQ(spuse[0].m_pMemorie, &copie.m_memorie);
    EXPECT_EQ(spuse[0].m_bAleator, std::string_view(caz.sNume) == "a random allocation");
  }
}

// What each change is told with: what was asked, where a new object landed,
// and exactly the objects and cells it wrote or freed.
TEST_F(UsaMemorie, TellsWhatEachChangeAskedAndTouched) {
  const CAdresa la(1, 4);
  const auto Lista = [](CMemorie& m) {
    return CEditorLista(m, static_cast<CLista*>(m.ObiectulDeLa(4)));
  };
  struct Caz {
    const char* sNume;
    std::function<void(CUsaMemorie&, CMemorie&)> fSchimbare;
    CSchimbareMemorie asteptat;
  };
  using S = CSchimbareMemorie;
  const Caz cazuri[] = {
      {"a value", [](CUsaMemorie& u, CMemorie&) { u.SchimbaValoarea(0, 12); },
       Spus(ESchimbare::Schimbat, ETip::Intreg, [](S& s) {
         s.m_iObiect = 0;
         s.m_valoare = 12;
         s.m_obiecte = {0};
         s.m_casute = Casute({0, 0}, 2);
       })},
      {"the new object's first value", [](CUsaMemorie& u, CMemorie&) { u.DaValoareaNoului(1, 0.25); },
       Spus(ESchimbare::Schimbat, ETip::Real, [](S& s) {
         s.m_iObiect = 1;
         s.m_valoare = 0.25;
         s.m_bAlNoului = true;
         s.m_obiecte = {1};
         s.m_casute = Casute({0, 2}, 8);
       })},
      {"a component", [](CUsaMemorie& u, CMemorie&) { u.SchimbaComponenta(3, 2, 99); },
       Spus(ESchimbare::Schimbat, ETip::Tablou, [](S& s) {
         s.m_iObiect = 3;
         s.m_valoare = 99;
         s.m_iComponenta = 2;
         s.m_obiecte = {3};
         s.m_casute = Casute({0, 13}, 6);
       })},
      // The old string's cells freed, the new one's written; the new one is
      // the last of the registry once the old one has gone.
      {"a string's new text", [](CUsaMemorie& u, CMemorie&) { u.SchimbaValoarea(2, std::string("xyz")); },
       Spus(ESchimbare::Mutat, ETip::SirDeCaractere, [](S& s) {
         s.m_iObiect = 2;
         s.m_valoare = std::string("xyz");
         s.m_iNou = 5;
         s.m_adresa = {1, 0};
         s.m_obiecte = {5};
         s.m_casute = Casute({0, 10}, 3) + Casute({1, 0}, 4);
       })},
      {"a string's new text without room",
       [](CUsaMemorie& u, CMemorie&) { u.SchimbaValoarea(2, std::string(32, 'x')); },
       Spus(ESchimbare::FaraLoc, ETip::SirDeCaractere, [](S& s) {
         s.m_iObiect = 2;
         s.m_valoare = std::string(32, 'x');
       })},
      {"a placement from a chosen cell",
       [&](CUsaMemorie& u, CMemorie&) { u.Plaseaza(std::make_unique<CIntreg>(5), &la); },
       Spus(ESchimbare::Plasat, ETip::Intreg, [&](S& s) {
         s.m_sugestie = la;
         s.m_iNou = 6;
         s.m_adresa = la;
         s.m_obiecte = {6};
         s.m_casute = Casute(la, 2);
       })},
      {"a placement without room",
       [](CUsaMemorie& u, CMemorie&) {
         auto pSir = std::make_unique<CSirDeCaractere>();
         pSir->SetSir(std::string(32, 's'));
         u.Plaseaza(std::move(pSir));
       },
       Spus(ESchimbare::FaraLoc, ETip::SirDeCaractere)},
      {"a free", [](CUsaMemorie& u, CMemorie&) { u.Elibereaza(1); },
       Spus(ESchimbare::Eliberat, ETip::Real, [](S& s) {
         s.m_iObiect = 1;
         s.m_casute = Casute({0, 2}, 8);
       })},
      {"the new object not kept", [](CUsaMemorie& u, CMemorie&) { u.RenuntaLaNoul(0); },
       Spus(ESchimbare::Eliberat, ETip::Intreg, [](S& s) {
         s.m_iObiect = 0;
         s.m_bAlNoului = true;
         s.m_casute = Casute({0, 0}, 2);
       })},
      // The second element moves down to the freed one's index.
      {"a list element freed", [](CUsaMemorie& u, CMemorie&) { u.Elibereaza(4); },
       Spus(ESchimbare::Eliberat, ETip::Lista, [](S& s) {
         s.m_iObiect = 4;
         s.m_obiecte = {4};
         s.m_casute = Casute({0, 19}, 6) + Casute({0, 25}, 6);
       })},
      // Six cells fit first on page 1; both neighbours' links change.
      {"a list element linked in after the first",
       [&](CUsaMemorie& u, CMemorie& m) {
         CEditorLista editor = Lista(m);
         u.AdaugaDupa(editor, 0, 40);
       },
       Spus(ESchimbare::Plasat, ETip::Lista, [](S& s) {
         s.m_valoare = 40;
         s.m_iAncora = 4;
         s.m_iNou = 6;
         s.m_adresa = {1, 0};
         s.m_obiecte = {4, 5, 6};
         s.m_casute = Casute({0, 19}, 6) + Casute({0, 25}, 6) + Casute({1, 0}, 6);
       })},
      // Page 1 full: cell 31 of page 0 is all that is free.
      {"a list element before the first, without room",
       [&](CUsaMemorie& u, CMemorie& m) {
         auto pTablou = std::make_unique<CTablou>();
         pTablou->Dimensioneaza(15);
         const CAdresa pagina1(1, 0);
         u.Plaseaza(std::move(pTablou), &pagina1);
         CEditorLista editor = Lista(m);
         u.AdaugaInainte(editor, 0);
       },
       Spus(ESchimbare::FaraLoc, ETip::Lista, [](S& s) {
         s.m_iAncora = 4;
         s.m_bInainte = true;
       })},
      {"a list element's value in its dialog",
       [&](CUsaMemorie& u, CMemorie& m) {
         CEditorLista editor = Lista(m);
         u.ModificaValoarea(editor, 1, 8);
       },
       Spus(ESchimbare::Schimbat, ETip::Lista, [](S& s) {
         s.m_iObiect = 5;
         s.m_valoare = 8;
         s.m_obiecte = {5};
         s.m_casute = Casute({0, 25}, 6);
       })},
  };
  for (const Caz& caz : cazuri) {
    SCOPED_TRACE(caz.sNume);
    CCopie copie;
    Copiaza(copie);
    caz.fSchimbare(copie.m_usa, copie.m_memorie);
    ASSERT_FALSE(copie.m_ascultator.m_schimbari.empty());
    EsteCa(copie.m_ascultator.m_schimbari.back(), caz.asteptat, &copie.m_memorie);
    // What was written or freed is drawn again.
    for (const CAdresa& a : caz.asteptat.m_casute) EXPECT_TRUE(copie.m_memorie.CasutaDeLaAdresa(a)->m_bModificat);
  }
}

// A new object is told with the object itself: the one placed, or the one
// refused, which the result gives back.
TEST_F(UsaMemorie, ANewObjectIsToldWithTheObjectPlacedOrRefused) {
  const CAdresa aleasa(0, 30);
  auto pTablou = std::make_unique<CTablou>();
  pTablou->Dimensioneaza(5);
  CRezultatUsa refuz = m_usa.Plaseaza(std::move(pTablou), &aleasa);
  const CRezultatUsa plasat = m_usa.Plaseaza(std::make_unique<CIntreg>(4));
  ASSERT_EQ(m_ascultator.m_schimbari.size(), 2u);
  EXPECT_EQ(m_ascultator.m_schimbari[0].m_pObiect, refuz.m_pNeplasat.get());
  EXPECT_EQ(m_ascultator.m_schimbari[1].m_pObiect, plasat.m_pObiect);
}

TEST_F(UsaMemorie, StartsAndGoingBackAreTold) {
  CMemorie trecut;
  trecut.Creaza(2, 32);
  ASSERT_TRUE(trecut.AlocaObiect(new CReal(1.5)));
  ASSERT_TRUE(m_usa.Revino(trecut, 7).Reusit());
  EXPECT_EQ(ScrieDocument(m_memorie), ScrieDocument(trecut)) << "made again in place";
  CMemorie alta;
  m_usa.Preia(&alta);
  m_usa.Incepe(nullptr);
  ASSERT_EQ(m_ascultator.m_schimbari.size(), 3u);
  EsteCa(m_ascultator.m_schimbari[0],
         Spus(ESchimbare::Revenire, ETip::NuEsteFolosit, [](CSchimbareMemorie& s) { s.m_iStare = 7; }), &m_memorie);
  EsteCa(m_ascultator.m_schimbari[1], Spus(ESchimbare::Preluat), &alta);
  EsteCa(m_ascultator.m_schimbari[2], Spus(ESchimbare::Inceput), nullptr);
  EXPECT_EQ(m_usa.Revino(trecut, 1), ERezultatUsa::FaraObiect) << "no memory to make again";
  EXPECT_EQ(m_ascultator.m_schimbari.size(), 3u);
}

// Listeners are told in the order they came; one that leaves, or goes, is
// told no more, and a door that goes first lets its listeners go.
TEST_F(UsaMemorie, ListenersComeAndGoInEitherOrder) {
  std::vector<int> ordine;
  struct CNumarat : CAscultatorUsa {
    CNumarat(std::vector<int>& ordine, int i) : m_ordine(ordine), m_i(i) {}
    void Auzi(const CSchimbareMemorie&) override { m_ordine.push_back(m_i); }
    std::vector<int>& m_ordine;
    int m_i;
  };
  CNumarat doi(ordine, 2);
  m_usa.Asculta(&doi);
  {
    CNumarat trei(ordine, 3);
    m_usa.Asculta(&trei);
    m_usa.Asculta(&trei);  // once only
    m_usa.SchimbaValoarea(0, 1);
  }
  m_usa.SchimbaValoarea(0, 2);
  m_usa.NuMaiAsculta(&doi);
  m_usa.SchimbaValoarea(0, 3);
  EXPECT_EQ(ordine, (std::vector<int>{2, 3, 2}));
  EXPECT_EQ(m_ascultator.m_schimbari.size(), 3u);

  // Registered with another door, it leaves this one.
  CUsaMemorie alta(&m_memorie);
  alta.Asculta(&m_ascultator);
  m_usa.SchimbaValoarea(0, 4);
  EXPECT_EQ(m_ascultator.m_schimbari.size(), 3u);

  auto pUsa = std::make_unique<CUsaMemorie>(&m_memorie);
  CNumarat patru(ordine, 4);
  pUsa->Asculta(&patru);
  pUsa.reset();
  m_usa.NuMaiAsculta(&patru);  // not registered here: nothing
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
  EXPECT_EQ(rezultat.Mesaj(), "Memorie insuficienta!");
  EXPECT_EQ(rezultat.m_pNeplasat.get(), pAcelasi);
  EXPECT_EQ(rezultat.m_sMotiv, TextAlocareEsuata(m_memorie, "Tablou", 12, &aleasa));
  ASSERT_EQ(m_ascultator.m_schimbari.size(), 1u);
  EsteCa(m_ascultator.m_schimbari[0],
         Spus(ESchimbare::FaraLoc, ETip::Tablou, [&](CSchimbareMemorie& s) { s.m_sugestie = aleasa; }), &m_memorie);

  // Without a memory nothing is placed, nothing is lost, and nothing is told.
  CUsaMemorie faraMemorie;
  CAscultatorInregistrat ascultator;
  faraMemorie.Asculta(&ascultator);
  rezultat = faraMemorie.Plaseaza(std::make_unique<CIntreg>(1));
  EXPECT_EQ(rezultat.m_eCod, ERezultatUsa::MemorieInsuficienta);
  EXPECT_NE(rezultat.m_pNeplasat, nullptr);
  EXPECT_EQ(faraMemorie.SchimbaValoarea(0, 1).m_eCod, ERezultatUsa::FaraObiect);
  EXPECT_TRUE(ascultator.m_schimbari.empty());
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
  ASSERT_EQ(m_ascultator.m_schimbari.size(), 2u);
  EXPECT_EQ(m_ascultator.m_schimbari[1].m_eFel, ESchimbare::Eliberat);
  EXPECT_EQ(m_ascultator.m_schimbari[1].m_obiecte, (std::vector<int>{4, 5})) << "both neighbours relinked";
}

}  // namespace
