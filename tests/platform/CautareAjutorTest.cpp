// SPDX-License-Identifier: GPL-3.0-or-later
// Where the help pages are looked for: beside the program first, which is
// where the build puts them, then in the data folder an install puts them
// in, found from the program's own folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Aplicatie.h"
#include "platform/Limba.h"

namespace {

class CautareAjutor : public testing::Test {
protected:
  CautareAjutor() : m_sProgram(m_prefix.path() + "/lib/tarvonix"), m_sDate(m_prefix.path() + "/share/tarvonix") {
    QDir().mkpath(m_sProgram);
    QDir().mkpath(m_sDate + "/documentatie");
  }

  static void Scrie(const QString& sCale) {
    QFile fisier(sCale);
    ASSERT_TRUE(fisier.open(QIODevice::WriteOnly));
    fisier.write("<html></html>");
  }

  QTemporaryDir m_prefix;
  const QString m_sProgram;
  const QString m_sDate;
};

TEST_F(CautareAjutor, TheProgramsFolderThenTheInstallsDataFolder) {
  EXPECT_EQ(CAplicatie::DirectoareAjutor(m_sProgram), (QStringList{m_sProgram, m_sDate}));
  EXPECT_EQ(CAplicatie::DirectoareAjutor("/usr/lib/tarvonix"), (QStringList{"/usr/lib/tarvonix", "/usr/share/tarvonix"}));
}

TEST_F(CautareAjutor, ThePageBesideTheProgramComesFirst) {
  Scrie(m_sDate + "/documentatie/index.htm");
  EXPECT_EQ(CAplicatie::CautaPaginaAjutor(m_sProgram, "documentatie/index.htm"), m_sDate + "/documentatie/index.htm");

  QDir().mkpath(m_sProgram + "/documentatie");
  Scrie(m_sProgram + "/documentatie/index.htm");
  EXPECT_EQ(CAplicatie::CautaPaginaAjutor(m_sProgram, "documentatie/index.htm"),
            m_sProgram + "/documentatie/index.htm");
}

TEST_F(CautareAjutor, AFolderOrNothingIsNoPage) {
  EXPECT_EQ(CAplicatie::CautaPaginaAjutor(m_sProgram, "HelpLista.html"), QString());
  QDir().mkpath(m_sDate + "/HelpLista.html");
  EXPECT_EQ(CAplicatie::CautaPaginaAjutor(m_sProgram, "HelpLista.html"), QString());
}

TEST_F(CautareAjutor, InEnglishTheEnglishPageWhereverItIsElseTheRomanianOne) {
  Scrie(m_sProgram + "/HelpLista.html");
  Scrie(m_sDate + "/HelpLista.en.html");
  Scrie(m_sDate + "/documentatie/index.htm");
  Scrie(m_sDate + "/documentatie/README");
  Scrie(m_sDate + "/documentatie/README.en");

  EXPECT_EQ(CAplicatie::CautaPaginaAjutorTradusa(m_sProgram, "HelpLista.html"), m_sProgram + "/HelpLista.html");
  ASSERT_TRUE(CLimba::Aplica(ELimba::Engleza));
  EXPECT_EQ(CAplicatie::CautaPaginaAjutorTradusa(m_sProgram, "HelpLista.html"), m_sDate + "/HelpLista.en.html");
  EXPECT_EQ(CAplicatie::CautaPaginaAjutorTradusa(m_sProgram, "documentatie/index.htm"),
            m_sDate + "/documentatie/index.htm");
  EXPECT_EQ(CAplicatie::CautaPaginaAjutorTradusa(m_sProgram, "documentatie/README"), m_sDate + "/documentatie/README.en");
  CLimba::Aplica(ELimba::Romana);
}

}  // namespace
