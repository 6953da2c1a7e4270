// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>
#include <memory>

// Widgets need a QApplication, but CTest lists the tests before running them,
// and listing must work where no display can be opened.
int main(int argc, char** argv) {
  bool bDoarLista = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) bDoarLista = true;
  }
  testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<QApplication> pAplicatie;
  if (!bDoarLista) pAplicatie = std::make_unique<QApplication>(argc, argv);
  return RUN_ALL_TESTS();
}
