// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArgumenteConsola.h"
#include "RezultatComanda.h"

// The commands that change a document, as the dialogs and the door of the
// application change it: each reads the file, checks its arguments by the
// dialog's entry rules, asks the door, and writes the file back whole only
// when the change succeeded. With --history the change also becomes a step
// of that history, written after the document.

// new FILE PAGES CELLS [--force]
CRezultatComanda ComandaNoua(const CArgumenteConsola& linie);
// alloc FILE TYPE [VALUE...] [--at PAGE,POS] | alloc FILE Lista [VALUE] --before/--after INDEX;
// prints "INDEX PAGE POS" of the new object.
CRezultatComanda ComandaAloca(const CArgumenteConsola& linie);
// set FILE INDEX VALUE | set FILE INDEX K VALUE
CRezultatComanda ComandaModifica(const CArgumenteConsola& linie);
// free FILE INDEX
CRezultatComanda ComandaElibereaza(const CArgumenteConsola& linie);
