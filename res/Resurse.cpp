// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures themselves are built in by qt_add_resources (CMakeLists.txt).
#include "res/Resurse.h"
