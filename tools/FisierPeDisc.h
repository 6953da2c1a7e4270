#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Whole-file reading and writing for the command-line companion.

// A document takes at most a few tens of kilobytes; anything beyond this is
// refused before it is read.
inline constexpr std::size_t g_iMaximOcteti = 64u << 20;

// Reads the file at sCale into sOcteti. False, with a message naming the
// file, when it cannot be opened or read or holds more than g_iMaximOcteti
// bytes.
bool CitesteFisier(const std::string& sCale, std::string& sOcteti, std::string& sMesaj);

// Replaces the file at sCale with octeti, or creates it, so that a reader sees
// either the old file whole or the new one whole: the bytes go to a temporary
// file in the same folder, which is flushed to the disk and then renamed over
// sCale. An existing file keeps its permissions; a new one gets the usual
// ones. False, with a message naming the file, when any step fails; then the
// temporary file is gone and the old file is as it was.
bool ScrieFisierAtomic(const std::string& sCale, std::string_view octeti, std::string& sMesaj);
