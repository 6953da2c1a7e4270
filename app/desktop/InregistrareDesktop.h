// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

// Tarvonix's place on the user's own desktop, for when no system-wide
// install gives it one (a program run from where it was built or unpacked):
// the menu entry, the file types (".trvx" documents, ".trvxh" histories)
// with their icons, the application icon, the session bus service that
// starts the program, and each type's default application. Everything goes
// under the user's folders ($XDG_DATA_HOME and $XDG_CONFIG_HOME) and nowhere
// else, whoever runs the program, root too.
//
// The menu entry that this class writes carries the key X-Tarvonix-PerUser.
// A menu entry without it came from an install into the user's folders
// (cmake --install --prefix ~/.local); then this class writes and removes
// nothing, so it never undoes an install.
class CInregistrareDesktop {
public:
  static constexpr const char* s_sId = "org.tarvonix.Tarvonix";  // desktop entry, bus name, icon
  // Each type's icon is named after it, "/" made "-", where the desktop
  // looks for it first.
  static constexpr const char* s_tipuri[] = {"application/x-tarvonix", "application/x-tarvonix-history"};

  // sProgram: the absolute path of the program that the desktop starts.
  explicit CInregistrareDesktop(QString sProgram);

  // At every start: when a system-wide install is there, the user's own
  // registration gives way to it; otherwise the user's files are brought up
  // to date (written only where they differ) and each type gets Tarvonix as
  // its default application unless the user chose another for it. Failures
  // to write are not reported: the program works without its registration.
  void Actualizeaza();
  // Removes exactly what Actualizeaza wrote; false when there was nothing.
  bool Sterge();

  bool ExistaInstalareSistem() const;
  bool EsteInregistrat() const;

  // The program path as an argument of a desktop entry's Exec key, whatever
  // characters it holds, and of a bus service file's Exec key, empty when
  // the path holds a control character (then no service file is written).
  static QString ArgumentExecDesktop(const QString& sCale);
  static QString ArgumentExecServiciu(const QString& sCale);

private:
  struct CFisier {
    QString m_sCale;  // under m_sDate
    QByteArray m_continut;
  };
  // What Actualizeaza writes; the contents only when bCuContinut.
  std::vector<CFisier> Fisiere(bool bCuContinut) const;
  QByteArray Meniu() const;
  QByteArray Serviciu() const;
  QString CaleMeniu() const;
  QString CaleAsocieri() const;
  void AdaugaAplicatiileImplicite() const;
  void StergeAplicatiileImplicite() const;
  void ActualizeazaBazele(bool bTipuri, bool bMeniu) const;

  QString m_sProgram;
  QString m_sDate;         // $XDG_DATA_HOME
  QString m_sConfigurare;  // $XDG_CONFIG_HOME
};
