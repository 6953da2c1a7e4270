// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QString>

class CSesiuneExercitiu;
class QMainWindow;
class QPrinter;

// Printing a document from the command line, without showing its window:
// the two panes as the window would show them, scaled onto one landscape
// page under the document's title.
//
// The printer is the default one (sImprimanta empty), the one of that name,
// or, when the name holds a "/", a PDF file at that path (printer names never
// hold one). When there is no such printer, or the page cannot be made,
// Eroare says why.
class CImprimareDocument {
public:
  explicit CImprimareDocument(const QString& sImprimanta);
  ~CImprimareDocument();

  // Whether the printer is there; if not, Eroare says why.
  bool ArePrinter() const { return m_pImprimanta != nullptr; }
  const QString& Eroare() const { return m_sEroare; }

  // Prints what the frame shows under sTitlu; the frame, when hidden, stays
  // off the screen.
  bool Imprima(QMainWindow& cadru, const QString& sTitlu);
  // Prints an exercise's sheet, as the window's "Fisa PDF..." writes it: the
  // start memory and the requests, never where they land.
  bool ImprimaFisa(const CSesiuneExercitiu& exercitiu, const QString& sTitlu);

private:
  void SpuneDeCe(const QString& sMotiv);

  std::unique_ptr<QPrinter> m_pImprimanta;
  QString m_sDestinatie;  // the printer's name or the PDF file, for messages
  QString m_sEroare;
};
