// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the largest full document (every cell taken, all five types) to the
// file named, for the start-up benchmark to open.
#include <cstdio>
#include <fstream>

#include "DocumentPlin.h"
#include "model/memorie/FisierDocument.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: document_plin FILE.trvx\n");
    return 2;
  }
  CMemorie memorie;
  UmpleMemoria(memorie);
  const std::string sOcteti = ScrieDocument(memorie);
  std::ofstream fisier(argv[1], std::ios::binary | std::ios::trunc);
  fisier.write(sOcteti.data(), static_cast<std::streamsize>(sOcteti.size()));
  fisier.close();
  if (!fisier) {
    std::fprintf(stderr, "document_plin: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
