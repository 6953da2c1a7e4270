// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include "model/strategii/ComparatieStrategii.h"

class CCursorPasi;
class CHartaStrategie;
class CIstoric;
class CTarvonixDoc;
class QGroupBox;
class QLabel;
class QPainter;
class QPrinter;
class QComboBox;
class QPushButton;
class QToolButton;

// View > "Compara strategiile...": a history replayed under the four
// placement rules side by side. One small map per rule shows its memory at
// the chosen step, with the rule's figures under it and what the step came
// to under it (a refusal in red); above them the step's request in words. A
// slider over the steps and "Reda" (at the speed chosen beside it) move all
// four together; the steps where the rules disagree are marked on the
// slider, named in the window and reached by the buttons beside the slider.
// Esc, Ctrl+W and "Inchide" close it.
//
// The history is the document's, followed as it grows, or one read from a
// file (which stays the window's own until the document's is chosen
// again). The comparison exports as one picture (PNG or SVG) and prints, as
// the map does.
//
// The document must outlive the window; Qt's parent owns the window and its
// controls.
class CFereastraComparatie : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(CFereastraComparatie)

public:
  static constexpr int s_iNumarStrategii = 4;

  CFereastraComparatie(CTarvonixDoc& document, QWidget* pParinte = nullptr);
  ~CFereastraComparatie() override;

  // The rules, in the order of the maps.
  static const std::vector<EStrategie>& Strategii();
  static QString NumeStrategie(EStrategie eStrategie);

  int Pasul() const;
  int NumarPasi() const;
  void ArataPasul(int iPas);
  // The history shown: the document's, or the file's.
  const CIstoric& Istoricul() const;
  bool ArataFisierul() const { return m_pIstoricFisier != nullptr; }

  CCursorPasi* Cursor() const { return m_pCursor; }
  QPushButton* ButonReda() const { return m_pReda; }
  QComboBox* Viteza() const { return m_pViteza; }
  QToolButton* ButonDezacordAnterior() const { return m_pDezacordAnterior; }
  QToolButton* ButonDezacordUrmator() const { return m_pDezacordUrmator; }
  QPushButton* ButonInchide() const { return m_pInchide; }
  QLabel* Cererea() const { return m_pCerere; }
  QLabel* Dezacordul() const { return m_pDezacord; }
  QLabel* PasiDezacord() const { return m_pPasiDezacord; }
  CHartaStrategie* Harta(int j) const { return m_harti[static_cast<std::size_t>(j)]; }
  QLabel* Rezultatul(int j) const { return m_rezultate[static_cast<std::size_t>(j)]; }
  QLabel* Cifrele(int j) const { return m_cifre[static_cast<std::size_t>(j)]; }
  const CComparatieStrategii& Comparatia() const { return m_comparatie; }

  // The replay's clock and what it does at every tick: the next step, and
  // the end of the replay at the last one. A test calls it in place of waiting.
  const QTimer& CeasRedare() const { return m_ceas; }
  void PasRedare();

  // Reads the history file sCale in place of the one shown; a file that
  // cannot be read is told with its line and reason, and what was shown stays.
  bool DeschideIstoricul(const QString& sCale);
  // The document's history again.
  void ArataDocumentul();

  // The comparison at the step shown, as one picture: its size at scale 1
  // and the drawing (bTonuriDeGri: for a printer without colour; bXml: for
  // an SVG).
  QSize MarimeImagine() const;
  void DeseneazaImaginea(QPainter& pictor, bool bTonuriDeGri, bool bXml) const;
  // Writes the picture into sCale (".png" or ".svg"); see CExportHarta.
  bool ScrieImaginea(const QString& sCale, QString& sEroare) const;
  // One page: the picture as large as fits. False when the printer could
  // not be started or finished.
  bool ImprimaPagina(QPrinter& imprimanta) const;

protected:
  void showEvent(QShowEvent* pEveniment) override;
  void hideEvent(QHideEvent* pEveniment) override;
  void changeEvent(QEvent* pEveniment) override;

private:
  // The fixed texts, in the language in force.
  void Traduce();
  void OnDeschide();
  void OnExporta();
  void OnImprima();
  void LaReda(bool bPornit);
  void ArataRedarea();
  void OpresteRedarea();
  // The nearest step after (iDirectie > 0) or before the one shown where the
  // rules disagree, -1 when there is none; going there.
  int DezacordulDeLa(int iDirectie) const;
  void MergiLaDezacord(int iDirectie);
  // The history's name for a picture or a page: a file's name alone.
  QString SursaPeScurt() const;
  // Compares the history shown again when it changed.
  void Urmeaza();
  void Compara();
  // Names the history shown: the document's title or the file's path.
  void ArataSursa();
  void Afiseaza();
  bool Dezacord(int iPas) const;
  QString TextRezultat(int iPas, int j) const;
  QString TextCifre(int iPas, int j) const;
  QString TextCerere(int iPas) const;
  QString TextPasiDezacord() const;

  CTarvonixDoc& m_document;
  int m_iAbonament = 0;
  std::unique_ptr<CIstoric> m_pIstoricFisier;
  QString m_sFisier;
  CComparatieStrategii m_comparatie;
  std::unique_ptr<CRedareStrategii> m_pRedare;
  std::vector<int> m_dezacorduri;
  // Which of the document's histories, and which version of it, is compared.
  std::uint64_t m_iIstorie = 0;
  std::uint64_t m_iVersiune = 0;
  bool m_bComparat = false;

  QLabel* m_pSursa = nullptr;
  QPushButton* m_pDeschide = nullptr;
  QPushButton* m_pDocumentul = nullptr;
  std::vector<QLabel*> m_numeLegenda;
  std::array<QGroupBox*, s_iNumarStrategii> m_cutii{};
  QLabel* m_pCerere = nullptr;
  QLabel* m_pDezacord = nullptr;
  std::array<CHartaStrategie*, s_iNumarStrategii> m_harti{};
  std::array<QLabel*, s_iNumarStrategii> m_rezultate{};
  std::array<QLabel*, s_iNumarStrategii> m_cifre{};
  CCursorPasi* m_pCursor = nullptr;
  QLabel* m_pNumarPas = nullptr;
  QLabel* m_pPasiDezacord = nullptr;
  QPushButton* m_pReda = nullptr;
  QComboBox* m_pViteza = nullptr;
  QToolButton* m_pDezacordAnterior = nullptr;
  QToolButton* m_pDezacordUrmator = nullptr;
  QPushButton* m_pInchide = nullptr;
  QPushButton* m_pExporta = nullptr;
  QPushButton* m_pImprima = nullptr;
  QTimer m_ceas;
};
