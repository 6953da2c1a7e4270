// SPDX-License-Identifier: GPL-3.0-or-later
#include "FisierPeDisc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QFile>

#include "model/memorie/FisierDocument.h"
#include "model/text/Traducere.h"
#include "platform/ScriereFisier.h"

namespace {

std::string Eroare(const std::string& sCale, const std::string& sCe, int iErrno) {
  return sCale + ": " + sCe + " (" + std::strerror(iErrno) + ")";
}

// Closes a descriptor when it goes out of scope.
class CDescriptor {
public:
  explicit CDescriptor(int iFd) : m_iFd(iFd) {}
  ~CDescriptor() {
    if (m_iFd >= 0) ::close(m_iFd);
  }
  CDescriptor(const CDescriptor&) = delete;
  CDescriptor& operator=(const CDescriptor&) = delete;

  int Fd() const { return m_iFd; }

private:
  int m_iFd;
};

}  // namespace

bool CitesteFisier(const std::string& sCale, std::string& sOcteti, std::string& sMesaj, std::size_t iMaxim) {
  // A named pipe with no writer would keep the open waiting for ever: it is
  // opened without waiting, then read as anything else, so that it ends at
  // once when nobody writes into it.
  CDescriptor fisier(::open(sCale.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fisier.Fd() < 0 || ::fcntl(fisier.Fd(), F_SETFL, ::fcntl(fisier.Fd(), F_GETFL) & ~O_NONBLOCK) != 0) {
    sMesaj = Eroare(sCale, Tradu(SABLON_TRADUS("Consola", "fisierul nu poate fi deschis")), errno);
    return false;
  }
  // In pieces, up to the most the caller reads: a pipe or a device tells no
  // size, and may never end.
  sOcteti.clear();
  char sBucata[65536];
  while (sOcteti.size() < iMaxim) {
    const ssize_t iCitite = ::read(fisier.Fd(), sBucata, std::min(sizeof sBucata, iMaxim - sOcteti.size()));
    if (iCitite < 0) {
      if (errno == EINTR) continue;
      sMesaj = Eroare(sCale, Tradu(SABLON_TRADUS("Consola", "fisierul nu poate fi citit")), errno);
      return false;
    }
    if (iCitite == 0) break;
    sOcteti.append(sBucata, static_cast<std::size_t>(iCitite));
  }
  return true;
}

std::string MesajFisierulExista(const std::string& sCale) {
  return Tradu(SABLON_TRADUS("Consola", "%1: fisierul exista deja si nu a fost inlocuit; --force il inlocuieste"),
               {sCale});
}

bool NumeleExista(const std::string& sCale) {
  struct stat stare;
  return ::lstat(sCale.c_str(), &stare) == 0;
}

bool ScrieFisierAtomic(const std::string& sCale, std::string_view octeti, std::string& sMesaj) {
  // Qt's file names are Unicode: a name that is not UTF-8 would come back as
  // another name, and the document would be read from one file and written
  // to another.
  const QString sNume = QFile::decodeName(QByteArray::fromStdString(sCale));
  if (QFile::encodeName(sNume).toStdString() != sCale) {
    sMesaj = Tradu(SABLON_TRADUS("Consola", "%1: numele fisierului nu este UTF-8; fisierul nu a fost scris"), {sCale});
    return false;
  }
  QString sMotiv;
  if (!ScrieFisierIntreg(sNume, QByteArrayView(octeti.data(), static_cast<qsizetype>(octeti.size())), sMotiv)) {
    sMesaj = Tradu(SABLON_TRADUS("Consola", "%1: fisierul nu poate fi scris; a ramas cum era (%2)"),
                   {sCale, sMotiv.toStdString()});
    return false;
  }
  return true;
}
