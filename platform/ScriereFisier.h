// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// Writing a whole file, as every writer of Tarvonix does it: the document's
// Save, the map export, printing to a PDF file, the settings and the command
// line.
//
// - A symbolic link is written through, to the file it names, so that the
//   link stays a link and the file stays one file. A link that names nothing
//   is refused: writing through it would create a file where the user never
//   looked.
// - What is there must be a regular file the user may write, or nothing (a
//   new name). A folder, a pipe, a device or a file the user may not write is
//   refused before anything is written.
// - The bytes go to a temporary file in the same folder, which is flushed (a
//   full disk shows there) and put in the file's place only when whole. On
//   any failure the old file is as it was and nothing is left beside it.
// - An existing file keeps its permissions, and its owner and group where
//   the system lets the writer give them (the superuser editing another
//   user's file always may).
//
// False on failure, with sMotiv saying why in the system's words.
bool ScrieFisierIntreg(const QString& sCale, QByteArrayView octeti, QString& sMotiv);

// Where a write to sCale goes: the regular file a chain of links ends at,
// or the name itself when nothing is there yet. Empty, with sMotiv saying
// why, when the chain names nothing or goes round, or ends at a folder, a
// pipe or a device. Nothing is opened, so a pipe cannot keep the caller
// waiting.
QString DestinatiaScrierii(const QString& sCale, QString& sMotiv);

// Whether ScrieFisierIntreg(sCale, ...) would go ahead: the destination is
// one it writes, and an existing file is one the user may write. For a
// writer that has work to do before it writes (printing), so that it can
// refuse before any of it; nothing is opened.
bool PoateFiScris(const QString& sCale, QString& sMotiv);
