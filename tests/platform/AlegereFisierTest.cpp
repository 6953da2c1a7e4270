// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include "Modale.h"
#include "platform/AlegereFisier.h"

namespace {

// The real dialog: with several kinds of file, a bare name gets the
// extension of the kind shown, the one proposed first.
TEST(AlegereFisier, ABareNameGetsTheExtensionOfTheKindOfFileShown) {
  QTemporaryDir dosar;
  CCerereFisier cerere;
  cerere.m_bDeschidere = false;
  cerere.m_filtre = QStringList{"Imagine PNG (*.png)", "Imagine SVG (*.svg)"};
  cerere.m_sSufixImplicit = QStringLiteral("svg");

  QString sFiltruInitial;
  auto Alege = [&](bool bSchimbaTipul) {
    LaDialog<QFileDialog>([&, bSchimbaTipul](QFileDialog& dialog) {
      sFiltruInitial = dialog.selectedNameFilter();
      if (bSchimbaTipul) {
        auto* pTipuri = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(pTipuri, nullptr);
        QTest::keyClick(pTipuri, Qt::Key_Up);
      }
      dialog.setDirectory(dosar.path());
      dialog.selectFile(dosar.filePath("harta"));
      static_cast<QDialog&>(dialog).accept();
    });
    return AlegeFisier(cerere);
  };

  EXPECT_EQ(Alege(false), dosar.filePath("harta.svg"));
  EXPECT_EQ(sFiltruInitial, "Imagine SVG (*.svg)");
  EXPECT_EQ(Alege(true), dosar.filePath("harta.png"));
}

}  // namespace
