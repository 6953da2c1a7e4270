// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/InstantaUnica.h"

#include <unistd.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

const QString CInstantaUnica::s_sNume = QStringLiteral("org.tarvonix.Tarvonix");
const QString CInstantaUnica::s_sCale = QStringLiteral("/org/tarvonix/Tarvonix");
const QString CInstantaUnica::s_sInterfata = QStringLiteral("org.freedesktop.Application");

namespace {
// Long enough for a busy program to answer; a copy that does not answer by
// then is taken for gone, and the caller starts by itself.
constexpr int g_iAsteptareRaspunsMs = 10000;
// How often a waiting request looks again whether the program is free.
constexpr int g_iPerioadaAsteptareMs = 50;
}  // namespace

CInstantaUnica::CInstantaUnica(CCereri cereri) : m_cereri(std::move(cereri)) {
  m_ceasAsteptare.setInterval(g_iPerioadaAsteptareMs);
  connect(&m_ceasAsteptare, &QTimer::timeout, this, &CInstantaUnica::Proceseaza);
}

CInstantaUnica::~CInstantaUnica() {
  QDBusConnection magistrala = QDBusConnection::sessionBus();
  if (m_bNumeLuat) magistrala.interface()->unregisterService(s_sNume);
  if (m_bObiectInregistrat) magistrala.unregisterObject(s_sCale);
}

CInstantaUnica::EPornire CInstantaUnica::Porneste() {
  QDBusConnection magistrala = QDBusConnection::sessionBus();
  if (!magistrala.isConnected()) return EPornire::FaraMagistrala;
  // The object is there before the name: a request queued while the bus
  // was starting this copy comes as soon as the name is ours.
  m_bObiectInregistrat = magistrala.registerObject(s_sCale, this, QDBusConnection::ExportAllSlots);
  if (!m_bObiectInregistrat) return EPornire::FaraMagistrala;
  const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> raspuns = magistrala.interface()->registerService(
      s_sNume, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
  if (raspuns.isValid() && raspuns.value() == QDBusConnectionInterface::ServiceRegistered) {
    m_bNumeLuat = true;
    return EPornire::Prima;
  }
  magistrala.unregisterObject(s_sCale);
  m_bObiectInregistrat = false;
  return raspuns.isValid() ? EPornire::Ocupat : EPornire::FaraMagistrala;
}

bool CInstantaUnica::Preda(const QString& sFisier, const CActivareDesktop& activare) {
  QDBusConnection magistrala = QDBusConnection::sessionBus();
  if (!magistrala.isConnected()) return false;
  QDBusMessage cerere;
  if (sFisier.isEmpty()) {
    cerere = QDBusMessage::createMethodCall(s_sNume, s_sCale, s_sInterfata, QStringLiteral("Activate"));
    cerere << activare.DatePlatforma();
  } else {
    const QUrl uri = QUrl::fromLocalFile(QFileInfo(sFisier).absoluteFilePath());
    cerere = QDBusMessage::createMethodCall(s_sNume, s_sCale, s_sInterfata, QStringLiteral("Open"));
    cerere << QStringList{uri.toString(QUrl::FullyEncoded)} << activare.DatePlatforma();
  }
  // Only a copy that runs already: the bus must not start another for this.
  cerere.setAutoStartService(false);
  if (magistrala.call(cerere, QDBus::Block, g_iAsteptareRaspunsMs).type() != QDBusMessage::ReplyMessage) return false;
  CActivareDesktop::StergeDinMediu();
  return true;
}

bool CInstantaUnica::ApelantulEsteUtilizatorul() {
  if (!calledFromDBus()) return true;
  const QDBusReply<uint> utilizator = connection().interface()->serviceUid(message().service());
  if (utilizator.isValid() && utilizator.value() == ::getuid()) return true;
  sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Only the user who runs Tarvonix may ask it to open files."));
  return false;
}

void CInstantaUnica::Activate(const QVariantMap& platforma) {
  if (ApelantulEsteUtilizatorul()) Primeste({std::nullopt, CActivareDesktop::DinDatePlatforma(platforma)});
}

void CInstantaUnica::Open(const QStringList& uri, const QVariantMap& platforma) {
  if (!ApelantulEsteUtilizatorul()) return;
  QStringList cai;
  for (const QString& sUri : uri) {
    const QUrl url(sUri, QUrl::StrictMode);
    const bool bLocal = url.isValid() && url.isLocalFile() &&
                        (url.host().isEmpty() || url.host() == QLatin1String("localhost"));
    if (!bLocal) {
      sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("Tarvonix opens local files only, not %1").arg(sUri));
      return;
    }
    // Not toLocalFile(), which keeps a host "localhost" as "//localhost",
    // a folder of that name on this system.
    const QString sCale = url.path(QUrl::FullyDecoded);
    // A decoded NUL would end the name where the system reads it, so
    // another file would open under a title that still holds the rest.
    if (sCale.contains(QChar(0))) {
      sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("The path of %1 holds a NUL character").arg(sUri));
      return;
    }
    // A relative path would be taken from whatever folder the running copy
    // happens to be in, not the caller's.
    if (!QDir::isAbsolutePath(sCale)) {
      sendErrorReply(QDBusError::InvalidArgs,
                     QStringLiteral("Tarvonix opens files named by an absolute path only, not %1").arg(sUri));
      return;
    }
    cai << sCale;
  }
  const CActivareDesktop activare = CActivareDesktop::DinDatePlatforma(platforma);
  if (cai.isEmpty()) {
    Primeste({std::nullopt, activare});
    return;
  }
  // The window comes forward for each file; the launch is spent on the
  // last, whose document the window shows in the end.
  for (qsizetype i = 0; i < cai.size(); ++i) {
    Primeste({cai[i], i + 1 == cai.size() ? activare : CActivareDesktop()});
  }
}

void CInstantaUnica::ActivateAction(const QString& sActiune, const QVariantList&, const QVariantMap&) {
  if (!ApelantulEsteUtilizatorul()) return;
  sendErrorReply(QDBusError::NotSupported, QStringLiteral("Tarvonix has no action %1").arg(sActiune));
}

void CInstantaUnica::Primeste(CCerere cerere) {
  m_bACerut = true;
  m_asteptate.push_back(std::move(cerere));
  ProgrameazaProcesarea();
}

void CInstantaUnica::Pregatit() {
  m_bPregatit = true;
  ProgrameazaProcesarea();
}

void CInstantaUnica::ProgrameazaProcesarea() {
  QMetaObject::invokeMethod(this, &CInstantaUnica::Proceseaza, Qt::QueuedConnection);
}

bool CInstantaUnica::ProgramulEsteOcupat() {
  // A modal dialog, or an event loop run from inside some operation (a
  // dialog that is closing, a menu): the program is in the middle of
  // something that opening a document must not cut into.
  return QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
         QThread::currentThread()->loopLevel() > 1;
}

void CInstantaUnica::Proceseaza() {
  // A request under way takes, when it is done, the ones that came meanwhile.
  if (!m_bPregatit || m_bInLucru) return;
  m_bInLucru = true;
  while (!m_asteptate.empty() && !ProgramulEsteOcupat()) {
    const CCerere cerere = std::move(m_asteptate.front());
    m_asteptate.pop_front();
    if (cerere.m_sCale) {
      if (m_cereri.m_fDeschide) m_cereri.m_fDeschide(*cerere.m_sCale, cerere.m_activare);
    } else if (m_cereri.m_fActiveaza) {
      m_cereri.m_fActiveaza(cerere.m_activare);
    }
  }
  m_bInLucru = false;
  if (m_asteptate.empty()) {
    m_ceasAsteptare.stop();
  } else if (!m_ceasAsteptare.isActive()) {
    m_ceasAsteptare.start();
  }
}
