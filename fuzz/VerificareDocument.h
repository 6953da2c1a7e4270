// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

class CMemorie;

// Reads octeti as a document and checks everything that must hold for any
// input, however damaged: the reader answers (read, wrong version or
// unreadable), every object it kept sits in exactly its own cells, every
// list walk ends, every cell text can be asked for, and a memory that was
// read writes back to a file that reads again into the same bytes.
// Returns the empty string when all holds, otherwise what went wrong.
std::string VerificaCitireaDocumentului(std::string_view octeti);

// What must hold for any memory the model made, however: every object is of
// the class its type names and sits in exactly its own cells, every cell text
// can be asked for, and every list walk ends. Empty when all holds.
std::string VerificaMemoria(const CMemorie& memorie);
