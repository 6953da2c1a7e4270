// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CSesiuneExercitiu;
class QPrinter;

// The sheet a class works on: the exercise's title, the map of its start
// memory, and its requests in order, each placement with an empty line for
// the answer. As many pages as the requests take. Draws on imprimanta,
// started and ended here; false when it could not be. The map's cells are
// drawn by CButonCasuta, so a cell button must exist.
bool DeseneazaFisaExercitiu(QPrinter& imprimanta, const CSesiuneExercitiu& exercitiu, const QString& sTitlu);

// The sheet as the PDF file sCale, whole or not at all (ImprimaSigur): an
// older file of that name stays on any failure. sMotiv says why.
bool ScrieFisaExercitiu(const QString& sCale, const CSesiuneExercitiu& exercitiu, const QString& sTitlu,
                        QString& sMotiv);

// An exercise's results on imprimanta, as the class hands them in: the
// title and the line for the name and date, the score, the start memory
// numbered as on the sheet, then a table of every request with the answers
// given, the right one and a mark (the first try counts, as in the score).
bool DeseneazaRezultateleExercitiului(QPrinter& imprimanta, const CSesiuneExercitiu& exercitiu, const QString& sTitlu);

