// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>

#include <QLabel>

#include "ImaginiDesenate.h"
#include "dialogs/DialogIntreg.h"
#include "dialogs/DialogReal.h"
#include "dialogs/DialogSir.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "platform/Iconite.h"
#include "res/Resurse.h"

// Every picture a dialog shows is one the build drew at that very size, or
// the note, which Qt draws from its SVG: a size that drifts from the build's
// table fails here rather than show blurred.
TEST(IconiteDialoguri, ShowOnlyPicturesTheBuildDrewAtTheirSizeOrTheNote) {
  CIntreg intreg;
  CReal real;
  CSirDeCaractere sir;
  std::unique_ptr<QWidget> dialoguri[] = {std::make_unique<CDialogIntreg>(&intreg),
                                          std::make_unique<CDialogReal>(&real),
                                          std::make_unique<CDialogSir>(&sir)};
  int iImagini = 0;
  const char* nume[] = {"integer", "real", "string"};
  for (int i = 0; i < 3; ++i) {
    const auto& pDialog = dialoguri[i];
    for (const QLabel* pEticheta : pDialog->findChildren<QLabel*>()) {
      if (pEticheta->pixmap().isNull()) continue;
      const QImage imagine = pEticheta->pixmap().toImage();
      const QImage nota = IconitaResursa(Resursa::IconitaCitesteMa).pixmap(pEticheta->size()).toImage();
      EXPECT_TRUE(DesenataDeBuild(imagine, pEticheta->size()) || imagine == nota)
          << nume[i] << " dialog, " << imagine.width() << "x" << imagine.height();
      ++iImagini;
    }
  }
  // Two pictures in each dialog, and the string dialog's note.
  EXPECT_EQ(iImagini, 7);
}
