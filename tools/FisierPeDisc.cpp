#include "FisierPeDisc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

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
  // Closes now, so that the caller sees the result.
  bool Inchide() { return ::close(std::exchange(m_iFd, -1)) == 0; }

private:
  int m_iFd;
};

std::string Director(const std::string& sCale) {
  const std::size_t i = sCale.rfind('/');
  if (i == std::string::npos) return ".";
  return i == 0 ? "/" : sCale.substr(0, i);
}

bool ScrieTot(int iFd, std::string_view octeti) {
  while (!octeti.empty()) {
    const ssize_t iScrise = ::write(iFd, octeti.data(), octeti.size());
    if (iScrise < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    octeti.remove_prefix(static_cast<std::size_t>(iScrise));
  }
  return true;
}

mode_t DrepturiImplicite() {
  const mode_t iMasca = ::umask(0);
  ::umask(iMasca);
  return 0666 & ~iMasca;
}

}  // namespace

bool CitesteFisier(const std::string& sCale, std::string& sOcteti, std::string& sMesaj) {
  CDescriptor fisier(::open(sCale.c_str(), O_RDONLY | O_CLOEXEC));
  if (fisier.Fd() < 0) {
    sMesaj = Eroare(sCale, "fisierul nu poate fi deschis", errno);
    return false;
  }
  const std::string sPreaMare = sCale + ": fisierul are peste " + std::to_string(g_iMaximOcteti >> 20) +
                                " MiB, deci nu este un document Tarvonix";
  struct stat stare {};
  if (::fstat(fisier.Fd(), &stare) == 0 && S_ISREG(stare.st_mode) &&
      static_cast<unsigned long long>(stare.st_size) > g_iMaximOcteti) {
    sMesaj = sPreaMare;
    return false;
  }

  // Something that is not a regular file (a pipe, a device) tells no size:
  // read it in pieces and stop as soon as it is too large.
  sOcteti.clear();
  char sBucata[65536];
  for (;;) {
    const ssize_t iCitite = ::read(fisier.Fd(), sBucata, sizeof sBucata);
    if (iCitite < 0) {
      if (errno == EINTR) continue;
      sMesaj = Eroare(sCale, "fisierul nu poate fi citit", errno);
      return false;
    }
    if (iCitite == 0) return true;
    if (sOcteti.size() + static_cast<std::size_t>(iCitite) > g_iMaximOcteti) {
      sMesaj = sPreaMare;
      return false;
    }
    sOcteti.append(sBucata, static_cast<std::size_t>(iCitite));
  }
}

bool ScrieFisierAtomic(const std::string& sCale, std::string_view octeti, std::string& sMesaj) {
  const std::string sDirector = Director(sCale);
  std::string sTemporar = sDirector + "/.tarvonix-XXXXXX";
  CDescriptor temporar(::mkostemp(sTemporar.data(), O_CLOEXEC));
  if (temporar.Fd() < 0) {
    sMesaj = Eroare(sCale, "fisierul temporar nu poate fi creat langa el", errno);
    return false;
  }

  struct stat stare {};
  const mode_t iDrepturi = ::stat(sCale.c_str(), &stare) == 0 ? (stare.st_mode & 07777) : DrepturiImplicite();
  bool bReusit =
      ::fchmod(temporar.Fd(), iDrepturi) == 0 && ScrieTot(temporar.Fd(), octeti) && ::fsync(temporar.Fd()) == 0;
  int iErrno = errno;
  if (bReusit && !temporar.Inchide()) {
    bReusit = false;
    iErrno = errno;
  }
  if (bReusit && ::rename(sTemporar.c_str(), sCale.c_str()) != 0) {
    bReusit = false;
    iErrno = errno;
  }
  if (!bReusit) {
    ::unlink(sTemporar.c_str());
    sMesaj = Eroare(sCale, "fisierul nu poate fi scris; a ramas cum era", iErrno);
    return false;
  }

  // The new name must reach the disk too; a failure here leaves a complete
  // file either way, so it is not reported.
  CDescriptor director(::open(sDirector.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (director.Fd() >= 0) ::fsync(director.Fd());
  return true;
}
