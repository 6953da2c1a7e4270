// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// What a command looks like to the user right now: whether it can be chosen,
// and for a command that is a switch, whether it is on. The command's targets
// fill it in when asked (CTintaComenzi::StareComanda).
struct CStareComanda {
  bool m_bActivata = false;
  std::optional<bool> m_bBifata;  // empty: the command is no switch
};
