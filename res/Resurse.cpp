// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures themselves are built in by qt_add_resources; this library only
// carries them, and their paths in Resurse.h, to the programs that link it.
#include "res/Resurse.h"
