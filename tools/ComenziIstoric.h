// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArgumenteConsola.h"
#include "RezultatComanda.h"

// The commands that read a history file and carry it out again.

// replay HISTORY FILE [--until STEP] [--force]: the memory after a step
// written as a document.
CRezultatComanda ComandaReia(const CArgumenteConsola& linie);
// explain HISTORY [STEP]: every step (or one) and what it did.
CRezultatComanda ComandaExplica(const CArgumenteConsola& linie);
