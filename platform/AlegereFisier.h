// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QWidget;

// The file dialogs of Open and Save As. As with message boxes, a test can put
// its own answer in place of the modal dialog.
struct CCerereFisier {
  QWidget* m_pParinte = nullptr;
  bool m_bDeschidere = true;  // Open; false: Save As
  QString m_sTitlu;
  QStringList m_filtre;       // "Tarvonix Files (*.trvx)", ...
  QString m_sSufixImplicit;   // added to a name given without one, without the dot
  QString m_sNumePropus;
};

using FunctieAlegereFisier = std::function<QString(const CCerereFisier&)>;

// The filter the dialog shows first: the kind of file asked for, the one
// whose extension is the default suffix, or else the first of m_filtre.
QString FiltrulAles(const CCerereFisier& cerere);

// The chosen file's path, or an empty string when the user cancelled.
QString AlegeFisier(const CCerereFisier& cerere);

FunctieAlegereFisier InstaleazaAlegereFisier(FunctieAlegereFisier fAlegere);
