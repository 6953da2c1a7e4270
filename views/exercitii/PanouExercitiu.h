// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDockWidget>

#include "platform/ImprimarePanou.h"

struct CCerereExercitiu;
class CSesiuneExercitiu;
class CTarvonixDoc;
enum class EStareExercitiu;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QVBoxLayout;

// The "Exercitiu" pane, a dock of the main window beside the map: the
// request at hand and what to do about it, the answer's verdict, the step's
// explanation, and the buttons ("Nu incape", a second try or the answer
// shown, the next request). A click on a cell of the map is the other way to
// answer (CVedereGrafica). At the end the pane holds the summary, which can
// be saved as text or printed. Once the memory is replaced (New, Open) the
// pane hides until the next exercise.
//
// The pane follows the document through its change notifications and asks
// the document for every step; it holds nothing of the exercise. The
// document must outlive it; Qt's parent owns it and its controls.
class CPanouExercitiu : public QDockWidget {
  Q_DECLARE_TR_FUNCTIONS(CPanouExercitiu)

public:
  CPanouExercitiu(CTarvonixDoc& document, QWidget* pParinte = nullptr);
  ~CPanouExercitiu() override;

  QLabel* Antet() const { return m_pAntet; }
  QLabel* Cerere() const { return m_pCerere; }
  QLabel* Indemn() const { return m_pIndemn; }
  QLabel* Verdict() const { return m_pVerdict; }
  QPlainTextEdit* Explicatie() const { return m_pExplicatie; }
  QPushButton* ButonNuIncape() const { return m_pNuIncape; }
  QPushButton* ButonIncearca() const { return m_pIncearca; }
  QPushButton* ButonArata() const { return m_pArata; }
  QPushButton* ButonUrmatoarea() const { return m_pUrmatoarea; }
  QPushButton* ButonSalveaza() const { return m_pSalveaza; }
  QPushButton* ButonImprima() const { return m_pImprima; }

  // The summary of the exercise as text; empty without one.
  QString Rezumat() const;
  // Asks for a file and writes the summary there whole, or says why not.
  bool SalveazaRezumatul();
  // Print of the summary: the results and the start map, on paper or as PDF.
  CImprimarePanou Imprimarea();

  // Brings texts and buttons up to the document.
  void Actualizeaza();

  // The width that shows a request's words without crowding the map.
  int LatimePotrivita() const;

protected:
  void changeEvent(QEvent* pEveniment) override;

private:
  // The pane's parts, in the order Tab visits them: the request's texts, its
  // buttons, the explanation, the summary's buttons.
  void CreeazaTextele(QWidget* pContinut, QVBoxLayout& asezare);
  QGridLayout* CreeazaButoaneleCererii(QWidget* pContinut);
  QHBoxLayout* CreeazaButoaneleRezumatului(QWidget* pContinut);
  void LeagaButoanele();
  // The fixed texts, in the language in force.
  void Traduce();

  // Which buttons show: the request's while it runs, the summary's after.
  void ArataButoanele(bool bExercitiu, bool bIncheiat);
  void ArataSfarsitul(const CSesiuneExercitiu& exercitiu);
  void ArataCererea(const CSesiuneExercitiu& exercitiu);
  // What the student is to do now.
  static QString Indemn(EStareExercitiu eStare, const CCerereExercitiu& cerere);
  // How the last answer fared, in its colour.
  void ArataVerdictul(const CCerereExercitiu& cerere);

  CTarvonixDoc& m_document;
  int m_iAbonament = 0;
  QLabel* m_pAntet = nullptr;
  QLabel* m_pCerere = nullptr;
  QLabel* m_pIndemn = nullptr;
  QLabel* m_pVerdict = nullptr;
  QPlainTextEdit* m_pExplicatie = nullptr;
  QPushButton* m_pNuIncape = nullptr;
  QPushButton* m_pIncearca = nullptr;
  QPushButton* m_pArata = nullptr;
  QPushButton* m_pUrmatoarea = nullptr;
  QPushButton* m_pSalveaza = nullptr;
  QPushButton* m_pImprima = nullptr;
};
