// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include "model/strategii/ComparatieStrategii.h"
#include "views/strategii/ControaleComparatie.h"
#include "views/strategii/ImagineComparatie.h"
#include "views/strategii/PasiComparatie.h"

struct CImprimarePanou;
class CIstoric;
class CTarvonixDoc;
class QPainter;
class QPrinter;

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
// The window shows and wires what its parts do: its controls are laid out
// by CControaleComparatie, the replay and its steps are CPasiComparatie's,
// the picture is CImagineComparatie's; every text it shows is its own.
//
// The document must outlive the window; Qt's parent owns the window and its
// controls.
class CFereastraComparatie : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(CFereastraComparatie)

public:
  static constexpr int s_iNumarStrategii = CControaleComparatie::s_iNumarStrategii;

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

  CCursorPasi* Cursor() const { return m_controale.m_pCursor; }
  QPushButton* ButonReda() const { return m_controale.m_pReda; }
  QComboBox* Viteza() const { return m_controale.m_pViteza; }
  QToolButton* ButonDezacordAnterior() const { return m_controale.m_pDezacordAnterior; }
  QToolButton* ButonDezacordUrmator() const { return m_controale.m_pDezacordUrmator; }
  QPushButton* ButonInchide() const { return m_controale.m_pInchide; }
  QLabel* Cererea() const { return m_controale.m_pCerere; }
  QLabel* Dezacordul() const { return m_controale.m_pDezacord; }
  QLabel* PasiDezacord() const { return m_controale.m_pPasiDezacord; }
  CHartaStrategie* Harta(int j) const { return m_controale.m_harti[static_cast<std::size_t>(j)]; }
  QLabel* Rezultatul(int j) const { return m_controale.m_rezultate[static_cast<std::size_t>(j)]; }
  QLabel* Cifrele(int j) const { return m_controale.m_cifre[static_cast<std::size_t>(j)]; }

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
  // One page: the picture as large as fits, the printer named after the
  // window and the history. False when the printer could not be started or
  // finished.
  bool ImprimaPagina(QPrinter& imprimanta) const;
  // How the window prints, as a pane does; "Imprima..." prints so after
  // turning the page the picture's way.
  CImprimarePanou Imprimarea();

protected:
  void showEvent(QShowEvent* pEveniment) override;
  void hideEvent(QHideEvent* pEveniment) override;
  void changeEvent(QEvent* pEveniment) override;

private:
  void Conecteaza();
  // The fixed texts, in the language in force.
  void Traduce();
  void OnDeschide();
  void OnExporta();
  void OnImprima();
  void LaReda(bool bPornit);
  void ArataRedarea();
  void OpresteRedarea();
  void MergiLaDezacord(int iDirectie);
  // The maps let go of the replay's memories, which are about to change.
  void ElibereazaHartile();
  // The history's name for a picture or a page: a file's name alone.
  QString SursaPeScurt() const;
  // A type's name in the legend.
  static QString NumeInLegenda(ETip eTip);
  // Compares the history shown again when it changed.
  void Urmeaza();
  void Compara();
  // Names the history shown: the document's title or the file's path.
  void ArataSursa();
  void Afiseaza();
  void AfiseazaHarta(int j, bool bAre);
  QString TextRezultat(int iPas, int j) const;
  QString TextCifre(int iPas, int j) const;
  QString TextCerere(int iPas) const;
  QString TextPasiDezacord() const;
  // The picture of the step shown, in the language in force; empty without one.
  CImagineComparatie::CDate DateImagine() const;

  CTarvonixDoc& m_document;
  int m_iAbonament = 0;
  std::unique_ptr<CIstoric> m_pIstoricFisier;
  QString m_sFisier;
  CPasiComparatie m_pasi;
  // Which of the document's histories, and which version of it, is compared.
  std::uint64_t m_iIstorie = 0;
  std::uint64_t m_iVersiune = 0;
  bool m_bComparat = false;

  CControaleComparatie m_controale;
  QTimer m_ceas;
};
