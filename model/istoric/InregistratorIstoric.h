// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/memorie/AscultatorUsa.h"

class CIstoric;
class CUsaMemorie;

// Writes every change a memory's door tells into a history, as its steps:
// the history is where a step is made. A start begins the history again
// from the memory started with (none: no steps at all); a history file's
// memory taken over (Preluat) keeps the history it came with. A placement,
// also one refused for want of room, is a step with its outcome; a new
// object's first value is part of its placement, and a new object not kept
// takes its placement back, as long as that placement is the history's last
// step; a going back is a step of its own (Revenire).
//
// The recorder refers to the door and the history without owning them. It
// listens from its making to its end, and the history must outlive it; the
// door may go first, and then nothing more is recorded.
class CInregistratorIstoric : private CAscultatorUsa {
public:
  // Starts istoric again from the memory usa holds, and records from now on.
  CInregistratorIstoric(CUsaMemorie& usa, CIstoric& istoric);

private:
  void Auzi(const CSchimbareMemorie& schimbare) override;
  // Whether the history's last step placed the object of iObiect, the
  // object of iUltimul (the last one, as it was before a free).
  bool UltimulPasAPlasat(int iObiect, int iUltimul) const;

  CIstoric& m_istoric;
};
