// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArgumenteConsola.h"
#include "RezultatComanda.h"

// exercise --seed N --pages P --cells C --steps K [--types T,...] [--mix ...]
// OUT [--key KEY] [--force]: writes an exercise made from the seed (a
// history whose placements carry no outcome) and, with --key, its answer key
// as text, Markdown (.md) or HTML (.html, .htm).
CRezultatComanda ComandaExercitiu(const CArgumenteConsola& linie);

// grade EXERCISE ANSWERS: each step of the exercise, each placement with the
// answer's verdict and the right answer, then "Corect N din M". Reusit when
// every answer is right, Diferit otherwise, Problema for a file that cannot
// be read or followed.
CRezultatComanda ComandaCorecteaza(const CArgumenteConsola& linie);

// Whether the options only exercise takes were given: any other command
// refuses them.
bool AreOptiuniExercitiu(const CArgumenteConsola& linie);
