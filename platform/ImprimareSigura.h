// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QString>

class QPrintDialog;
class QPrintPreviewDialog;
class QPrinter;
class QWidget;

// Prints through imprimanta with fDeseneaza, which begins a painter on the
// printer, draws the pages and ends it, and says whether it could.
//
// A printer that writes a PDF file writes it in place and says nothing when
// a write fails: a full disk leaves an empty or cut file, and an older file
// of that name is lost. So the pages go to a temporary file beside the
// chosen one, which must come out complete, and then reach the chosen file
// through ScrieFisierIntreg: whole, through a link, never over what is not a
// regular file, the older file kept on any failure. fDeseneaza then draws
// on a printer of the same settings made for that print, not on imprimanta.
//
// A real printer, or a preview (whose pages go to the screen), is drawn on
// directly. False on failure, with sMotiv saying why when it is known.
bool ImprimaSigur(QPrinter& imprimanta, const std::function<bool(QPrinter&)>& fDeseneaza, QString& sMotiv);

// Where imprimanta prints, as a message names it: the PDF file, or the
// printer's name.
QString DestinatiaImprimarii(const QPrinter& imprimanta);

// Prints through imprimanta with fDeseneaza as ImprimaSigur does, and on
// failure tells the user in a box over pParinte: sCe ("Harta"), the
// destination and the reason.
void ImprimaSiSpune(QPrinter& imprimanta, const std::function<bool(QPrinter&)>& fDeseneaza, QWidget* pParinte,
                    const QString& sCe);

// Qt's print dialog checks a PDF file's name by opening it to append before
// it asks anything: a pipe keeps the program waiting for ever, and a link
// that names nothing gets an empty file at its end and is then removed in
// its place. A guarded dialog first asks what ScrieFisierIntreg would say
// (PoateFiScris), and refuses such a name with the reason, the dialog still
// open; a name that passes goes on to Qt's own check, which asks before
// replacing a file. Every print dialog of the program is guarded, the one a
// preview opens from its Print button too.
void PazesteDialogulImprimarii(QPrintDialog& dialog);
void PazestePrevizualizarea(QPrintPreviewDialog& dialog);
