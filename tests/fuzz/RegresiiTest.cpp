// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "VerificareDocument.h"

namespace {

namespace fs = std::filesystem;

std::string Continut(const fs::path& cale) {
  std::ifstream fisier(cale, std::ios::binary);
  return {std::istreambuf_iterator<char>(fisier), std::istreambuf_iterator<char>()};
}

// Every seed and every input the fuzzer ever found failing, read again.
TEST(FuzzRegresii, EveryKeptInputKeepsTheReadersPromises) {
  int iCitite = 0;
  for (const char* sFolder : {"corpus", "regressions"}) {
    for (const fs::directory_entry& intrare : fs::directory_iterator(fs::path(TARVONIX_FUZZ_DIR) / sFolder)) {
      if (!intrare.is_regular_file() || intrare.path().extension() == ".md") continue;
      EXPECT_EQ(VerificaCitireaDocumentului(Continut(intrare.path())), "") << intrare.path();
      ++iCitite;
    }
  }
  EXPECT_GT(iCitite, 0) << "the seed corpus is missing";
}

}  // namespace
