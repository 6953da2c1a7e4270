// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/memorie/Adresa.h"

class CDialogLista;
class CMemorie;
class QString;

// What the list dialog shows, read from its rows, and checked against the
// memory by the run's own reading of a list.

// The addresses the rows show, first row first.
std::vector<CAdresa> AdreseRanduri(const CDialogLista& dialog);

// The first selected row, or -1.
int RandulSelectat(const CDialogLista& dialog);

// "" when each row shows a list element at its address, with its value and
// links as the run writes them, and the rows are the list, first to last:
// each element links to the rows beside it and to nil past either end.
std::string VerificaRandurileListei(const CDialogLista& dialog, const CMemorie& memorie);

// What the integer rule makes of an edit's text, when the run knows it: a
// text of the typed table, or a plain number that a row put there. The
// inner value is none for a refusal.
std::optional<std::optional<int>> RegulaIntreg(const QString& sText);
