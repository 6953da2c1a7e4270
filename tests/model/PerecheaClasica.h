// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// A history of strings of iMarime cells, the only objects whose size a
// request can choose freely.
inline std::string Sir(int iMarime) { return "alloc SirDeCaractere \"" + std::string(iMarime - 1, 'x') + "\"\n"; }

// Four pages of 32, each with one free run at its start (10, 14, 13, 18)
// made by strings placed at chosen cells and the first of each pair freed,
// then strings of the requested sizes: steps 13 on. The pair where first fit
// and best fit each serve what the other refuses.
inline std::string PerecheaClasica(const std::vector<int>& cereri) {
  std::string s = "tarvonix-istoric 1\nmemorie 4 32\n";
  const int zone[] = {10, 14, 13, 18};
  for (int p = 0; p < 4; ++p) {
    s += "alloc SirDeCaractere \"" + std::string(zone[p] - 1, 'z') + "\" --at " + std::to_string(p) + ",0\n";
    s += "alloc SirDeCaractere \"" + std::string(32 - zone[p] - 1, 'u') + "\" --at " + std::to_string(p) + "," +
         std::to_string(zone[p]) + "\n";
  }
  for (int i = 0; i < 4; ++i) s += "free " + std::to_string(i) + "\n";
  for (int n : cereri) s += Sir(n);
  return s;
}
