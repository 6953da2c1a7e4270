// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Reads text as a history file and checks everything that must hold for any
// input, however damaged: the reader answers, naming a line of the text or
// the file as a whole; a history that was read ends in a sound memory that
// its last step makes again; every step can be told in a line and, for the
// first and last steps, explained; and the history written back reads again
// into the same text and the same memory.
// Returns the empty string when all holds, otherwise what went wrong.
std::string VerificaCitireaIstoricului(std::string_view text);
