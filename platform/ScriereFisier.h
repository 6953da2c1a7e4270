// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// Writing a whole file, as every writer of Tarvonix does it: the document's
// Save, the map export, printing to a PDF file and the command line.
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
// - An existing file keeps its permissions.
//
// False on failure, with sMotiv saying why in the system's words.
bool ScrieFisierIntreg(const QString& sCale, QByteArrayView octeti, QString& sMotiv);
