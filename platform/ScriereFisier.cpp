// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScriereFisier.h"

#include <unistd.h>

#include <cerrno>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Where the bytes must go: the file a chain of links ends at. Empty, with
// sMotiv set, when the chain names nothing or goes round.
QString Destinatia(const QString& sCale, QString& sMotiv) {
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
  return fisier.filePath();
}

}  // namespace

bool ScrieFisierIntreg(const QString& sCale, QByteArrayView octeti, QString& sMotiv) {
  const QString sDestinatie = Destinatia(sCale, sMotiv);
  if (sDestinatie.isEmpty()) return false;

  const QFileInfo existent(sDestinatie);
  const bool bExista = existent.exists();
  QFileDevice::Permissions drepturi;
  if (bExista) {
    if (!existent.isFile()) {
      sMotiv = QStringLiteral("This is a folder, a pipe or a device, not a file.");
      return false;
    }
    // The system's own answer, in its words ("Permission denied", "Read-only
    // file system"); renaming over the file would not ask it.
    if (::access(QFile::encodeName(sDestinatie).constData(), W_OK) != 0) {
      sMotiv = qt_error_string(errno);
      return false;
    }
    // Only the owner, group and other bits: Qt adds the user's own rights
    // to them, which for the superuser would make a read-only file writable.
    drepturi = existent.permissions() & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                         QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                         QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
  }

  // flush() is checked on its own: commit() may report success after the
  // last buffered write failed (a full disk, a size limit).
  QSaveFile fisier(sDestinatie);
  const bool bScris = fisier.open(QIODevice::WriteOnly) && fisier.write(octeti.data(), octeti.size()) == octeti.size() &&
                      fisier.flush();
  if (!bScris || !fisier.commit()) {
    sMotiv = fisier.errorString();
    fisier.cancelWriting();
    return false;
  }
  if (bExista) QFile::setPermissions(sDestinatie, drepturi);
  return true;
}
