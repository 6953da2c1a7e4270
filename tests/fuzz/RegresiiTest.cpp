// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "VerificareDocument.h"
#include "VerificareIstoric.h"

namespace {

namespace fs = std::filesystem;

std::string Continut(const fs::path& cale) {
  std::ifstream fisier(cale, std::ios::binary);
  return {std::istreambuf_iterator<char>(fisier), std::istreambuf_iterator<char>()};
}

// Every file of the folders given, read by verifica: each must keep its
// reader's promises. Returns how many were read.
int Verifica(std::initializer_list<const char*> foldere, std::string (*verifica)(std::string_view)) {
  int iCitite = 0;
  for (const char* sFolder : foldere) {
    for (const fs::directory_entry& intrare : fs::directory_iterator(fs::path(TARVONIX_FUZZ_DIR) / sFolder)) {
      if (!intrare.is_regular_file() || intrare.path().extension() == ".md") continue;
      EXPECT_EQ(verifica(Continut(intrare.path())), "") << intrare.path();
      ++iCitite;
    }
  }
  return iCitite;
}

// Every seed and every input the fuzzers ever found failing, read again.
TEST(FuzzRegresii, EveryKeptInputKeepsTheReadersPromises) {
  EXPECT_GT(Verifica({"corpus", "regressions"}, VerificaCitireaDocumentului), 0) << "the seed corpus is missing";
  EXPECT_GT(Verifica({"corpus-istoric", "regressions-istoric"}, VerificaCitireaIstoricului), 0)
      << "the history seed corpus is missing";
}

}  // namespace
