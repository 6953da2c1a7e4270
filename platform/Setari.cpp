// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Setari.h"

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariantMap>

#include "platform/ScriereFisier.h"

namespace {

// Which file a load read: a write by anyone else gives the name another
// inode, size or time.
struct CAmprentaFisier {
  ino_t m_iInod = 0;
  off_t m_iMarime = -1;
  timespec m_timp{};
  friend bool operator==(const CAmprentaFisier& a, const CAmprentaFisier& b) {
    return a.m_iInod == b.m_iInod && a.m_iMarime == b.m_iMarime && a.m_timp.tv_sec == b.m_timp.tv_sec &&
           a.m_timp.tv_nsec == b.m_timp.tv_nsec;
  }
};

CAmprentaFisier Amprenta(const QString& sCale) {
  struct stat stare {};
  if (::stat(QFile::encodeName(sCale).constData(), &stare) != 0) return {};
  return {stare.st_ino, stare.st_size, stare.st_mtim};
}

struct CStareSetari {
  bool m_bInMemorie = false;
  // Every key, the group's path before it, and its value as text, as the
  // file holds it.
  QVariantMap m_valori;
  std::optional<CAmprentaFisier> m_citit;  // the file the values were read from
};

CStareSetari& Stare() {
  static CStareSetari s_stare;
  return s_stare;
}

// From here on the settings are kept in memory alone; sMotiv goes to
// standard error, which is said only once.
void TreceInMemorie(const QString& sMotiv) {
  CStareSetari& stare = Stare();
  if (stare.m_bInMemorie) return;
  stare.m_bInMemorie = true;
  std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(sMotiv));
}

QVariantMap ValorileDin(QSettings& setari) {
  QVariantMap valori;
  for (const QString& sCheie : setari.allKeys()) valori.insert(sCheie, setari.value(sCheie).toString());
  return valori;
}

// Whether the file may be opened: a regular file, a link to one, or nothing.
// Its values are read when someone wrote it since they were last.
bool Incarca() {
  CStareSetari& stare = Stare();
  if (stare.m_bInMemorie) return false;
  QString sMotiv;
  if (DestinatiaScrierii(CSetari::Fisierul(), sMotiv).isEmpty()) {
    TreceInMemorie(QStringLiteral("the settings file %1 is not used: %2 The settings last until the program ends.")
                       .arg(QDir::toNativeSeparators(CSetari::Fisierul()), sMotiv));
    return false;
  }
  const CAmprentaFisier amprenta = Amprenta(CSetari::Fisierul());
  if (stare.m_citit != amprenta) {
    QSettings setari(CSetari::Fisierul(), QSettings::IniFormat);
    stare.m_valori = ValorileDin(setari);
    stare.m_citit = amprenta;
  }
  return true;
}

// The text of the file that holds valori, in the format QSettings reads, or
// nothing when it could not be made whole. QSettings writes it, into a
// folder of its own; but it does not tell a write that the disk cut short,
// so the text is read back, from a copy written by our own writer, and must
// hold every value.
std::optional<QByteArray> TextulSetarilor(const QVariantMap& valori, QString& sMotiv) {
  QTemporaryDir dosar;
  if (!dosar.isValid()) {
    sMotiv = dosar.errorString();
    return std::nullopt;
  }
  {
    QSettings scrise(dosar.filePath(QStringLiteral("scrise.conf")), QSettings::IniFormat);
    for (auto it = valori.cbegin(); it != valori.cend(); ++it) scrise.setValue(it.key(), it.value());
  }
  QFile scris(dosar.filePath(QStringLiteral("scrise.conf")));
  QByteArray text = scris.open(QIODevice::ReadOnly) ? scris.readAll() : QByteArray();
  if (!ScrieFisierIntreg(dosar.filePath(QStringLiteral("citite.conf")), text, sMotiv)) return std::nullopt;
  QSettings citite(dosar.filePath(QStringLiteral("citite.conf")), QSettings::IniFormat);
  if (ValorileDin(citite) != valori) {
    sMotiv = QStringLiteral("Not all of the settings could be written; the disk may be full.");
    return std::nullopt;
  }
  return text;
}

// One change: to the values as the file holds them now, then the file
// written whole. On failure the values as they would have been go on in
// memory.
void Schimba(const std::function<void(QVariantMap&)>& fSchimba) {
  CStareSetari& stare = Stare();
  if (!Incarca()) {
    fSchimba(stare.m_valori);
    return;
  }
  QVariantMap valori = stare.m_valori;
  fSchimba(valori);
  if (valori == stare.m_valori) return;
  QString sMotiv;
  const std::optional<QByteArray> text = TextulSetarilor(valori, sMotiv);
  const QString sFisier = CSetari::Fisierul();
  if (text && !QDir().mkpath(QFileInfo(sFisier).path())) sMotiv = QStringLiteral("Cannot make its folder.");
  if (text && sMotiv.isEmpty() && ScrieFisierIntreg(sFisier, *text, sMotiv)) {
    stare.m_valori = std::move(valori);
    stare.m_citit = Amprenta(sFisier);
    return;
  }
  stare.m_valori = std::move(valori);
  TreceInMemorie(QStringLiteral("the settings cannot be written to %1 (%2); they last until the program ends.")
                     .arg(QDir::toNativeSeparators(sFisier), sMotiv));
}

}  // namespace

QString CSetari::Fisierul() {
  // Where QSettings keeps an application's own settings on a desktop that
  // follows the XDG rules.
  QString sOrganizatie = QCoreApplication::organizationName();
  if (sOrganizatie.isEmpty()) sOrganizatie = QStringLiteral("Unknown Organization");
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + sOrganizatie +
         QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

QVariant CSetari::Valoare(const QString& sCheie, const QVariant& implicit) {
  Incarca();
  return Stare().m_valori.value(sCheie, implicit);
}

bool CSetari::Contine(const QString& sCheie) {
  Incarca();
  return Stare().m_valori.contains(sCheie);
}

void CSetari::Scrie(const QString& sCheie, const QVariant& valoare) {
  Schimba([&](QVariantMap& valori) { valori.insert(sCheie, valoare.toString()); });
}

void CSetari::InlocuiesteGrupul(const QString& sGrup, const QList<QPair<QString, QVariant>>& valori) {
  Schimba([&](QVariantMap& toate) {
    const QString sPrefix = sGrup + QLatin1Char('/');
    for (auto it = toate.begin(); it != toate.end();) it = it.key().startsWith(sPrefix) ? toate.erase(it) : std::next(it);
    for (const auto& [sCheie, valoare] : valori) toate.insert(sPrefix + sCheie, valoare.toString());
  });
}

bool CSetari::DoarInMemorie() { return Stare().m_bInMemorie; }

void CSetari::Reia() { Stare() = CStareSetari(); }
