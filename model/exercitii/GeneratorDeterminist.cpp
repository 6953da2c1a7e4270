// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exercitii/GeneratorDeterminist.h"

// Advances a 64-bit state and mixes a copy of it into each number, which Intre folds into a range.
std::uint64_t CGeneratorDeterminist::Urmatorul() {
  std::uint64_t z = (m_iStare += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int CGeneratorDeterminist::Intre(int iMinim, int iMaxim) {
  // Widened first, so the subtraction cannot overflow int; -99..99 gives 199.
  const std::uint64_t iLatime = static_cast<std::uint64_t>(static_cast<std::int64_t>(iMaxim) - iMinim) + 1;
  return static_cast<int>(static_cast<std::int64_t>(iMinim) + static_cast<std::int64_t>(Urmatorul() % iLatime));
}
