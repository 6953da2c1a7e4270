// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text/Raportare.h"

#include <cstdio>
#include <utility>

namespace {

// Hands each message to a single reporter shared by the whole process, held in a function-local
// static so that it is constructed before its first use.
FunctieRaportare& Raportor() {
  static FunctieRaportare s_fRaportor;
  return s_fRaportor;
}

}  // namespace

FunctieRaportare InstaleazaRaportor(FunctieRaportare fRaportor) {
  return std::exchange(Raportor(), std::move(fRaportor));
}

void RaporteazaMesaj(const std::string& sText, ETitluMesaj eTitlu) {
  if (const FunctieRaportare& fRaportor = Raportor()) {
    fRaportor(sText, eTitlu);
    return;
  }
  std::fprintf(stderr, "%s\n", sText.c_str());
}
