// SPDX-License-Identifier: GPL-3.0-or-later
// An install under any prefix: the program, started through bin/tarvonix,
// finds the help pages in share/tarvonix through its own look-up, F1's
// index and the list dialog's page alike.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include "DeschideriAjutor.h"
#include "PornireAplicatie.h"
#include "dialogs/DialogLista.h"
#include "model/memorie/Lista.h"

namespace {

class AjutorInstalat : public AplicatiePornita {
protected:
  void SetUp() override {
    ASSERT_TRUE(m_prefix.isValid());
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(TARVONIX_CMAKE),
                {QStringLiteral("--install"), QStringLiteral(TARVONIX_CONSTRUIRE), QStringLiteral("--prefix"),
                 m_prefix.path()});
    ASSERT_TRUE(cmake.waitForFinished(120000));
    ASSERT_EQ(cmake.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAll().toStdString();
    m_sPrefix = QDir(m_prefix.path()).canonicalPath();
    m_sProgram = m_sPrefix + QStringLiteral("/bin/tarvonix");
    ASSERT_TRUE(QFileInfo(m_sProgram).isSymLink());
    ASSERT_TRUE(Porneste());
    ASSERT_EQ(m_pAplicatie->m_strDirectorProgram, m_sPrefix + QStringLiteral("/lib/tarvonix"));
  }

  QString Date(const QString& sCale) const { return m_sPrefix + QStringLiteral("/share/tarvonix/") + sCale; }
  // Nothing to find beside the program: what is found comes from the data folder.
  bool NimicLangaProgram(const QString& sCale) const {
    return !QFileInfo::exists(m_sPrefix + QStringLiteral("/lib/tarvonix/") + sCale);
  }

  QTemporaryDir m_prefix;
  QString m_sPrefix;
};

TEST_F(AjutorInstalat, F1OpensTheIndexFromTheDataFolder) {
  ASSERT_TRUE(NimicLangaProgram(QStringLiteral("documentatie")));
  CDeschideriAjutor deschideri;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &deschideri, "Deschide");
  Apasa(Qt::Key_F1);
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  EXPECT_EQ(deschideri.m_adrese, QList<QUrl>{QUrl::fromLocalFile(Date(QStringLiteral("documentatie/index.htm")))});
  EXPECT_TRUE(m_casete.m_casete.empty());
}

TEST_F(AjutorInstalat, TheListDialogShowsItsPageFromTheDataFolder) {
  ASSERT_TRUE(NimicLangaProgram(QStringLiteral("HelpLista.html")));
  auto pElement = std::make_unique<CLista>();
  ASSERT_TRUE(Document().m_pMemorie->AlocaObiect(pElement.get()));
  CDialogLista dialog(pElement.release(), &Document());
  dialog.show();
  auto* pButon = dialog.findChild<QPushButton*>(QStringLiteral("buton9"));
  ASSERT_NE(pButon, nullptr);
  QTest::mouseClick(pButon, Qt::LeftButton);
  EXPECT_EQ(dialog.Ajutor()->source(), QUrl::fromLocalFile(Date(QStringLiteral("HelpLista.html"))));
  EXPECT_FALSE(dialog.Ajutor()->toPlainText().contains(QStringLiteral("lipseste")));
  EXPECT_TRUE(m_casete.m_casete.empty());
}

}  // namespace
