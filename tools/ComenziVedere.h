// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArgumenteConsola.h"
#include "RezultatComanda.h"

// The commands that read documents and print them, changing nothing.

// list, map, check and json FILE. check ends Diferit when the document does
// not read back exactly, and Problema for a file it cannot read.
CRezultatComanda ComandaAfiseaza(const CArgumenteConsola& linie);
// diff A B: Reusit when the documents are the same, Diferit with the
// differences, Problema for a file that cannot be read.
CRezultatComanda ComandaCompara(const CArgumenteConsola& linie);
