// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QIcon>

#include "platform/FereastraCadru.h"
#include "views/Paleta.h"

class CAplicatie;
class CFereastraComparatie;
class CPanouExercitiu;
class CPanouIstoric;
class CTarvonixDoc;
class CTarvonixView;
class CVedereGrafica;
class QLabel;
class QSplitter;
class QToolBar;

// The main window: tool bar and an empty dialog bar on top, status bar with
// the memory's statistics and the key indicators below, and two panes, the
// object list (180 pixels) over the memory map (the rest). Help (F1) opens
// the help index.
//
// Beside them the "Istoric" pane (View > Istoric), made the first time it
// shows; whether it shows is remembered from run to run. Alt+Left and
// Alt+Right step through the history, Alt+Home and Alt+End go to its start
// and to the present, whether the pane shows or not. While the past is shown
// the title says so after the usual one.
//
// File > "Exercitiu nou..." starts an exercise (CDialogExercitiuNou) in the
// "Exercitiu" pane beside the map, with its score on the status bar; File >
// "Opreste exercitiul" stops it after asking. While it runs the history
// cannot show the past.
// View > Paleta chooses the colours of the map and legend (EPaleta), which
// export and print use too; the choice is remembered from run to run.
//
// The application outlives the frame; so does iconiteTipuri, the
// application's type icons (index = ETip), which the object list shows and
// which may still be empty when the frame is made.
class CMainFrame : public CFereastraCadru {
public:
  CMainFrame(CAplicatie& aplicatie, CDocument& document, const std::vector<QIcon>& iconiteTipuri);

  std::vector<CView*> Panouri() const override;
  CTarvonixView* VedereaLista() const { return m_pVedereLista; }
  CVedereGrafica* VedereaGrafica() const { return m_pVedereGrafica; }
  QSplitter* Separator() const { return m_pSeparator; }
  // The status bar's pane with the memory's statistics; empty without a memory.
  QLabel* Statistici() const { return m_pStatistici; }
  // The history's pane, or none until it first shows.
  CPanouIstoric* PanouIstoric() const { return m_pPanouIstoric; }
  // The window that compares the placement rules (View > "Compara
  // strategiile..."), or none until it is first opened.
  CFereastraComparatie* FereastraComparatie() const { return m_pFereastraComparatie; }
  // The exercise's pane, or none until the first exercise.
  CPanouExercitiu* PanouExercitiu() const { return m_pPanouExercitiu; }
  // The status bar's pane with the exercise's score ("Corect 7 din 9");
  // hidden without an exercise.
  QLabel* Scor() const { return m_pScor; }

  // Where the pane's visibility is remembered (CSetari).
  static const QString s_sCheieIstoric;
  // Where the map's palette is remembered: "standard", "daltonism" or
  // "contrast"; anything else reads as the standard one.
  static const QString s_sCheiePaleta;

  // After every update of the views: the statistics follow the memory.
  void DocumentSchimbat() override;

  static constexpr int s_iInaltimeLista = 180;
  static constexpr int s_iInaltimeHarta = 280;

protected:
  bool OnCreate() override;
  bool OnCreateClient() override;

private:
  // The commands of the map (export, palettes), of the history's pane and
  // steps, and of the exercise.
  void TrateazaComenzileHartii();
  void TrateazaComenzileIstoricului();
  void TrateazaComenzileExercitiului();
  void OnAjutorIndex();
  CTarvonixDoc* DocumentTarvonix() const;
  // Shows or hides the history's pane, making it first, and remembers it.
  void ArataIstoricul(bool bArata);
  // Opens the comparison window, making it the first time, and brings it forward.
  void ArataComparatia();
  // Shows step iPas of the history (see CTarvonixDoc::ArataPasul).
  void ArataPasul(int iPas);
  void OnExercitiuNou();
  // Shows the exercise's pane, making it first.
  void ArataExercitiul();
  // Draws the map and legend in ePaleta from now on, and remembers it.
  void AlegePaleta(EPaleta ePaleta);

  CAplicatie& m_program;
  const std::vector<QIcon>* m_pIconiteTipuri;
  QSplitter* m_pSeparator = nullptr;
  CTarvonixView* m_pVedereLista = nullptr;
  CVedereGrafica* m_pVedereGrafica = nullptr;
  QToolBar* m_pBaraDialog = nullptr;
  QLabel* m_pStatistici = nullptr;
  CPanouIstoric* m_pPanouIstoric = nullptr;
  CFereastraComparatie* m_pFereastraComparatie = nullptr;
  CPanouExercitiu* m_pPanouExercitiu = nullptr;
  QLabel* m_pScor = nullptr;
};
