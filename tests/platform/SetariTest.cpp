// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include "LimitaMarimeFisier.h"
#include "platform/Setari.h"

namespace {

// What the settings said on standard error while fFa ran.
QString EroareaStandard(const std::function<void()>& fFa) {
  QTemporaryFile iesire;
  if (!iesire.open()) return QStringLiteral("<no file>");
  // Text still buffered from before fFa would otherwise be written into the capture.
  std::fflush(stderr);
  // Descriptor 2 itself is switched, so output is caught whether it comes through stdio or
  // straight from a write; the duplicate keeps the old target for the way back.
  const int fdVechi = ::dup(2);
  ::dup2(iesire.handle(), 2);
  fFa();
  std::fflush(stderr);
  ::dup2(fdVechi, 2);
  ::close(fdVechi);
  // The duplicated descriptor shares its offset with iesire, which therefore stands after the
  // captured text and has to go back to the start.
  iesire.seek(0);
  return QString::fromUtf8(iesire.readAll());
}

class Setari : public testing::Test {
protected:
  Setari() {
    // QSettings derives its file name from these two names, so they are set before the path is
    // asked for.
    QCoreApplication::setOrganizationName("Teste Tarvonix");
    QCoreApplication::setApplicationName("Setari");
    // The pipe and link cases create their entries in this folder themselves, so it has to exist
    // before a test body runs.
    QDir().mkpath(QFileInfo(CSetari::Fisierul()).path());
    QFile::remove(CSetari::Fisierul());
    CSetari::Reia();
  }
  ~Setari() override {
    QFile::remove(CSetari::Fisierul());
    CSetari::Reia();
  }
};

TEST_F(Setari, AreTheFileQSettingsKeepsAndOutliveTheProgram) {
  EXPECT_EQ(CSetari::Fisierul(), QSettings().fileName());
  CSetari::Scrie("Grup/A", 7);
  CSetari::InlocuiesteGrupul("Lista", {{"File1", "a"}, {"File2", "b"}});
  // The second call gives File1 alone; File2 must vanish, which shows that the group is replaced
  // and not merged.
  CSetari::InlocuiesteGrupul("Lista", {{"File1", "c"}});
  EXPECT_EQ(QSettings().value("Grup/A").toInt(), 7);
  EXPECT_EQ(QSettings().value("Lista/File1").toString(), "c");
  EXPECT_FALSE(QSettings().contains("Lista/File2"));
  EXPECT_TRUE(CSetari::Contine("Grup/A"));
  EXPECT_FALSE(CSetari::DoarInMemorie());
}

// A pipe, a link to one and a link to nothing stand where the file would be:
// none is opened (a pipe would wait for ever), each stays what it was, and
// the settings live in memory, said once.
TEST_F(Setari, WhatIsNotARegularFileIsLeftAloneAndTheSettingsLiveInMemory) {
  const QString sFisier = CSetari::Fisierul();
  const QString sPipe = QFileInfo(sFisier).path() + QStringLiteral("/pipe");
  struct Caz {
    const char* sNume;
    std::function<void()> fPregateste;
    std::function<bool()> fNeatins;
  };
  // lstat looks at the name itself, so a link to a pipe does not count as a pipe here.
  const auto EsteFifo = [](const QString& sCale) {
    struct stat stare {};
    return ::lstat(QFile::encodeName(sCale).constData(), &stare) == 0 && S_ISFIFO(stare.st_mode);
  };
  const Caz cazuri[] = {
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(sFisier).constData(), 0600), 0); },
       [&] { return EsteFifo(sFisier); }},
      {"a link to a pipe",
       [&] {
         ASSERT_EQ(::mkfifo(QFile::encodeName(sPipe).constData(), 0600), 0);
         ASSERT_TRUE(QFile::link(sPipe, sFisier));
       },
       [&] { return QFileInfo(sFisier).isSymLink() && EsteFifo(sPipe); }},
      {"a link to nothing", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/nowhere/Setari.conf"), sFisier)); },
       [&] { return QFileInfo(sFisier).isSymLink() && !QFileInfo::exists(QStringLiteral("/nowhere")); }},
  };
  for (const Caz& caz : cazuri) {
    SCOPED_TRACE(caz.sNume);
    // remove() unlinks the name and not what a link points to. What the previous case left must go
    // first, or mkfifo and link would fail because the name is taken.
    QFile::remove(sFisier);
    QFile::remove(sPipe);
    CSetari::Reia();
    caz.fPregateste();
    const QString sSpus = EroareaStandard([] {
      EXPECT_EQ(CSetari::Valoare("Grup/A", 3).toInt(), 3);
      CSetari::Scrie("Grup/A", 8);
      CSetari::InlocuiesteGrupul("Lista", {{"File1", "a"}});
      EXPECT_EQ(CSetari::Valoare("Grup/A").toInt(), 8);
      EXPECT_EQ(CSetari::Valoare("Lista/File1").toString(), "a");
    });
    EXPECT_TRUE(CSetari::DoarInMemorie());
    EXPECT_TRUE(sSpus.startsWith("Setari: the settings file ")) << sSpus.toStdString();
    // Five calls ran inside the capture; one newline means the message came once and not per call.
    EXPECT_EQ(sSpus.count('\n'), 1) << sSpus.toStdString();
    EXPECT_TRUE(caz.fNeatins());
  }
  QFile::remove(sPipe);
}

// A write the disk refuses leaves the file as it was; what was set goes on
// in memory.
TEST_F(Setari, AFailedWriteKeepsTheSettingsInMemoryAndTheFileWhole) {
  CSetari::Scrie("Grup/A", 1);
  QFile fisier(CSetari::Fisierul());
  ASSERT_TRUE(fisier.open(QIODevice::ReadOnly));
  const QByteArray inainte = fisier.readAll();
  fisier.close();
  QString sSpus;
  {
    // Room for the message on standard error, not for the settings.
    CLimitaMarimeFisier limita(1000);
    ASSERT_TRUE(limita.Pusa());
    sSpus = EroareaStandard([] {
      // 2000 characters cannot fit under the 1000-byte limit. The captured standard error is a
      // file under the same limit, so the message has to fit there too.
      CSetari::Scrie("Grup/B", QString(2000, QLatin1Char('x')));
      // A write after the failed one must also be kept in memory, without a second message.
      CSetari::Scrie("Grup/C", 3);
    });
  }
  EXPECT_TRUE(CSetari::DoarInMemorie());
  EXPECT_EQ(sSpus.count('\n'), 1) << sSpus.toStdString();
  EXPECT_TRUE(sSpus.contains("cannot be written")) << sSpus.toStdString();
  EXPECT_EQ(CSetari::Valoare("Grup/A").toInt(), 1);
  EXPECT_EQ(CSetari::Valoare("Grup/B").toString().size(), 2000);
  EXPECT_EQ(CSetari::Valoare("Grup/C").toInt(), 3);
  // The file is opened again by name, so the bytes are those now found under that name, even if
  // the file had been replaced by another.
  ASSERT_TRUE(fisier.open(QIODevice::ReadOnly));
  EXPECT_EQ(fisier.readAll(), inainte);
}

}  // namespace
