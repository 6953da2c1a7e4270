// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/istoric/FisierIstoric.h"
#include "model/istoric/InregistratorIstoric.h"
#include "model/istoric/Istoric.h"
#include "model/memorie/Aleator.h"
#include "model/memorie/EditorLista.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"
#include "model/memorie/UsaMemorie.h"

namespace {

std::string Octeti(CMemorie& memorie) { return ScrieDocument(memorie); }

// A recorded door over a memory of 4 pages of 16 cells, and the document
// bytes of the memory after every step, taken as the steps were made.
class Istoric : public testing::Test {
protected:
  Istoric() {
    InitializeazaAleator(11);
    m_memorie.Creaza(4, 16);
    m_inregistrator.emplace(m_usa, m_istoric);
    m_dupaFiecare.push_back(Octeti(m_memorie));
  }

  void Noteaza() {
    if (m_istoric.NumarPasi() > static_cast<int>(m_dupaFiecare.size())) m_dupaFiecare.push_back(Octeti(m_memorie));
    // An amended step (a value given to what it placed) changes its memory.
    m_dupaFiecare.back() = Octeti(m_memorie);
  }

  // One change of every kind the door knows, drawn by a seeded generator.
  void SchimbareLaIntamplare(std::mt19937& gen) {
    const int n = m_memorie.NumarObiecte();
    const int iObiect = n ? static_cast<int>(gen() % static_cast<unsigned>(n)) : -1;
    CObiect* pObiect = m_memorie.ObiectulDeLa(iObiect);
    switch (gen() % 8) {
      case 0: {
        const CAdresa sugestie(static_cast<int>(gen() % 4), static_cast<int>(gen() % 16));
        m_usa.AlocaAleator(gen() % 2 ? &sugestie : nullptr);
        break;
      }
      case 1: {
        auto pSir = std::make_unique<CSirDeCaractere>();
        pSir->SetSir(std::string(gen() % 6, 'x'));
        m_usa.Plaseaza(std::move(pSir));
        break;
      }
      case 2:
        if (pObiect) m_usa.Elibereaza(iObiect);
        break;
      case 3:
        // A string that gets a new text is freed: it is not looked at again.
        if (pObiect && pObiect->m_eTip == ETip::SirDeCaractere) {
          m_usa.SchimbaValoarea(iObiect, std::string("yz"));
        } else if (pObiect && pObiect->m_eTip == ETip::Intreg) {
          m_usa.SchimbaValoarea(iObiect, static_cast<int>(gen() % 99));
        }
        break;
      case 4:
        if (pObiect && pObiect->m_eTip == ETip::Tablou) m_usa.SchimbaComponenta(iObiect, 1, -4);
        break;
      case 5:
      case 6:
        if (pObiect && pObiect->m_eTip == ETip::Lista) {
          CEditorLista editor(m_memorie, static_cast<CLista*>(pObiect));
          const int iRand = editor.RandulElementului(static_cast<CLista*>(pObiect));
          if (gen() % 2) {
            m_usa.AdaugaDupa(editor, iRand);
          } else {
            m_usa.ModificaValoarea(editor, iRand, 5);
          }
        }
        break;
      case 7:
        if (m_istoric.NumarPasi() > 3 && gen() % 4 == 0)
          RevinoLaPasul(m_usa, m_istoric, static_cast<int>(gen() % static_cast<unsigned>(m_istoric.NumarPasi())));
        break;
    }
    Noteaza();
  }

  CMemorie m_memorie;
  CUsaMemorie m_usa{&m_memorie};
  CIstoric m_istoric;
  std::optional<CInregistratorIstoric> m_inregistrator;
  std::vector<std::string> m_dupaFiecare;
};

// Every step's memory, made again from the history, is byte for byte the
// memory the step left, across many copies and going back included.
TEST_F(Istoric, EveryStepIsMadeAgainAsItWas) {
  std::mt19937 gen(20261215);
  while (m_istoric.NumarPasi() < 3 * CIstoric::g_iPasiIntreCopii + 7) SchimbareLaIntamplare(gen);
  ASSERT_EQ(m_dupaFiecare.size(), static_cast<std::size_t>(m_istoric.NumarPasi()));

  bool bRevenire = false;
  for (int i = 0; i < m_istoric.NumarPasi(); ++i) {
    bRevenire |= m_istoric.Pas(i).m_eFel == EFelPas::Revenire;
    EXPECT_EQ(Octeti(*m_istoric.Memoria(i)), m_dupaFiecare[static_cast<std::size_t>(i)]) << m_istoric.LiniaScurta(i);
  }
  EXPECT_TRUE(bRevenire);
}

// Going back to deep steps again and again makes branches: every branch's
// memory is made again as it was, however far it lies from the start. Each
// change changes the memory, so that a step carried out twice or left out
// shows.
TEST_F(Istoric, BranchesMadeByGoingBackAreMadeAgainAsTheyWere) {
  std::mt19937 gen(4242);
  const auto Schimba = [&] {
    const int n = m_memorie.NumarObiecte();
    if (n > 12 || (n > 0 && gen() % 3 == 0)) {
      m_usa.Elibereaza(static_cast<int>(gen() % static_cast<unsigned>(n)));
    } else {
      const CAdresa sugestie(static_cast<int>(gen() % 4), static_cast<int>(gen() % 16));
      m_usa.Plaseaza(std::make_unique<CIntreg>(static_cast<int>(gen() % 1000)), &sugestie);
    }
    Noteaza();
  };
  while (m_istoric.NumarPasi() < 2 * CIstoric::g_iPasiIntreCopii) Schimba();
  while (m_istoric.NumarPasi() < 12 * CIstoric::g_iPasiIntreCopii) {
    // Mostly to one of the last steps, so that the branches grow deep.
    const int n = m_istoric.NumarPasi();
    const int iInapoi = static_cast<int>(gen() % (gen() % 4 ? 8u : static_cast<unsigned>(n)));
    RevinoLaPasul(m_usa, m_istoric, std::max(0, n - 1 - iInapoi));
    Noteaza();
    for (unsigned k = 1 + gen() % 4; k > 0; --k) Schimba();
  }
  for (int i = 0; i < m_istoric.NumarPasi(); ++i)
    EXPECT_EQ(Octeti(*m_istoric.Memoria(i)), m_dupaFiecare[static_cast<std::size_t>(i)]) << m_istoric.LiniaScurta(i);
}

// A history written to its file reads back to the same steps and the same
// memory, and writes out again to the same text.
TEST_F(Istoric, AHistoryFileReadsBackToTheSameMemory) {
  std::mt19937 gen(77);
  while (m_istoric.NumarPasi() < 150) SchimbareLaIntamplare(gen);
  const std::string sText = ScrieIstoric(m_istoric);
  const CRezultatCitireIstoric citit = CitesteIstoric(sText);
  ASSERT_TRUE(citit.m_bCitit) << citit.Mesaj();
  EXPECT_EQ(Octeti(*citit.m_pMemorie), Octeti(m_memorie));
  EXPECT_EQ(ScrieIstoric(citit.m_istoric), sText);
  for (int i : {0, 1, 63, 64, 65, 149}) EXPECT_EQ(Octeti(*citit.m_istoric.Memoria(i)), m_dupaFiecare[i]) << i;
}

// A value given to what was just placed belongs to the placement; a random
// allocation is told as one; a refused placement is a step with its reason.
TEST_F(Istoric, RecordsWhatTheWindowAndTheCommandLineDo) {
  m_usa.Plaseaza(std::make_unique<CIntreg>());
  m_usa.DaValoareaNoului(0, 42);
  ASSERT_EQ(m_istoric.NumarPasi(), 2);
  EXPECT_EQ(m_istoric.Pas(1).m_valoare, CValoare(42));
  EXPECT_EQ(m_istoric.LiniaScurta(1), "1. Adauga intreg la pagina 0, pozitia 0");

  auto pSir = std::make_unique<CSirDeCaractere>();
  pSir->SetSir(std::string(20, 'a'));  // 21 cells: more than a page
  m_usa.Plaseaza(std::move(pSir));
  ASSERT_EQ(m_istoric.NumarPasi(), 3);
  EXPECT_FALSE(m_istoric.Pas(2).m_rezultat.m_bPlasat);
  EXPECT_EQ(m_istoric.LiniaScurta(2), "2. Adauga sir de caractere: nu incape");
  const CDetaliiPas refuz = m_istoric.Detalii(2);
  EXPECT_TRUE(refuz.m_casuteSchimbate.empty());
  EXPECT_EQ(refuz.m_explicatie.back(), "Nu incape: nicio zona cautata nu are 21 de casute libere la rand.");

  m_usa.DaValoareaNoului(0, 43);  // no longer the last step's object: a step of its own
  EXPECT_EQ(m_istoric.LiniaScurta(3), "3. Modifica intreg 0 = 43");
}

// A new object its maker does not keep leaves no step: the history and the
// memory are as they were, every copy and note too. One that is no longer
// the last step's is freed as a step of its own.
TEST_F(Istoric, ANewObjectNotKeptLeavesNoStep) {
  std::mt19937 gen(5);
  while (m_istoric.NumarPasi() < 63) SchimbareLaIntamplare(gen);  // the next step takes a copy
  m_istoric.NoteazaSfarsitul({"# pana aici"});
  const std::string sInainte = ScrieIstoric(m_istoric);
  const std::string sMemorie = Octeti(m_memorie);
  const CRezultatUsa plasat = m_usa.Plaseaza(std::make_unique<CIntreg>(1));
  ASSERT_TRUE(plasat.Reusit());
  ASSERT_EQ(m_istoric.NumarPasi(), 64);
  EXPECT_TRUE(m_usa.RenuntaLaNoul(m_memorie.IndexObiect(plasat.m_pObiect)).Reusit());
  EXPECT_EQ(m_istoric.NumarPasi(), 63);
  EXPECT_EQ(Octeti(m_memorie), sMemorie);
  EXPECT_EQ(ScrieIstoric(m_istoric), sInainte);
  // The next step takes its copy again, and every memory is made right.
  SchimbareLaIntamplare(gen);
  EXPECT_EQ(Octeti(*m_istoric.Memoria(m_istoric.NumarPasi() - 1)), Octeti(m_memorie));

  const CRezultatUsa primul = m_usa.Plaseaza(std::make_unique<CIntreg>(2));
  m_usa.Plaseaza(std::make_unique<CIntreg>(3));
  const int iPasi = m_istoric.NumarPasi();
  m_usa.RenuntaLaNoul(m_memorie.IndexObiect(primul.m_pObiect));
  EXPECT_EQ(m_istoric.NumarPasi(), iPasi + 1);
  EXPECT_EQ(m_istoric.Pas(iPasi).m_eFel, EFelPas::Elibereaza);
}

// A step's details name the place the memory chose and mark exactly the
// cells the step changed.
TEST_F(Istoric, DetailsNameThePlaceAndTheChangedCells) {
  m_usa.Plaseaza(std::make_unique<CIntreg>(1));
  auto pTablou = std::make_unique<CTablou>();
  pTablou->Dimensioneaza(3);  // 8 cells
  m_usa.Plaseaza(std::move(pTablou));
  m_usa.Elibereaza(0);
  const CAdresa la(0, 3);
  m_usa.Plaseaza(std::make_unique<CIntreg>(9), &la);  // past the array: (0, 10)
  const CPasIstoric& pas = m_istoric.Pas(4);
  ASSERT_TRUE(pas.m_rezultat.m_bPlasat);
  const CDetaliiPas detalii = m_istoric.Detalii(4);
  const std::string sLoc = "pagina " + std::to_string(pas.m_rezultat.m_adresa.m_iPagina) + ", pozitia " +
                           std::to_string(pas.m_rezultat.m_adresa.m_iPozitie);
  bool bNumit = false;
  for (const std::string& s : detalii.m_explicatie) bNumit |= s.find("se aseaza la " + sLoc) != std::string::npos;
  EXPECT_TRUE(bNumit) << sLoc;
  const CAdresa a = pas.m_rezultat.m_adresa;
  EXPECT_EQ(detalii.m_casuteSchimbate, (std::vector<CAdresa>{a, CAdresa(a.m_iPagina, a.m_iPozitie + 1)}));
  EXPECT_EQ(detalii.m_pMemorie->NumarObiecte(), 2);

  // Freeing marks the freed cells only, though the next object moved down
  // the registry.
  EXPECT_EQ(m_istoric.Detalii(3).m_casuteSchimbate, (std::vector<CAdresa>{CAdresa(0, 0), CAdresa(0, 1)}));
}

// Going back is a step: nothing after the state gone back to is lost.
TEST_F(Istoric, GoingBackAddsAStepAndLosesNothing) {
  m_usa.Plaseaza(std::make_unique<CIntreg>(1));
  m_usa.Plaseaza(std::make_unique<CIntreg>(2));
  m_usa.Elibereaza(0);
  const std::string sDupa1 = Octeti(*m_istoric.Memoria(1));
  ASSERT_TRUE(RevinoLaPasul(m_usa, m_istoric, 1).Reusit());
  EXPECT_EQ(m_istoric.NumarPasi(), 5);
  EXPECT_EQ(Octeti(m_memorie), sDupa1);
  EXPECT_EQ(m_istoric.LiniaScurta(4), "4. Revenire la pasul 1");
  EXPECT_EQ(m_istoric.Pas(3).m_eFel, EFelPas::Elibereaza);
  EXPECT_EQ(RevinoLaPasul(m_usa, m_istoric, 9), ERezultatUsa::FaraObiect);
}

}  // namespace
