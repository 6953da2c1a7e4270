// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScriereFisier.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString DestinatiaScrierii(const QString& sCale, QString& sMotiv) {
  if (sCale.isEmpty()) {
    sMotiv = qt_error_string(ENOENT);
    return {};
  }
  QFileInfo fisier(sCale);
  for (int iLegaturi = 0; fisier.isSymLink(); ++iLegaturi) {
    if (iLegaturi == 40) {
      sMotiv = qt_error_string(ELOOP);
      return {};
    }
    fisier.setFile(fisier.symLinkTarget());
    if (!fisier.exists() && !fisier.isSymLink()) {
      sMotiv = QStringLiteral("The link leads to %1, which does not exist.").arg(fisier.filePath());
      return {};
    }
  }
  if (fisier.exists() && !fisier.isFile()) {
    sMotiv = QStringLiteral("This is a folder, a pipe or a device, not a file.");
    return {};
  }
  return fisier.filePath();
}

namespace {

// The file at sDestinatie, which DestinatiaScrierii gave, is one the user
// may write. The system's own answer, in its words ("Permission denied",
// "Read-only file system"): renaming over the file would not ask it.
bool PoateScrieExistent(const QString& sDestinatie, QString& sMotiv) {
  if (::access(QFile::encodeName(sDestinatie).constData(), W_OK) == 0) return true;
  sMotiv = qt_error_string(errno);
  return false;
}

}  // namespace

bool PoateFiScris(const QString& sCale, QString& sMotiv) {
  const QString sDestinatie = DestinatiaScrierii(sCale, sMotiv);
  if (sDestinatie.isEmpty()) return false;
  if (QFileInfo::exists(sDestinatie) && !PoateScrieExistent(sDestinatie, sMotiv)) return false;
  // The new file is made beside the old one, in its folder.
  const QByteArray dosar = QFile::encodeName(QFileInfo(sDestinatie).absolutePath());
  struct stat stare {};
  const int iEroare = ::stat(dosar.constData(), &stare) != 0  ? errno
                      : !S_ISDIR(stare.st_mode)                 ? ENOTDIR
                      : ::access(dosar.constData(), W_OK | X_OK) ? errno
                                                                 : 0;
  if (iEroare != 0) sMotiv = qt_error_string(iEroare);
  return iEroare == 0;
}

bool ScrieFisierIntreg(const QString& sCale, QByteArrayView octeti, QString& sMotiv) {
  const QString sDestinatie = DestinatiaScrierii(sCale, sMotiv);
  if (sDestinatie.isEmpty()) return false;

  struct stat existent {};
  const bool bExista = ::stat(QFile::encodeName(sDestinatie).constData(), &existent) == 0;
  if (bExista && !PoateScrieExistent(sDestinatie, sMotiv)) return false;

  // flush() is checked on its own: commit() may report success after the
  // last buffered write failed (a full disk, a size limit).
  QSaveFile fisier(sDestinatie);
  QString sMotivDrepturi;
  bool bScris = fisier.open(QIODevice::WriteOnly) && fisier.write(octeti.data(), octeti.size()) == octeti.size() &&
                fisier.flush();
  if (bScris && bExista) {
    // The new file takes the old one's place with its owner, group and
    // permissions, set on it before it is put there. The owner first: a
    // change of owner clears bits that the permissions then set again.
    // Only the superuser may give a file to another user; anyone else
    // keeps what the system allows, as an editor does.
    const int iFd = fisier.handle();
    if (::fchown(iFd, existent.st_uid, existent.st_gid) != 0)
      (void)::fchown(iFd, static_cast<uid_t>(-1), existent.st_gid);
    if (::fchmod(iFd, existent.st_mode & 0777) != 0) {
      sMotivDrepturi = qt_error_string(errno);
      bScris = false;
    }
  }
  if (!bScris || !fisier.commit()) {
    sMotiv = sMotivDrepturi.isEmpty() ? fisier.errorString() : sMotivDrepturi;
    fisier.cancelWriting();
    return false;
  }
  return true;
}
