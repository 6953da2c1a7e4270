// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include <QRect>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QString;
class QTreeWidget;
class QWidget;

// The controls of the editor dialogs, placed in dialog units and named after
// their control numbers ("edit1009", "buton1") so that tests and people
// reading a dump can find them. Made in tab order: the order of creation is
// the order of the focus chain.

QPushButton* Buton(QWidget* pParinte, int iId, const QString& sText, QRect unitati);
QLineEdit* Edit(QWidget* pParinte, int iId, QRect unitati);
// A label vertically centred, aligned right unless told otherwise.
QLabel* Eticheta(QWidget* pParinte, const QString& sText, QRect unitati);
// A help text that wraps within its rectangle.
QLabel* EtichetaAjutor(QWidget* pParinte, int iId, const QString& sText, QRect unitati, Qt::Alignment aliniere);
// An icon drawn at its own size (32 x 32) from the rectangle's top left.
QLabel* Iconita(QWidget* pParinte, const char* sResursa, QRect unitati);

// A list of rows in columns, one row selected at a time and shown whole,
// without a tree's decorations; its columns come with PuneColoanele.
QTreeWidget* ListaRanduri(QWidget* pParinte, int iId, QRect unitati);

struct CColoana {
  const char* m_sTitlu;  // QT_TRANSLATE_NOOP("Coloane", ...): shown translated
  int m_iLatime;  // pixels
};

// Gives pLista these columns, titles (in the interface's language) and widths.
void PuneColoanele(QTreeWidget* pLista, std::span<const CColoana> coloane);

// Selects the whole text with the cursor at its start, so that a text
// longer than the edit shows from its beginning; typing replaces it.
void SelecteazaTot(QLineEdit* pEdit);

// Makes a help label at the bottom of its dialog tall enough for its text:
// the dialog's font may run wider than the one the units were made for. The
// dialog grows by as much.
void EtichetaIntreaga(QDialog* pDialog, QLabel* pEticheta);

// Moves the bottom edge of the dialog by iPixeli (up when negative); the
// top, the left edge and the width stay. A help area is shown and hidden so.
void SchimbaInaltimea(QDialog* pDialog, int iPixeli);
// Moves the right edge the same way.
void SchimbaLatimea(QDialog* pDialog, int iPixeli);
