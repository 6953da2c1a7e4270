// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/istoric/Istoric.h"

class CMemorie;

// The grammar of one step line of a history file, from its words
// (CuvinteIstoric) to the step it asks for. A line it cannot follow throws
// CuvinteIstoric::CGreseala with the reason.

// A step line taken apart: its words, its options, and what the file says
// its placement came to.
struct CLiniePas {
  std::vector<std::string> m_cuvinte;
  std::optional<std::string> m_sLa, m_sInainte, m_sDupa;
  bool m_bAleator = false;
  CPasIstoric::CRezultat m_asteptat;
};

// Takes the words of a line apart: the outcome after "->", the options
// ("--at", "--before", "--after" with their values, "--random"), and the
// command's own words in m_cuvinte.
CLiniePas DesparteLinia(std::vector<std::string> cuvinte);

// The step a line asks for, its values read by the type of the object the
// memory holds now; iNumarPasi steps are in the history so far. m_cuvinte
// must not be empty.
CPasIstoric PasulLiniei(const CLiniePas& linie, const CMemorie& memorie, int iNumarPasi);

// What a placement came to, in a message in the language in force:
// "obiectul 0 la pagina 1, pozitia 4" or "nu incape".
std::string TextRezultat(const CPasIstoric::CRezultat& rezultat);
