// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// The program's settings (the recent files, the language, the palette, the
// history pane): the one door to the desktop's settings file, which QSettings
// reads and writes, "Tarvonix.conf" under the user's configuration folder.
//
// The file is outside input, and so is whatever stands at its name. Only a
// regular file, a link to one, or nothing yet is ever opened: a pipe would
// keep the program from ever showing its window, and QSettings writing to a
// device would put its file in the device's place. A write goes through a
// link to its regular file, as every writer's does (ScriereFisier.h). When
// the file cannot be used, or a write fails, the settings live in memory
// from then on: the program goes on with what it has, and standard error
// says why, once.
class CSetari {
public:
  static QVariant Valoare(const QString& sCheie, const QVariant& implicit = QVariant());
  static bool Contine(const QString& sCheie);
  static void Scrie(const QString& sCheie, const QVariant& valoare);
  // Replaces every key of the group sGrup with valori (keys inside it), in
  // one write.
  static void InlocuiesteGrupul(const QString& sGrup, const QList<QPair<QString, QVariant>>& valori);

  // The settings file's path, whether or not it is used.
  static QString Fisierul();
  // Whether the settings are in memory only, the file left alone.
  static bool DoarInMemorie();
  // Forgets the memory and the message already given, so that the next use
  // looks at the file afresh (for tests that change what stands there).
  static void Reia();
};
