// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/memorie/FisierDocument.h"

// Whole-file reading and writing for the command-line companion.

// Reads the file at sCale into sOcteti, up to iMaxim bytes: by default
// g_iMarimeMaximaCitita, the part of a document the application reads. False,
// with a message naming the file, when it cannot be opened or read.
bool CitesteFisier(const std::string& sCale, std::string& sOcteti, std::string& sMesaj,
                   std::size_t iMaxim = g_iMarimeMaximaCitita);

// True when something is under the name sCale, whatever it is: a file, a
// folder, a pipe, a device, a symbolic link even one that names nothing.
// False when nothing is, or when the system will not say (the writer then
// gives its reason).
bool NumeleExista(const std::string& sCale);

// The refusal of a command that would replace a file without --force.
std::string MesajFisierulExista(const std::string& sCale);

// Replaces the file at sCale with octeti, or creates it, exactly as the
// application saves (ScrieFisierIntreg): through a link to its target, a
// file the user may not write or anything that is not a regular file
// refused, the old file whole on any failure. False, with a message naming
// the file and the system's reason, when it was not written.
bool ScrieFisierAtomic(const std::string& sCale, std::string_view octeti, std::string& sMesaj);
