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

// Plain text on imprimanta, page after page (the summary of an exercise).
bool DeseneazaText(QPrinter& imprimanta, const QString& sText, const QString& sTitlu);
