// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text/Traducere.h"

#include <iterator>
#include <utility>

namespace {

// Translates sentences through one replaceable function shared by the process; without it the
// given text is used. Templates are translated first and filled in afterwards.
FunctieTraducere& Traducator() {
  static FunctieTraducere s_fTraducator;
  return s_fTraducator;
}

}  // namespace

FunctieTraducere InstaleazaTraducator(FunctieTraducere fTraducator) {
  return std::exchange(Traducator(), std::move(fTraducator));
}

bool AreTraducator() { return static_cast<bool>(Traducator()); }

std::string Tradu(const char* sContext, std::string_view sText) {
  std::string s(sText);
  return AreTraducator() ? Traducator()(sContext, s.c_str()) : s;
}

std::string Tradu(CSablonTradus sablon, std::initializer_list<std::string> argumente) {
  const std::string sSablon = AreTraducator() ? Traducator()(sablon.m_sContext, sablon.m_sText) : sablon.m_sText;
  const std::string* valori = std::data(argumente);
  std::string s;
  for (std::size_t i = 0; i < sSablon.size(); ++i) {
    // "%2" gives n = 1. A character below "1" wraps to a huge value and fails the range test, so
    // the "%" stays as text. Inserted values are not scanned again.
    const std::size_t n = i + 1 < sSablon.size() ? static_cast<std::size_t>(sSablon[i + 1] - '1') : argumente.size();
    if (sSablon[i] == '%' && n < argumente.size() && n < 9) {
      s += valori[n];
      ++i;
    } else {
      s += sSablon[i];
    }
  }
  return s;
}
