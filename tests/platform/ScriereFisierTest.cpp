// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "LimitaMarimeFisier.h"
#include "platform/ScriereFisier.h"

namespace {

const QByteArray g_vechi("the old file, whole");
const QByteArray g_nou("the new file");

void Creeaza(const QString& sCale, const QByteArray& octeti) {
  QFile fisier(sCale);
  ASSERT_TRUE(fisier.open(QIODevice::WriteOnly));
  ASSERT_EQ(fisier.write(octeti), octeti.size());
}

QByteArray Citeste(const QString& sCale) {
  QFile fisier(sCale);
  return fisier.open(QIODevice::ReadOnly) ? fisier.readAll() : QByteArray("<unread>");
}

bool EsteFifo(const QString& sCale) {
  struct stat stare {};
  return ::stat(QFile::encodeName(sCale).constData(), &stare) == 0 && S_ISFIFO(stare.st_mode);
}

QStringList Intrari(const QDir& dosar) {
  return dosar.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

struct CCaz {
  const char* sNume;
  std::function<void(const QDir&)> fPregateste;  // makes what the path names
  const char* sCale;                             // written to, in the case's folder
  const char* sUndeAjunge;                       // where the new bytes land, when written
  std::function<bool(const QDir&)> fNeatins;     // whatever was there is as it was
};

// Each case writes in a folder of its own and then finds there exactly the
// entries it made (plus the new file), the bytes where they belong, and a
// link still a link.
TEST(ScriereFisier, WritesThroughLinksAndRefusesWhatIsNotAFile) {
  const auto fisier = [](const char* sNume) {
    return [sNume](const QDir& dosar) { Creeaza(dosar.filePath(QString::fromUtf8(sNume)), g_vechi); };
  };
  const auto legatura = [](const char* sCatre, const char* sNume = "f") {
    return [=](const QDir& dosar) {
      ASSERT_TRUE(QFile::link(QString::fromUtf8(sCatre), dosar.filePath(QString::fromUtf8(sNume))));
    };
  };
  const auto fifo = [](const QDir& dosar) { ASSERT_EQ(::mkfifo(QFile::encodeName(dosar.filePath("p")).constData(), 0644), 0); };
  const auto dosar = [](const QDir& d) { ASSERT_TRUE(d.mkdir(QStringLiteral("d"))); };
  const auto siApoi = [](auto f1, auto f2) { return [=](const QDir& d) { f1(d); f2(d); }; };
  const auto fifoRamas = [](const QDir& d) { return EsteFifo(d.filePath("p")); };
  const auto dosarRamas = [](const QDir& d) { return QFileInfo(d.filePath("d")).isDir(); };

  const CCaz cazuri[] = {
      {"a new name", [](const QDir&) {}, "f", "f", {}},
      {"an existing file", fisier("f"), "f", "f", {}},
      {"a link to a file", siApoi(fisier("t"), legatura("t")), "f", "t", {}},
      {"a link to a link to a file", siApoi(siApoi(fisier("t"), legatura("t", "l")), legatura("l")), "f", "t", {}},
      {"a link that names nothing", legatura("lipsa"), "f", nullptr,
       [](const QDir& d) { return !QFileInfo::exists(d.filePath("lipsa")); }},
      {"a pipe", fifo, "p", nullptr, fifoRamas},
      {"a link to a pipe", siApoi(fifo, legatura("p")), "f", nullptr, fifoRamas},
      {"a folder", dosar, "d", nullptr, dosarRamas},
      {"a link to a folder", siApoi(dosar, legatura("d")), "f", nullptr, dosarRamas},
      {"a folder that is a file", fisier("t"), "t/f", nullptr,
       [](const QDir& d) { return Citeste(d.filePath("t")) == g_vechi; }},
  };
  for (const CCaz& caz : cazuri) {
    SCOPED_TRACE(caz.sNume);
    QTemporaryDir temporar;
    const QDir dosar(temporar.path());
    caz.fPregateste(dosar);
    QStringList asteptate = Intrari(dosar);
    if (caz.sUndeAjunge && !asteptate.contains(QString::fromUtf8(caz.sUndeAjunge)))
      asteptate = (asteptate << QString::fromUtf8(caz.sUndeAjunge));
    asteptate.sort();
    const QString sCale = dosar.filePath(QString::fromUtf8(caz.sCale));
    const bool bLegatura = QFileInfo(sCale).isSymLink();

    // Asked first, the check opens nothing and agrees with the writer.
    QString sMotivInainte;
    EXPECT_EQ(PoateFiScris(sCale, sMotivInainte), caz.sUndeAjunge != nullptr);
    QString sMotiv;
    const bool bScris = ScrieFisierIntreg(sCale, g_nou, sMotiv);
    EXPECT_EQ(bScris, caz.sUndeAjunge != nullptr) << sMotiv.toStdString();
    EXPECT_EQ(sMotivInainte, sMotiv);
    EXPECT_EQ(sMotiv.isEmpty(), bScris) << "a refusal says why";
    if (caz.sUndeAjunge) {
      EXPECT_EQ(Citeste(dosar.filePath(QString::fromUtf8(caz.sUndeAjunge))), g_nou);
    }
    if (caz.fNeatins) {
      EXPECT_TRUE(caz.fNeatins(dosar));
    }
    EXPECT_EQ(QFileInfo(sCale).isSymLink(), bLegatura);
    EXPECT_EQ(Intrari(dosar), asteptate) << "nothing left beside it, nothing taken away";
  }
}

TEST(ScriereFisier, AFullDiskLeavesTheOldFileWhole) {
  QTemporaryDir temporar;
  const QString sCale = temporar.filePath(QStringLiteral("f"));
  Creeaza(sCale, g_vechi);
  // Small enough to wait in the write buffer: only the last flush meets the limit.
  const QByteArray mare(1000, 'x');
  QString sMotiv;
  bool bScris = true;
  {
    CLimitaMarimeFisier limita(50);
    ASSERT_TRUE(limita.Pusa());
    bScris = ScrieFisierIntreg(sCale, mare, sMotiv);
  }
  EXPECT_FALSE(bScris);
  EXPECT_FALSE(sMotiv.isEmpty());
  EXPECT_EQ(Citeste(sCale), g_vechi);
  EXPECT_EQ(QDir(temporar.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"f"});
}

TEST(ScriereFisier, AnExistingFileKeepsItsPermissions) {
  QTemporaryDir temporar;
  std::vector<mode_t> drepturi{0640, 0604, 0755};
  // The superuser may write a read-only file; it stays read-only.
  if (::geteuid() == 0) drepturi.push_back(0444);
  for (const mode_t iDrepturi : drepturi) {
    const QString sCale = temporar.filePath(QStringLiteral("f"));
    Creeaza(sCale, g_vechi);
    ASSERT_EQ(::chmod(QFile::encodeName(sCale).constData(), iDrepturi), 0);
    QString sMotiv;
    ASSERT_TRUE(ScrieFisierIntreg(sCale, g_nou, sMotiv)) << sMotiv.toStdString();
    struct stat stare {};
    ASSERT_EQ(::stat(QFile::encodeName(sCale).constData(), &stare), 0);
    EXPECT_EQ(stare.st_mode & 07777, iDrepturi);
  }
}

// The superuser saving a document that belongs to someone else leaves it
// theirs, with its mode, also through a link.
TEST(ScriereFisier, AReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file to another user";
  QTemporaryDir temporar;
  const QString sCale = temporar.filePath(QStringLiteral("f"));
  const QString sLegatura = temporar.filePath(QStringLiteral("l"));
  Creeaza(sCale, g_vechi);
  ASSERT_TRUE(QFile::link(sCale, sLegatura));
  const QByteArray cale = QFile::encodeName(sCale);
  ASSERT_EQ(::chown(cale.constData(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(cale.constData(), 0640), 0);
  for (const QString& sScris : {sCale, sLegatura}) {
    QString sMotiv;
    ASSERT_TRUE(ScrieFisierIntreg(sScris, g_nou, sMotiv)) << sMotiv.toStdString();
    struct stat stare {};
    ASSERT_EQ(::lstat(cale.constData(), &stare), 0);
    EXPECT_EQ(stare.st_uid, 65534u);
    EXPECT_EQ(stare.st_gid, 65534u);
    EXPECT_EQ(stare.st_mode & 07777, 0640u);
  }
  EXPECT_EQ(Citeste(sCale), g_nou);
}

// A file of mode 444 written by an ordinary user: the folder would let the
// new file be renamed over it, the file itself says no. Run in a child that,
// under the superuser, becomes nobody.
TEST(ScriereFisier, AFileTheUserMayNotWriteIsRefusedWithTheSystemsReason) {
  QTemporaryDir temporar;
  ASSERT_EQ(::chmod(QFile::encodeName(temporar.path()).constData(), 0777), 0);
  const QString sCale = temporar.filePath(QStringLiteral("f"));
  Creeaza(sCale, g_vechi);
  ASSERT_EQ(::chmod(QFile::encodeName(sCale).constData(), 0444), 0);

  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(9);
    QString sMotiv;
    const bool bScris = ScrieFisierIntreg(sCale, g_nou, sMotiv);
    ::_exit(bScris ? 0 : sMotiv == QStringLiteral("Permission denied") ? 1 : 2);
  }
  int iStare = 0;
  ASSERT_EQ(::waitpid(pid, &iStare, 0), pid);
  ASSERT_TRUE(WIFEXITED(iStare));
  EXPECT_EQ(WEXITSTATUS(iStare), 1) << "0: written, 2: refused for another reason, 9: could not become nobody";
  EXPECT_EQ(Citeste(sCale), g_vechi);
  EXPECT_EQ(QDir(temporar.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"f"});
}

}  // namespace
