// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "model/memorie/Adresa.h"

// The answer rule of exercises: what a student's answer to a placement says,
// and whether it is the right one. The window's exercise (a cell clicked, or
// "Nu incape") and tarvonix-cli grade (a line of the student's file) both
// ask it, so an answer is right or wrong the same way wherever it is given.

// Where a placement lands: the object's first cell, or that it does not fit.
struct CLocRaspuns {
  bool m_bPlasat = false;
  CAdresa m_adresa;  // only when m_bPlasat
};

// An answer as a student writes it, in UTF-8: "PAGE,POS" (each a number of at
// most three digits, as no page or position has more), or "nu incape", which
// "does not fit" says in English. Blanks anywhere (a word processor's fixed
// blank too), letter case and the marks of the Romanian letters (î, â, ă,
// with their letter or written after it) do not matter. Nothing for any
// other text.
std::optional<CLocRaspuns> CitesteRaspunsul(std::string_view sUtf8);

// Whether the answer dat is the right one: both say the object does not fit,
// or both put its first cell at the same page and position. An answer that
// says neither (none) is wrong.
bool RaspunsCorect(const std::optional<CLocRaspuns>& dat, const CLocRaspuns& corect);
