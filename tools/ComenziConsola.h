// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArgumenteConsola.h"
#include "RezultatComanda.h"

// The dispatcher of tarvonix-cli: refuses the options the command does not
// take, then hands the command line to the group that runs the command
// (ComenziSchimbare, ComenziVedere, ComenziIstoric, ComparaConsola,
// ExercitiuConsola). A command that changes the document writes the file
// only when it has succeeded in full.
CRezultatComanda ExecutaComandaConsola(const CArgumenteConsola& linie);
