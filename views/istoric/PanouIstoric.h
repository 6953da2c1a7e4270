// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDockWidget>
#include <QTimer>

#include "views/istoric/ModelIstoric.h"

class CTarvonixDoc;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The "Istoric" pane, a dock of the main window: the steps of the document's
// history, one row each, under them the controls that step through them
// (first, back, forward, present, play and pause) and the selected step told
// in words.
// Selecting a step shows the memory as it was after it in every view
// (CTarvonixDoc::ArataPasul); the last step is the present. While the past is
// shown the pane says so, "Reda" replays the steps from the one shown to the
// present at the speed chosen beside it, and "Reia de aici" makes the shown
// state the present as a new step.
//
// The pane follows the document through its change notifications and asks
// the history only for what it shows: the rows of the steps in view, and one
// step's words, made again while the pane is visible. The document must
// outlive the pane; Qt's parent owns the pane and its controls.
class CPanouIstoric : public QDockWidget {
  Q_DECLARE_TR_FUNCTIONS(CPanouIstoric)

public:
  CPanouIstoric(CTarvonixDoc& document, QWidget* pParinte = nullptr);
  ~CPanouIstoric() override;

  QListView* Lista() const { return m_pLista; }
  QLabel* Semn() const { return m_pSemn; }
  QPlainTextEdit* Explicatie() const { return m_pExplicatie; }
  QPushButton* ButonReda() const { return m_pReda; }
  QComboBox* Viteza() const { return m_pViteza; }
  QPushButton* ButonReiaDeAici() const { return m_pReiaDeAici; }
  QToolButton* ButonInceput() const { return m_pInceput; }
  QToolButton* ButonInapoi() const { return m_pInapoi; }
  QToolButton* ButonInainte() const { return m_pInainte; }
  QToolButton* ButonPrezent() const { return m_pPrezent; }
  // Whether row iRand is too long for the list and ends in "...".
  bool RandTaiat(int iRand) const;

  // The replay's clock, and what it does at every tick: the next step, and
  // the end of the replay at the present. A test calls it in place of
  // waiting.
  const QTimer& CeasRedare() const { return m_ceas; }
  void PasRedare();

  // The width that shows a usual step's line whole.
  int LatimePotrivita() const;

  // Brings rows, selection, sign, words and buttons up to the document.
  void Actualizeaza();

protected:
  bool eventFilter(QObject* pObiect, QEvent* pEveniment) override;
  void changeEvent(QEvent* pEveniment) override;
  void showEvent(QShowEvent* pEveniment) override;
  void hideEvent(QHideEvent* pEveniment) override;

private:
  // The parts of the pane, in the order Tab visits them: the list of steps,
  // the past's banner, the step buttons, play with its speed, and the row of
  // the speed and "Reia de aici".
  QListView* CreeazaLista(QWidget* pContinut);
  QLabel* CreeazaSemnul(QWidget* pContinut);
  QHBoxLayout* CreeazaButoanelePasilor(QWidget* pContinut);
  void CreeazaRedarea(QWidget* pContinut);
  QHBoxLayout* CreeazaRandulReluarii(QWidget* pContinut);
  // The pane's own words, in the interface's language.
  void Traduce();
  void LaRandulCurent(int iRand);
  void LaReda(bool bPornit);
  void ArataRedarea();
  void OpresteRedarea();
  void ActualizeazaExplicatia();

  CTarvonixDoc& m_document;
  int m_iAbonament = 0;
  CModelIstoric m_model;
  QListView* m_pLista = nullptr;
  QLabel* m_pSemn = nullptr;
  QPlainTextEdit* m_pExplicatie = nullptr;
  QPushButton* m_pReda = nullptr;
  QComboBox* m_pViteza = nullptr;
  QPushButton* m_pReiaDeAici = nullptr;
  QToolButton* m_pInceput = nullptr;
  QToolButton* m_pInapoi = nullptr;
  QToolButton* m_pInainte = nullptr;
  QToolButton* m_pPrezent = nullptr;
  // Each step button with the step it goes to.
  std::vector<std::pair<QToolButton*, std::function<int()>>> m_butoanePasi;
  QTimer m_ceas;
  // While the pane moves its own selection, it asks the document for nothing.
  bool m_bUrmeaza = false;
  // The step whose words are shown: which history, which version of it, which step.
  std::uint64_t m_iIstorieExplicata = 0;
  std::uint64_t m_iVersiuneExplicata = 0;
  int m_iPasExplicat = -1;
};
