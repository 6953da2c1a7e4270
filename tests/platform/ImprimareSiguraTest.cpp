// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include "AjutoareGui.h"
#include "Modale.h"
#include "platform/ImprimareSigura.h"

namespace {

// Should Qt's own check of the file run and show a box of its own, the box
// is closed and the test fails, rather than waits for an answer.
void FaraCasetaQt() {
  QTimer::singleShot(0, [] {
    if (auto* pCaseta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ADD_FAILURE() << "Qt's own box came: " << pCaseta->text().toStdString();
      pCaseta->done(QMessageBox::No);
    }
  });
}

// Chooses a PDF file named sCale in the print dialog and presses Print.
void TiparesteInFisier(QPrintDialog& dialog, const QString& sCale) {
  auto* pImprimante = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  auto* pFisier = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  auto* pButoane = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_TRUE(pImprimante && pFisier && pButoane);
  pImprimante->setCurrentIndex(pImprimante->count() - 1);
  ASSERT_TRUE(pFisier->isEnabled()) << "the last printer writes a PDF file";
  pFisier->setText(sCale);
  pButoane->button(QDialogButtonBox::Ok)->click();
}

class ImprimareSigura : public testing::Test {
protected:
  ImprimareSigura() {
    m_sPipe = m_dosar.filePath(QStringLiteral("pipe.pdf"));
    m_sRupt = m_dosar.filePath(QStringLiteral("rupt.pdf"));
    m_sLipsa = m_dosar.filePath(QStringLiteral("lipsa.pdf"));
    ::mkfifo(QFile::encodeName(m_sPipe).constData(), 0644);
    QFile::link(m_sLipsa, m_sRupt);
    // A reader of its own: should the dialog open the pipe after all, the
    // test fails rather than waits for ever.
    m_iCititor = ::open(QFile::encodeName(m_sPipe).constData(), O_RDONLY | O_NONBLOCK);
  }
  ~ImprimareSigura() override {
    if (m_iCititor >= 0) ::close(m_iCititor);
  }

  // Each name in turn is refused with the reason, the dialog still open;
  // then the dialog is cancelled.
  void RefuzaNumele(QPrintDialog& dialog) {
    for (const QString& sCale : {m_sPipe, m_sRupt}) {
      SCOPED_TRACE(sCale.toStdString());
      const int iInainte = static_cast<int>(m_casete.m_casete.size());
      FaraCasetaQt();
      TiparesteInFisier(dialog, sCale);
      ASSERT_EQ(static_cast<int>(m_casete.m_casete.size()), iInainte + 1);
      EXPECT_TRUE(m_casete.m_casete.back().m_sText.startsWith(sCale + " cannot be written.\n"))
          << m_casete.m_casete.back().m_sText.toStdString();
      EXPECT_TRUE(dialog.isVisible());
    }
    dialog.reject();
  }

  void NimicAtins() const {
    struct stat stare {};
    EXPECT_EQ(::lstat(QFile::encodeName(m_sPipe).constData(), &stare), 0);
    EXPECT_TRUE(S_ISFIFO(stare.st_mode));
    EXPECT_TRUE(QFileInfo(m_sRupt).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(m_sLipsa));
  }

  QTemporaryDir m_dosar;
  QString m_sPipe, m_sRupt, m_sLipsa;
  int m_iCititor = -1;
  CCaseteInregistrate m_casete;
};

TEST_F(ImprimareSigura, ThePrintDialogRefusesAPipeAndALinkToNothingAndStaysOpen) {
  QPrinter imprimanta;
  QPrintDialog dialog(&imprimanta);
  PazesteDialogulImprimarii(dialog);
  LaDialog<QPrintDialog>([this](QPrintDialog& d) { RefuzaNumele(d); });
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  NimicAtins();

  // A name that can be written is the printer's when the dialog ends.
  const QString sBun = m_dosar.filePath(QStringLiteral("bun.pdf"));
  LaDialog<QPrintDialog>([&](QPrintDialog& d) { TiparesteInFisier(d, sBun); });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(imprimanta.outputFileName(), sBun);
  EXPECT_EQ(m_casete.m_casete.size(), 2u);
}

TEST_F(ImprimareSigura, ThePreviewsPrintOpensAGuardedDialog) {
  QPrinter imprimanta;
  QPrintPreviewDialog previzualizare(&imprimanta);
  PazestePrevizualizarea(previzualizare);
  LaDialog<QPrintPreviewDialog>([this](QPrintPreviewDialog& p) {
    QAction* pImprima = nullptr;
    for (QAction* pActiune : p.findChildren<QAction*>())
      if (pActiune->text() == QStringLiteral("Print")) pImprima = pActiune;
    ASSERT_NE(pImprima, nullptr);
    LaDialog<QPrintDialog>([this](QPrintDialog& d) { RefuzaNumele(d); });
    pImprima->trigger();
    p.reject();
  });
  previzualizare.exec();
  EXPECT_EQ(m_casete.m_casete.size(), 2u);
  NimicAtins();
}

// Printing straight to such a file (tarvonix -p) refuses it before any page.
TEST_F(ImprimareSigura, PrintingToAPipeOrALinkToNothingIsRefusedBeforeAnyPage) {
  for (const QString& sCale : {m_sPipe, m_sRupt}) {
    QPrinter imprimanta;
    imprimanta.setOutputFormat(QPrinter::PdfFormat);
    imprimanta.setOutputFileName(sCale);
    bool bDesenat = false;
    QString sMotiv;
    EXPECT_FALSE(ImprimaSigur(imprimanta, [&](QPrinter&) { return bDesenat = true; }, sMotiv));
    EXPECT_FALSE(bDesenat);
    EXPECT_FALSE(sMotiv.isEmpty());
  }
  NimicAtins();
  EXPECT_EQ(QDir(m_dosar.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"pipe.pdf", "rupt.pdf"}));
}

}  // namespace
