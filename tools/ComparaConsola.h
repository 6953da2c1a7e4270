// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArgumenteConsola.h"
#include "RezultatComanda.h"

// compare HISTORY [--strategies first,next,best,worst] [--json]: the history
// carried out again under each placement rule (see ComparaStrategiile).
// Prints one row per step that places an object, or that a rule skipped,
// with where each rule put it, then the final figures per rule; --json the
// same as one object. A wrong rule name is a usage error; a history that
// cannot be read is refused with its line.
CRezultatComanda ComandaComparaStrategiile(const CArgumenteConsola& linie);
