// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CasetaMesaj.h"

// While it lives, every message box the program asks for is written to
// standard error instead (and handed to whoever listened before, as a test
// does), for a run with no window to show a box over: printing from the
// command line, or a line refused before any window. The listener before it
// is put back when it goes; lifetimes must nest.
class CMesajePeIesireaDeEroare {
public:
  CMesajePeIesireaDeEroare();
  ~CMesajePeIesireaDeEroare();
  CMesajePeIesireaDeEroare(const CMesajePeIesireaDeEroare&) = delete;
  CMesajePeIesireaDeEroare& operator=(const CMesajePeIesireaDeEroare&) = delete;

private:
  FunctieAfisareMesaj m_fInainte;
};
