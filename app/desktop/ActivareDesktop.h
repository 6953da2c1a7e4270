// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

#include <QString>
#include <QVariantMap>

class QWidget;

// What the desktop gives a start of Tarvonix so that its window may come
// forward and the launcher's start-up feedback (the busy cursor) may end:
// X11's start-up notification id (DESKTOP_STARTUP_ID) and Wayland's
// xdg-activation token (XDG_ACTIVATION_TOKEN). A later start that hands its
// request to the running copy passes them on in the platform data of
// org.freedesktop.Application's calls ("desktop-startup-id",
// "activation-token"), and the running copy brings its window forward with
// them. Either may be empty.
class CActivareDesktop {
public:
  CActivareDesktop() = default;
  CActivareDesktop(QString sIdPornire, QString sJeton)
      : m_sIdPornire(std::move(sIdPornire)), m_sJeton(std::move(sJeton)) {}

  // As this process was started. Read before the QApplication is made: Qt's
  // X11 platform takes DESKTOP_STARTUP_ID out of the environment as it
  // connects. The environment is left as it is.
  static CActivareDesktop DinMediu();
  // Takes both out of this process's environment, once the running copy has
  // them: a program this one starts must not present them as its own.
  static void StergeDinMediu();
  // From a call's platform data; a value that is not a string is ignored.
  static CActivareDesktop DinDatePlatforma(const QVariantMap& date);
  // The platform data of a call, without the empty ones.
  QVariantMap DatePlatforma() const;

  const QString& IdPornire() const { return m_sIdPornire; }
  const QString& Jeton() const { return m_sJeton; }
  bool EsteGoala() const { return m_sIdPornire.isEmpty() && m_sJeton.isEmpty(); }
  bool operator==(const CActivareDesktop&) const = default;

  // Raises and activates fereastra, a shown top-level window, on behalf of
  // this start. Under X11 the window first takes the start-up id, by which
  // the window manager grants it the launch's time to come forward, and the
  // launch is then declared complete. Elsewhere the token waits in
  // XDG_ACTIVATION_TOKEN while Qt is asked to activate the window (Qt's
  // Wayland platform activates with it, and takes it out), and is taken out
  // afterwards when still there, spent.
  void AduceInFata(QWidget& fereastra) const;

private:
  QString m_sIdPornire;
  QString m_sJeton;
};
