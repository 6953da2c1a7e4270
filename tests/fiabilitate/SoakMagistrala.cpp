// SPDX-License-Identifier: GPL-3.0-or-later
// Requests from the desktop, made over the session bus while a dialog of
// the program is open.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QFileInfo>
#include <QUrl>

#include "Soak.h"
#include "app/desktop/InstantaUnica.h"

// Asks the running program, over the session bus as another program
// would, to open a file or to come forward, while one of its dialogs is
// open. The answer comes at once; the request itself must wait.
void Soak::CerereMagistrala() {
  m_bCerereTrimisa = true;
  QDBusMessage cerere;
  if (Sansa(35)) {
    Noteaza("bus: Activate");
    cerere = QDBusMessage::createMethodCall(CInstantaUnica::s_sNume, CInstantaUnica::s_sCale,
                                            CInstantaUnica::s_sInterfata, QStringLiteral("Activate"));
    cerere << QVariantMap();
    m_cerereDeschidere.reset();
  } else {
    QString sCale = Sansa(60) ? m_sFisier : Sansa(50) ? m_sAltFisier : m_dosar.filePath("nu-exista.trvx");
    // Nothing is written on the run's part while the disk is full.
    if (Sansa(30) && Permis("damaged") && !m_bSubLimita) sCale = UnDeteriorat();
    Noteaza("bus: Open " + QFileInfo(sCale).fileName().toStdString());
    // Carried out once the dialogs are gone, which may be before the step ends.
    AsteaptaDeschiderea(sCale);
    cerere = QDBusMessage::createMethodCall(CInstantaUnica::s_sNume, CInstantaUnica::s_sCale,
                                            CInstantaUnica::s_sInterfata, QStringLiteral("Open"));
    cerere << QStringList{QUrl::fromLocalFile(sCale).toString(QUrl::FullyEncoded)} << QVariantMap();
    m_cerereDeschidere = sCale;
    m_bFisierCerutExista = QFileInfo::exists(sCale);
  }
  cerere.setAutoStartService(false);
  const QString sCaleInainte = Document().GetPathName();
  const CMemorie* pInainte = Memorie();
  QWidget* pModal = QApplication::activeModalWidget();
  const QDBusPendingCall apel =
      QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("soak")).asyncCall(cerere, 30000);
  if (!QTest::qWaitFor([&] { return apel.isFinished(); }, 30000)) return Eroare("the bus request got no answer");
  if (apel.isError()) return Eroare("the bus request was refused: " + apel.error().message().toStdString());
  ++m_statistici["bus requests while a dialog was open"];
  if (Document().GetPathName() != sCaleInainte || Memorie() != pInainte || QApplication::activeModalWidget() != pModal)
    Eroare("the bus request was carried out while a dialog was open");
}

CInstantaUnica* Soak::Instanta() const {
  QDBusConnection magistrala = QDBusConnection::sessionBus();
  return magistrala.isConnected() ? qobject_cast<CInstantaUnica*>(magistrala.objectRegisteredAt(CInstantaUnica::s_sCale))
                                  : nullptr;
}

// Once the step's dialogs are gone, the request is carried out.
void Soak::AsteaptaCererea() {
  CInstantaUnica* pInstanta = Instanta();
  if (!pInstanta) return Eroare("the program left the bus");
  const bool bModificat = Document().IsModified();
  if (!QTest::qWaitFor([&] { return !pInstanta->AreCereri() && !QApplication::activeModalWidget(); }, 30000))
    return Eroare("the bus request was never carried out");
  if (m_cerereDeschidere) {
    // Open replaces the document unless the user kept the old one at the
    // question, or the file could not be opened.
    const bool bBun = m_bFisierCerutExista && m_sCasetaCeruta.isEmpty() && !m_bIntrebareAnulata;
    if (bBun && Document().GetPathName() != QFileInfo(*m_cerereDeschidere).absoluteFilePath())
      Eroare("the bus asked to open " + m_cerereDeschidere->toStdString() + ", the document is " +
             Document().GetPathName().toStdString() + (bModificat ? " (it was modified)" : ""));
  } else if (!m_pCadru->isVisible()) {
    Eroare("Activate left no window");
  }
}
