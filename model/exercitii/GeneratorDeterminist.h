// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A pseudo-random source whose every number is fixed by its seed, on every
// machine and with every compiler, so that an exercise made from a seed can
// be made again byte for byte. The algorithm is SplitMix64, written out
// below and in docs/exercises.md; changing it changes every exercise, and
// the tests pin its first numbers. It is separate from the program's random
// source (Aleator.h), which the clock seeds.
//
// Each state advances by 0x9E3779B97F4A7C15 (mod 2^64); the number given is
// the new state mixed:
//   z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9
//   z = (z ^ (z >> 27)) * 0x94D049BB133111EB
//   z =  z ^ (z >> 31)
class CGeneratorDeterminist {
public:
  explicit CGeneratorDeterminist(std::uint64_t iSamanta) : m_iStare(iSamanta) {}

  std::uint64_t Urmatorul();

  // A whole number from iMinim to iMaxim (iMinim <= iMaxim): iMinim plus the
  // next number modulo the width of the range. The bias of the modulo is
  // below 2^-32 for every range an exercise asks for.
  int Intre(int iMinim, int iMaxim);

  // Index k (from 0) with the chance ponderi[k] / their sum: the next number
  // modulo the sum, then the first k whose running sum passes it. The sum
  // must not be 0.
  template <typename Ponderi>
  int Ponderat(const Ponderi& ponderi) {
    int iSuma = 0;
    for (int iPondere : ponderi) iSuma += iPondere;
    int iTinta = Intre(0, iSuma - 1);
    int k = 0;
    for (int iPondere : ponderi) {
      if (iTinta < iPondere) return k;
      iTinta -= iPondere;
      ++k;
    }
    return k - 1;
  }

private:
  std::uint64_t m_iStare;
};
