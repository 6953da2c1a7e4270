// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Receives what Help hands to the desktop.
class CDeschideriAjutor : public QObject {
  Q_OBJECT
public:
  QList<QUrl> m_adrese;
public slots:
  void Deschide(const QUrl& adresa) { m_adrese << adresa; }
};
