// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "model/memorie/Tip.h"

class CCursorPasi;
class CHartaStrategie;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The comparison window's controls, made and laid out in it, top to bottom:
// the history's name with the buttons that open, export and print; the
// request and the disagreement; the types' colours; the four rules' boxes,
// two a row, each with its map, outcome and figures; the replay, the speed,
// the slider between the buttons to the disagreements, the step's number;
// what the disagreements are, and "Inchide". They carry no text and do
// nothing yet: the window names them and wires them. The window (their Qt
// parent) owns them.
struct CControaleComparatie {
  static constexpr int s_iNumarStrategii = 4;
  // The types that occupy cells, in the legend's order: free first.
  static constexpr std::array<ETip, 6> s_tipuriLegenda{ETip::NuEsteFolosit, ETip::Intreg,  ETip::Real,
                                                       ETip::SirDeCaractere, ETip::Tablou, ETip::Lista};

  // Makes every control in pFereastra's new layout; the speeds follow ceas.
  void Construieste(QWidget* pFereastra, QTimer& ceas);

  QLabel* m_pSursa = nullptr;
  QPushButton* m_pDeschide = nullptr;
  QPushButton* m_pDocumentul = nullptr;
  QPushButton* m_pExporta = nullptr;
  QPushButton* m_pImprima = nullptr;
  QLabel* m_pCerere = nullptr;
  QLabel* m_pDezacord = nullptr;
  std::vector<QLabel*> m_numeLegenda;  // as s_tipuriLegenda
  std::array<QGroupBox*, s_iNumarStrategii> m_cutii{};
  std::array<CHartaStrategie*, s_iNumarStrategii> m_harti{};
  std::array<QLabel*, s_iNumarStrategii> m_rezultate{};
  std::array<QLabel*, s_iNumarStrategii> m_cifre{};
  QPushButton* m_pReda = nullptr;
  QComboBox* m_pViteza = nullptr;
  QToolButton* m_pDezacordAnterior = nullptr;
  CCursorPasi* m_pCursor = nullptr;
  QToolButton* m_pDezacordUrmator = nullptr;
  QLabel* m_pNumarPas = nullptr;
  QLabel* m_pPasiDezacord = nullptr;
  QPushButton* m_pInchide = nullptr;

private:
  QHBoxLayout* Sus(QWidget* pFereastra);
  void Cererea(QWidget* pFereastra, QVBoxLayout& asezare);
  QHBoxLayout* Legenda(QWidget* pFereastra);
  QGridLayout* Hartile(QWidget* pFereastra);
  QHBoxLayout* Redarea(QWidget* pFereastra, QTimer& ceas);
  QHBoxLayout* Sfarsitul(QWidget* pFereastra);
};
