// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// tarvonix-cli in English, for people (--lang en). Scripts read the Romanian
// messages, which stay what they were: the English is made from them, one
// line at a time, by a table of sentences whose "{}" stand for the names,
// numbers and quoted values of the Romanian line; a part that is itself a
// sentence of the table is turned too. A line the table does not know stays
// Romanian. The model's own sentences (explain's steps) come from the
// window's translation (main.cpp).
std::string InEngleza(std::string_view sText);

// The usage and what --help adds to it, in English.
const char* TextFolosireEngleza();
const char* TextAjutorEngleza();
