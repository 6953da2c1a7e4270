// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/Aleator.h"

#include <random>

namespace {

// Keeps one generator for all callers, made with seed 1 at its first use.
std::mt19937& Generator() {
  static std::mt19937 s_generator{1};
  return s_generator;
}

}  // namespace

void InitializeazaAleator(std::uint32_t iSamanta) { Generator().seed(iSamanta); }

// Dropping the lowest of the 32 bits leaves 31, which fit a non-negative int.
int NumarAleator() { return static_cast<int>(Generator()() >> 1); }
