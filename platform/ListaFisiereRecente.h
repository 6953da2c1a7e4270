// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The files the user opened or saved last, newest first, kept in the settings
// store under "Recent File List" as File1, File2, ... so that they outlive
// the program. Written back at every change, and only then.
class CListaFisiereRecente {
public:
  explicit CListaFisiereRecente(int iMarime);

  int Marime() const { return m_iMarime; }
  const QStringList& Fisiere() const { return m_fisiere; }

  // Puts sCale at the top; an entry for the same file moves up.
  void Adauga(const QString& sCale);
  void Elimina(int iIndex);

  // The menu text of entry iIndex: "&1 " and the path, shortened when long.
  QString TextMeniu(int iIndex) const;

private:
  void Salveaza() const;

  int m_iMarime;
  QStringList m_fisiere;
};
