// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include <QDBusContext>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include "app/desktop/ActivareDesktop.h"

// The one Tarvonix that answers for a user's session. The first copy takes
// the name org.tarvonix.Tarvonix on the session bus and answers the
// freedesktop interface org.freedesktop.Application at
// /org/tarvonix/Tarvonix: Open opens each file in turn, Activate brings the
// window forward (or starts a new document when there is none). A later copy
// finds the name taken and hands its request over (Preda), which is also
// how the desktop starts Tarvonix through the bus. The start-up id and
// activation token of the start that asks travel in the call's platform
// data and come with the request, for the window to come forward with them.
//
// Only the user who runs the program may ask: calls from another user's
// connection are refused. Open takes local "file:" URIs whose path is
// absolute and holds no NUL, and refuses the whole call when one is not;
// each becomes a path given to the usual Open, never to a shell. A request
// is answered at once and carried out later from the program's own event
// loop, once the program is ready (Pregatit) and no dialog or other request
// is under way, so that the caller never waits on a question to the user
// and a request never cuts into something half done.
class CInstantaUnica : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
  struct CCereri {
    std::function<void(const QString&, const CActivareDesktop&)> m_fDeschide;  // an absolute path
    std::function<void(const CActivareDesktop&)> m_fActiveaza;
  };
  enum class EPornire { FaraMagistrala, Prima, Ocupat };

  static const QString s_sNume;
  static const QString s_sCale;
  static const QString s_sInterfata;

  explicit CInstantaUnica(CCereri cereri);
  ~CInstantaUnica() override;

  // Takes the name: Prima when this copy now answers; Ocupat when another
  // copy does; FaraMagistrala when there is no session bus to ask on.
  EPornire Porneste();
  // Gives the copy that answers a file to open (relative paths are taken
  // from the current folder), or, with none, asks it to activate, with this
  // start's activare. True when it took the request; the start-up id and
  // token are then taken out of this process's environment, as spent.
  static bool Preda(const QString& sFisier, const CActivareDesktop& activare);

  // From now on requests are carried out; until then they wait.
  void Pregatit();
  // Whether any request has come since Porneste.
  bool ACerut() const { return m_bACerut; }
  // Whether requests wait to be carried out.
  bool AreCereri() const { return !m_asteptate.empty(); }

public slots:
  // The interface, as the bus calls it.
  void Activate(const QVariantMap& platforma);
  void Open(const QStringList& uri, const QVariantMap& platforma);
  void ActivateAction(const QString& sActiune, const QVariantList& parametri, const QVariantMap& platforma);

private:
  bool ApelantulEsteUtilizatorul();
  struct CCerere {
    std::optional<QString> m_sCale;  // a path to open, or none for Activate
    CActivareDesktop m_activare;
  };
  void Primeste(CCerere cerere);
  void ProgrameazaProcesarea();
  void Proceseaza();
  static bool ProgramulEsteOcupat();

  CCereri m_cereri;
  std::deque<CCerere> m_asteptate;
  QTimer m_ceasAsteptare;  // looks again while the program is busy
  bool m_bPregatit = false;
  bool m_bInLucru = false;
  bool m_bNumeLuat = false;
  bool m_bObiectInregistrat = false;
  bool m_bACerut = false;
};
