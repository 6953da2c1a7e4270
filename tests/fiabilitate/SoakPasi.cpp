// SPDX-License-Identifier: GPL-3.0-or-later
// The steps a user takes on objects, and the draw that picks each step.
#include <QAction>
#include <QPushButton>
#include <QTreeWidget>

#include "Soak.h"
#include "doc/ComenziTarvonix.h"
#include "platform/Comenzi.h"
#include "views/ButonCasuta.h"
#include "views/TarvonixView.h"
#include "views/VedereGrafica.h"

void Soak::UnPas() {
  int iCaz = Intre(0, 119);
  // A memory nearly full turns the run towards freeing, so that allocation
  // keeps meeting room as well as the lack of it.
  if (const CMemorie* pMemorie = Memorie()) {
    int iOcupate = 0;
    for (const auto& pObj : pMemorie->m_listaObiecte) iOcupate += pObj->m_iNumarOcteti;
    if (4 * iOcupate > 3 * pMemorie->NumarTotalCasute() && Sansa(50)) iCaz = Intre(40, 66);
  }
  const std::pair<int, const char*> feluri[] = {{101, "resize"}, {103, "splitter"}, {105, "bars"}, {107, "print"},
                                                {109, "export"}, {110, "about"},    {111, "help"}, {113, "recent"},
                                                {114, "exit"},   {116, "damaged"},  {119, "limit"}};
  for (const auto& [iPana, sFel] : feluri) {
    if (iCaz <= iPana) {
      if (iCaz < 100) break;
      if (Permis(sFel)) ++m_statistici[std::string("steps: ") + sFel];
      else iCaz = 80;
      break;
    }
  }

  if (iCaz < 6) {
    Noteaza("allocate integer");
    Comanda(Comanda::AlocaIntreg);
  } else if (iCaz < 11) {
    Noteaza("allocate real");
    Comanda(Comanda::AlocaReal);
  } else if (iCaz < 16) {
    Noteaza("allocate string");
    Comanda(Comanda::AlocaSir);
  } else if (iCaz < 24) {
    Noteaza("allocate array");
    Comanda(Comanda::AlocaTablou);
  } else if (iCaz < 32) {
    Noteaza("allocate list");
    Comanda(Comanda::AlocaLista);
  } else if (iCaz < 40) {
    Noteaza("random allocation");
    if (Sansa(50)) {
      // The key belongs to the object list: it acts while that pane is active.
      Apasa(Qt::ALT | Qt::Key_A, [this] { Cere(Comanda::AlocaAleator, m_pCadru->GetActiveView() == &Lista()); });
    } else {
      Comanda(Comanda::AlocaAleator);
    }
  } else if (iCaz < 50) {
    SelecteazaCeva();
    Noteaza("modify");
    Comanda(Comanda::Modifica);
  } else if (iCaz < 62) {
    SelecteazaCeva();
    Noteaza("free");
    if (Sansa(30)) {
      Apasa(Qt::ALT | Qt::Key_D, [this] { Cere(Comanda::Dealoca, m_pCadru->GetActiveView() == &Lista()); });
    } else {
      Comanda(Comanda::Dealoca);
    }
  } else if (iCaz < 67) {
    ClicDreapta(true);
  } else if (iCaz < 75) {
    m_bVreaCasutaAleasa = true;
    if (Sansa(30)) {
      Noteaza("chosen-cell mode");
      Comanda(Comanda::AlocaInCasutaAleasa);
    }
    ClicDreapta(false);
  } else if (iCaz < 79) {
    m_iTipCuloare = Intre(0, g_iNumarTipuri - 1);
    Noteaza("colour of type " + std::to_string(m_iTipCuloare));
    QTest::mouseClick(Lista().ButonLegenda(static_cast<ETip>(m_iTipCuloare)), Qt::LeftButton);
  } else if (iCaz < 82) {
    Noteaza("refresh");
    if (Sansa(50)) Apasa(QKeyCombination(Qt::Key_F5));
    else Comanda(Comanda::Actualizare);
  } else if (iCaz < 86) {
    Noteaza("next pane");
    Apasa(Sansa(50) ? QKeyCombination(Qt::Key_F6) : (Qt::SHIFT | Qt::Key_F6));
  } else if (iCaz < 89) {
    Noteaza("New");
    AsteaptaIntrebarea();
    Apasa(Qt::CTRL | Qt::Key_N);
  } else if (iCaz < 94) {
    Salveaza();
  } else if (iCaz < 100) {
    Deschide();
  } else if (iCaz < 102) {
    Redimensioneaza();
  } else if (iCaz < 104) {
    MutaSeparatorul();
  } else if (iCaz < 106) {
    ComutaBara(iCaz == 104);
  } else if (iCaz < 108) {
    Imprima();
  } else if (iCaz < 110) {
    Exporta();
  } else if (iCaz < 111) {
    Noteaza("About");
    ComandaCadru(Comanda::AplicatieDespre);
  } else if (iCaz < 112) {
    Ajutor();
  } else if (iCaz < 114) {
    FisierRecent();
  } else if (iCaz < 115) {
    Iesire();
  } else if (iCaz < 117) {
    m_bVreaDeteriorat = true;
    Deschide();
  } else {
    SubLimita();
  }
}

void Soak::Comanda(int iComanda) {
  switch (Intre(0, 2)) {
    case 0:
      if (QPushButton* pButon = Lista().Buton(iComanda)) {
        Noteaza("button");
        Cere(iComanda, true);
        QTest::mouseClick(pButon, Qt::LeftButton);
        return;
      }
      [[fallthrough]];
    case 1:
      if (QAction* pActiune = m_pCadru->Actiune(iComanda)) {
        m_pCadru->ActualizeazaComenzile();
        Noteaza(pActiune->isEnabled() ? "menu" : "menu (disabled)");
        Cere(iComanda, pActiune->isEnabled());
        pActiune->trigger();
        return;
      }
      [[fallthrough]];
    default:
      Noteaza("command");
      Cere(iComanda, true);
      Lista().ExecutaComanda(iComanda);
  }
}

// What the step asked for, and whether it reached the object list.
void Soak::Cere(int iComanda, bool bLivrata) {
  m_iComanda = iComanda;
  m_bComandaLivrata = bLivrata;
  m_iRandLaComanda = Lista().RandulSelectat();
  m_iMarimeIncercata = iComanda == Comanda::AlocaIntreg ? 2
                       : iComanda == Comanda::AlocaReal ? 8
                       : iComanda == Comanda::AlocaLista ? 6
                                                         : 0;
}

void Soak::Apasa(QKeyCombination tasta, const std::function<void()>& fInainte) {
  // The window's keys act only while it is the active window; after a
  // dialog the window manager gives it back, here we do.
  m_pCadru->activateWindow();
  if (!QTest::qWaitForWindowActive(m_pCadru)) m_sModalRamas = "the main window cannot be made active";
  // Coming back, the focus returns to a pane, which makes it active; the
  // keys follow once the events of that have run, as they do long before
  // a user can press one.
  QCoreApplication::processEvents();
  if (fInainte) fInainte();
  QTest::keyClick(m_pCadru, tasta.key(), tasta.keyboardModifiers());
}

void Soak::ComandaCadru(int iComanda) {
  m_pCadru->ActualizeazaComenzile();
  QAction* pActiune = m_pCadru->Actiune(iComanda);
  if (pActiune && Sansa(70)) {
    Noteaza(pActiune->isEnabled() ? "menu" : "menu (disabled)");
    pActiune->trigger();
  } else {
    Noteaza("command");
    m_pCadru->ExecutaComanda(iComanda);
  }
}

int Soak::CasutaLaIntamplare(bool bOcupata) {
  const auto& butoane = Harta().Butoane();
  std::vector<int> potrivite;
  for (int i = 0; i < static_cast<int>(butoane.size()); ++i) {
    if ((butoane[i]->m_pCasuta->m_pObiect != nullptr) == bOcupata) potrivite.push_back(i);
  }
  return potrivite.empty() ? -1 : potrivite[Intre(0, static_cast<int>(potrivite.size()) - 1)];
}

void Soak::SelecteazaCeva() {
  const int iNumar = Memorie() ? Memorie()->NumarObiecte() : 0;
  switch (Intre(0, 3)) {
    case 0:
    case 1:
      if (iNumar > 0) {
        const int iRand = Intre(0, iNumar - 1);
        Noteaza("row " + std::to_string(iRand) + " clicked");
        QTreeWidget* pLista = Lista().Lista();
        QTreeWidgetItem* pRand = pLista->topLevelItem(iRand);
        pLista->scrollToItem(pRand);
        QTest::mouseClick(pLista->viewport(), Qt::LeftButton, {}, pLista->visualItemRect(pRand).center());
      }
      break;
    case 2: {
      const int i = CasutaLaIntamplare(true);
      if (i >= 0) {
        Noteaza("cell " + std::to_string(i) + " clicked");
        QTest::mouseClick(Harta().Butoane()[i], Qt::LeftButton);
      }
      break;
    }
    default:
      if (Sansa(30)) {
        Noteaza("selection cleared");
        Lista().Lista()->clearSelection();
      }
      break;
  }
}

void Soak::ClicDreapta(bool bOcupata) {
  const int i = CasutaLaIntamplare(bOcupata);
  if (i < 0) return;
  Noteaza("right click on cell " + std::to_string(i));
  QTest::mouseClick(Harta().Butoane()[i], Qt::RightButton);
}
