// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The type of what occupies a cell. The numbers are stored in files.
enum class ETip : int {
  NuEsteFolosit = 0,  // a free cell; the type of a plain CObiect
  Intreg = 1,
  Real = 2,
  SirDeCaractere = 3,
  Tablou = 4,
  Lista = 5,
};

inline constexpr int g_iNumarTipuri = 6;

// The display name of each type, indexed by ETip.
inline constexpr std::array<std::string_view, g_iNumarTipuri> g_numeTip{
    "NuEsteFolosit", "Intreg", "Real", "SirDeCaractere", "Tablou", "Lista"};

inline std::string_view NumeTip(ETip eTip) { return g_numeTip[static_cast<int>(eTip)]; }
