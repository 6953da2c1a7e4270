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
  // The suffix "svg" belongs to the second filter, so the dialog must open on "Imagine SVG"
  // although PNG stands first in m_filtre.
  cerere.m_sSufixImplicit = QStringLiteral("svg");

  QString sFiltruInitial;
  // The handler goes to LaDialog before AlegeFisier() is called, because the handler is what
  // accepts the dialog. It reads the selected filter first, before the key press can change it.
  auto Alege = [&](bool bSchimbaTipul) {
    LaDialog<QFileDialog>([&, bSchimbaTipul](QFileDialog& dialog) {
      sFiltruInitial = dialog.selectedNameFilter();
      if (bSchimbaTipul) {
        auto* pTipuri = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(pTipuri, nullptr);
        // Up moves the box from index 1 (SVG) to index 0 (PNG), so the bare "harta" ends as
        // harta.png.
        QTest::keyClick(pTipuri, Qt::Key_Up);
      }
      dialog.setDirectory(dosar.path());
      dialog.selectFile(dosar.filePath("harta"));
      // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so the
      // file dialog's own accept() still runs.
      static_cast<QDialog&>(dialog).accept();
    });
    return AlegeFisier(cerere);
  };

  EXPECT_EQ(Alege(false), dosar.filePath("harta.svg"));
  EXPECT_EQ(sFiltruInitial, "Imagine SVG (*.svg)");
  EXPECT_EQ(Alege(true), dosar.filePath("harta.png"));
}

// The real dialog shows first the kind of file asked for, never "All Files".
TEST(AlegereFisier, TheDialogShowsTheKindOfFileAskedFor) {
  const QStringList filtre{"Tarvonix Files (*.trvx *.trvxh)", "Tarvonix Files (*.trvx)",
                           "Istoric Tarvonix (*.trvxh)", "All Files (*)"};
  struct Caz {
    bool bDeschidere;
    const char* sSufix;
    const char* sAratat;
  };
  // The suffix "trvx" must choose the second filter although the first lists *.trvx too; with no
  // suffix the first filter is shown.
  for (const Caz& caz : {Caz{true, "", "Tarvonix Files (*.trvx *.trvxh)"}, Caz{false, "trvxh", "Istoric Tarvonix (*.trvxh)"},
                         Caz{false, "trvx", "Tarvonix Files (*.trvx)"}}) {
    CCerereFisier cerere;
    cerere.m_bDeschidere = caz.bDeschidere;
    cerere.m_filtre = filtre;
    cerere.m_sSufixImplicit = QString::fromLatin1(caz.sSufix);
    EXPECT_EQ(FiltrulAles(cerere), caz.sAratat);
    QString sAratat;
    LaDialog<QFileDialog>([&](QFileDialog& dialog) {
      sAratat = dialog.selectedNameFilter();
      static_cast<QDialog&>(dialog).reject();
    });
    EXPECT_EQ(AlegeFisier(cerere), QString());
    EXPECT_EQ(sAratat, caz.sAratat);
  }
}

}  // namespace
