// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The program-wide pseudo-random source that gives new objects their first
// values. The application seeds it from the clock at start-up; tests seed it
// with a fixed number so that the values repeat. Unseeded, it starts from a
// fixed seed.

void InitializeazaAleator(std::uint32_t iSamanta);

// The next value, from 0 to 2^31 - 1.
int NumarAleator();
