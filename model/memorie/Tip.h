// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <optional>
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

// The type a user names (Intreg, Real, SirDeCaractere, Tablou, Lista) in any
// letter case, as the command line and history files take it; none for any
// other word.
inline std::optional<ETip> TipDinNume(std::string_view sNume) {
  const auto Mic = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (int t = static_cast<int>(ETip::Intreg); t < g_iNumarTipuri; ++t) {
    const std::string_view sTip = g_numeTip[static_cast<std::size_t>(t)];
    if (std::ranges::equal(sTip, sNume, [&](char a, char b) { return Mic(a) == Mic(b); })) return static_cast<ETip>(t);
  }
  return std::nullopt;
}
