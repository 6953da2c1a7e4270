// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry point: any bytes, read as a history file, must keep every
// promise VerificaCitireaIstoricului checks.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "VerificareIstoric.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pDate, std::size_t iMarime) {
  const std::string sEroare =
      VerificaCitireaIstoricului(std::string_view(reinterpret_cast<const char*>(pDate), iMarime));
  if (!sEroare.empty()) {
    std::fprintf(stderr, "%s\n", sEroare.c_str());
    std::abort();
  }
  return 0;
}
