// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QString>

class QPrinter;
class QWidget;

// How a pane of the program prints what it shows: on the application's one
// printer (CAplicatie::Imprimanta), so that its settings last from one print
// to the next, through ImprimaSiSpune, so that a failed print is told over
// the pane with sCe ("Harta") and leaves no half-written file.
//
// fDeseneaza begins a painter on the printer it is given, draws the pages and
// ends it, saying whether it could; it sets what the printer needs before it
// begins (the document's name), since a PDF is drawn on a printer of the
// same settings made for that print.
struct CImprimarePanou {
  QWidget* m_pPanou = nullptr;
  QString m_sCe;
  std::function<bool(QPrinter&)> m_fDeseneaza;

  // Print (bCuDialog: after the print dialog, none: Quick Print). Nothing
  // when the dialog is cancelled or there is no application.
  void Imprima(bool bCuDialog) const;
  // Print Preview: the preview's own Print prints the same way.
  void Previzualizeaza() const;
  // Prints on imprimanta, set up already; a failure is told over the pane.
  void ImprimaPe(QPrinter& imprimanta) const;
};
